/*
 * Checks which context menu a row of the hub's lists gets and what two of its commands do:
 * deleting a directory list and adding an entry to the launcher. The menu depends on the section,
 * the row text and the file behind the row, and for the clear command on whether there are
 * records. Dialogs run headless, so an answer has to be queued before the call that asks, and the
 * boxes shown are read from the log afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/fs/File.h"
#include "setup/hub/RowMenus.h"
#include "setup/hub/SectionRows.h"
#include "setup/hub/tests/HubTestSupport.h"
#include "viewer/launch/LaunchList.h"

namespace {

using jxsetup::MenuKind;

class RowMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Three records against none: this difference alone decides whether the clear command is
        // enabled. The popup has no data file at all.
        hubtest::WriteApplication(temp_, "FULL", "Full", 3);
        hubtest::WriteApplication(temp_, "EMPTY", "Empty", 0);
        temp_.Write("codes.ypt", "Codes\r\n");
    }
    void TearDown() override { ui::headless::SetQuiet(false); }
    jxsetup::RowMenu Menu(int section, const std::string& text, const std::string& file) {
        // The caption of the "create new" row is passed along so that a row with this text can be
        // recognised as no real entry.
        return jxsetup::MenuForRow(section, text, "...Create New", hubtest::Folder(temp_), file);
    }

    jxtest::TempFolder temp_;
};

TEST_F(RowMenusTest, CaptionsAndStatesPerSection) {
    jxsetup::RowMenu menu = Menu(jxsetup::Applications, "Full", "FULL.JXT");
    EXPECT_EQ(menu.kind, MenuKind::List);
    EXPECT_EQ(menu.renameCaption, "Rename Application");
    EXPECT_EQ(menu.clearCaption, "Clear Application Data");
    EXPECT_EQ(menu.deleteCaption, "Delete Application and any Associated Data");
    EXPECT_TRUE(menu.clearEnabled);
    EXPECT_TRUE(menu.shortcutShown);
    EXPECT_FALSE(Menu(jxsetup::Applications, "Empty", "EMPTY.JXT").clearEnabled);

    menu = Menu(jxsetup::Popups, "Codes", "codes.ypt");
    EXPECT_EQ(menu.renameCaption, "Rename Popup");
    EXPECT_EQ(menu.clearCaption, "Clear Popup Data");
    EXPECT_EQ(menu.deleteCaption, "Delete Popup and any Associated Data");
    // With only codes.ypt in the folder there is nothing to clear, and a popup offers no shortcut
    // either.
    EXPECT_FALSE(menu.clearEnabled);
    EXPECT_FALSE(menu.shortcutShown);

    // The kind is settled without the file being there: p.dir does not exist in the folder. The
    // two rows after it have no file and get no menu.
    EXPECT_EQ(Menu(jxsetup::DirectoryFiles, "Plant", "p.dir").kind, MenuKind::Dir);
    EXPECT_EQ(Menu(jxsetup::Applications, "...Create New", "").kind, MenuKind::None);
    EXPECT_EQ(Menu(jxsetup::Rules, "Other", "").kind, MenuKind::None);
}

TEST_F(RowMenusTest, DirectoryListIsDeletedOnlyOnYes) {
    setenv("XDG_DATA_HOME", (temp_.path() / "xdg").string().c_str(), 1);
    temp_.Write("plant.dir", "[DIRECTORY]\r\n");
    // The refusal comes first, so the same file is still there for the confirmed deletion.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(jxsetup::DeleteDirFile(hubtest::Folder(temp_), "plant.dir"));
    EXPECT_TRUE(files::exists(hubtest::Folder(temp_) + "plant.dir"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_TRUE(jxsetup::DeleteDirFile(hubtest::Folder(temp_), "plant.dir"));
    EXPECT_FALSE(files::exists(hubtest::Folder(temp_) + "plant.dir"));
    EXPECT_TRUE(std::filesystem::exists(temp_.path() / "xdg/Trash/files/plant.dir"));
    // One question for each call; a successful deletion shows no further box.
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Do you wish to delete the plant.dir file?");
    EXPECT_EQ(ui::headless::Log()[0].title, "Confirm Delete");
    unsetenv("XDG_DATA_HOME");
}

TEST_F(RowMenusTest, LauncherEntryThenTheMessage) {
    const std::string listFile = (temp_ / "jxlaunch.ini").string();
    // The last argument marks a directory list and selects the wording: "Template" for false, "DIR
    // File" for true.
    jxsetup::AddToLauncher(listFile, "/bin/JX", "Line 3", "C:\\SPC\\", "LINE3.JXT", false);
    jxsetup::AddToLauncher(listFile, "/bin/JX", "Plant", "C:\\SPC\\", "plant.dir", true);
    jxlaunch::LaunchList list;
    // The entries are read back through the launcher's own list class, so the test covers the
    // format both sides share. The folder and file name arrive joined as one argument.
    list.setListFile(listFile);
    ASSERT_EQ(list.Entries().size(), 2u);
    const jxlaunch::LaunchEntry& entry = list.Entries()[0];
    EXPECT_EQ(entry.caption, "Line 3");
    EXPECT_EQ(entry.program, "/bin/JX");
    EXPECT_EQ(entry.argument, "C:\\SPC\\LINE3.JXT");
    EXPECT_EQ(entry.windowState, 2);
    EXPECT_TRUE(entry.flag);
    EXPECT_EQ(hubtest::Messages(),
              (std::vector<std::string>{"The Line 3 Template has been added to JXLaunch",
                                        "The Plant DIR File has been added to JXLaunch"}));
}

}  // namespace
