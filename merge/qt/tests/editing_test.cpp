/*
 * Runs the editing functions on a source tree, a target tree and the Merge() model they share. The
 * tests load model and trees together with LoadBoth, make an edit, then compare the model through
 * Targets() and the trees through TargetNodes() and PlainVariables(), so that neither side can
 * drift from the other. A reference such as 2V5 means variable 5 of source 2. A variable with
 * several references is a node whose key is P and the first reference, with one child per
 * reference.
 */
#include <string>
#include <vector>

#include "merge/qt/SourceField.h"
#include "merge/qt/TargetEditing.h"
#include "merge/qt/tests/EditingFixture.h"

namespace jxmerge::testing {
namespace {

using Lines = std::vector<std::string>;

// Expected node lines read key, tag, text, with children indented by two spaces. The tag is the
// variable's number, and children carry the number of their parent.
class EditingTest : public EditingFixture {};

TEST_F(EditingTest, RemovingTheSecondOfTwoReferencesMakesTheVariableSingle) {
    LoadBoth({"1V3,2V5"});
    qt::Remove_Field(sources, target, "2V5", "P1V3");
    // With one reference left the children go and the node's key falls back from P1V3 to 1V3.
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var3 1V3"}));
    EXPECT_EQ(TargetNodes(), (Lines{"0V1 1 V1 - Date", "0V2 2 V2 - Time", "1V3 3 V3 - Var3"}));
    EXPECT_EQ(PlainVariables(), Lines{"1V3"});
}

TEST_F(EditingTest, RemovingTheFirstOfThreeTakesTheSecondsDefinitionAndName) {
    struct Case {
        bool autoPrefix;
        std::string name;
    };
    for (const Case& c : {Case{false, "Weight"}, Case{true, "Line2_Weight"}}) {
        // The fixture is built once per test, not once per loop pass, so model and trees are
        // emptied by hand here.
        ResetMergeForTesting();
        sources.Clear();
        target.Clear();
        LoadBoth({"1V3,2V5,3V3"});
        // Two different lengths show whose definition wins: the target starts with 3 and field 5
        // of source 2 has 11, so the 11 found below must come from 2V5.
        Merge().TargetFields(3)->setLength(3);
        Merge().Sources.Item(2)->Fields()->Item(5)->setLength(11);
        Merge().AutoPrefix = c.autoPrefix;
        qt::Remove_Field(sources, target, "1V3", "P1V3");
        EXPECT_EQ(Targets().back(), c.name + " 2V5,3V3");
        EXPECT_EQ(Merge().TargetFields(3)->Length(), 11);
        // The group key follows the first remaining reference, so P1V3 has become P2V5.
        const jxqt::KeyedNode& node = target.Item("P2V5");
        EXPECT_EQ(node.Text(), "V3 - " + c.name);
        ASSERT_EQ(node.Children().size(), 2u);
        EXPECT_EQ(node.Children()[0]->Key(), "2V5");
        EXPECT_EQ(node.Children()[1]->Key(), "3V3");
        EXPECT_EQ(node.Children()[1]->Tag(), 3);
        EXPECT_EQ(PlainVariables(), (Lines{"2V5", "3V3"}));
    }
}

TEST_F(EditingTest, RemovingAVariableMovesTheLaterOnesDown) {
    LoadBoth({"1V3", "1V4", "1V5,2V5", "2V3"});
    qt::Remove_Field(sources, target, "1V4", "");
    // Date and Time, four loaded variables, less the one removed: 2 + 4 - 1 = 5.
    EXPECT_EQ(Merge().TargetCount, 5);
    // Names keep the number they were loaded with while positions close up: Var5 now stands at 4
    // and Var6 at 5.
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var3 1V3", "Var5 1V5,2V5", "Var6 2V3"}));
    EXPECT_EQ(TargetNodes(),
              (Lines{"0V1 1 V1 - Date", "0V2 2 V2 - Time", "1V3 3 V3 - Var3", "P1V5 4 V4 - Var5",
                     "  1V5 4 Line1_Weight", "  2V5 4 Line2_Weight", "2V3 5 V5 - Var6"}));
    EXPECT_TRUE(sources.Item("1V4").Bold());
}

TEST_F(EditingTest, RemovingTheSourceVariableClearsIncludeSourceFieldOnly) {
    LoadBoth({"0V0", "1V3"});
    ASSERT_TRUE(Merge().IncludeSourceField);
    // A colour other than 0 is set beforehand so that its reset by the removal can be seen below.
    sources.Item("T1").setForeColor(0x0000FF);
    qt::Remove_Field(sources, target, "0V0", "");
    EXPECT_FALSE(Merge().IncludeSourceField);
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var4 1V3"}));
    EXPECT_EQ(PlainVariables(), Lines{"1V3"});
    EXPECT_EQ(sources.Item("T1").ForeColor(), 0u);
}

TEST_F(EditingTest, MovingAMergedVariableDownKeepsItsReferences) {
    LoadBoth({"1V3,2V5,3V3", "1V4"});
    qt::Move_Field_Down(sources, target, "P1V3");
    EXPECT_TRUE(Merge().Changed);
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var4 1V4", "Var3 1V3,2V5,3V3"}));
    EXPECT_EQ(TargetNodes(),
              (Lines{"0V1 1 V1 - Date", "0V2 2 V2 - Time", "1V4 3 V3 - Var4", "P1V3 4 V4 - Var3",
                     "  1V3 4 Var3", "  2V5 4 Weight", "  3V3 4 Pressure"}));
    // The edit has to leave the moved variable selected. The assertion also guards the dereference
    // that follows.
    ASSERT_NE(target.SelectedItem(), nullptr);
    EXPECT_EQ(target.SelectedItem()->Key(), "P1V3");
    // Moving up again must restore the first order, with tag and selection following the node.
    qt::Move_Field_Up(sources, target, "P1V3");
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var3 1V3,2V5,3V3", "Var4 1V4"}));
    EXPECT_EQ(target.SelectedItem()->Key(), "P1V3");
    EXPECT_EQ(target.SelectedItem()->Tag(), 3);
}

TEST_F(EditingTest, TheSourceVariableComesInAsVariableThree) {
    struct Case {
        std::vector<std::string> xrefs;
        std::string sourceText;
        int32_t count;
    };
    // Without other variables the count is 2 + 1 = 3; with eight references it is 2 + 8 + 1 = 11,
    // and the last of them goes from V10 to V11.
    const std::vector<Case> cases = {
        {{}, "Source", 3},
        {{"1V3", "1V4", "1V5", "2V3", "2V4", "2V5", "2V6", "3V3"}, "V3 - Source", 11},
    };
    for (const Case& c : cases) {
        ResetMergeForTesting();
        sources.Clear();
        target.Clear();
        LoadBoth(c.xrefs);
        // The flag is set first; SourceFieldChange then brings the model and the tree into line
        // with it.
        Merge().IncludeSourceField = true;
        qt::SourceFieldChange(sources, target);
        EXPECT_EQ(Merge().TargetCount, c.count);
        const jxqt::KeyedNode& node = target.Item("0V0");
        EXPECT_EQ(node.Tag(), 3);
        EXPECT_EQ(node.Text(), c.sourceText);
        const jxaccess::Field& field = *Merge().TargetFields(3);
        EXPECT_EQ(field.Name() + " " + field.FieldType() + " " + std::to_string(field.Length()) + " " +
                      field.XRef(),
                  "Source T 8 0V0");
        if (c.xrefs.empty()) continue;
        EXPECT_EQ(target.Item("1V3").Text(), "V4 - Var3");
        EXPECT_EQ(target.Item("3V3").Text(), "V11 - Var10");
    }
}

TEST_F(EditingTest, SwitchingTheSourceVariableOffRenumbersTheLaterVariables) {
    LoadBoth({"0V0", "1V3", "1V4,2V5", "1V5", "2V3", "2V4", "2V6", "3V3", "1V1"});
    ASSERT_EQ(Merge().TargetCount, 11);
    Merge().IncludeSourceField = false;
    qt::SourceFieldChange(sources, target);
    EXPECT_EQ(Merge().TargetCount, 10);
    const Lines nodes = TargetNodes();
    // Skips the Date and Time lines and takes the next four: one single variable, then a group
    // with its two children, whose tags must have dropped to 4 along with the group's.
    EXPECT_EQ(
        Lines(nodes.begin() + 2, nodes.begin() + 6),
        (Lines{"1V3 3 V3 - Var4", "P1V4 4 V4 - Var5", "  1V4 4 Line1_Pressure", "  2V5 4 Line2_Weight"}));
    EXPECT_EQ(nodes.back(), "1V1 10 V10 - Var11");
    EXPECT_EQ(Targets()[2], "Var4 1V3");
}

}  // namespace
}  // namespace jxmerge::testing
