/*
 * Shows the relate screen for one variable and checks how its correlated variables are ranked and
 * handed on. The list in the second chart puts significant correlations first, and its first entry
 * becomes the compare field that the second chart and the scatter plot use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "repository/JxRepository.h"
#include "viewer/screens/qt/RelateScreen.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/qt/frmSplash.h"

namespace viewer {
namespace {

constexpr int32_t kRelateScreenWindowDiameter = 4;
constexpr int32_t kWhite = 0xFFFFFF;
// Colours keep blue in the high byte and red in the low one, so FFFF00 is full blue and green
// without red.
constexpr int32_t kCyan = 0xFFFF00;

class RelateScreenWindowTest : public testing::ScreenWindowFixture {};

TEST_F(RelateScreenWindowTest, ListsTheCorrelatedVariablesStrongestFirst) {
    Open();
    TheViewerState().currentField = kRelateScreenWindowDiameter;
    Show(jxselect::scrRelate);
    jxcharts::qt::ControlChart& chart1 = window->ControlChart(1);
    jxcharts::qt::ControlChart& chart2 = window->ControlChart(2);
    jxcharts::NavigationItems& items = *chart2.NavigationItems();
    ASSERT_GT(items.Count(), 1);
    EXPECT_EQ(TheViewerState().correlatedFieldCount, items.Count());
    bool significantPart = true;
    // Larger than any correlation, so the first item of a group passes the comparison.
    double previous = 1e9;
    for (int32_t i = 1; i <= items.Count(); ++i) {
        const auto item = items.Item(vb::Variant(i));
        EXPECT_NE(item->RelativeIndex(), kRelateScreenWindowDiameter);
        EXPECT_EQ(item->Key(), "v" + std::to_string(item->RelativeIndex()));
        const bool significant = item->BaseValueColor() == kCyan;
        EXPECT_TRUE(significant || item->BaseValueColor() == kWhite);
        // Significant ones first, each group by falling strength.
        if (significantPart && !significant) {
            // The weaker group starts a ranking of its own. Strengths of 0.9 and 0.6 followed by
            // 0.7 and 0.2 are in order only because of this reset.
            significantPart = false;
            previous = 1e9;
        }
        EXPECT_FALSE(!significantPart && significant) << i;
        // The sign does not count: -0.9 ranks before 0.8.
        EXPECT_LE(std::abs(item->BaseValue()), previous) << i;
        previous = std::abs(item->BaseValue());
    }
    EXPECT_EQ(TheViewerState().compareField, items.Item(vb::Variant(1))->RelativeIndex());
    EXPECT_EQ(chart2.DataFieldIndex(), TheViewerState().compareField);
    EXPECT_EQ(chart1.DataFieldIndex(), kRelateScreenWindowDiameter);
    EXPECT_TRUE(chart2.ShowBaseValue());
    EXPECT_EQ(chart1.RightMarginType(), 1);
    // Equal margins keep the plot areas of both charts the same width for charts of equal size.
    EXPECT_EQ(chart1.RightMarginWidth(), chart2.RightMarginWidth());
    EXPECT_EQ(screens->ScatterPlot1().xField(), kRelateScreenWindowDiameter);
    EXPECT_EQ(screens->ScatterPlot1().yField(), TheViewerState().compareField);
    // As the form stores it, so that the plot leaves room for its axis labels.
    EXPECT_EQ(screens->ScatterPlot1().BandLabelType(), jxcharts::BLT_STRINGS);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(qt::frmSplash::Loaded(), nullptr);
    Screenshot("screens_relate.png");
}

}  // namespace
}  // namespace viewer
