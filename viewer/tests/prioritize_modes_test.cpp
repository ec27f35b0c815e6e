/*
 * Checks what choosing a prioritize mode does to the list's columns, the chart panes, the display
 * option and the menu checks. The first test applies the column sets to a bare list. The others
 * click modes on a frame whose screen hooks log to calls, so they also fix the order in which
 * panes and screen are rebuilt.
 */
#include <gtest/gtest.h>

#include "viewer/shell/MainFrame.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/PrioritizeModes.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

// Writes each column as statistic/type/back/fore with colours in decimal, so a back colour of
// 0x00FF00 reads 65280.
std::vector<std::string> Columns(const PrioritizeStandIn& list) {
    std::vector<std::string> columns;
    for (const PrioritizeColumnStandIn& c : list.columns)
        columns.push_back(std::to_string(c.statistic) + "/" + std::to_string(c.columnType) + "/" +
                          std::to_string(c.backColor) + "/" + std::to_string(c.foreColor));
    return columns;
}

// The first column keeps the list's old colours (65280/0) and added ones get 0/0, except that
// OutOfSpec writes its own: 16711680 is 0xFF0000, blue in the BGR order used here, and 16777215 is
// white.
TEST(PrioritizeModes, EachModeWritesItsColumnsAndOnlyOutOfSpecTheRangeAndColours) {
    struct Case {
        PrioritizeMode mode;
        std::vector<std::string> columns;
    };
    // From a list whose first column is green on black, ranking range 3 with percent labels.
    const Case cases[] = {
        {PrioritizeMode::OutOfSpec, {"17/2/16711680/16777215"}},
        {PrioritizeMode::HatChart, {"21/2/65280/0", "22/2/0/0", "23/2/0/0"}},
        {PrioritizeMode::MaxAvgMin, {"7/2/65280/0", "11/2/0/0", "15/2/0/0"}},
        {PrioritizeMode::SixSigma, {"37/2/65280/0", "36/2/0/0", "23/2/0/0"}},
        {PrioritizeMode::RuleViolations, {"25/3/65280/0", "25/2/0/0"}},
    };
    for (const Case& c : cases) {
        PrioritizeStandIn list;
        list.columns = {{1, 1, 0x00FF00, 0}};
        // Range 3 and label type 1 differ from the 2 and 0 that OutOfSpec writes, so both a write
        // and its absence show.
        list.selection = 3;
        list.labelType = 1;
        ApplyColumnSet(list, c.mode);
        EXPECT_EQ(Columns(list), c.columns) << static_cast<int>(c.mode);
        const bool outOfSpec = c.mode == PrioritizeMode::OutOfSpec;
        EXPECT_EQ(list.selection, outOfSpec ? 2 : 3);
        EXPECT_EQ(list.labelType, outOfSpec ? 0 : 1);
    }
}

class PrioritizeModesTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Replaced before Open, so a swap made while opening is logged too.
        frame->screens.SwapChartPane = [this](bool hat) {
            calls.push_back(hat ? "HatChart1" : "ControlChart3");
        };
        Open();
    }
    void ShowPrioritize() {
        frame->SelectTab(*TabIndexOfKey("Prioritize"));
        // Drops what selecting the tab logged, leaving only the calls of the click under test.
        calls.clear();
    }
    bool Checked(const char* item) { return frame->state.Menu(item).checked; }
};

TEST_F(PrioritizeModesTest, HatChartUnderParetoOnlyBringsBackTheChartPane) {
    frame->mnuDisplayPrioritize_Click(1);
    EXPECT_TRUE(Checked("mnuDisplayPrioritizePareto"));
    ShowPrioritize();
    frame->PrioritizeMode_Click(PrioritizeMode::HatChart);
    EXPECT_EQ(calls, (std::vector<std::string>{"InitSplitter", "HatChart1", "InitPrioritize"}));
    EXPECT_EQ(TheViewerState().prioritizeDisplay, 0);
    EXPECT_TRUE(Checked("mnuDisplayPrioritizeNormal"));
    EXPECT_FALSE(Checked("mnuDisplayPrioritizePareto"));
    // Spoils the value in memory and reads the options again: getting 0 back shows that the click
    // stored the new display as well.
    TheViewerState().prioritizeDisplay = 1;
    ReadDisplayOptions(TheViewerState());
    EXPECT_EQ(TheViewerState().prioritizeDisplay, 0);
}

TEST_F(PrioritizeModesTest, ParetoOnlyLeavesThePanesAndNoModeIsChecked) {
    frame->mnuDisplayPrioritize_Click(1);
    ShowPrioritize();
    frame->PrioritizeMode_Click(PrioritizeMode::MaxAvgMin);
    // No pane is swapped here, whereas outside Pareto a mode click logs ControlChart3 first.
    EXPECT_EQ(calls, std::vector<std::string>{"InitPrioritize"});
    for (const char* item :
         {"mnuOutOfSpec", "mnuHatChart", "mnuMaxAvgMin", "mnuSixSigma", "mnuPrioritizeRules"})
        EXPECT_FALSE(Checked(item)) << item;
}

TEST_F(PrioritizeModesTest, AModeOnAnotherScreenSelectsPrioritizeWithItsColumnsSet) {
    frame->SelectTab(*TabIndexOfKey("Control"));
    std::vector<std::string> columnsWhenBuilt;
    // Captures the columns at the moment the screen is built, so setting them after the tab switch
    // would fail the test.
    frame->screens.InitPrioritize = [&] { columnsWhenBuilt = Columns(frame->state.Prioritize1); };
    frame->PrioritizeMode_Click(PrioritizeMode::SixSigma);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrPrioritize);
    ASSERT_EQ(columnsWhenBuilt.size(), 3u);
    // Compares statistic and type only, since the colours carry over from whatever the list held.
    EXPECT_EQ(columnsWhenBuilt[0].substr(0, 5), "37/2/");
}

TEST_F(PrioritizeModesTest, OutOfSpecAfterRuleViolationsIsOneBlueColumnWithWhiteText) {
    ShowPrioritize();
    frame->PrioritizeMode_Click(PrioritizeMode::RuleViolations);
    frame->PrioritizeMode_Click(PrioritizeMode::OutOfSpec);
    EXPECT_EQ(Columns(frame->state.Prioritize1), std::vector<std::string>{"17/2/16711680/16777215"});
    EXPECT_EQ(calls, (std::vector<std::string>{"ControlChart3", "InitPrioritize", "ControlChart3",
                                               "InitPrioritize"}));
}

}  // namespace
}  // namespace viewer
