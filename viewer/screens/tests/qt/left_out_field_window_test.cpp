// The main window over an application whose Length holds a number its statistics cannot take: the
// window stays open after telling so, and every screen that charts fields shows the others. A
// screen that reports a failure and goes on leaves the notice by which a print without a display
// fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/control_chart/qt/ControlChart.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/UnreadNotices.h"
#include "viewer/tests/SampleOutlier.h"

namespace viewer {
namespace {

constexpr int16_t kLengthField = 5;

class LeftOutFieldWindowTest : public testing::ScreenWindowFixture {
protected:
    std::vector<int16_t> NavigatedFields(int chart) {
        std::vector<int16_t> fields;
        const auto& items = *window->ControlChart(chart).NavigationItems();
        for (int32_t i = 1; i <= items.Count(); ++i)
            fields.push_back(items.Item(vb::Variant(i))->RelativeIndex());
        return fields;
    }
};

TEST_F(LeftOutFieldWindowTest, TheWindowStaysOpenAndEveryChartScreenShowsTheOtherFields) {
    testing::StoreSampleNumber(AppPath(".jxd"), 290, testing::SampleNumber::Length, "1e308", 1e308);
    Open();
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"JX 5|Length is left out of the charts: its statistics could "
                                       "not be calculated (Overflow: 6)."});
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(TheViewerState().select);
    EXPECT_TRUE(window->Frame().state.tabsEnabled);
    struct Case {
        jxselect::jxScreenTypes screen;
        int navigatedCharts;  // control charts whose navigation lists fields
    };
    const Case cases[] = {
        {jxselect::scrControl, 1},    {jxselect::scrRelate, 2},  {jxselect::scrCompare, 1},
        {jxselect::scrPrioritize, 0}, {jxselect::scrSummary, 0}, {jxselect::scrTrieto, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ui::headless::Clear();
        Show(c.screen);
        EXPECT_EQ(TheViewerState().currentScreen, c.screen);
        EXPECT_EQ(Prompts(), std::vector<std::string>());
        for (int chart = 1; chart <= c.navigatedCharts; ++chart) {
            const std::vector<int16_t> fields = NavigatedFields(chart);
            EXPECT_FALSE(fields.empty()) << chart;
            EXPECT_EQ(std::count(fields.begin(), fields.end(), kLengthField), 0) << chart;
        }
        if (c.screen == jxselect::scrControl) Screenshot("viewer_left_out_length_control.png");
    }
}

// The Report screen reached from the relate or the compare screen shows the report against the
// current field without Length and without a message of its own.
TEST_F(LeftOutFieldWindowTest, TheReportsAgainstAFieldShowTheOtherFields) {
    testing::StoreSampleNumber(AppPath(".jxd"), 290, testing::SampleNumber::Length, "1e308", 1e308);
    Open();
    const struct {
        jxselect::jxScreenTypes from;
        const char* title;
        const char* screenshot;
    } cases[] = {
        {jxselect::scrRelate, "Relationship Report Against",
         "viewer_left_out_length_relationship_report.png"},
        {jxselect::scrCompare, "Comparison Report", "viewer_left_out_length_comparison_report.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Show(c.from);
        ui::headless::Clear();
        Show(jxselect::scrReport);
        EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrReport);
        EXPECT_EQ(Prompts(), std::vector<std::string>());
        ASSERT_TRUE(screens->Control("JXreportControl1")->isVisible());
        const std::string html = window->Frame().screens.reportHtml();
        EXPECT_NE(html.find(c.title), std::string::npos) << html;
        EXPECT_NE(html.find("V6 - Hardness"), std::string::npos) << html;
        EXPECT_EQ(html.find("Length"), std::string::npos) << html;
        Screenshot(c.screenshot);
    }
}

// A screen that meets an error shows it and goes on: the message is what tells a run without a
// display that the screen failed. The Relate screen whose chart cannot draw Diameter's far outlier
// fails so; the same screen of the sample as it is tells nothing.
TEST_F(LeftOutFieldWindowTest, AScreenThatReportsItsFailureLeavesAnUnreadNotice) {
    Open();
    {
        const UnreadNotices notices;
        Show(jxselect::scrRelate);
        EXPECT_FALSE(notices.Any()) << ::testing::PrintToString(Prompts());
    }
    application->CloseApplication();
    testing::StoreSampleNumber(AppPath(".jxd"), 290, testing::SampleNumber::Diameter, "1E20", 1E20);
    Open();
    const UnreadNotices notices;
    Show(jxselect::scrRelate);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrRelate);
    EXPECT_TRUE(notices.Any()) << ::testing::PrintToString(Prompts());
}

}  // namespace
}  // namespace viewer
