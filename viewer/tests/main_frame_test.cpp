/*
 * Drives the viewer's main frame headless: the tests call its handlers directly, then read back
 * the menus, toolbar buttons, tabs and panels it leaves in its state. The fixture supplies the
 * frame, the application object, a temporary copy of the sample and `calls`, a log of the
 * screen-building steps in the order they ran. Messages shown to the user are collected as
 * "title|text" strings and stay until the headless UI is cleared, so tests that compare the whole
 * list clear it first. The frame and the application meet in the shared TheViewerState(), which
 * tests also change by hand to force a case. An application has to be open before tabs, the
 * data-file watch or the selection can be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "dialogs/DialogSettings.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/ui/EventLoop.h"
#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "select/EngineSteps.h"
#include "select/JXselect.h"
#include "select/ViewCollections.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"
#include "viewer/tests/SampleOutlier.h"

namespace viewer {
namespace {

class MainFrameTest : public testing::FrameFixture {};

TEST_F(MainFrameTest, AfterLoadWithoutAnApplicationOnlyOpenAndHelpAreOn) {
    // Only the load runs here, with no application opened. Closing an application has to bring the
    // caption, the toolbar and the tabs back to this same state.
    frame->Form_Load();
    FrameState& s = frame->state;
    EXPECT_EQ(s.caption, "JX 5");
    EXPECT_EQ(Enabled(), (std::vector<std::string>{"Open", "Help"}));
    EXPECT_FALSE(s.tabsEnabled);
    // The loop below indexes both lists with one counter, so a size mismatch has to end the test
    // here.
    ASSERT_EQ(s.tabs.size(), kScreenTabs.size());
    for (size_t i = 0; i < s.tabs.size(); ++i) {
        EXPECT_EQ(s.tabs[i].key, kScreenTabs[i].key);
        EXPECT_EQ(s.tabs[i].caption, kScreenTabs[i].caption);
    }
    for (const char* hidden :
         {"mnuEdit", "mnuOptions", "mnuMacros", "mnuCloseApplication", "mnuPrintPreview"})
        EXPECT_FALSE(s.Menu(hidden).visible) << hidden;
    for (const char* off :
         {"mnuLoadRecords", "mnuSaveView", "mnuSaveReport", "mnuSaveAsBitmap", "mnuSaveAsWebDoc",
          "mnuCreateShortcut", "mnuPrint", "mnuPrintSetup", "mnuProperties"})
        EXPECT_FALSE(s.Menu(off).enabled) << off;
    EXPECT_TRUE(s.Menu("mnuOpenApplication").enabled);
    EXPECT_EQ(s.Menu("mnuAbout").caption, "About JX 5");
    // The Help button's drop-down ends with the same About text as the menu, so a change of
    // product caption has to reach both.
    EXPECT_EQ(s.Button("Help").menu.back().text, "About JX 5");
    EXPECT_FALSE(s.Menu("mnuReportStats").visible);
    EXPECT_TRUE(s.Menu("mnuTrietoShowInterval").checked);
    EXPECT_TRUE(s.Menu("mnuControlChartPoints").checked);
    EXPECT_TRUE(s.Menu("mnuRangeChartPoints").checked);
    EXPECT_TRUE(s.Menu("mnuLineWidthNum(0)").checked);
    // Stops the test if the column is absent, because the next lines read columns[0].
    ASSERT_EQ(s.Prioritize1.columns.size(), 1u);
    EXPECT_EQ(s.Prioritize1.columns[0].backColor, 0xFF0000);
    EXPECT_EQ(s.Prioritize1.columns[0].foreColor, 0xFFFFFF);
    EXPECT_EQ(s.Prioritize1.columns[0].columnType, 2);
    EXPECT_EQ(s.Prioritize1.columns[0].statistic, 17);
    EXPECT_EQ(s.Prioritize1.selection, 2);
    EXPECT_EQ(s.Prioritize1.labelType, 0);
    const GridStandIn& grid = frame->standIns.VSFlexGrid1;
    EXPECT_EQ(grid.row0Cells.at(0), "Date");
    EXPECT_EQ(grid.row0Cells.at(1), "Time");
    EXPECT_EQ(grid.row0BackColor, 0xD2D2A5);
    EXPECT_EQ(grid.row0Alignment, 3);
    EXPECT_TRUE(frame->standIns.Chart(1).ShowNavigationControl);
    EXPECT_TRUE(frame->standIns.Chart(2).ShowNavigationControl);
    EXPECT_FALSE(frame->standIns.Chart(3).ShowNavigationControl);
    EXPECT_EQ(s.updateAction, 1);
}

TEST_F(MainFrameTest, StyleAndWidthChecksFollowTheFirstControlChart) {
    struct Case {
        ChartLook look;
        const char* controlItem;
        const char* rangeItem;
    };
    // The first number of a look picks the control chart's style, the second the range chart's and
    // the third the line width. Styles count 0 points, 1 lines, 2 bars, so {1, 2, 3} checks
    // control lines, range bars and width 3.
    const Case cases[] = {
        {{0, 0, 1}, "mnuControlChartPoints", "mnuRangeChartPoints"},
        {{1, 2, 3}, "mnuControlChartLines", "mnuRangeChartBars"},
        {{2, 1, 5}, "mnuControlChartBars", "mnuRangeChartLines"},
    };
    for (const Case& c : cases) {
        // Each case builds a frame of its own, because the look has to be on chart 1 before
        // Form_Load turns it into menu checks.
        MainFrame loaded{TheViewerState()};
        loaded.standIns.Chart(1).look = c.look;
        loaded.Form_Load();
        // Gathers every checked item of the three groups and compares the whole list, so an old
        // check left beside the new one fails too.
        std::vector<std::string> checked;
        for (const char* item : {"mnuControlChartPoints", "mnuControlChartLines", "mnuControlChartBars",
                                 "mnuRangeChartPoints", "mnuRangeChartLines", "mnuRangeChartBars"})
            if (loaded.state.Menu(item).checked) checked.push_back(item);
        // The width item's caption is the number itself, which is why it can be compared with
        // LineWidth as text.
        for (const MenuItem* width : loaded.state.MenuArray("mnuLineWidthNum"))
            if (width->checked) checked.push_back("width " + width->caption);
        EXPECT_EQ(checked, (std::vector<std::string>{c.controlItem, c.rangeItem,
                                                     "width " + std::to_string(c.look.LineWidth)}));
    }
}

TEST_F(MainFrameTest, TheDebugFlagShowsReportStats) {
    // The flag has to be stored before Form_Load, since its effect is expected as soon as the load
    // returns.
    registry::CreateKey(std::string(jxrep::ProductKey)).SetString("Debug", "1");
    frame->Form_Load();
    EXPECT_TRUE(frame->state.Menu("mnuReportStats").visible);
    EXPECT_TRUE(TheViewerState().debug);
}

TEST_F(MainFrameTest, OpeningTheSampleFillsTheFrameAndClosingEmptiesIt) {
    Open();
    FrameState& s = frame->state;
    ViewerState& g = TheViewerState();
    EXPECT_EQ(s.caption, "JX 5 - Line 1 - Shaft machining");
    EXPECT_EQ(s.panels[0].text, g.appFile);
    // The list opens with a 0 entry that is not counted as a field: five entries, but four
    // chartable fields, 4 to 7.
    EXPECT_EQ(g.numericFields, (std::vector<int32_t>{0, 4, 5, 6, 7}));
    EXPECT_EQ(g.chartableFieldCount, 4);
    EXPECT_EQ(g.currentField, 3);
    // The open leaves the frame on the last record, not the first.
    EXPECT_EQ(frame->viewer.currentRecord, g.repository->RecordCount());
    EXPECT_TRUE(s.Menu("mnuEdit").visible);
    EXPECT_TRUE(s.Menu("mnuOptions").visible);
    EXPECT_FALSE(s.Menu("mnuMacros").visible);
    EXPECT_TRUE(s.Menu("mnuOptionsCompareSingle").checked);
    EXPECT_TRUE(s.tabsEnabled);
    EXPECT_EQ(s.selectedTab, 1);
    // The watch exists only while an application is open, and the lines below dereference it.
    ASSERT_TRUE(frame->refreshWatch);
    // The Log Sheet's switch leaves the watch off.
    EXPECT_FALSE(frame->refreshWatch->Enabled());
    // The watch follows the data file that belongs to the open application, not the application
    // file shown in the first panel.
    EXPECT_EQ(frame->refreshWatch->filename(), g.select->JXaccess()->Filename() + ".JXD");

    // The references s and g outlive the close: the state is emptied in place, while the watch and
    // the selection are dropped.
    app->CloseApplication();
    EXPECT_EQ(s.caption, "JX 5");
    // These three panels hold the application name, the record information and the limit method.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.panels[i].text, "");
    EXPECT_EQ(Enabled(), (std::vector<std::string>{"Open", "Help"}));
    EXPECT_FALSE(s.Menu("mnuEdit").visible);
    EXPECT_FALSE(s.Menu("mnuPrint").enabled);
    EXPECT_FALSE(s.tabsEnabled);
    EXPECT_FALSE(frame->refreshWatch);
    EXPECT_FALSE(g.select);
}

TEST_F(MainFrameTest, ACommandLineOpenLocksOpenApplicationForTheRun) {
    frame->Form_Load();
    // Set by hand in place of a real command line, and before the open, which is where the lock
    // takes effect.
    TheViewerState().openAtStart = true;
    // OpenApplication returns something that tests false when the open succeeded, hence
    // ASSERT_FALSE on a call that has to work.
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    EXPECT_FALSE(frame->state.Button("Open").enabled);
    EXPECT_FALSE(frame->state.Menu("mnuOpenApplication").enabled);
    // A tab switch must not turn the locked button back on.
    frame->SelectTab(3);
    EXPECT_FALSE(frame->state.Button("Open").enabled);
    // As the recent-file command opens it again.
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    // After the second open the two controls part ways: the toolbar button works again, while the
    // menu item stays locked.
    EXPECT_TRUE(frame->state.Button("Open").enabled);
    EXPECT_FALSE(frame->state.Menu("mnuOpenApplication").enabled);
}

TEST_F(MainFrameTest, ScriptMenusKeepTheirProcedures) {
    // The script has to lie beside the application file before the open, which builds the macro
    // menu from it. Tidy lacks the MENU prefix and so gets no item.
    temp.Write("apps/Line1.jxx",
               "Sub MENU_Report()\r\nEnd Sub\r\nSub MENUReport()\r\nEnd Sub\r\nSub Tidy()\r\nEnd Sub\r\n");
    Open();
    FrameState& s = frame->state;
    std::vector<std::string> got;
    for (MenuItem* item : s.MenuArray("mnuScriptMacro")) got.push_back(item->caption + "|" + item->tag);
    EXPECT_TRUE(s.Menu("mnuMacros").visible);
    // The caption drops the first five characters whether or not the fifth is an underscore:
    // MENU_Report gives "Report", MENUReport gives "eport". The tag keeps the full procedure name.
    EXPECT_EQ(got, (std::vector<std::string>{"Report|MENU_Report", "eport|MENUReport"}));
}

// A global or application script that fails to compile is told once at an open, however often the
// open loads it (the hooks of the open and of the reading, the script menu), and once again at the
// next open; reading the view again, as the data-file watch does, tells nothing more.
TEST_F(MainFrameTest, AScriptThatFailsToCompileIsToldOncePerOpen) {
    struct Case {
        const char* name;
        std::filesystem::path file;
    };
    // The application script shares the application's folder and base name, while the global one
    // lies in the system directory.
    const Case cases[] = {
        {"application script", temp / "apps" / "Line1.jxx"},
        {"global script", std::filesystem::path(files::SystemDirectory()) / "JXscript.jxx"},
    };
    // Counts only prompts that hold both the compile error and the loading procedure, so an
    // unrelated message cannot raise the number.
    const auto toldFailures = [this] {
        const std::vector<std::string> prompts = Prompts();
        return std::count_if(prompts.begin(), prompts.end(), [](const std::string& prompt) {
            return prompt.find("Expected expression") != std::string::npos &&
                   prompt.find("Procedure: Loading Script ...") != std::string::npos;
        });
    };
    frame->Form_Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(c.file.parent_path());
        // The doubled equals sign is the syntax error. Binary mode writes the line ends exactly as
        // given, and the temporary stream closes at the end of the statement, so the file is
        // complete before the open reads it.
        std::ofstream(c.file, std::ios::binary) << "Sub MENU_Report()\r\n  x = = 1\r\nEnd Sub\r\n";
        for (int open = 1; open <= 2; ++open) {
            // Clearing before each open makes the count one per open instead of a running total.
            ui::headless::Clear();
            ASSERT_FALSE(app->OpenApplication(AppPath()));
            EXPECT_EQ(toldFailures(), 1) << open << ::testing::PrintToString(Prompts());
        }
        ui::headless::Clear();
        // Reads the view again without opening the application, so the failure already told must
        // stay silent.
        TheViewerState().select->Refresh(TheViewerState().repository, false);
        EXPECT_EQ(toldFailures(), 0);
        // Without the removal the application script would still fail during the global script's
        // case, and two messages would be counted instead of one.
        std::filesystem::remove(c.file);
    }
}

TEST_F(MainFrameTest, EachTabRunsItsBranchInOrder) {
    Open();
    struct Case {
        const char* key;
        std::vector<std::string> calls;
    };
    // The order of the steps differs from screen to screen, and the whole list is compared, so a
    // swapped, absent or extra step fails. A new step in a branch needs its name added here.
    const Case cases[] = {
        {"Log", {"InitSplitter", "InitLogSheet", "ArrangeControls", "ShowLogSheetRecord"}},
        {"Summary", {"InitSplitter", "ArrangeControls", "InitSummary"}},
        {"Control", {"InitControlChart", "InitSplitter", "ArrangeControls"}},
        {"Relate", {"ArrangeControls", "InitSplitter", "InitRelateChart"}},
        {"Compare", {"InitCompareChart", "ArrangeControls", "InitSplitter"}},
        {"Prioritize", {"ArrangeControls", "InitSplitter", "InitPrioritize"}},
        {"Trieto", {"ArrangeControls", "InitSplitter", "InitTrieto"}},
        {"Report", {"ArrangeControls", "InitSplitter", "InitReport"}},
        {"Add", {"InitSplitter", "InitAdd", "ArrangeControls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Drops what the previous tab logged. The open already shows the Log Sheet, so the first
        // case also proves that choosing the shown tab runs its branch again.
        calls.clear();
        frame->SelectTab(*TabIndexOfKey(c.key));
        EXPECT_EQ(calls, c.calls);
        // selectedTab counts from 1 and the vector from 0, hence the subtraction.
        EXPECT_EQ(frame->state.tabs[static_cast<size_t>(frame->state.selectedTab - 1)].key, c.key);
        EXPECT_FALSE(frame->viewer.screenChanging);
        // The Log Sheet and Trieto are the two screens that leave the data-file watch off; the
        // other seven turn it on.
        const bool watchOff = std::string(c.key) == "Log" || std::string(c.key) == "Trieto";
        EXPECT_EQ(frame->refreshWatch->Enabled(), !watchOff);
    }
}

TEST_F(MainFrameTest, RefusedSwitchesReturnToThePreviousTab) {
    Open();
    // Gives the refused switches a tab to return to that is neither the first one nor one of their
    // targets.
    frame->SelectTab(*TabIndexOfKey("Report"));
    // Forces the refusal: the Relate screen needs more than one numeric field, and the sample has
    // four.
    TheViewerState().numericFieldCount = 1;
    calls.clear();
    frame->SelectTab(*TabIndexOfKey("Relate"));
    EXPECT_EQ(frame->state.tabs[static_cast<size_t>(frame->state.selectedTab - 1)].key, "Report");
    // The refusal comes before any building, so the Relate chart must not have been set up even
    // once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "InitRelateChart"), 0);
    EXPECT_EQ(Prompts().back(), "JX 5|Relationship screen requires a numeric field count greater than 1.");

    // A read-only view cannot take new records, so the Add tab is refused, and Report stays
    // selected after this second refusal as well.
    TheViewerState().select->setReadOnly(true);
    frame->SelectTab(*TabIndexOfKey("Add"));
    EXPECT_EQ(Prompts().back(), "JX 5|Cannot update current view.");
    EXPECT_EQ(frame->state.tabs[static_cast<size_t>(frame->state.selectedTab - 1)].key, "Report");
}

TEST_F(MainFrameTest, WithoutChartableFieldsTheChartTabsEndOnTheLogSheet) {
    Open();
    // The sample does have chartable fields, so the count is zeroed by hand after the open.
    TheViewerState().chartableFieldCount = 0;
    for (const char* key : {"Prioritize", "Compare", "Relate", "Control"}) {
        SCOPED_TRACE(key);
        ui::headless::Clear();
        // Starts each case from a tab other than the Log Sheet. Otherwise selectedTab would
        // already be 1 and the check below would prove nothing. Report opens without a message, as
        // the exact prompt list shows.
        frame->SelectTab(*TabIndexOfKey("Report"));
        calls.clear();
        frame->SelectTab(*TabIndexOfKey(key));
        EXPECT_EQ(frame->state.selectedTab, 1);
        EXPECT_EQ(Prompts(),
                  std::vector<std::string>{"No Chartable Fields|There are no chartable fields available."});
        // The Log Sheet has to be built as well, not merely marked as the selected tab.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "InitLogSheet"), calls.end());
    }
    ui::headless::Clear();
    // Summary does not depend on chartable fields, so it opens without the message.
    frame->SelectTab(*TabIndexOfKey("Summary"));
    EXPECT_TRUE(Prompts().empty());
}

// A statistic that overflows while the application opens leaves its field out of the charts and is
// told once, each such field on a line of one message; the open goes on, every numeric field is
// listed and the other fields chart. A refresh that meets the same failures tells nothing new.
TEST_F(MainFrameTest, AFieldWhoseStatisticsOverflowIsLeftOutOfTheChartsAndToldOnce) {
    using testing::SampleNumber;
    const auto leftOut = [](const char* name) {
        return std::string(name) +
               " is left out of the charts: its statistics could not be calculated (Overflow: 6).";
    };
    struct Case {
        const char* name;
        std::vector<SampleNumber> outliers;
        std::vector<int32_t> charted, leftOutFields;
        std::string told;
    };
    // The sample's four numeric fields are 4 to 7, Diameter being 4 and Length 5. Each case splits
    // these between charted and left out, and two failures share one message, with a line for
    // each.
    const Case cases[] = {
        {"Length", {SampleNumber::Length}, {4, 6, 7}, {5}, "JX 5|" + leftOut("Length")},
        {"Diameter and Length",
         {SampleNumber::Diameter, SampleNumber::Length},
         {6, 7},
         {4, 5},
         "JX 5|" + leftOut("Diameter") + "\r\n" + leftOut("Length")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores fresh sample files for each case. Without overwriting, the outlier stored for
        // the first case would still be in the data file during the second.
        for (const char* ext : {".jxt", ".jxd", ".jxi"})
            std::filesystem::copy_file(std::string(JX_SAMPLES) + "/Line1" + ext, AppPath(ext),
                                       std::filesystem::copy_options::overwrite_existing);
        // 1e308 is itself a valid double, since the limit is about 1.8e308, but its square is not,
        // so the value can be stored and read while statistics that square it overflow.
        for (SampleNumber field : c.outliers)
            testing::StoreSampleNumber(AppPath(".jxd"), 290, field, "1e308", 1e308);
        ui::headless::Clear();
        calls.clear();
        frame->Form_Load();
        ASSERT_FALSE(app->OpenApplication(AppPath()));
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.told});
        const ViewerState& viewer = TheViewerState();
        // Leaving a field out of the charts does not take it off the numeric list: with Length
        // left out, numericFieldCount stays 4 while chartableFieldCount falls to 3.
        EXPECT_EQ(viewer.numericFields, (std::vector<int32_t>{0, 4, 5, 6, 7}));
        EXPECT_EQ(viewer.numericFieldCount, 4);
        EXPECT_EQ(viewer.chartableFieldCount, static_cast<int32_t>(c.charted.size()));
        for (int32_t field : c.charted) EXPECT_TRUE(IsChartable(viewer, field)) << field;
        for (int32_t field : c.leftOutFields) EXPECT_FALSE(IsChartable(viewer, field)) << field;
        // The open went on to load the window.
        EXPECT_TRUE(frame->state.tabsEnabled);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "InitControls"), calls.end());
        // Empties the prompts so that the refresh is judged alone. It meets the same overflow and
        // must add no message.
        ui::headless::Clear();
        frame->RefreshRepository();
        EXPECT_EQ(Prompts(), std::vector<std::string>());
        EXPECT_EQ(viewer.chartableFieldCount, static_cast<int32_t>(c.charted.size()));
        // Ends the case with the application closed, before the next one copies new files over
        // those in use.
        app->CloseApplication();
    }
}

// A screen that fails to build passes its error to the caller and leaves the tabs and the watch
// working.
TEST_F(MainFrameTest, AFailingScreenLeavesTheTabsAndTheWatchWorking) {
    Open();
    // Report turns the watch on, whereas the Log Sheet would leave it off, so the later check that
    // it is enabled has something to prove.
    frame->SelectTab(*TabIndexOfKey("Report"));
    // Replaces the screen's build step with one that fails halfway through the tab switch.
    frame->screens.InitControlChart = [] {
        throw vb::Error(6, "JxCharts.ControlChart",
                        "An error occurred while plotting points.\r\n6: Overflow");
    };
    try {
        frame->SelectTab(*TabIndexOfKey("Control"));
        // Reached only if SelectTab swallows the error and returns normally.
        ADD_FAILURE() << "the screen's error did not reach the caller";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 6);
    }
    // The error path has to undo what the switch set up, just as a normal end does: the changing
    // flag, the wait cursor and the state of the watch.
    EXPECT_FALSE(TheViewerState().screenChanging);
    EXPECT_FALSE(frame->state.waitCursor);
    ASSERT_TRUE(frame->refreshWatch);
    EXPECT_TRUE(frame->refreshWatch->Enabled());
    calls.clear();
    // A further switch proves that the tabs still work after the failure, and the build step has
    // to run again for it.
    frame->SelectTab(*TabIndexOfKey("Report"));
    EXPECT_EQ(frame->state.tabs[static_cast<size_t>(frame->state.selectedTab - 1)].key, "Report");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "InitReport"), calls.end());
    EXPECT_TRUE(frame->refreshWatch->Enabled());
}

TEST_F(MainFrameTest, ATabClickDuringASwitchIsCancelled) {
    Open();
    // Selecting a tab from inside the build step stands in for a click that arrives while the
    // switch is still running. The inner call must be dropped and the outer one must finish.
    frame->screens.InitReport = [this] {
        calls.push_back("InitReport");
        frame->SelectTab(*TabIndexOfKey("Control"));
    };
    calls.clear();
    frame->SelectTab(*TabIndexOfKey("Report"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "InitControlChart"), 0);
    EXPECT_EQ(frame->state.tabs[static_cast<size_t>(frame->state.selectedTab - 1)].key, "Report");
}

TEST_F(MainFrameTest, SetCurrentScreenOfTheShownScreenRebuildsIt) {
    Open();
    frame->SetCurrentScreen(jxselect::scrReport);
    calls.clear();
    // The screen is already shown, yet the call must not return early: the three steps of the
    // Report branch run again in full.
    frame->SetCurrentScreen(jxselect::scrReport);
    EXPECT_EQ(calls, (std::vector<std::string>{"ArrangeControls", "InitSplitter", "InitReport"}));
}

TEST_F(MainFrameTest, EnableControlsCoversItsList) {
    Open();
    frame->EnableControls(false);
    FrameState& s = frame->state;
    for (const char* name :
         {"mnuOpenApplication", "mnuLoadRecords", "mnuPrint", "mnuPrintSetup", "mnuPrintPreview",
          "mnuSaveAsBitmap", "mnuSaveAsWebDoc", "mnuOptions", "mnuMacros", "mnuRecentFiles(0)"})
        EXPECT_FALSE(s.Menu(name).enabled) << name;
    // The buttons that stay on while the rest is disabled. Save View also keeps its state, because
    // it is not on the list.
    EXPECT_EQ(Enabled(), (std::vector<std::string>{"Refresh", "vInfo", "qInfo", "Help"}));
    EXPECT_FALSE(s.tabsEnabled);
    EXPECT_FALSE(s.navigationEnabled);
    EXPECT_TRUE(s.Menu("mnuSaveView").enabled);
    // Enabling again has to bring back the whole toolbar of an open application, ten buttons, not
    // just those switched off above.
    frame->EnableControls(true);
    EXPECT_EQ(Enabled().size(), 10u);
    EXPECT_TRUE(s.tabsEnabled);
}

TEST_F(MainFrameTest, LetterKeys) {
    frame->Form_Load();
    // Removes the steps logged by the load, so that only what the keys trigger remains.
    calls.clear();
    // Tabs disabled: only "V" acts.
    EXPECT_FALSE(frame->Form_KeyPress('b'));
    EXPECT_FALSE(frame->Form_KeyPress('c'));
    EXPECT_TRUE(frame->Form_KeyPress('V'));
    EXPECT_EQ(calls, std::vector<std::string>{"ShowVariableInfo"});
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    calls.clear();
    // With an application open the tabs are enabled, and the key refused above now works.
    EXPECT_TRUE(frame->Form_KeyPress('b'));
    EXPECT_EQ(calls, std::vector<std::string>{"OpenApplication"});
    EXPECT_TRUE(frame->Form_KeyPress('o'));
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrReport);
    // An unassigned letter is reported as not handled.
    EXPECT_FALSE(frame->Form_KeyPress('x'));
    // On the Add screen the same letter that worked above is left unhandled and triggers nothing.
    frame->SelectTab(*TabIndexOfKey("Add"));
    calls.clear();
    EXPECT_FALSE(frame->Form_KeyPress('v'));
    EXPECT_TRUE(calls.empty());
    // With a tab switch marked as running, a key counts as handled even on the Add screen, where v
    // has just been let through.
    frame->viewer.switchingTab = true;
    EXPECT_TRUE(frame->Form_KeyPress('z'));
}

TEST_F(MainFrameTest, RangeButtonTogglesCaptionImageAndMenuTogether) {
    Open();
    frame->SelectTab(*TabIndexOfKey("Control"));
    ToolbarButtonState& range = frame->state.Button("Range");
    // The test sets pressed itself before each click, in place of the real toolbar control, and
    // the handler brings the rest into line with it.
    range.pressed = true;
    frame->tbrMain_ButtonClick("Range");
    // The caption names what the next click will do, so it reads "Range Off" while the range chart
    // is shown. The menu item carries the same text plus a check.
    EXPECT_EQ(range.caption, "Range Off");
    EXPECT_EQ(range.image, "Chart");
    EXPECT_TRUE(frame->state.Menu("mnuRangeDisplayOn").checked);
    EXPECT_EQ(frame->state.Menu("mnuRangeDisplayOn").caption, "Range Off");
    EXPECT_TRUE(frame->standIns.Chart(1).ShowRangeChart);
    // One click redraws the chart once.
    EXPECT_EQ(frame->standIns.Chart(1).refreshes, 1);
    range.pressed = false;
    frame->tbrMain_ButtonClick("Range");
    EXPECT_EQ(range.caption, "Range On");
    EXPECT_EQ(range.image, "Range");
    EXPECT_FALSE(frame->state.Menu("mnuRangeDisplayOn").checked);
}

TEST_F(MainFrameTest, RefreshOnTheAddScreenOnlyTellsTheUser) {
    Open();
    frame->SelectTab(*TabIndexOfKey("Add"));
    // From here the log must stay empty: the refused refresh may show its message but run no step.
    calls.clear();
    frame->tbrMain_ButtonClick("Refresh");
    EXPECT_EQ(Prompts().back(), "JX 5|Cannot refresh while in update mode.");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainFrameTest, RefreshRemovesEveryAddedFilterRow) {
    Open();
    jxselect::WhereTypes& where = *TheViewerState().select->Where();
    // The view can have filter rows of its own, so the refresh is measured against this number and
    // not against zero.
    const int32_t own = where.Count();
    for (const char* value : {"A", "B", "C"}) where.Add(1, "", 3, "<>", value, "");
    // The count is set to 2 although three rows were added. All three have to go, and the count
    // has to end at 0.
    app->setFilterCount(2);
    frame->RefreshCurrentView();
    EXPECT_EQ(where.Count(), own);
    EXPECT_EQ(app->FilterCount(), 0);
}

TEST_F(MainFrameTest, ZoomInShowsTheIconAndZoomOutHidesBoth) {
    Open();
    jxrep::JxRepository& rep = *TheViewerState().repository;
    // Gives the zoom a range to show, index 10 to 20, before the command is sent.
    rep.TibSelections()->Item(2)->setStartIndex(10);
    rep.TibSelections()->Item(2)->setEndIndex(20);
    frame->tbrMain_ButtonMenuClick("Zoom", "ZoomIn");
    EXPECT_TRUE(frame->state.Panel("Zoom").visible);
    EXPECT_EQ(frame->state.Panel("Zoom").picture, "Zoom");
    // Shows the filter icon too, so that zooming out has two icons to hide.
    frame->SetStatusDataViewIcon(true, true);
    EXPECT_TRUE(frame->state.Panel("Filter").visible);
    frame->tbrMain_ButtonMenuClick("Zoom", "ZoomOut");
    EXPECT_FALSE(frame->state.Panel("Zoom").visible);
    EXPECT_FALSE(frame->state.Panel("Filter").visible);
    EXPECT_EQ(frame->state.tabTag, std::to_string(frame->state.selectedTab));
}

TEST_F(MainFrameTest, StatusBarTextsAndTooltips) {
    Open();
    std::vector<std::string> tips;
    for (const PanelState& p : frame->state.panels) tips.push_back(p.tooltip);
    // This is the order of the panels, which other tests rely on when they read panels[0] to
    // panels[2] by number.
    EXPECT_EQ(tips, (std::vector<std::string>{"Current Open Application Name", "Current Record Information",
                                              "Current Limit Method", "Zoomed", "Filtered",
                                              "Current System Date", "Current System Time"}));
    // Set by hand, because ShowRecordInfo only turns the current number and the repository's count
    // into text.
    frame->viewer.currentRecord = 7;
    frame->ShowRecordInfo();
    EXPECT_EQ(frame->state.Panel("RecordInfo").text,
              "Record 7 of " + std::to_string(TheViewerState().repository->RecordCount()));
}

TEST_F(MainFrameTest, TheRecentMenuFollowsTheDialogsList) {
    frame->Form_Load();
    // With no stored names even the first item of the menu array stays hidden.
    EXPECT_FALSE(frame->state.Menu("mnuRecentFiles(0)").visible);
    jxdlg::RecentFiles list;
    for (int i = 1; i <= 20; ++i) list.Add("C:\\Apps\\App" + std::to_string(i) + ".jxt");
    // The dialogs' stored list is the only link between the two sides: the menu is filled from it
    // by LoadRecentMenu.
    jxdlg::WriteRecentFiles(list, 0);
    frame->LoadRecentMenu();
    const auto items = frame->state.MenuArray("mnuRecentFiles");
    // Calling front() or back() on an empty vector is undefined, so a wrong size stops the test
    // here.
    ASSERT_EQ(items.size(), 20u);
    // The caption is the position marked with &, then the path. The tag holds the position alone
    // as text, "20" for the last.
    EXPECT_EQ(items.front()->caption, "&1 C:\\Apps\\App1.jxt");
    EXPECT_EQ(items.back()->caption, "&20 C:\\Apps\\App20.jxt");
    EXPECT_EQ(items.back()->tag, "20");
}

TEST_F(MainFrameTest, TheViewWizardsOutcomes) {
    Open();
    struct Wizard {
        bool run;
        bool raise;
        int32_t returnScreen;
    };
    Wizard next{};
    jxselect::SetWizardWindow([&next](jxselect::JXselect& select) {
        if (next.raise) throw vb::Error(vb::err::OutOfMemory, "wizard", "Out of memory");
        if (next.run) {
            // Imitates a wizard that ran a view: the selection is read again and names the screen
            // to return to.
            select.Refresh(TheViewerState().repository, false);
            select.setReturnScreen(next.returnScreen);
        }
    });
    TheViewerState().accessFlags = "R";
    TheViewerState().select->setReadOnly(true);

    // Neither run nor raise stands for a cancelled wizard. Nothing is rebuilt, and the frame must
    // accept input again.
    next = {false, false, jxselect::scrDefault};
    calls.clear();
    frame->SelectView(0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(frame->state.enabled);

    // The wizard runs and asks for the Control screen. The view was made read-only above and has
    // to stay so through the refresh, which the first panel shows after the file name.
    next = {true, false, jxselect::scrControl};
    frame->SelectView(0);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrControl);
    EXPECT_EQ(frame->state.panels[0].text, TheViewerState().appFile + " [Read-Only View]");
    EXPECT_TRUE(TheViewerState().select->ReadOnly());

    // The wizard fails. The error becomes a message with its number, 7 for out of memory, and the
    // frame must still be enabled afterwards.
    next = {false, true, jxselect::scrDefault};
    frame->SelectView(0);
    EXPECT_EQ(Prompts().back(), "JX 5|7:Out of memory");
    EXPECT_TRUE(frame->state.enabled);
    // Removes the hook, which refers to a local variable of this test.
    jxselect::SetWizardWindow({});
}

TEST_F(MainFrameTest, AChangedDataFileWaitsForTheMainWindowAndTheLogSheet) {
    Open();
    // Captured by reference, so changing it later changes what the frame is told about its window.
    bool active = false;
    frame->window.isActive = [&active] { return active; };
    RefreshTrigger& watch = *frame->refreshWatch;
    // A made-up stamp that no real write time here matches. When the frame accepts a change, this
    // value becomes the watch's LastWriteTime, so the two being equal or not shows whether it did.
    watch.setLastReadTime("2030-01-01 00:00:00");
    // The window is inactive, so the change has to wait and the stamps stay different.
    watch.FileChanged.Raise();
    EXPECT_NE(watch.LastWriteTime(), watch.LastReadTime());
    active = true;
    // The window is now active but the Add screen is shown, so the change still has to wait.
    frame->SelectTab(*TabIndexOfKey("Add"));
    watch.FileChanged.Raise();
    EXPECT_NE(frame->refreshWatch->LastWriteTime(), "2030-01-01 00:00:00");
    // Back on the Log Sheet both conditions hold: the change is accepted and the screen is built
    // again.
    frame->SelectTab(1);
    calls.clear();
    frame->refreshWatch->FileChanged.Raise();
    EXPECT_EQ(frame->refreshWatch->LastWriteTime(), "2030-01-01 00:00:00");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "InitLogSheet"), calls.end());
}

// Another program adds a record within the second in which the view read the data file: the watch
// shows it at its next check (a watch that compares whole seconds never did).
TEST_F(MainFrameTest, ARecordAddedInTheSecondOfTheLastReadShowsAtTheNextCheck) {
    namespace fs = std::filesystem;
    const fs::path data = AppPath(".jxd");
    // Puts the file on an exact second before the open, so that the later 300 milliseconds fall
    // within that same second.
    const auto whole = std::chrono::floor<std::chrono::seconds>(fs::last_write_time(data));
    fs::last_write_time(data, whole);
    ui::headless::UseManualClock(true);
    const double start = vb::Now();
    // Freezes the date clock as well. It and the manual timer clock are moved together below, so
    // no real time passes.
    vb::SetClockForTesting(start);
    Open();
    frame->window.isActive = [] { return true; };
    frame->refreshWatch->setInterval(1);
    // The Log Sheet leaves the watch off after the open, so it is turned on by hand.
    frame->refreshWatch->setEnabled(true);
    const std::string shown = frame->refreshWatch->LastWriteTime();
    {
        // A second access object plays the other program. The block closes it before the file time
        // is set below.
        jxaccess::JXaccess writer;
        writer.setOpenMode(jxaccess::FileUpdate);
        writer.OpenFile(vb::Variant(AppPath()));
        writer.InitRecord();
        writer.PutRecord(vb::Variant(0));
        writer.CloseFile();
    }
    // Has to follow the write, which would otherwise leave its own time on the file.
    fs::last_write_time(data, whole + std::chrono::milliseconds(300));
    std::vector<int> refreshes;  // views run again by each half second
    for (int half = 1; half <= 8; ++half) {
        ui::headless::AdvanceClock(500);
        // Date values count in days, so half a second is 0.5 / 86400.
        vb::SetClockForTesting(start + half * 0.5 / 86400);
        ui::headless::RunDueTimers();
        // A running total, not a count for each step: a row of ones means a single refresh that
        // was not repeated. The first 1 is in fifth place, 2.5 seconds in.
        refreshes.push_back(static_cast<int>(std::count(calls.begin(), calls.end(), "InitControls")));
    }
    // Both clocks are put back before the checks, so that later tests run on real time again.
    vb::ResetClockForTesting();
    ui::headless::UseManualClock(false);
    // The first tick starts the watch's clock, the second checks, and half a second later the view
    // runs again, once.
    EXPECT_EQ(refreshes, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_NE(frame->refreshWatch->LastWriteTime(), shown);
    // The watch, the selection and the file now agree on one stamp, which leaves the watch no
    // difference to act on.
    EXPECT_EQ(frame->refreshWatch->LastWriteTime(), TheViewerState().select->LastJXDstamp());
    EXPECT_EQ(TheViewerState().select->LastJXDstamp(), files::fileStampText(AppPath(".jxd")));
}

TEST_F(MainFrameTest, AFailingLoadStepEndsTheLoadWithItsMessage) {
    // Installed before the load, which runs this step itself.
    frame->screens.InitSplitter = [] {
        throw vb::Error(5, "frmMain.InitSplitter", "Invalid procedure call");
    };
    frame->Form_Load();
    // Here the error ends as a message inside Form_Load, unlike in a tab switch, where it goes on
    // to the caller.
    EXPECT_EQ(Prompts(), std::vector<std::string>{"JX 5|An error has occurred in frmMain.InitSplitter.\r\n"
                                                  "Invalid procedure call"});
    // The steps after the failing one did not run.
    EXPECT_TRUE(frame->standIns.VSFlexGrid1.row0Cells.empty());
    EXPECT_EQ(frame->state.caption, "JX 5");
}

TEST_F(MainFrameTest, TheStoredRefreshRateChecksItsItem) {
    struct Case {
        int32_t rate;
        const char* checked;
    };
    // 1800 and 10 have menu items of their own, 0 stands for never, and 2 matches no item, so
    // nothing may be checked.
    const Case cases[] = {
        {0, "mnuRefreshNever"}, {1800, "mnuRefreshRate(7)"}, {10, "mnuRefreshRate(2)"}, {2, ""}};
    frame->Form_Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The rate has to be in the shared state before the open, which applies it to the menu and
        // the watch.
        TheViewerState().refreshRate = c.rate;
        ASSERT_FALSE(app->OpenApplication(AppPath()));
        std::vector<std::string> checked;
        // Searching the whole menu by prefix also finds a check left over from the previous rate.
        for (const auto& [name, item] : frame->state.menus)
            if (item.checked && name.rfind("mnuRefresh", 0) == 0) checked.push_back(name);
        // An empty name in the table means that no item is expected.
        EXPECT_EQ(checked, *c.checked ? std::vector<std::string>{c.checked} : std::vector<std::string>{});
        // The interval follows the stored rate even when no menu item matches, as with 2.
        EXPECT_EQ(frame->refreshWatch->Interval(), c.rate);
    }
}

}  // namespace
}  // namespace viewer
