// After another program appends records, the refresh the watch runs leaves each chart screen as a
// fresh open of the same files shows it: every pane's picture, the navigation bar, every statistic
// and the status bar.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/navigation/qt/Navigation.h"
#include "engine/JXaccess.h"
#include "repository/JxRepository.h"
#include "repository/StatDefinitions.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"

namespace viewer {
namespace {

constexpr int32_t kAppendedDiameter = 4;

// What the window shows that the refresh must leave as a fresh open leaves it.
struct RefreshedScreen {
    // Only visible panes are kept, in pane order, so equal positions in two captures mean the same
    // pane when both show the same set.
    std::vector<QImage> panes;
    // Stays a null image when the bar is absent or hidden, and two null images compare equal.
    QImage navigation;
    // Each entry joins the formatted text and the raw value with a bar, so a difference that
    // formatting rounds away is still found.
    std::vector<std::string> statistics;
    std::vector<std::string> panels;
};

// One way of appending records, with the outcome the test has to expect from it.
struct AppendedRecords {
    const char* name;
    bool wholeHistory;  // else the template's history of 100 records drops the oldest
    bool firesRule;     // the diameter's rule of nine above the average fires after the refresh
    // The diameter of each appended record, from the field's average and largest value.
    std::function<std::vector<double>(double average, double largest)> diameters;
};

// With an average of 10 and a largest value of 12, the first case appends one record of 12 + 10 *
// 2 = 32, the second nine of 10 + 2 / 10 = 10.2, and the third three of exactly 10, which are not
// above the average and so break no rule.
const AppendedRecords kAppendedRecords[] = {
    {"AboveTheLimits", true, false,
     [](double average, double largest) { return std::vector<double>{largest + 10 * (largest - average)}; }},
    {"ARunAboveTheCentre", true, true,
     [](double average, double largest) {
         // The parentheses make nine equal values, where braces would make a list of two. A tenth
         // of the way up stays above the average even after these records raise it, and below the
         // largest value.
         return std::vector<double>(9, average + (largest - average) / 10);
     }},
    {"DroppingTheOldest", false, false,
     [](double average, double) { return std::vector<double>(3, average); }},
};

const jxselect::jxScreenTypes kRefreshedScreens[] = {jxselect::scrControl, jxselect::scrRelate,
                                                     jxselect::scrCompare, jxselect::scrPrioritize};

class AppendedRefreshWindowTest
    : public testing::ScreenWindowFixture,
      public ::testing::WithParamInterface<std::tuple<AppendedRecords, jxselect::jxScreenTypes>> {
protected:
    // The repository is looked up at each call, so the helpers work on the current one after the
    // application is closed and opened again.
    jxrep::JxRepository& Repository() { return *TheViewerState().repository; }

    // The diameter checked by a rule that nine points in a row above the average break.
    void GiveTheDiameterARule() {
        // The rule is defined in the system file, then entered in the template's rule list and
        // last switched on for Diameter. This has to happen before OpenOn, so that the opened view
        // knows the rule.
        temp.Write("system/JXRULES.SYS",
                   "[RULE]\r\n   CODE        = R9\r\n   MIN         = 9\r\n"
                   "   MAX         = 9\r\n   COND        = >\r\n"
                   "   ZONE        = AVG\r\n   DESC1       = Nine above the average\r\n");
        std::string text = temp.Read("apps/Line1.jxt");
        const std::string rules = "[RULES]\r\n";
        // If the template lacks the text, find gives npos and replace throws, so a changed
        // template stops the test here and does not run it without the rule.
        text.replace(text.find(rules), rules.size(), rules + "   RULE         = R9\r\n");
        const std::string none = "RULES        =\r\n";
        // The search starts at Diameter's name, because an earlier variable may have the same
        // empty entry and would get the rule in its place.
        text.replace(text.find(none, text.find("NAME         = Diameter")), none.size(),
                     "RULES        = A\r\n");
        temp.Write("apps/Line1.jxt", text);
    }

    std::string BrokenRule() {
        // Reads selection 2 of the diameter. The text is empty while no rule is broken and holds
        // the rule's code, here R9, once one is.
        const auto statistics = Repository()
                                    .Fields()
                                    ->Item(vb::Variant(kAppendedDiameter))
                                    ->Selections()
                                    ->Item(vb::Variant(2))
                                    ->Statistics();
        return vb::CStr(statistics->Item(jxrep::DST_RULE)->FormattedValue());
    }

    void OpenOn(jxselect::jxScreenTypes screen) {
        Open();
        // The field is set between the two calls: after Open, and before Show builds the screen
        // for it.
        TheViewerState().currentField = kAppendedDiameter;
        Show(screen);
    }

    double Statistic(int32_t field, int32_t code) {
        const auto statistics =
            Repository().Fields()->Item(vb::Variant(field))->Selections()->Item(vb::Variant(2))->Statistics();
        return vb::CDbl(statistics->Item(code)->Value());
    }

    // Copies of the last record with these diameters, written as another program writes them.
    void Append(const std::vector<double>& diameters) {
        jxaccess::JXaccess data;
        // The open mode is chosen before OpenFile, since the records are to be written as well as
        // read.
        data.setOpenMode(jxaccess::FileUpdate);
        data.OpenFile(vb::Variant(AppPath("")));
        // Taken once, before the loop, so each copy starts from the same original record and not
        // from the one appended just before.
        const int32_t last = data.RecordCount();
        for (double diameter : diameters) {
            data.GetRecord(vb::Variant(last));
            data.setValue(vb::Variant(static_cast<int16_t>(kAppendedDiameter)), vb::Variant(diameter));
            // Record number 0 adds the buffer as a new record at the end, leaving the one that was
            // read as it is.
            data.PutRecord(vb::Variant(0));
        }
        // The file is closed before the caller runs the refresh, which then finds the complete
        // records.
        data.CloseFile();
    }

    RefreshedScreen Shown(jxselect::jxScreenTypes screen, int32_t record) {
        // Runs the event loop for a moment so that pending layout and painting are done before any
        // picture is taken.
        QTest::qWait(20);
        // The cursor bar is drawn over what was drawn before: both sides put it on the record anew.
        if (screen == jxselect::scrControl) window->ControlChart(1).SetCursorIndex(record, false);
        RefreshedScreen shown;
        for (int pane = 0; pane < window->ssSplit().Count(); ++pane)
            if (QWidget* control = Pane(pane); control && control->isVisible())
                shown.panes.push_back(control->grab().toImage());
        if (auto* bar = window->findChild<jxcharts::qt::Navigation*>("Navigation1"); bar && bar->isVisible())
            shown.navigation = bar->grab().toImage();
        const auto fields = Repository().Fields();
        // Fields and selections are counted from 1, and both selections of each field are read,
        // not just those of the diameter.
        for (int32_t field = 1; field <= fields->Count(); ++field)
            for (int32_t selection = 1; selection <= 2; ++selection)
                for (const auto& statistic : *fields->Item(vb::Variant(field))
                                                  ->Selections()
                                                  ->Item(vb::Variant(selection))
                                                  ->Statistics())
                    shown.statistics.push_back(vb::CStr(statistic->FormattedValue()) + "|" +
                                               vb::CStr(statistic->Value()));
        for (const PanelState& panel : window->Frame().state.panels) shown.panels.push_back(panel.text);
        return shown;
    }
};

TEST_P(AppendedRefreshWindowTest, TheScreenShowsWhatAFreshOpenShows) {
    const auto& [appending, screen] = GetParam();
    if (appending.wholeHistory) {
        std::string text = temp.Read("apps/Line1.jxt");
        const std::string history = "HISTORY      = 100";
        text.replace(text.find(history), history.size(), "HISTORY      = 9999");
        temp.Write("apps/Line1.jxt", text);
    }
    // Both template edits come before the first open, because the view is built from the template.
    GiveTheDiameterARule();
    window->show();
    OpenOn(screen);
    // No rule may be broken yet, or an R9 after the refresh would prove nothing about the appended
    // records.
    ASSERT_EQ(BrokenRule(), "");
    const int32_t before = Repository().RecordCount();
    // The diameters are worked out from the statistics as they stand before the append, which
    // itself changes them.
    const std::vector<double> diameters = appending.diameters(
        Statistic(kAppendedDiameter, jxrep::DST_AVERAGE), Statistic(kAppendedDiameter, jxrep::DST_MAXVALUE));
    Append(diameters);
    window->Frame().mobjJxRefresh_FileChanged();
    // With the whole history, nine new records raise the count by nine. With a history of 100,
    // three new ones push out the three oldest and the count stays.
    ASSERT_EQ(Repository().RecordCount(),
              appending.wholeHistory ? before + static_cast<int32_t>(diameters.size()) : before);
    EXPECT_EQ(BrokenRule(), appending.firesRule ? "R9" : "");
    // Kept in a local because the viewer state is set up anew when the application is closed and
    // opened.
    const int32_t record = TheViewerState().currentRecord;
    const RefreshedScreen refreshed = Shown(screen, record);
    const std::string shot =
        std::string("refreshed_") + appending.name + "_" + std::to_string(screen) + ".png";
    jxtesting::Screenshot(*window, shot.c_str());
    // The refresh keeps the record the user was on; the fresh open is put on it too.
    application->CloseApplication();
    OpenOn(screen);
    // The first show settles on a record of its own choice, so the saved record is set and the
    // screen shown again, and ShowRecordInfo then brings the status bar into line.
    TheViewerState().currentRecord = record;
    Show(screen);
    window->Frame().ShowRecordInfo();
    const RefreshedScreen opened = Shown(screen, record);
    // The loop below indexes both lists with one counter, so the test stops here if their lengths
    // differ.
    ASSERT_EQ(refreshed.panes.size(), opened.panes.size());
    for (size_t pane = 0; pane < opened.panes.size(); ++pane)
        if (refreshed.panes[pane] != opened.panes[pane]) {
            // A difference is recorded without ending the test, so the remaining panes are
            // compared too, and both pictures are saved for a look by eye.
            ADD_FAILURE() << "pane " << pane;
            refreshed.panes[pane].save(
                QString::fromStdString(std::string(JX_SCREENSHOTS) + "/diff_refreshed_" + shot));
            opened.panes[pane].save(
                QString::fromStdString(std::string(JX_SCREENSHOTS) + "/diff_opened_" + shot));
        }
    EXPECT_TRUE(refreshed.navigation == opened.navigation);
    EXPECT_EQ(refreshed.statistics, opened.statistics);
    EXPECT_EQ(refreshed.panels, opened.panels);
}

// Every way of appending is run on every listed screen, three times four tests in all.
INSTANTIATE_TEST_SUITE_P(
    Appendings, AppendedRefreshWindowTest,
    ::testing::Combine(::testing::ValuesIn(kAppendedRecords), ::testing::ValuesIn(kRefreshedScreens)),
    [](const ::testing::TestParamInfo<std::tuple<AppendedRecords, jxselect::jxScreenTypes>>& info) {
        // The screen's number is added because the appending's name alone would occur once per
        // screen, and test names must be unique.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
}  // namespace viewer
