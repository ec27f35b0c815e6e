/*
 * Checks the commands that make a shortcut to the open application: the texts a shortcut consists
 * of, the desktop entry and the entry in the launcher's list file. The desktop command receives
 * the function that makes the entry, so a test can record its arguments and choose the outcome
 * without touching a desktop. The launcher command works on jxlaunch.ijx in the program folder,
 * which the tests fill beforehand. Messages are read back from the headless log.
 */
#include "viewer/shell/Shortcuts.h"

#include <gtest/gtest.h>

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "select/JXselect.h"
#include "viewer/launch/LaunchList.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/tests/FrameFixture.h"

namespace viewer {
namespace {

class ShortcutsTest : public testing::FrameFixture {
protected:
    // Opens the sample on a saved view "Shift A".
    void OpenOnView() {
        {
            // The view must be saved before Open looks for it. The inner block drops this pointer
            // first, so it is gone when the application is opened.
            auto select = jxselect::JXselect::Create();
            select->setFilename(AppPath(""));
            select->Initialize(true);
            select->SaveView("Shift A");
        }
        app->setViewName("Shift A");
        Open();
    }
    // Reads through the state's select object, so it is meant for use after Open.
    std::string Filename() const { return TheViewerState().select->JXaccess()->Filename(); }
    std::string ProgramFile(const std::string& name) const {
        return files::WithTrailingSeparator(ProgramFolder()) + name;
    }
};

TEST(Shortcut, TheViewFollowsTheFileDirectlyAndTheTitleAfterABlank) {
    struct Case {
        std::string view, argument, name;
    };
    // With a view, the argument gets "[Shift A]" with no blank before it and the name gets it
    // after one. An empty view leaves out the brackets as well.
    const Case cases[] = {
        {"Shift A", "C:\\Data\\Plant[Shift A]", "Plant 4 [Shift A]"},
        {"", "C:\\Data\\Plant", "Plant 4"},
    };
    for (const Case& c : cases) {
        const ApplicationShortcut shortcut = ShortcutFor("/opt/jx/JX", "C:\\Data\\Plant", "Plant 4", c.view);
        EXPECT_EQ(shortcut.program, "/opt/jx/JX");
        EXPECT_EQ(shortcut.argument, c.argument);
        EXPECT_EQ(shortcut.name, c.name);
    }
}

TEST_F(ShortcutsTest, OnDesktopMakesTheEntryAndSaysHowItWent) {
    OpenOnView();
    for (const bool made : {true, false}) {
        // Each round expects exactly one message, so the previous round's must go.
        ui::headless::Clear();
        std::vector<std::string> asked;
        mnuShortCutOnDesktop_Click(TheViewerState(), "/opt/jx/JX",
                                   [&](const std::string& target, const std::string& folder,
                                       const std::string& argument, const std::string& name) {
                                       asked = {target, folder, argument, name};
                                       return made;
                                   });
        // The callback gets program, folder, argument and name in this order; the folder is the
        // state's default folder.
        EXPECT_EQ(asked,
                  (std::vector<std::string>{"/opt/jx/JX", TheViewerState().defaultFolder,
                                            Filename() + "[Shift A]", "Line 1 - Shaft machining [Shift A]"}));
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].style, made ? ui::vbInformation : ui::vbCritical);
        EXPECT_EQ(Prompts(),
                  std::vector<std::string>{
                      made ? "Create Desktop Shortcut|Desktop shortcut, Line 1 - Shaft machining [Shift A], "
                             "created successfully."
                           : "Create Desktop Shortcut|Desktop shortcut, Line 1 - Shaft machining [Shift A], "
                             "could not be created."});
    }
}

TEST_F(ShortcutsTest, InJXLaunchAddsTheEntryWithTheWindowState) {
    Open();
    // One entry is already there, so the new one must be appended at index 1 and not replace it.
    temp.Write("program/jxlaunch.ijx", "[Entry1]\r\nCaption=Plant 3\r\n");
    mnuShortcutInJXLaunch_Click(TheViewerState(), "/opt/jx/JX", 2);
    // Success is silent here, whereas the desktop command reports it.
    EXPECT_TRUE(Prompts().empty());
    jxlaunch::LaunchList list;
    list.setListFile(ProgramFile("jxlaunch.ijx"));
    ASSERT_EQ(list.Entries().size(), 2u);
    const jxlaunch::LaunchEntry& entry = list.Entries()[1];
    EXPECT_EQ(entry.caption, "Line 1 - Shaft machining");
    EXPECT_EQ(entry.program, "/opt/jx/JX");
    // No view is open, so the argument is the bare file name without brackets.
    EXPECT_EQ(entry.argument, Filename());
    EXPECT_EQ(entry.windowState, 2);
    EXPECT_TRUE(entry.flag);
}

TEST_F(ShortcutsTest, ALockedLauncherListIsLeftAlone) {
    Open();
    temp.Write("program/jxlaunch.ijx", "[Entry1]\r\nCaption=Plant 3\r\n");
    // The file is empty: its presence beside the list is enough to lock it.
    temp.Write("program/jxlaunch.LOK", "");
    mnuShortcutInJXLaunch_Click(TheViewerState(), "/opt/jx/JX", 0);
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Create Shortcut Error|Unable to save changes to JXLaunch. The "
                                       "file is locked by another process."});
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
    EXPECT_EQ(temp.Read("program/jxlaunch.ijx"), "[Entry1]\r\nCaption=Plant 3\r\n");
}

}  // namespace
}  // namespace viewer
