/*
 * Checks the list of variables, the updating of a variable's statistics and the frame's command
 * that opens the information window and refreshes the screen. The fixture's hooks append to one
 * call log, so a test sees what was asked for and in which order.
 */
#include <gtest/gtest.h>

#include "platform/vb/Conversions.h"
#include "repository/JxRepository.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/VariableInfo.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

class VariableInfoTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Writes down the current field at the moment the window opens, which shows the variable
        // it opens for. The base SetUp has to run first.
        frame->window.showVariableInfoWindow = [this] {
            calls.push_back("window " + std::to_string(TheViewerState().currentField));
        };
        frame->screens.ShowLogSheetRecord = [this] { calls.push_back("ShowLogSheetRecord"); };
    }
};

TEST(VariableEntries, OnePerFieldWithBlanksForUnderscores) {
    jxrep::JxRepository repository;
    repository.Fields()->Add("Date", jxrep::jxDateTime, 10);
    repository.Fields()->Add("Line_Speed", jxrep::jxNumeric, 8, 2);
    const std::vector<VariableEntry> entries = VariableEntries(repository);
    ASSERT_EQ(entries.size(), 2u);
    // Keys and relative indexes count from one, so the second entry is v2 with index 2.
    EXPECT_EQ(entries[1].key, "v2");
    EXPECT_EQ(entries[1].caption, "Line Speed");
    EXPECT_EQ(entries[1].relativeIndex, 2);
}

TEST_F(VariableInfoTest, StatisticsAreComputedOnlyWhenMarkedInvalid) {
    Open();
    jxrep::JxRepository& repository = *TheViewerState().repository;
    const jxrep::jxStatisticsPtr& statistics =
        repository.Fields()->Item(4)->Selections()->Item(2)->Statistics();
    // No count can be -1, so the value still being there after the first call shows that nothing
    // was computed.
    statistics->Item(jxrep::DST_NUMPOINTS)->setValue(vb::Variant(-1.0));
    statistics->setStatsInvalid(false);
    BringStatisticsUpToDate(repository, 4);
    EXPECT_EQ(vb::CDbl(statistics->Item(jxrep::DST_NUMPOINTS)->Value()), -1.0);
    statistics->setStatsInvalid(true);
    BringStatisticsUpToDate(repository, 4);
    EXPECT_FALSE(statistics->StatsInvalid());
    // Once marked invalid, the -1 is replaced by the real count, here one point per record.
    EXPECT_EQ(vb::CDbl(statistics->Item(jxrep::DST_NUMPOINTS)->Value()), repository.RecordCount());
}

TEST_F(VariableInfoTest, TheWindowOpensForACurrentVariableAndTheScreenIsRebuiltAlways) {
    Open();
    struct Case {
        jxselect::jxScreenTypes screen;
        int32_t field;
        int32_t entryColumn;
        std::vector<std::string> calls;
    };
    // Field 0 means no current variable: no window opens, but the chart is still rebuilt. On the
    // add screen the entry column counts instead of the current field, so field 4 with column 6
    // opens the window for 6.
    const Case cases[] = {
        {jxselect::scrControl, 0, 0, {"InitControlChart"}},
        {jxselect::scrControl, 4, 0, {"window 4", "InitControlChart"}},
        {jxselect::scrLogSheet, 5, 0, {"window 5", "ShowLogSheetRecord"}},
        {jxselect::scrRelate, 4, 0, {"window 4", "InitRelateChart"}},
        {jxselect::scrSummary, 4, 0, {"window 4"}},
        {jxselect::scrTrieto, 4, 0, {"window 4"}},
        {jxselect::scrAdd, 4, 6, {"window 6"}},
    };
    for (const Case& c : cases) {
        // Also removes what Open recorded before the first case.
        calls.clear();
        TheViewerState().currentScreen = c.screen;
        TheViewerState().currentField = c.field;
        frame->state.updateCurrentCol = c.entryColumn;
        frame->ShowVariableInfo();
        EXPECT_EQ(calls, c.calls) << c.screen << " " << c.field;
    }
}

}  // namespace
}  // namespace viewer
