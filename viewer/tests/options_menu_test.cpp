#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "charts/control_chart/ChartEnums.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "select/JXselect.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

class OptionsMenuTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Open has to follow the base SetUp, which prepares the frame. Many tests compare calls
        // exactly right after this, so opening must leave that list empty.
        Open();
    }
    // Gives the positions of all checked rate items instead of the first one, so that two items
    // checked at once, or none, show up in the comparison.
    std::vector<int> CheckedRates() {
        std::vector<int> checked;
        const std::vector<MenuItem*> items = frame->state.MenuArray("mnuRefreshRate");
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->checked) checked.push_back(static_cast<int>(i));
        return checked;
    }
    bool Checked(const std::string& item) { return frame->state.Menu(item).checked; }
    StandInControls& Controls() { return frame->standIns; }
    // Element 0 belongs to chart 1, since the charts are numbered from 1.
    std::array<int32_t, 3> Refreshes() {
        return {Controls().Chart(1).refreshes, Controls().Chart(2).refreshes, Controls().Chart(3).refreshes};
    }
    // The counts add up from click to click, so they must be set back before each action whose own
    // redraws are to be seen.
    void ResetRefreshes() {
        for (int chart = 1; chart <= 3; ++chart) Controls().Chart(chart).refreshes = 0;
    }
};

TEST_F(OptionsMenuTest, EachRateItemSetsItsIntervalAndChecksOnlyItself) {
    // Position in the table is the item's index: item 3 stands for 30 seconds, item 7 for 1800.
    // The watch and the stored rate both count in seconds.
    const int32_t seconds[] = {1, 5, 10, 30, 60, 300, 600, 1800};
    for (int item = 0; item < 8; ++item) {
        frame->mnuRefreshRate_Click(item);
        EXPECT_EQ(frame->refreshWatch->Interval(), seconds[item]) << item;
        EXPECT_EQ(TheViewerState().refreshRate, seconds[item]) << item;
        EXPECT_EQ(CheckedRates(), std::vector<int>{item});
        EXPECT_FALSE(Checked("mnuRefreshNever"));
    }
    // The checked item chosen again stays checked at its interval.
    frame->mnuRefreshRate_Click(7);
    EXPECT_EQ(CheckedRates(), std::vector<int>{7});
    EXPECT_EQ(frame->refreshWatch->Interval(), 1800);
}

TEST_F(OptionsMenuTest, NeverStopsTheWatchAndTurnedOffGoesBackToTheStoredRate) {
    frame->mnuRefreshRate_Click(3);
    frame->mnuRefreshNever_Click();
    EXPECT_TRUE(Checked("mnuRefreshNever"));
    EXPECT_EQ(frame->refreshWatch->Interval(), 0);
    // Choosing Never overwrites the stored rate, so the 30 seconds from item 3 are lost and there
    // is nothing to return to when Never is turned off.
    EXPECT_EQ(TheViewerState().refreshRate, 0);
    EXPECT_TRUE(CheckedRates().empty());
    // Off again: the rate is 0 now, so no item is checked and the watch stays still.
    frame->mnuRefreshNever_Click();
    EXPECT_FALSE(Checked("mnuRefreshNever"));
    EXPECT_EQ(frame->refreshWatch->Interval(), 0);
    EXPECT_TRUE(CheckedRates().empty());
    // Off with a rate kept: its interval and item.
    frame->mnuRefreshNever_Click();
    // Set by hand after Never was turned on, because turning it on writes 0. Turning it off then
    // finds 300, which is item 5.
    TheViewerState().refreshRate = 300;
    frame->mnuRefreshNever_Click();
    EXPECT_EQ(frame->refreshWatch->Interval(), 300);
    EXPECT_EQ(CheckedRates(), std::vector<int>{5});
}

TEST_F(OptionsMenuTest, NeverWithoutAWatchDoesNothing) {
    frame->refreshWatch.reset();
    const bool before = Checked("mnuRefreshNever");
    // A rate other than 0, so that a handler which cleared it without a watch would be noticed.
    TheViewerState().refreshRate = 30;
    frame->mnuRefreshNever_Click();
    EXPECT_EQ(Checked("mnuRefreshNever"), before);
    EXPECT_EQ(TheViewerState().refreshRate, 30);
}

TEST_F(OptionsMenuTest, ShowTargetTwiceRestoresTheRowAndTheCheck) {
    EXPECT_TRUE(Checked("mnuLogShowTarget"));
    frame->mnuLogShowTarget_Click();
    // Row 1 of the grid is the target row. at() throws if the row has no entry, so showing the row
    // again must leave an entry holding false.
    EXPECT_TRUE(Controls().VSFlexGrid1.hiddenRows.at(1));
    EXPECT_FALSE(Checked("mnuLogShowTarget"));
    frame->mnuLogShowTarget_Click();
    EXPECT_FALSE(Controls().VSFlexGrid1.hiddenRows.at(1));
    EXPECT_TRUE(Checked("mnuLogShowTarget"));
    EXPECT_TRUE(frame->viewer.showTarget);
}

TEST_F(OptionsMenuTest, FreezeColumnKeepsTheSelectionsLastColumnInView) {
    // The selection runs backwards, from column 4 to column 2. The larger end counts, and columns
    // start at 0, so columns 0 to 4 make five frozen ones.
    Controls().VSFlexGrid1.col = 4;
    Controls().VSFlexGrid1.colSel = 2;
    frame->mnuFreezeCol_Click();
    EXPECT_EQ(Controls().VSFlexGrid1.frozenCols, 5);
}

TEST_F(OptionsMenuTest, LineWidthReachesAllThreeChartsOnAnyScreen) {
    // Set directly instead of through SelectTab, so that calls holds just what the line width
    // click itself runs.
    TheViewerState().currentScreen = jxselect::scrPrioritize;
    frame->mnuLineWidthNum_Click(4);
    // Item indexes start at 0 and widths at 1, so item 4 gives width 5.
    for (int chart = 1; chart <= 3; ++chart) EXPECT_EQ(Controls().Chart(chart).look.LineWidth, 5) << chart;
    const std::vector<MenuItem*> widths = frame->state.MenuArray("mnuLineWidthNum");
    for (size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(widths[i]->checked, i == 4) << i;
    EXPECT_EQ(calls, std::vector<std::string>{"InitPrioritize"});
}

TEST_F(OptionsMenuTest, ChartStylesReachAllChartsAndRedrawWhatTheScreenShows) {
    struct Case {
        jxselect::jxScreenTypes screen;
        std::array<int32_t, 3> controlRedraws;
        std::array<int32_t, 3> rangeRedraws;
    };
    // Each row lists the redraws of charts 1, 2 and 3 for a control style and then for a range
    // style. On the Relate screen a control style redraws charts 1 and 2 while a range style
    // redraws none; the Report screen redraws none for either.
    const Case cases[] = {
        {jxselect::scrControl, {1, 0, 0}, {1, 0, 0}}, {jxselect::scrCompare, {1, 0, 0}, {1, 0, 0}},
        {jxselect::scrRelate, {1, 1, 0}, {0, 0, 0}},  {jxselect::scrPrioritize, {0, 0, 1}, {0, 0, 0}},
        {jxselect::scrReport, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        TheViewerState().currentScreen = c.screen;
        ResetRefreshes();
        frame->ControlChartStyle_Click(jxcharts::CSC_BARS);
        EXPECT_EQ(Refreshes(), c.controlRedraws) << c.screen;
        ResetRefreshes();
        frame->RangeChartStyle_Click(jxcharts::CSC_POINTS);
        EXPECT_EQ(Refreshes(), c.rangeRedraws) << c.screen;
    }
    // All three charts hold the new styles although some screens redrew none of them: setting a
    // style and redrawing are separate steps, and a chart not shown must still be up to date when
    // its screen comes up.
    for (int chart = 1; chart <= 3; ++chart) {
        EXPECT_EQ(Controls().Chart(chart).look.ControlChartStyle, jxcharts::CSC_BARS);
        EXPECT_EQ(Controls().Chart(chart).look.RangeChartStyle, jxcharts::CSC_POINTS);
    }
    EXPECT_TRUE(Checked("mnuControlChartBars"));
    EXPECT_FALSE(Checked("mnuControlChartPoints"));
    EXPECT_FALSE(Checked("mnuControlChartLines"));
    EXPECT_TRUE(Checked("mnuRangeChartPoints"));
    EXPECT_FALSE(Checked("mnuRangeChartLines"));
    EXPECT_FALSE(Checked("mnuRangeChartBars"));
}

TEST_F(OptionsMenuTest, GreyScaleOnThenOffGivesTheSevenControlsTheGreySetThenNothing) {
    frame->mnuGreyScale_Click();
    EXPECT_TRUE(Checked("mnuGreyScale"));
    // Chart 1's colour set serves as the expected value. The comparisons are between pointers, so
    // the other six controls must share this very object, not hold equal copies.
    const jxrep::jxChartColorsPtr grey = Controls().Chart(1).ChartColors;
    ASSERT_TRUE(grey);
    for (int chart = 2; chart <= 3; ++chart) EXPECT_EQ(Controls().Chart(chart).ChartColors, grey);
    for (const char* name : {"Histogram1", "ScatterPlot1", "HatChart1", "Prioritize1"})
        EXPECT_EQ(frame->state.chartColors.at(name), grey) << name;
    frame->mnuGreyScale_Click();
    EXPECT_FALSE(Checked("mnuGreyScale"));
    // Turning grey off leaves the pointers empty; no second set with the normal colours takes its
    // place.
    for (int chart = 1; chart <= 3; ++chart) EXPECT_FALSE(Controls().Chart(chart).ChartColors);
    for (const auto& [name, colors] : frame->state.chartColors) EXPECT_FALSE(colors) << name;
    EXPECT_EQ(calls, (std::vector<std::string>{"InitLogSheet", "InitLogSheet"}));
}

TEST_F(OptionsMenuTest, ClassicColorSchemeIsStoredAndRedrawsTheLogSheet) {
    const bool before = TheViewerState().classicColor;
    frame->mnuClassicColorScheme_Click();
    EXPECT_EQ(TheViewerState().classicColor, !before);
    // ReadClassicColor goes to the stored option, so this shows the choice was saved and not
    // merely kept in the state.
    EXPECT_EQ(ReadClassicColor(), !before);
    EXPECT_EQ(Checked("mnuClassicColorScheme"), !before);
    EXPECT_EQ(Controls().VSFlexGrid1.refreshes, 1);
}

TEST_F(OptionsMenuTest, AChosenFontIsAppliedAndStoredAndCancelChangesNothing) {
    std::vector<std::string> titles;
    std::optional<jxcharts::StdFont> answer;
    frame->window.chooseFont = [&](const std::string& title, const jxcharts::StdFont&) {
        titles.push_back(title);
        return answer;
    };
    frame->screens.SetControlFonts = [this] { calls.push_back("SetControlFonts"); };
    frame->screens.InitCurrentScreen = [this] { calls.push_back("InitCurrentScreen"); };
    const jxcharts::StdFont general = TheViewerState().generalFont;
    const jxcharts::StdFont update = TheViewerState().updateFont;
    frame->mnuChooseGeneralFont_Click();
    frame->mnuChooseUpdateFont_Click();
    EXPECT_EQ(titles, (std::vector<std::string>{"Choose Global Font", "Choose Add/Edit Font"}));
    EXPECT_EQ(TheViewerState().generalFont, general);
    EXPECT_EQ(TheViewerState().updateFont, update);
    EXPECT_TRUE(calls.empty());

    answer = jxcharts::StdFont{"Courier New", 12, true, false, false, false};
    frame->mnuChooseGeneralFont_Click();
    EXPECT_EQ(TheViewerState().generalFont, *answer);
    // The fonts go to the controls before the screen is built again; in the other order the
    // rebuild would still use the old font.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetControlFonts", "InitCurrentScreen"}));
    jxcharts::StdFont stored;
    ReadFontOption("Font", stored);
    EXPECT_EQ(stored, *answer);

    answer = jxcharts::StdFont{"Times New Roman", 10, false, true, false, false};
    frame->mnuChooseUpdateFont_Click();
    EXPECT_EQ(TheViewerState().updateFont, *answer);
    // The Add/Edit font is kept in two places, the viewer state and the frame's own state, and
    // both have to change together.
    EXPECT_EQ(frame->state.updateFont2, *answer);
    // stored still holds the Courier New values. Name, size, bold and italic all differ in the new
    // font, so equality shows that each was read afresh.
    ReadFontOption("Font2", stored);
    EXPECT_EQ(stored, *answer);
}

TEST_F(OptionsMenuTest, DateTimeFormatsReachTheRepositoryAndTheDateAndTimeFields) {
    jxrep::JxRepository& repository = *TheViewerState().repository;
    // Cancelled with nothing stored: the formats the repository starts with, not empty ones.
    frame->window.showDateTimeDialog = [] {};
    frame->mnuDateTimeFormats_Click();
    EXPECT_EQ(repository.DateFormat(), "YYYY-MM-DD");
    EXPECT_EQ(repository.TimeFormat(), "HH:MM:SS");
    // Fields 1 and 2 carry their own format texts, which must be changed along with the
    // repository's.
    EXPECT_EQ(repository.Fields()->Item(1)->FormatString(), "YYYY-MM-DD");
    EXPECT_EQ(repository.Fields()->Item(2)->FormatString(), "HH:MM:SS");

    // The dialog hands nothing back: it saves the formats itself, and the handler picks them up
    // from the store afterwards.
    frame->window.showDateTimeDialog = [] {
        SaveDateFormat("DD-MM-YYYY");
        SaveTimeFormat("HH:MM");
    };
    calls.clear();
    frame->mnuDateTimeFormats_Click();
    EXPECT_EQ(repository.DateFormat(), "DD-MM-YYYY");
    EXPECT_EQ(repository.Fields()->Item(1)->FormatString(), "DD-MM-YYYY");
    EXPECT_EQ(repository.Fields()->Item(2)->FormatString(), "HH:MM");
    EXPECT_EQ(calls, std::vector<std::string>{"InitLogSheet"});
}

TEST_F(OptionsMenuTest, CompareModesSetTheRepositoryAndRebuildOnlyTheCompareScreen) {
    frame->mnuOptionsCompare_Click(true);
    EXPECT_TRUE(frame->viewer.compareTwo);
    // Choosing two charts makes compareTwo true while the repository's Compare reads false, so the
    // one must not be taken for a copy of the other.
    EXPECT_FALSE(TheViewerState().repository->Compare());
    EXPECT_TRUE(Checked("mnuOptionsCompareDouble"));
    EXPECT_FALSE(Checked("mnuOptionsCompareSingle"));
    EXPECT_TRUE(calls.empty());
    frame->SelectTab(*TabIndexOfKey("Compare"));
    // Selecting the tab runs screen routines of its own, which would otherwise hide whether the
    // click rebuilt the chart.
    calls.clear();
    frame->mnuOptionsCompare_Click(false);
    EXPECT_FALSE(frame->viewer.compareTwo);
    EXPECT_TRUE(Checked("mnuOptionsCompareSingle"));
    EXPECT_FALSE(Checked("mnuOptionsCompareDouble"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "InitCompareChart"), calls.end());
}

TEST_F(OptionsMenuTest, TrietoSwitchesChangeOnlyTheSwitchAwayFromTheirScreen) {
    frame->mnuTrietoShowInterval_Click();
    // The stored switch is the reverse of the check mark: 1 hides the interval and clears the
    // check, 0 shows it and sets the check.
    EXPECT_EQ(TheViewerState().hideTrietoInterval, 1);
    EXPECT_FALSE(Checked("mnuTrietoShowInterval"));
    frame->mnuTrietoShowPercents_Click();
    // Compares the state with the check mark instead of a fixed value, so the test does not depend
    // on how the switch starts.
    EXPECT_EQ(frame->state.trietoShowPercents, Checked("mnuTrietoShowPercents"));
    EXPECT_TRUE(calls.empty());
    frame->mnuTrietoShowInterval_Click();
    EXPECT_EQ(TheViewerState().hideTrietoInterval, 0);
    EXPECT_TRUE(Checked("mnuTrietoShowInterval"));
}

TEST_F(OptionsMenuTest, SummaryDisplayIsCheckedStoredAndShown) {
    frame->mnuDisplaySummary_Click(1);
    EXPECT_TRUE(Checked("mnuDisplaySummaryRules"));
    EXPECT_FALSE(Checked("mnuDisplaySummaryNormal"));
    EXPECT_EQ(frame->state.selectedTab, *TabIndexOfKey("Summary"));
    // Cleared so that the 1 seen after reading can come from the store alone.
    TheViewerState().summaryDisplay = 0;
    ReadDisplayOptions(TheViewerState());
    EXPECT_EQ(TheViewerState().summaryDisplay, 1);
}

TEST_F(OptionsMenuTest, RuleViolationsLoadAndUnloadTheTip) {
    frame->screens.ruleTipLoad = [this] { calls.push_back("load"); };
    frame->screens.ruleTipUnload = [this] { calls.push_back("unload"); };
    frame->mnuRuleViolations_Click(false);
    EXPECT_FALSE(Checked("mnuRuleViolationsOn"));
    EXPECT_TRUE(Checked("mnuRuleViolationsOff"));
    frame->mnuRuleViolations_Click(true);
    EXPECT_TRUE(Checked("mnuRuleViolationsOn"));
    EXPECT_FALSE(Checked("mnuRuleViolationsOff"));
    EXPECT_EQ(calls, (std::vector<std::string>{"unload", "load"}));
}

TEST_F(OptionsMenuTest, RangeOnTurnsOverAndRedrawsOnlyTheControlScreen) {
    TheViewerState().currentScreen = jxselect::scrReport;
    frame->mnuRangeDisplayOn_Click();
    EXPECT_TRUE(frame->viewer.rangeDisplay);
    EXPECT_TRUE(Controls().Chart(1).ShowRangeChart);
    EXPECT_TRUE(Checked("mnuRangeDisplayOn"));
    // On the Report screen the switch and the chart's flag change at once, but the redraw is left
    // out.
    EXPECT_EQ(Refreshes()[0], 0);
    TheViewerState().currentScreen = jxselect::scrControl;
    frame->mnuRangeDisplayOn_Click();
    EXPECT_FALSE(Controls().Chart(1).ShowRangeChart);
    EXPECT_FALSE(Checked("mnuRangeDisplayOn"));
    EXPECT_EQ(Refreshes()[0], 1);
}

TEST_F(OptionsMenuTest, AxisLabelsTurnOverAndRebuildTheScreen) {
    frame->mnuControlTickMarks_Click();
    EXPECT_TRUE(frame->viewer.tickMarks);
    EXPECT_TRUE(Checked("mnuControlTickMarks"));
    frame->mnuControlTickMarks_Click();
    EXPECT_FALSE(frame->viewer.tickMarks);
    EXPECT_FALSE(Checked("mnuControlTickMarks"));
    EXPECT_EQ(calls, (std::vector<std::string>{"InitLogSheet", "InitLogSheet"}));
}

TEST_F(OptionsMenuTest, StatisticsHidesTheTipAroundItsWindowThenRebuildsTheScreen) {
    // With a tip reported as loaded, the handler has one to hide before the statistics window
    // opens and to update after it closes.
    frame->screens.ruleTipLoaded = [] { return true; };
    frame->screens.ruleTipHide = [this] { calls.push_back("hide"); };
    frame->screens.ruleTipUpdate = [this] { calls.push_back("update"); };
    frame->window.showStatisticsDialog = [this] { calls.push_back("frmStats"); };
    frame->mnuOptStatistics_Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "frmStats", "update", "InitLogSheet"}));
}

TEST_F(OptionsMenuTest, ZoomOutRunsTheViewAgainAndRebuildsTheCurrentScreen) {
    frame->mnuZoomOut_Click();
    // Must stop the test here, because front() and begin() + 1 are undefined on an empty vector.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "InitControls");
    EXPECT_NE(std::find(calls.begin() + 1, calls.end(), "InitLogSheet"), calls.end());
}

}  // namespace
}  // namespace viewer
