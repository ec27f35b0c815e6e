/*
 * Checks adding source variables to the target and the rules for what may be dragged and dropped.
 * Load builds three small applications and both trees, Add runs Add_Field on them, and Targets
 * lists the resulting model for comparison. The drop tests skip Load and set up a target variable
 * and its node directly, which lets them try reference lists freely.
 */
#include <string>
#include <vector>

#include "merge/qt/MergeTrees.h"
#include "merge/qt/TargetOperations.h"
#include "merge/qt/tests/WindowFixture.h"

namespace jxmerge::testing {
namespace {

// Trees and model must be emptied together when a test loads more than once, since Load adds to
// what is there.
class OperationsTest : public WindowFixture {
protected:
    // Line1 (two variables), Line2 (Temp, Pressure, Weight as P, C, N types) and Line3 (Weight).
    void Load() {
        AddSource(CreateApplication("line1", "Line One", {}, {}), "Line1");
        AddSource(
            CreateApplication("line2", "Line Two", {{"Temp", "P"}, {"Pressure", "C"}, {"Weight", "N"}}, {}),
            "Line2");
        AddSource(CreateApplication("line3", "Line Three", {{"Weight", "N"}}, {}), "Line3");
        // The new template supplies Date and Time as variables 1 and 2, so added variables are
        // numbered from 3. It must exist before the target tree is loaded from the model.
        CreateNewTemplate();
        ASSERT_TRUE(qt::LoadSourceTree(sources));
        qt::LoadTargetTree(target, sources);
    }

    // The target key is passed on by reference and Add_Field may rewrite it: adding 3V3 to 2V5
    // turns it into P2V5. Taking a copy lets callers pass literals, and lastTargetKey keeps the
    // rewritten value.
    void Add(const std::string& sourceKey, std::string targetKey = "") {
        qt::Add_Field(sources, target, sourceKey, targetKey);
        lastTargetKey = targetKey;
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> texts;
        // Variables are counted from 1, and TargetCount is itself a valid index.
        for (int32_t i = 1; i <= Merge().TargetCount; ++i) {
            const jxaccess::Field& f = *Merge().TargetFields(i);
            texts.push_back(f.Name() + " " + f.FieldType() + " " + f.XRef());
        }
        return texts;
    }

    jxqt::KeyedNodes sources, target;
    std::string lastTargetKey;
};

TEST_F(OperationsTest, AddingVariablesAndWholeSources) {
    struct Case {
        std::string key;
        bool autoPrefix;
        std::vector<std::string> added;
    };
    // A whole source adds its variables without its own date and time, so T1, which has nothing
    // else, adds none. Types change on the way: the P of Temp becomes T, the C of Pressure becomes
    // N, and N stays.
    const std::vector<Case> cases = {
        {"T1", false, {}},
        {"T2", false, {"Temp T 2V3", "Pressure N 2V4", "Weight N 2V5"}},
        {"2V5", true, {"Line2_Weight N 2V5"}},
        {"3V3", false, {"Weight N 3V3"}},
    };
    for (const Case& c : cases) {
        ResetMergeForTesting();
        sources.Clear();
        target.Clear();
        Load();
        Merge().AutoPrefix = c.autoPrefix;
        Add(c.key);
        std::vector<std::string> expected = {"Date T 0V1", "Time T 0V2"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(Targets(), expected) << c.key;
        for (size_t k = 0; k < c.added.size(); ++k) {
            // The reference is the last word of the expected text: "Temp T 2V3" gives 2V3, which
            // is the node's key in both trees.
            const std::string item = c.added[k].substr(c.added[k].rfind(' ') + 1);
            EXPECT_FALSE(sources.Item(item).Bold()) << item;
            EXPECT_EQ(target.Item(item).Tag(), static_cast<int32_t>(k + 3));
        }
    }
}

TEST_F(OperationsTest, LikeNamedVariablesMayBothBeAdded) {
    Load();
    // Two separate calls without a target key give two variables. Equal names neither merge them
    // nor get one refused.
    Add("2V5");
    Add("3V3");
    EXPECT_EQ(target.Item("2V5").Text(), "V3 - Weight");
    EXPECT_EQ(target.Item("3V3").Text(), "V4 - Weight");
}

TEST_F(OperationsTest, ASecondReferenceMakesAMergedVariableWithTwoChildren) {
    Load();
    Merge().AutoPrefix = true;
    Add("2V5");
    // Naming the existing node as target merges instead of appending. The variable keeps number 3
    // and its name, while its node becomes a group with the old reference as first child.
    Add("3V3", "2V5");
    EXPECT_EQ(lastTargetKey, "P2V5");
    EXPECT_EQ(Merge().CurrentTarget, 3);
    const jxqt::KeyedNode& merged = target.Item("P2V5");
    EXPECT_EQ(merged.Text(), "V3 - Line2_Weight");
    ASSERT_EQ(merged.Children().size(), 2u);
    EXPECT_EQ(merged.Children()[0]->Key(), "2V5");
    EXPECT_EQ(merged.Children()[0]->Text(), "Line2_Weight");
    EXPECT_EQ(merged.Children()[1]->Key(), "3V3");
    EXPECT_EQ(merged.Children()[1]->Text(), "Line3_Weight");
    EXPECT_EQ(merged.Children()[1]->Tag(), 3);
    EXPECT_EQ(Merge().TargetFields(3)->XRef(), "2V5,3V3");
    EXPECT_EQ(Merge().TargetFields(3)->Name(), "Line2_Weight");
    EXPECT_FALSE(sources.Item("3V3").Bold());
}

TEST_F(OperationsTest, DropAcceptance) {
    struct Case {
        std::string xref;
        bool child;
        bool accepted;
    };
    // Dropping 2V4 works when the list has no reference to source 2 yet: 1V3,3V2 accepts, while
    // 2V1 and 1V3,2V7 refuse. Lists that start with source 0, such as 0V1, refuse as well, and so
    // does a child of an otherwise accepting group.
    const std::vector<Case> cases = {
        {"1V3,3V2", false, true}, {"2V1", false, false}, {"1V3,2V7", false, false}, {"0V1", false, false},
        {"0V0", false, false},    {"0C4", false, false}, {"1V3,3V2", true, false},
    };
    for (const Case& c : cases) {
        ResetMergeForTesting();
        SetTargets({{{"Var", "N"}, c.xref}});
        target.Clear();
        jxqt::KeyedNode& root = target.Add(nullptr, qt::kRootKey, "Merged");
        // Key and text are the same in all cases, so the answer has to come from the reference
        // list in the model, which the tag leads to.
        jxqt::KeyedNode& node = target.Add(&root, "X", "V3 - Var");
        node.setTag(c.xref == "0V1" ? 1 : 3);
        jxqt::KeyedNode& child = target.Add(&node, "Y", "child");
        child.setTag(3);
        EXPECT_EQ(qt::AcceptsDrop(c.child ? child : node, "2V4"), c.accepted)
            << c.xref << (c.child ? " child" : "");
    }
}

TEST_F(OperationsTest, AWholeSourceIsNeverDroppedOntoAVariable) {
    SetTargets({{{"Var", "N"}, "1V3"}});
    jxqt::KeyedNode& root = target.Add(nullptr, qt::kRootKey, "Merged");
    jxqt::KeyedNode& node = target.Add(&root, "1V3", "V3 - Var");
    node.setTag(3);
    // A single variable of source 2 would be accepted here, since the list names only source 1.
    // The refusal is due to T2 being a whole source.
    EXPECT_FALSE(qt::AcceptsDrop(node, "T2"));
}

TEST_F(OperationsTest, UsedVariablesAndSourcesWithAUsedVariableAreNotDragged) {
    Load();
    EXPECT_TRUE(qt::CanDrag(sources.Item("2V4")));
    EXPECT_TRUE(qt::CanDrag(sources.Item("T2")));
    Add("2V4");
    EXPECT_FALSE(qt::CanDrag(sources.Item("2V4")));
    // One used variable is enough to block its whole source, although its other variables are
    // still free. Source 3 is not affected.
    EXPECT_FALSE(qt::CanDrag(sources.Item("T2")));
    EXPECT_TRUE(qt::CanDrag(sources.Item("T3")));
}

}  // namespace
}  // namespace jxmerge::testing
