/*
 * Checks which report the report screen asks for and how the window comes out of it. InitReportOn
 * picks the report from the tab that was left, brings stale statistics up to date and calls one
 * method of a ReportTarget. The first tests pass a fake target that records the call, and the
 * later ones show the real control through the tabs.
 */
#include "viewer/screens/qt/ReportScreenWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "controls/report/qt/JXreportControl.h"
#include "repository/JxRepository.h"
#include "viewer/screens/ReportScreen.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/ScreenTabs.h"

namespace viewer {
namespace {

// Records which report was asked for, with its fields and ranges.
class FakeReport : public ReportTarget {
public:
    void ShowReport(jxrep::JxRepository&, jxselect::JXselect&) override { calls.push_back("Report"); }
    void ShowComparisonReport(jxrep::JxRepository&, jxselect::JXselect&, int32_t PrimaryField,
                              int32_t PrimarySelection, int32_t SecondaryField,
                              int32_t SecondarySelection) override {
        // Fields and selections go into one string, primary pair first, so a swapped argument
        // shows up in the comparison.
        calls.push_back("Comparison " + std::to_string(PrimaryField) + " " +
                        std::to_string(PrimarySelection) + " " + std::to_string(SecondaryField) + " " +
                        std::to_string(SecondarySelection));
    }
    void ShowSummaryReport(jxrep::JxRepository&, jxselect::JXselect&) override { calls.push_back("Summary"); }
    void ShowRelationshipReport(jxrep::JxRepository&, jxselect::JXselect&) override {
        calls.push_back("Relationship");
        // Thrown after the call is recorded, so the fake fails in the middle of producing a
        // report.
        if (fail) throw std::runtime_error("no report");
    }
    std::vector<std::string> calls;
    bool fail = false;
};

class ReportScreenWindowTest : public testing::ScreenWindowFixture {
protected:
    // Stands in for leaving a tab: the frame keeps the index of the tab as text. The key must be a
    // known one, because the lookup's result is dereferenced unchecked.
    void CameFrom(const char* key) { window->Frame().state.tabTag = std::to_string(*TabIndexOfKey(key)); }
};

TEST_F(ReportScreenWindowTest, TheTabLeftChoosesTheReport) {
    Open();
    TheViewerState().currentField = 4;
    TheViewerState().compareField = 5;
    const struct {
        const char* tab;
        // "Comparison 4 3 5 4" pairs current field 4 with selection 3 and compare field 5 with
        // selection 4. Tabs without a report of their own, such as Log and Control, lead to the
        // plain report.
        const char* call;
    } cases[] = {{"Relate", "Relationship"}, {"Compare", "Comparison 4 3 5 4"},
                 {"Summary", "Summary"},     {"Report", "Report"},
                 {"Log", "Report"},          {"Control", "Report"}};
    for (const auto& c : cases) {
        // A new fake for each tab, so that calls must hold exactly one entry.
        FakeReport report;
        CameFrom(c.tab);
        qt::InitReportOn(*window, report);
        EXPECT_EQ(report.calls, std::vector<std::string>{c.call}) << c.tab;
        EXPECT_TRUE(window->isEnabled()) << c.tab;
    }
}

TEST_F(ReportScreenWindowTest, OnlyStaleStatisticsAreComputedFirst) {
    Open();
    // Looks the statistics up anew at each use, so the last check sees what the repository holds
    // after the report.
    auto statistics = [](int32_t field) {
        return TheViewerState()
            .repository->Fields()
            ->Item(vb::Variant(field))
            ->Selections()
            ->Item(vb::Variant(2))
            ->Statistics();
    };
    statistics(4)->setStatsInvalid(true);
    FakeReport report;
    CameFrom("Log");
    qt::InitReportOn(*window, report);
    EXPECT_FALSE(statistics(4)->StatsInvalid());
}

TEST_F(ReportScreenWindowTest, AFailingReportLeavesTheWindowUsable) {
    Open();
    FakeReport report;
    report.fail = true;
    CameFrom("Relate");
    // The exception reaches the caller, and the window must be enabled again on that way out as
    // well.
    EXPECT_THROW(qt::InitReportOn(*window, report), std::runtime_error);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ReportScreenWindowTest, TheReportScreenShowsTheStatisticsReport) {
    Open();
    TheViewerState().currentField = 4;
    // The report depends on the tab left, so the control chart is shown first to get the plain
    // one.
    Show(jxselect::scrControl);
    Show(jxselect::scrReport);
    EXPECT_TRUE(screens->Control("JXreportControl1")->isVisible());
    EXPECT_TRUE(window->isEnabled());
    Screenshot("screens_report.png");
}

// The report of every variable shows its texts whole on the screens users have.
TEST_F(ReportScreenWindowTest, TheReportShowsItsTextsWhole) {
    Open();
    for (const QSize screen : {jxtesting::kScreen1024, jxtesting::kScreen1280}) {
        FillScreen(screen);
        // Going back to the control chart makes the second pass enter the report screen afresh at
        // the new size.
        Show(jxselect::scrControl);
        Show(jxselect::scrReport);
        ASSERT_TRUE(screens->Control("JXreportControl1")->isVisible());
        jxtesting::ExpectLegible(*window, "screens_report", {screen});
    }
}

TEST_F(ReportScreenWindowTest, TheFrameReachesTheShownReportsPage) {
    Open();
    TheViewerState().currentField = 4;
    Show(jxselect::scrControl);
    Show(jxselect::scrReport);
    const ScreenEntryPoints& entry = window->Frame().screens;
    // The entry points can be empty, so they are tested before one of them is called.
    ASSERT_TRUE(entry.reportHtml && entry.copyReport && entry.printReport && entry.exportReport);
    // The cast throws if the control of this name is of another type.
    const auto& report = dynamic_cast<jxreport::qt::JXreportControl&>(*screens->Control("JXreportControl1"));
    EXPECT_EQ(entry.reportHtml(), report.GenerateHTML());
    EXPECT_NE(entry.reportHtml().find("<TABLE"), std::string::npos);
}

}  // namespace
}  // namespace viewer
