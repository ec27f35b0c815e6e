/*
 * Runs the main frame's menu commands by calling their click handlers and checks the files, menus,
 * tabs, viewer state and message boxes they leave behind. The fixture supplies the frame, a
 * temporary folder with the application Line1, and the list of prompts shown. A test first loads
 * the form or opens the application, then queues the answers the dialogs will take, and only then
 * calls the handler. Where a command hands its work to another window, the test puts a lambda in
 * that window's place and records the call.
 */
#include <gtest/gtest.h>

#include "dialogs/DialogSettings.h"
#include "engine/JXaccess.h"
#include "repository/JxRepository.h"
#include "select/EngineSteps.h"
#include "select/JXselect.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/RecentList.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/WindowHooks.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

// Adds the two ends of the recent list to the fixture: one helper stores it before the form loads,
// the other reads what the menu then shows.
class CommandsTest : public testing::FrameFixture {
protected:
    void StoreRecent(const std::vector<std::string>& files) {
        jxdlg::RecentFiles list;
        // AddFirst puts each file in front of those before it, so the walk goes backwards: for {A,
        // B} it adds B, then A, and the list reads A, B.
        for (auto it = files.rbegin(); it != files.rend(); ++it) list.AddFirst(*it, "", "", 0, "", 0);
        jxdlg::WriteRecentFiles(list, 0);
    }
    std::vector<std::string> RecentMenu() {
        std::vector<std::string> captions;
        // Entries of the menu array that are not in use are hidden rather than absent, so only
        // visible ones count.
        for (MenuItem* item : frame->state.MenuArray("mnuRecentFiles"))
            if (item->visible) captions.push_back(item->caption);
        return captions;
    }
};

TEST_F(CommandsTest, OpenApplicationHidesTheRuleTipAndUpdatesItOnlyAfterAnOpen) {
    frame->Form_Load();
    calls.clear();
    frame->screens.ruleTipLoaded = [] { return true; };
    frame->screens.ruleTipHide = [this] { calls.push_back("hide"); };
    frame->screens.ruleTipUpdate = [this] { calls.push_back("update"); };
    std::string chosen;
    // The hook holds chosen by reference. The same hook therefore plays a cancelled dialog while
    // chosen is empty and a picked file once it is set.
    InstallWindowHooks({[&chosen](const OpenDialogSettings&) {
                            return OpenDialogChoice{chosen, "", ""};
                        },
                        {}});
    frame->mnuOpenApplication_Click();
    // With nothing chosen the tip is hidden but not updated, so hiding comes before the dialog's
    // result matters.
    EXPECT_EQ(calls, std::vector<std::string>{"hide"});
    calls.clear();
    chosen = AppPath();
    frame->mnuOpenApplication_Click();
    ASSERT_TRUE(TheViewerState().select);
    ASSERT_FALSE(calls.empty());
    // Only the two ends are fixed: hiding comes first and the update last, whatever the opening
    // records in between.
    EXPECT_EQ(calls.front(), "hide");
    EXPECT_EQ(calls.back(), "update");
    ASSERT_TRUE(frame->refreshWatch);
    EXPECT_TRUE(frame->refreshWatch->Enabled());
}

TEST_F(CommandsTest, ARecentEntryThatOpensMovesToTheTop) {
    const std::string other = AppFolder() + "/Other.jxt";
    StoreRecent({other, AppPath()});
    frame->Form_Load();
    // The index counts from 0, so 1 is the second entry.
    frame->mnuRecentFiles_Click(1);
    ASSERT_TRUE(TheViewerState().select);
    EXPECT_EQ(ReadRecentList(), (std::vector<std::string>{AppPath(), other}));
    EXPECT_EQ(RecentMenu(), (std::vector<std::string>{"&1 " + AppPath(), "&2 " + other}));
}

TEST_F(CommandsTest, ARecentEntryThatFailsLeavesTheListAsItWas) {
    const std::string missing = AppFolder() + "/Missing.jxt";
    StoreRecent({AppPath(), missing});
    frame->Form_Load();
    frame->mnuRecentFiles_Click(1);
    EXPECT_FALSE(TheViewerState().select);
    // The order is unchanged too: an entry moves up only after its application has opened.
    EXPECT_EQ(ReadRecentList(), (std::vector<std::string>{AppPath(), missing}));
    EXPECT_EQ(RecentMenu(), (std::vector<std::string>{"&1 " + AppPath(), "&2 " + missing}));
}

TEST_F(CommandsTest, SaveViewAsOpensTheSavedApplicationInPlaceOfTheOld) {
    Open();
    const std::string saved = AppFolder() + "/Saved.JXT";
    // Taken before the command, because saving opens another application and the state then holds
    // that one's data.
    const int32_t shown = TheViewerState().repository->RecordCount();
    // Answers the file dialog. It has to be queued before the click, since the handler runs
    // through to its end in one call.
    ui::headless::QueueAnswer(ui::Answer::Text(saved));
    frame->mnuSaveView_Click();
    ViewerState& g = TheViewerState();
    // The view name is empty: the title ends in " - ", which the template stores without its blank.
    EXPECT_NE(temp.Read("apps/Saved.jxt").find("TITLE        = Line 1 - Shaft machining -\r\n"),
              std::string::npos);
    // The title is read back from the saved template, so it has lost the trailing blank as well.
    EXPECT_EQ(g.appTitle, "Line 1 - Shaft machining -");
    EXPECT_EQ(frame->state.caption, "JX 5 - Line 1 - Shaft machining -");
    EXPECT_EQ(g.select->Filename(), AppFolder() + "/Saved");
    ASSERT_TRUE(frame->refreshWatch);
    // The refresh watch must have moved to the data file of the new application; left on the old
    // one it would report changes of records no longer shown.
    EXPECT_EQ(frame->refreshWatch->filename(), g.select->JXaccess()->Filename() + ".JXD");
    EXPECT_EQ(g.select->JXaccess()->RecordCount(), shown);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(CommandsTest, SaveViewAsOntoAnExistingFileWritesAndSaysNothing) {
    Open();
    const std::string before = temp.Read("apps/Line1.jxt");
    ui::headless::QueueAnswer(ui::Answer::Text(AppPath()));
    frame->mnuSaveView_Click();
    // Saving onto the open application's own template leaves its text as it was, without the " - "
    // that a new file gets in its title.
    EXPECT_EQ(temp.Read("apps/Line1.jxt"), before);
    EXPECT_EQ(TheViewerState().appTitle, "Line 1 - Shaft machining");
    // The command adds no overwrite question or success message of its own.
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(CommandsTest, SaveReportAsAsksAboutAnExistingReport) {
    Open();
    std::vector<std::string> exports;
    frame->screens.exportReport = [&](const std::string& file, const std::string& type) {
        exports.push_back(file + "|" + type);
    };
    // This file really exists, which is what brings up the question. The other name is never
    // created, because the export is only recorded.
    const std::string existing = temp.Write("old.csv", "x").string();
    const std::string fresh = (temp / "new.csv").string();
    struct Case {
        std::string file;
        int answer;
        std::vector<std::string> exports;
    };
    // Yes replaces the report, No appends to it and Cancel exports nothing. For the new file the
    // queued button goes unasked and the export is a plain one.
    const Case cases[] = {
        {existing, ui::vbYes, {existing + "|EXPORTCSV"}},
        {existing, ui::vbNo, {existing + "|APPENDCSV"}},
        {existing, ui::vbCancel, {}},
        {fresh, ui::vbYes, {fresh + "|EXPORTCSV"}},
    };
    for (const Case& c : cases) {
        exports.clear();
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Text(c.file));
        ui::headless::QueueAnswer(ui::Answer::Button(c.answer));
        frame->mnuSaveReport_Click();
        EXPECT_EQ(exports, c.exports) << c.file << " " << c.answer;
        const std::vector<std::string> question = {"Save Report|" + existing +
                                                   " already exists! Would you like to replace the selected "
                                                   "report?\r\nSelecting 'NO' will append to the "
                                                   "existing report."};
        EXPECT_EQ(Prompts(), c.file == existing ? question : std::vector<std::string>{});
    }
    ui::headless::Clear();
    // No answer is queued this time, so the file dialog is the single entry in the log and its
    // title and starting folder can be read from it.
    frame->mnuSaveReport_Click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Save Report As...");
    EXPECT_EQ(ui::headless::Log()[0].folder, TheViewerState().defaultFolder);
}

TEST_F(CommandsTest, CopyDataCopiesWhatEachScreenHas) {
    Open();
    std::vector<std::string> copied;
    frame->screens.CopyLogSheet = [&](bool headers) { copied.push_back(headers ? "log+headers" : "log"); };
    frame->screens.copyReport = [&] { copied.push_back("report"); };
    frame->screens.copyTrieto = [&] { copied.push_back("trieto"); };
    struct Case {
        jxselect::jxScreenTypes screen;
        int answer;
        std::vector<std::string> copied;
        std::vector<std::string> prompts;
    };
    // The log sheet asks before it copies, so Cancel copies nothing. The report and the Trieto
    // copy first and then confirm. The control screen neither copies nor speaks.
    const Case cases[] = {
        {jxselect::scrLogSheet,
         ui::vbYes,
         {"log+headers"},
         {"Copy Log Sheet|Include log sheet column headers?"}},
        {jxselect::scrLogSheet, ui::vbNo, {"log"}, {"Copy Log Sheet|Include log sheet column headers?"}},
        {jxselect::scrLogSheet, ui::vbCancel, {}, {"Copy Log Sheet|Include log sheet column headers?"}},
        {jxselect::scrReport, ui::vbOK, {"report"}, {"Copy Report|Report successfully copied to clipboard."}},
        {jxselect::scrTrieto, ui::vbOK, {"trieto"}, {"Copy Trieto|Trieto successfully copied to clipboard."}},
        {jxselect::scrControl, ui::vbOK, {}, {}},
    };
    for (const Case& c : cases) {
        copied.clear();
        ui::headless::Clear();
        // Sets the screen in the state directly; the command decides by this value, without a real
        // change of screen.
        TheViewerState().currentScreen = c.screen;
        ui::headless::QueueAnswer(ui::Answer::Button(c.answer));
        frame->mnuCopyData_Click();
        EXPECT_EQ(copied, c.copied) << c.screen;
        EXPECT_EQ(Prompts(), c.prompts) << c.screen;
    }
}

TEST_F(CommandsTest, AMacroEntryRunsItsOwnProcedureWithTheHostObjects) {
    // Two procedures whose names differ only by the underscore. A command that rebuilt the name
    // from the caption, or took the neighbour, would show "wrong" or fail.
    temp.Write(
        "apps/Line1.jxx",
        "Sub MENU_Report()\r\nMsgBox \"wrong\"\r\nEnd Sub\r\n"
        "Sub MENUReport()\r\nMsgBox JXrep.Title & \"|\" & JXfile.Title & \"|\" & JXselect.CurrentViewName & "
        "\"|\"\r\nEnd Sub\r\n");
    Open();
    // The caption is the procedure name without its first five characters, so "MENUReport" becomes
    // "eport".
    ASSERT_EQ(frame->state.Menu("mnuScriptMacro(1)").caption, "eport");
    frame->mnuScriptMacro_Click(1);
    EXPECT_FALSE(frame->state.waitCursor);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    // Both titles come from host objects the script can reach. The view name is empty, which
    // leaves the two bars side by side at the end.
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Line 1 - Shaft machining|Line 1 - Shaft machining||");
}

TEST_F(CommandsTest, RecordCommandsLeaveTheAddTabCaptionedAfterTheLast) {
    Open();
    // Tab indexes count from 1, hence the subtraction of 1 wherever the vector of tabs is read.
    const int addTab = *TabIndexOfKey("Add");
    for (int32_t action = 1; action <= 5; ++action) {
        frame->RecordCommand(action);
        EXPECT_EQ(frame->state.updateAction, action);
        EXPECT_EQ(frame->state.selectedTab, addTab);
    }
    // The last command of the loop was 5, which captions the tab "Delete". Going back to 2 must
    // caption it "Edit", so the caption follows the latest command.
    EXPECT_EQ(frame->state.tabs[static_cast<size_t>(addTab - 1)].caption, "Delete");
    frame->RecordCommand(2);
    EXPECT_EQ(frame->state.tabs[static_cast<size_t>(addTab - 1)].caption, "Edit");
}

TEST_F(CommandsTest, SelectViewOpensTheWizardOnlyWhenSecurityAllows) {
    // An empty result from JX_Security refuses the request, and the "me" used further down allows
    // it.
    temp.Write("system/jxsecure.jxx",
               "Function JX_Security(Request)\r\nJX_Security = \"\"\r\nEnd Function\r\n");
    std::string text = temp.Read("apps/Line1.jxt");
    const std::string plain = "SECLEVEL     =";
    // Gives the template the security level V. The line must be present in exactly this spelling:
    // if find fails, replace throws std::out_of_range and the test stops.
    text.replace(text.find(plain), plain.size(), "SECLEVEL     = V");
    temp.Write("apps/Line1.jxt", text);
    int wizards = 0;
    Open();
    // Set after the application is open, and again after the second opening, so that the counter
    // is the window in force when the command runs.
    jxselect::SetWizardWindow([&wizards](jxselect::JXselect&) { ++wizards; });
    frame->mnuLoadRecords_Click();
    EXPECT_EQ(wizards, 0);
    temp.Write("system/jxsecure.jxx",
               "Function JX_Security(Request)\r\nJX_Security = \"me\"\r\nEnd Function\r\n");
    // A false result is what lets the test go on. The application is opened anew after the
    // security script has changed.
    ASSERT_FALSE(app->OpenApplication(AppPath()));
    jxselect::SetWizardWindow([&wizards](jxselect::JXselect&) { ++wizards; });
    frame->mnuLoadRecords_Click();
    EXPECT_EQ(wizards, 1);
    // The lambda refers to the local counter, so it must not stay installed after the test ends.
    jxselect::SetWizardWindow({});
}

}  // namespace
}  // namespace viewer
