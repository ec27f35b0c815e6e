/*
 * Checks the comparison screen in its two modes: one variable split into two halves, and two
 * variables over one span of records. Each test sets the ranges and fields in the shared state
 * first and then shows the screen, which works out ranges 3 and 4 and fills the charts, the
 * histogram and the verdict panel. The results are read back from the repository's ranges and from
 * the widgets. A further test measures the laid-out panel in pixels at two screen sizes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "charts/comparestats/qt/CompareStats.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/navigation/qt/Navigation.h"
#include "repository/JxRepository.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"

namespace viewer {
namespace {

// Field positions counted from one; they return in the captions, where field 4 reads "v4 -
// Diameter".
constexpr int32_t kDiameter = 4;
constexpr int32_t kLength = 5;

class CompareScreenWindowTest : public testing::ScreenWindowFixture {
protected:
    jxrep::JxRepository& Repository() { return *TheViewerState().repository; }
    // The mode and both fields are stored before Show, because showing the screen is what reads
    // them. With one variable the compare field may stay 0: the screen then sets it to the current
    // field.
    void ShowCompare(bool twoVariables, int32_t current, int32_t compare = 0) {
        window->Frame().viewer.compareTwo = twoVariables;
        TheViewerState().currentField = current;
        TheViewerState().compareField = compare;
        Show(jxselect::scrCompare);
    }
    std::pair<int32_t, int32_t> Range(int16_t index) { return testing::Range(Repository(), index); }
};

TEST_F(CompareScreenWindowTest, SingleVariableComparesTwoHalvesThatMeet) {
    Open();
    ASSERT_EQ(Repository().RecordCount(), 100);
    // Range 2 spans all 100 records while 3 and 4 are emptied, so the halves found below can only
    // have been worked out by the screen.
    testing::SetRange(Repository(), 2, 1, 100);
    testing::SetRange(Repository(), 3, 0, 0);
    testing::SetRange(Repository(), 4, 0, 0);
    ShowCompare(false, kDiameter);
    // The halves meet without sharing or losing a record: 1 to 51 holds 51 records and 52 to 100
    // the other 49.
    EXPECT_EQ(Range(3), std::make_pair(1, 51));
    EXPECT_EQ(Range(4), std::make_pair(52, 100));
    jxcharts::qt::ControlChart& chart = window->ControlChart(1);
    EXPECT_EQ(chart.Caption(), "v4 - Diameter");
    // The chart stays on selection 2, the whole span; the halves are kept in selections 3 and 4.
    EXPECT_EQ(chart.SelectionIndex(), 2);
    EXPECT_EQ(screens->Histogram1().DataFieldIndex(), kDiameter);
    // Both sides of the histogram use the same field here, since only the records differ.
    EXPECT_EQ(screens->Histogram1().SecondaryField(), kDiameter);
    EXPECT_EQ(TheViewerState().compareField, kDiameter);
    EXPECT_TRUE(chart.TibsEnabled());
    EXPECT_FALSE(window->Frame().state.Button("Range").enabled);
    // The verdicts are those of ranges 3 and 4.
    jxcharts::qt::CompareStats& panel = screens->CompareStats1();
    EXPECT_FALSE(panel.VariationText().empty());
    EXPECT_FALSE(panel.AveragesText().empty());
    EXPECT_TRUE(window->isEnabled());
    Screenshot("screens_compare_single.png");
}

TEST_F(CompareScreenWindowTest, TwoVariablesShareOneSpan) {
    Open();
    testing::SetRange(Repository(), 2, 1, 100);
    // The two ranges start out different, 1 to 40 and 61 to 100, so finding 1 to 100 in both
    // proves that each was rewritten.
    testing::SetRange(Repository(), 3, 1, 40);
    testing::SetRange(Repository(), 4, 61, 100);
    ShowCompare(true, kDiameter, kLength);
    EXPECT_EQ(Range(3), std::make_pair(1, 100));
    EXPECT_EQ(Range(4), std::make_pair(1, 100));
    // With two variables each chart has a selection of its own, 3 for the first and 4 for the
    // second.
    EXPECT_EQ(window->ControlChart(1).SelectionIndex(), 3);
    EXPECT_EQ(window->ControlChart(2).SelectionIndex(), 4);
    EXPECT_EQ(window->ControlChart(2).Caption(), "v5 - Length");
    EXPECT_EQ(screens->Histogram1().SecondaryField(), kLength);
    jxcharts::NavigationItems& items = *window->ControlChart(2).NavigationItems();
    // Without any item the loop below would pass without checking anything.
    ASSERT_GT(items.Count(), 0);
    // Items count from one. The second chart must not offer the variable that the first one shows,
    // which is why the first chart's list is longer by exactly one.
    for (int32_t i = 1; i <= items.Count(); ++i)
        EXPECT_NE(items.Item(vb::Variant(i))->RelativeIndex(), kDiameter);
    EXPECT_EQ(window->ControlChart(1).NavigationItems()->Count(), items.Count() + 1);
    // Chart 2's bar names the compare field.
    auto* bar = window->ControlChart(2).findChild<jxcharts::qt::Navigation*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ComboBox().currentText().toStdString(), "v5 - Length");
    Screenshot("screens_compare_two.png");
}

// At the screen sizes users have, the verdict list shows both test rows and every column's text
// whole, and the verdict lines below it show, comparing one variable's halves or two variables.
TEST_F(CompareScreenWindowTest, TheVerdictsShowWholeOnTheScreensUsersHave) {
    Open();
    for (const bool two : {false, true}) {
        for (const QSize screen : {jxtesting::kScreen1024, jxtesting::kScreen1280}) {
            // The window takes its size before the screen is shown, so what is measured below is
            // the layout for that size.
            FillScreen(screen);
            ShowCompare(two, kDiameter, two ? kLength : 0);
            // Names the size and the mode in each failure, as in "1024 two", since the same checks
            // run for four combinations.
            const std::string at = std::to_string(screen.width()) + (two ? " two" : " one");
            jxtesting::ExpectLegible(*window, two ? "screens_compare_two" : "screens_compare_one", {screen});
            jxcharts::qt::CompareStats& panel = screens->CompareStats1();
            auto* list = panel.findChild<QTreeWidget*>();
            ASSERT_TRUE(list);
            ASSERT_EQ(list->topLevelItemCount(), 2);
            // visualItemRect gives viewport coordinates, so the rows are held against the viewport
            // and not against the whole list widget.
            const QRect view = list->viewport()->rect();
            const QFontMetrics metrics(list->font());
            for (int row = 0; row < 2; ++row) {
                const QRect item = list->visualItemRect(list->topLevelItem(row));
                EXPECT_TRUE(view.contains(item)) << at << ": row " << row << " outside the list";
                for (int col = 0; col < list->columnCount(); ++col) {
                    // The advance of the bare text in the list's font; a column exactly that wide
                    // still passes.
                    const int need = metrics.horizontalAdvance(list->topLevelItem(row)->text(col));
                    EXPECT_LE(need, list->header()->sectionSize(col))
                        << at << ": row " << row << " column " << col;
                }
            }
            // Position plus size is the first pixel to the right of the last column, so it may
            // equal the viewport's width but not exceed it.
            EXPECT_LE(list->header()->sectionPosition(3) + list->header()->sectionSize(3), view.width())
                << at;
            for (QLabel* verdict : panel.findChildren<QLabel*>()) {
                // A label's geometry is given in its parent's coordinates, which match
                // panel.rect() for labels placed directly on the panel.
                EXPECT_TRUE(panel.rect().contains(verdict->geometry()))
                    << at << ": " << verdict->text().toStdString();
                // A label can lie inside the panel and still be squeezed flat, so it must also be
                // at least one text line high.
                EXPECT_GE(verdict->height(), QFontMetrics(verdict->font()).height()) << at;
            }
        }
    }
}

TEST_F(CompareScreenWindowTest, AMarkerDropRefreshesTheVerdicts) {
    Open();
    ShowCompare(false, kDiameter);
    jxcharts::qt::CompareStats& panel = screens->CompareStats1();
    // Marker texts that no verdict would produce; if either survives, the refresh skipped that
    // line.
    panel.setVariationText("stale");
    panel.setAveragesText("stale");
    // Called directly in place of a drop with the mouse.
    window->Frame().screens.ShowCompareStats();
    EXPECT_NE(panel.VariationText(), "stale");
    EXPECT_NE(panel.AveragesText(), "stale");
}

}  // namespace
}  // namespace viewer
