/*
 * Checks the two kinds of help: the program's own help file, reached from menu and toolbar, and
 * the document attached to a data field. Nothing is really opened; the headless log records each
 * request with a kind, and the helpers pick out "Help" or "ShellOpen" entries as joined strings.
 * User help depends on the current field and screen in the viewer state, so those tests open the
 * application before setting them.
 */
#include <gtest/gtest.h>

#include "repository/JxRepository.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

class HelpTest : public testing::FrameFixture {
protected:
    // Each entry becomes "title|style|prompt". Contents shows up as style 0 with an empty prompt,
    // the index as style 1 with the keyword text.
    std::vector<std::string> Help() const {
        std::vector<std::string> shown;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "Help") shown.push_back(s.title + "|" + std::to_string(s.style) + "|" + s.prompt);
        return shown;
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> opened;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "ShellOpen") opened.push_back(s.title + "|" + s.prompt);
        return opened;
    }
    // Needs an open application, since it reaches the field through the repository in the viewer
    // state. Field numbers count from 1.
    void GiveHelpFile(int32_t field, const std::string& file) {
        TheViewerState().repository->Fields()->Item(field)->setHelpFile(file);
    }
};

TEST_F(HelpTest, ContentsAndIndexAskTheHelpHookForTheProgramsHelpFile) {
    frame->mnuHelpContents_Click();
    frame->mnuHelpIndex_Click();
    EXPECT_EQ(Help(), (std::vector<std::string>{HelpFile() + "|0|", HelpFile() + "|1|[Enter a keyword]"}));
}

TEST_F(HelpTest, TheHelpButtonAndItsEntriesReachTheHelpHook) {
    // The toolbar goes through these window callbacks, so the test ties them to the menu handlers.
    // The button itself acts like its contents entry.
    frame->window.helpContents = [this] { frame->mnuHelpContents_Click(); };
    frame->window.helpIndex = [this] { frame->mnuHelpIndex_Click(); };
    frame->tbrMain_ButtonClick("Help");
    frame->tbrMain_ButtonMenuClick("Help", "bmHelpIndex");
    frame->tbrMain_ButtonMenuClick("Help", "bmHelpContents");
    EXPECT_EQ(Help(), (std::vector<std::string>{HelpFile() + "|0|", HelpFile() + "|1|[Enter a keyword]",
                                                HelpFile() + "|0|"}));
}

TEST_F(HelpTest, UserHelpTellsWhyTheShellCouldNotOpenTheDocument) {
    Open();
    TheViewerState().currentField = 4;
    GiveHelpFile(4, "speed.pdf");
    struct Case {
        int answer;
        std::string message;
    };
    // The answers are result codes of the shell. Windows reports success with values above 32, so
    // 42 brings no message, while 0, 2, 3 and 31 each have their own text.
    const Case cases[] = {
        {0, "User Help|The system is out of memory or resources."},
        {2, "User Help|The specified help file could not be found."},
        {3, "User Help|The specified file path could not be found."},
        {31, "User Help|The system could not find an associated application for filename 'speed.pdf'."},
        {42, ""},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        // A queued button number serves here as the shell's return value.
        ui::headless::QueueAnswer(ui::Answer::Button(c.answer));
        frame->ShowUserHelp();
        EXPECT_EQ(Opened(), std::vector<std::string>{"OPEN|speed.pdf"}) << c.answer;
        EXPECT_EQ(Prompts(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.answer;
    }
}

TEST_F(HelpTest, UserHelpWithoutADocumentOrAFieldSaysSoOrNothing) {
    Open();
    struct Case {
        int32_t field;
        std::vector<std::string> prompts;
    };
    // Field numbers outside 1 to Count are passed over in silence. Field 4 exists but has no
    // document, so only that case gets a message.
    const Case cases[] = {
        {0, {}},
        {-1, {}},
        {TheViewerState().repository->Fields()->Count() + 1, {}},
        {4, {"User Help|User help unavailable."}},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        TheViewerState().currentField = c.field;
        frame->ShowUserHelp();
        EXPECT_EQ(Prompts(), c.prompts) << c.field;
        EXPECT_TRUE(Opened().empty()) << c.field;
    }
}

TEST_F(HelpTest, OnTheAddScreenUserHelpFollowsTheEntryControlsColumn) {
    Open();
    GiveHelpFile(5, "width.htm");
    // Starts on another field than the entry control's column, so the test can see that the add
    // screen moves currentField from 4 to 5 before the document is looked up.
    TheViewerState().currentField = 4;
    TheViewerState().currentScreen = jxselect::scrAdd;
    frame->state.updateCurrentCol = 5;
    ui::ShellOpenRequest asked;
    ui::Hooks hooks;
    hooks.shellOpen = [&asked](const ui::ShellOpenRequest& request) {
        asked = request;
        return static_cast<int>(ui::kShellOpened);
    };
    ui::InstallHooks(hooks);
    frame->ShowUserHelp();
    // The hook writes to the local variable asked, so it is taken out before the checks.
    ui::RemoveHooks();
    EXPECT_EQ(TheViewerState().currentField, 5);
    EXPECT_EQ(asked.file, "width.htm");
    EXPECT_EQ(asked.verb, "OPEN");
    EXPECT_EQ(asked.folder, TheViewerState().defaultFolder);
    EXPECT_FALSE(asked.folder.empty());
    EXPECT_EQ(asked.show, 1);
}

}  // namespace
}  // namespace viewer
