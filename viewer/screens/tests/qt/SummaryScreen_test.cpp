/*
 * Opens the summary screen in a test window, raises the list's events by hand and checks what the
 * chart, the statistics and the viewer state make of them. A field pick goes through FieldClick
 * and rebuilds the chart of recent records, while a symbol press goes through SymbolClick and only
 * moves that chart's cursor. The tests call Open first, then Show, and pick a field before they
 * read the chart's repository.
 */
#include <gtest/gtest.h>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/statbox/qt/StatBox.h"
#include "charts/summary/qt/Summary.h"
#include "repository/JxRepository.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"

namespace viewer {
namespace {

constexpr int32_t kDiameter = 4;
constexpr int32_t kLength = 5;
constexpr int16_t kRulesOnly = 1;

class SummaryScreenTest : public testing::ScreenWindowFixture {
protected:
    jxcharts::qt::Summary& List() { return screens->Summary1(); }
    jxcharts::qt::ControlChart& RecentChart() { return window->ControlChart(3); }
    void Pick(int32_t field) { List().FieldClick.Raise(1, field); }
    void EndRangeAt(int32_t record) {
        TheViewerState().repository->TibSelections()->Item(vb::Variant(2))->setEndIndex(record);
    }
    // Where the cursor stands after a symbol press, and where it stands on chart point `point`.
    std::pair<float, float> CursorAfter(int32_t symbol, int32_t point) {
        // The position is read before SetCursorIndex overwrites it, so the two numbers are
        // independent and equal only if the press found the right point.
        List().SymbolClick.Raise(symbol);
        const float pressed = RecentChart().CursorX();
        RecentChart().SetCursorIndex(point);
        return {pressed, RecentChart().CursorX()};
    }
};

TEST_F(SummaryScreenTest, APickShowsTheRecentRecordsAndStatistics) {
    Open();
    Show(jxselect::scrSummary);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(PaneControl(0), "Summary1");
    EXPECT_EQ(PaneControl(1), "ControlChart3");
    EXPECT_EQ(PaneControl(2), "StatBox1");
    Pick(kDiameter);
    EXPECT_EQ(TheViewerState().currentField, kDiameter);
    EXPECT_EQ(TheViewerState().repository->CurrentField(), kDiameter);
    EXPECT_EQ(RecentChart().Caption(), "v4 - Diameter");
    ASSERT_TRUE(RecentChart().Repository());
    EXPECT_EQ(RecentChart().Repository()->RecordCount(), 21);
    EXPECT_EQ(RecentChart().DataFieldIndex(), 1);
    EXPECT_FALSE(RecentChart().ShowNavigationControl());
    EXPECT_TRUE(screens->StatBox1().Repository());
    Screenshot("screens_summary_chart.png");
}

TEST_F(SummaryScreenTest, ASymbolPressMovesTheCursorToItsRecord) {
    Open();
    Show(jxselect::scrSummary);
    ASSERT_EQ(TheViewerState().repository->RecordCount(), 100);
    Pick(kDiameter);
    struct Case {
        int32_t symbol;
        int32_t point;
    };
    // The chart holds the last 21 of 100 records, so record 80 is point 1, record 90 is point 11
    // and record 100 is point 21.
    for (const Case& c : {Case{100, 21}, Case{80, 1}, Case{90, 11}}) {
        const auto [pressed, expected] = CursorAfter(c.symbol, c.point);
        EXPECT_EQ(pressed, expected) << c.symbol;
    }
    RecentChart().SetCursorIndex(5);
    const float before = RecentChart().CursorX();
    // Record 79 lies one before the chart's first point, so the press must leave the cursor at
    // point 5.
    List().SymbolClick.Raise(79);
    EXPECT_EQ(RecentChart().CursorX(), before);

    // Ending selection 2 at record 90 must not shift the chart: after a new pick, record 100 is
    // still point 21.
    EndRangeAt(90);
    Pick(kDiameter);
    EXPECT_EQ(RecentChart().Repository()->RecordCount(), 21);
    const auto [pressed, expected] = CursorAfter(100, 21);
    EXPECT_EQ(pressed, expected);
}

TEST_F(SummaryScreenTest, TheHeaderRowChangesNothing) {
    Open();
    Show(jxselect::scrSummary);
    Pick(kLength);
    List().FieldClick.Raise(0, 0);
    EXPECT_EQ(TheViewerState().currentField, kLength);
    EXPECT_EQ(RecentChart().Caption(), "v5 - Length");
}

TEST_F(SummaryScreenTest, RulesOnlyPicksMoveOnlyTheVariable) {
    Open();
    // Set before Show, which lays out the panes: this display has one pane and its chart gets no
    // repository.
    TheViewerState().summaryDisplay = kRulesOnly;
    Show(jxselect::scrSummary);
    EXPECT_EQ(window->ssSplit().Count(), 1);
    Pick(kLength);
    EXPECT_EQ(TheViewerState().currentField, kLength);
    EXPECT_FALSE(RecentChart().Repository());
    List().SymbolClick.Raise(100);
    // With no records behind the chart, the cursor stays at -1 even after a press on symbol 100.
    EXPECT_EQ(RecentChart().CursorX(), -1);
    Screenshot("screens_summary_rules_only.png");
}

}  // namespace
}  // namespace viewer
