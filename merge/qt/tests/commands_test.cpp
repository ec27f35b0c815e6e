/*
 * Checks the rules behind the tree commands by calling their functions directly on loaded trees
 * and comparing the results with tables of expected values. LoadBoth or an equivalent sequence
 * comes first: sources and target template, then the merge fields, then the source tree and the
 * target tree. Several tests go on changing the same loaded target, so their steps depend on the
 * order in which they stand. Messages are read back from the headless log.
 */
#include <string>
#include <vector>

#include "merge/qt/LikeVariables.h"
#include "merge/qt/SourceProperties.h"
#include "merge/qt/TargetCommands.h"
#include "merge/qt/TargetNames.h"
#include "merge/qt/tests/EditingFixture.h"
#include "platform/ui/Ui.h"

namespace jxmerge::testing {
namespace {

using Lines = std::vector<std::string>;

class CommandsTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // Starts each test with an empty log, so Messages() returns just what the test itself
        // caused.
        ui::headless::Clear();
    }
    // Keeps message boxes alone and joins prompt and title, so one comparison covers both.
    static Lines Messages() {
        Lines shown;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "MsgBox") shown.push_back(s.prompt + " | " + s.title);
        return shown;
    }
};

// The list gives two single variables and one group, "P1V5", with children "1V5" and "2V5". The
// first variable after Date and Time cannot move up and the last cannot move down. A child offers
// only details and removal, and pressing the group marks the sources of all its children red.
TEST_F(CommandsTest, PressingATargetNodeEnablesItsCommands) {
    LoadBoth({"1V3", "1V4", "1V5,2V5"});
    struct Row {
        std::string key;      // "ROOT", or a child given as "parent/child"
        std::string enabled;  // R rename, D details, C copy like, X remove, U up, W down
        Lines red;
    };
    const std::vector<Row> rows = {
        {"ROOT", "R", {}},
        {"0V1", "RD", {}},
        {"1V3", "RDCXW", {"1V3"}},
        {"1V4", "RDCXUW", {"1V4"}},
        {"P1V5", "RDCXU", {"1V5", "2V5"}},
        {"2V5", "DX", {"2V5"}},
    };
    for (const Row& row : rows) {
        const qt::TargetCommands c = qt::PressedTarget(&target.Item(row.key));
        std::string enabled;
        // Letters are appended in this fixed order, so the expected strings in the table must
        // follow it too.
        for (const auto& [on, letter] : {std::pair{c.rename, 'R'},
                                         {c.details, 'D'},
                                         {c.copyLike, 'C'},
                                         {c.remove, 'X'},
                                         {c.up, 'U'},
                                         {c.down, 'W'}})
            if (on) enabled += letter;
        EXPECT_EQ(enabled, row.enabled) << row.key;
        EXPECT_EQ(c.redSources, row.red) << row.key;
    }
    // Pressing where there is no node is allowed and enables no details.
    EXPECT_EQ(qt::PressedTarget(nullptr).details, false);
}

// The same kind of node offers the copy command in the test above. With a single source there is
// no other source to copy from, so it is off.
TEST_F(CommandsTest, CopyAllLikeVariablesNeedsASecondSource) {
    AddSource(CreateApplication("only", "Only", {{"Temp", "N"}}, {}), "Only");
    WriteTarget({"1V3"});
    ASSERT_TRUE(LoadMergeFields());
    ASSERT_TRUE(qt::LoadSourceTree(sources));
    qt::LoadTargetTree(target, sources);
    EXPECT_FALSE(qt::PressedTarget(&target.Item("1V3")).copyLike);
}

// A source node offers properties and an unused variable offers details. "1V3" offers neither
// because the target already uses it.
TEST_F(CommandsTest, PressingASourceNodeOffersPropertiesOrDetails) {
    LoadBoth({"1V3"});
    struct Row {
        std::string key;
        bool properties, details;
    };
    for (const Row& row : std::vector<Row>{
             {"ROOT", false, false}, {"T2", true, false}, {"1V4", false, true}, {"1V3", false, false}}) {
        const qt::SourceCommands c = qt::PressedSource(&sources.Item(row.key));
        EXPECT_EQ(c.properties, row.properties) << row.key;
        EXPECT_EQ(c.details, row.details) << row.key;
    }
}

TEST_F(CommandsTest, LabelEditsStoreTheNameWithoutTheNumber) {
    LoadBoth({"1V3", "1V4", "1V5,2V5"});
    struct Case {
        std::string key, typed;
        bool cancelled;
        std::string label;
        int32_t position;
        std::string name;
    };
    // The cases run in order on one target. "Temp" is stored with or without the typed number.
    // "VAR4" is refused because it matches variable 4 apart from case, so the name stays "Temp"
    // and the text stays as typed. "TEMP" is accepted, since a variable does not clash with
    // itself. The last case edits a child node, yet renames the whole variable 5.
    const std::vector<Case> cases = {
        {"1V3", "Temp", false, "V3 - Temp", 3, "Temp"},
        {"1V3", "V3 - Temp", false, "V3 - Temp", 3, "Temp"},
        {"1V3", "VAR4", true, "VAR4", 3, "Temp"},
        {"1V3", "TEMP", false, "V3 - TEMP", 3, "TEMP"},
        {"2V5", "Weights", false, "V5 - Weights", 5, "Weights"},
    };
    for (const Case& c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(qt::AfterTargetLabelEdit(target.Item(c.key), text), c.cancelled) << c.typed;
        EXPECT_EQ(text, c.label) << c.typed;
        EXPECT_EQ(Merge().TargetFields(c.position)->Name(), c.name) << c.typed;
    }
    // One message in total shows that the four accepted edits were silent.
    EXPECT_EQ(Messages(), Lines{"Invalid Name. Name must be unique | Invalid Name"});
    std::string title = "New Title";
    EXPECT_FALSE(qt::AfterTargetLabelEdit(target.Item("ROOT"), title));
    EXPECT_EQ(Merge().TargetTitle, "New Title");
    // The group shows the name set through its child, and the text offered for editing leaves out
    // the number.
    EXPECT_EQ(qt::LabelEditText(target.Item("P1V5")), "Weights");
}

// A variable's own name in another case is no duplicate, while another variable's is. A name that
// breaks both rules gives both messages, the duplicate first.
TEST_F(CommandsTest, RenameRefusesDuplicatesAndQuotesInThatOrder) {
    LoadBoth({"1V3", "1V4"});
    const std::string notUnique = "Name Not Unique. Please Enter a Unique Name";
    const std::string quotes = "Name Contains Quotes. Please Enter a Unique Name without quotes";
    EXPECT_EQ(qt::RenameRefusals(3, "VAR3"), Lines{});
    EXPECT_EQ(qt::RenameRefusals(3, " New "), Lines{});
    EXPECT_EQ(qt::RenameRefusals(3, "var4"), Lines{notUnique});
    EXPECT_EQ(qt::RenameRefusals(3, "A\"B"), Lines{quotes});
    WriteTarget({"1V3", "A\"B"});
    Merge().TargetFields(4)->setName("A\"B");
    EXPECT_EQ(qt::RenameRefusals(3, "a\"b"), (Lines{notUnique, quotes}));
}

// Variable 3 refers to Line1's Pressure, and the search goes by that source name even though the
// target variable is now called "Renamed". Case is ignored, so Line2 offers both "2V3" and "2V7".
// Line3's variable has the same name but is already used as "3V3", so it is left out.
TEST_F(CommandsTest, LikeVariablesAreTheFreeSameNamedOnesOfOtherSources) {
    AddSource(CreateApplication("a", "A", {{"Pressure", "N"}}, {}), "Line1");
    AddSource(CreateApplication(
                  "b", "B", {{"Pressure", "N"}, {"X", "N"}, {"Y", "N"}, {"Z", "N"}, {"PRESSURE", "N"}}, {}),
              "Line2");
    AddSource(CreateApplication("c", "C", {{"pressure", "N"}}, {}), "Line3");
    WriteTarget({"1V3", "3V3"});
    ASSERT_TRUE(LoadMergeFields());
    ASSERT_TRUE(qt::LoadSourceTree(sources));
    qt::LoadTargetTree(target, sources);
    Merge().TargetFields(3)->setName("Renamed");
    std::vector<std::string> offered;
    for (const qt::LikeVariable& like : qt::LoadCopyLikeVars(sources, 3))
        offered.push_back(like.key + " " + like.text);
    EXPECT_EQ(offered, (Lines{"2V3 Line2_Pressure", "2V7 Line2_PRESSURE"}));
}

TEST_F(CommandsTest, TheModelAddsToEveryVariableFromTheChosenSourcesOnly) {
    LoadBoth({"1V4", "1V5", "0V0"});
    // Numbers are read whole and repeats collapse, so 12 is not mistaken for 1 and 2.
    EXPECT_EQ(qt::ChosenSources("1|12|1|"), (std::set<int16_t>{1, 12}));
    // "3|" adds Line3's Pressure to Var3 alone, since Line3 has no Weight for Var4. Var5 has no
    // source variable to match and stays "0V0" throughout.
    qt::ApplytoMultiple(sources, target, "3|");
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var3 1V4,3V3", "Var4 1V5", "Var5 0V0"}));
    // Source 1 is already referenced and there is no source 12, so Var4 stays the same.
    qt::ApplytoMultiple(sources, target, "1|12|");
    EXPECT_EQ(Targets()[3], "Var4 1V5");
    qt::ApplytoMultiple(sources, target, "2|");
    EXPECT_EQ(Targets(), (Lines{"Date 0V1", "Time 0V2", "Var3 1V4,3V3,2V3", "Var4 1V5,2V5", "Var5 0V0"}));
    // The node keeps the key of its first reference, and its children are now "1V4", "3V3" and
    // "2V3".
    EXPECT_EQ(target.Item("P1V4").Children().size(), 3u);
}

TEST_F(CommandsTest, TimeShiftBoxes) {
    struct Case {
        bool negative;
        std::string days, hours, minutes, seconds;
        double shift;
    };
    // Results are in days: 1 day and 18 hours is 1 + 18/24 = 1.75, and 90 minutes is 90/1440 =
    // 0.0625. Days may carry a fraction, unreadable text counts as 0, and the seconds stop at
    // 32767.
    const std::vector<Case> cases = {
        {true, "1", "6", "0", "0", -1.25},    {false, "1", "18", "0", "0", 1.75},
        {false, "0", "24", "0", "0", 1.0},    {false, "0.5", "0", "0", "0", 0.5},
        {false, "x", "0", "90", "0", 0.0625}, {false, "0", "0", "0", "99999", 32767.0 / 86400},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(qt::TimeShiftOf({c.negative, c.days, c.hours, c.minutes, c.seconds}), c.shift)
            << c.seconds;
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Trailing letters are
    // ignored, negatives become 0 and large values stop at 32767.
    EXPECT_EQ(qt::ReadShiftBox("2.5"), 2);
    EXPECT_EQ(qt::ReadShiftBox("3.5h"), 4);
    EXPECT_EQ(qt::ReadShiftBox("-4"), 0);
    EXPECT_EQ(qt::ReadShiftBox("70000"), 32767);
    EXPECT_EQ(qt::StepUp("23", 24), "24");
    EXPECT_EQ(qt::StepUp("24", 24), "24");
    EXPECT_EQ(qt::StepUp("9999", 9999), "9999");
    EXPECT_EQ(qt::StepDown("0"), "0");
    EXPECT_EQ(qt::StepDown("7"), "6");
}

// For source 1, a blank alias and another source's alias in any case are refused, while its own
// alias in a different case is accepted.
TEST_F(CommandsTest, AliasRules) {
    LoadBoth({});
    EXPECT_FALSE(qt::AliasAccepted(sources, 1, "  "));
    EXPECT_FALSE(qt::AliasAccepted(sources, 1, "LINE2"));
    EXPECT_TRUE(qt::AliasAccepted(sources, 1, "LINE1"));
    EXPECT_TRUE(qt::AliasAccepted(sources, 1, "LineA"));
}

TEST_F(CommandsTest, ANewAliasRenamesItsPrefixInTheTarget) {
    LoadBoth({"1V3", "1V4,2V3"});
    // The field and its node are set by hand to the same name, because RenamePrefix is expected to
    // update both.
    Merge().TargetFields(3)->setName("Line1_Temp");
    target.Item("1V3").setText("V3 - Line1_Temp");
    qt::RenamePrefix(target, "Line1", "LineA");
    EXPECT_EQ(Targets()[2], "LineA_Temp 1V3");
    // Var4 does not begin with the old alias, so its name stays. Its child node for "1V4" does
    // carry the alias and changes, while the child from Line2 is left alone.
    EXPECT_EQ(Targets()[3], "Var4 1V4,2V3");
    EXPECT_EQ(target.Item("1V3").Text(), "V3 - LineA_Temp");
    EXPECT_EQ(target.Item("1V4").Text(), "LineA_Pressure");
    EXPECT_EQ(target.Item("2V3").Text(), "Line2_Pressure");
}

}  // namespace
}  // namespace jxmerge::testing
