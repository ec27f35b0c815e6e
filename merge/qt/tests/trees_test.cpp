/*
 * Builds the source and target trees for a merge of three sources and checks their keys, texts,
 * tags, bold marks and parents. LoadBoth writes a target with the given cross references, loads
 * the merge fields from it, then fills the source tree and last the target tree, which is given
 * the source tree as well. Keys say what a node stands for: "T2" is the second source, "2V6" is
 * variable 6 of that source, and a leading "P" marks a merged variable that has its references as
 * children.
 */
#include <string>
#include <vector>

#include "merge/MergeModel.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/tests/WindowFixture.h"

namespace jxmerge::testing {
namespace {

class TreesTest : public WindowFixture {
protected:
    // A failed ASSERT returns from this function only: the test is marked as failed, but its body
    // goes on with trees that may be empty.
    void LoadBoth(const std::vector<std::string>& xrefs) {
        AddThreeSources();
        WriteTarget(xrefs);
        ASSERT_TRUE(LoadMergeFields());
        ASSERT_TRUE(qt::LoadSourceTree(sources));
        qt::LoadTargetTree(target, sources);
    }

    // Looks at variables only: the root has no parent and a source's parent is the root, so both
    // are passed over.
    std::vector<std::string> PlainVariables() const {
        std::vector<std::string> keys;
        for (const jxqt::KeyedNode* node : sources.All())
            if (node->Parent() && node->Parent()->Key() != qt::kRootKey && !node->Bold())
                keys.push_back(node->Key());
        return keys;
    }

    static std::vector<std::string> Keys(const jxqt::KeyedNodes& nodes) {
        std::vector<std::string> keys;
        for (const jxqt::KeyedNode* node : nodes.All()) keys.push_back(node->Key());
        return keys;
    }

    jxqt::KeyedNodes sources, target;
};

TEST_F(TreesTest, TheSourceTreeListsEverySourceWithItsVariables) {
    LoadBoth({"1V3"});
    const jxqt::KeyedNode& root = sources.Item(qt::kRootKey);
    EXPECT_EQ(root.Text(), qt::kSourceRootText);
    EXPECT_TRUE(root.Expanded());
    ASSERT_EQ(root.Children().size(), 3u);
    const jxqt::KeyedNode& line2 = sources.Item("T2");
    EXPECT_EQ(line2.Text(), "Line2");
    EXPECT_EQ(line2.Tag(), 2);
    EXPECT_TRUE(line2.Bold());
    EXPECT_TRUE(line2.Expanded());
    ASSERT_EQ(line2.Children().size(), 6u);
    EXPECT_EQ(sources.Item("2V6").Text(), "Speed");
    EXPECT_EQ(sources.Item("2V6").Parent(), &line2);
}

TEST_F(TreesTest, ExactlyTheReferencedSourceVariablesArePlain) {
    LoadBoth({"1V3", "1V4,2V3,3V3", "0C5", "2V6"});
    // The order is the source tree's, not that of the references: "2V6" comes before "3V3" though
    // it was given last. "0C5" names no source variable and so adds nothing.
    EXPECT_EQ(PlainVariables(), (std::vector<std::string>{"1V3", "1V4", "2V3", "2V6", "3V3"}));
    for (const char* key : {"T1", "T2", "T3"}) EXPECT_TRUE(sources.Item(key).Bold()) << key;
}

TEST_F(TreesTest, AMergedVariableHasOneChildPerItem) {
    LoadBoth({"1V3", "1V4,2V3,3V3"});
    // The key is "P" and the first reference, which leaves "1V4" free for the first child. The tag
    // is the number in the target: Date and Time are 1 and 2, "1V3" is 3 and this one 4.
    const jxqt::KeyedNode& merged = target.Item("P1V4");
    EXPECT_EQ(merged.Text(), "V4 - Var4");
    EXPECT_EQ(merged.Tag(), 4);
    std::vector<std::string> children;
    for (const auto& child : merged.Children()) {
        children.push_back(child->Key() + " " + child->Text());
        EXPECT_EQ(child->Tag(), 4);
    }
    EXPECT_EQ(children,
              (std::vector<std::string>{"1V4 Line1_Pressure", "2V3 Line2_Pressure", "3V3 Line3_Pressure"}));
    EXPECT_EQ(target.Item("1V3").Text(), "V3 - Var3");
    EXPECT_EQ(target.Item("0V1").Text(), "V1 - Date");
    EXPECT_EQ(target.Item(qt::kRootKey).Text(), "Merged");
    EXPECT_EQ(target.Item(qt::kRootKey).Tag(), 0);
}

TEST_F(TreesTest, TheSourceVariableSetsIncludeSourceField) {
    struct Case {
        std::vector<std::string> xrefs;
        bool included;
    };
    for (const Case& c : {Case{{"0V0", "1V3"}, true}, Case{{"1V3"}, false}}) {
        // LoadBoth adds the three sources again, so merge and trees are emptied first. The flag
        // starts from the wrong value, so loading has to both set and clear it.
        ResetMergeForTesting();
        Merge().IncludeSourceField = !c.included;
        sources.Clear();
        target.Clear();
        LoadBoth(c.xrefs);
        EXPECT_EQ(Merge().IncludeSourceField, c.included);
    }
}

TEST_F(TreesTest, RemovingTheFirstSourceRenumbersTheKeysAbove) {
    LoadBoth({"2V5", "3V3,2V3"});
    // The source leaves the array and the tree before the renumbering, so "T1" is free when "T2"
    // takes it. Source 2 becomes 1 and source 3 becomes 2: "2V5" turns into "1V5", and "3V3,2V3"
    // into "2V3,1V3" under "P2V3".
    RemoveArrTemplate(1);
    sources.Remove(sources.Item("T1"));
    qt::ReorderTvSourcesPTRS(sources, 1);
    qt::ReorderTVTargetPTRS(target, 1);
    EXPECT_EQ(sources.Item("T1").Text(), "Line2");
    EXPECT_EQ(sources.Item("T1").Tag(), 1);
    EXPECT_EQ(sources.Item("T2").Text(), "Line3");
    EXPECT_EQ(sources.Item("T2").Tag(), 2);
    EXPECT_EQ(sources.Item("1V5").Text(), "Weight");
    EXPECT_EQ(sources.Item("2V1").Parent(), &sources.Item("T2"));
    EXPECT_EQ(sources.Find("T3"), nullptr);
    EXPECT_EQ(Keys(target), (std::vector<std::string>{"ROOT", "0V1", "0V2", "1V5", "P2V3", "2V3", "1V3"}));
    EXPECT_EQ(target.Item("P2V3").Text(), "V4 - Var4");
}

}  // namespace
}  // namespace jxmerge::testing
