/*
 * Drives the entry screen through a real window, from record commands on the frame to the signal
 * with which the control reports its end. Tests first set range 2, the current record and the
 * current field, since RecordCommand reads them and runs to its end within the call. Message boxes
 * are answered from a queue and logged, so an answer has to be queued before the command that
 * asks. Outcomes are read back from the shared viewer state, the frame's tabs and the control's
 * own state.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryActions.h"
#include "controls/update/qt/JXupdateControl.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/ScreenTabs.h"

namespace viewer {
namespace {

// Compared with the logged prompt character for character, line break included.
constexpr const char* kQuestion =
    "Update requires tib selections set to population.\r\nWould you like to reset your tibs now?";

class AddScreenWindowTest : public testing::ScreenWindowFixture {
protected:
    jxrep::JxRepository& Repository() { return *TheViewerState().repository; }
    jxupdate::qt::JXupdateControl& Control() { return screens->JXupdateControl1(); }
    // TabIndexOfKey counts from one and the tabs vector from zero, hence the minus one: index 3
    // reads tabs[2]. The result is dereferenced unchecked, so a tab with the key "Add" must exist.
    const std::string& AddCaption() {
        return window->Frame().state.tabs[static_cast<size_t>(*TabIndexOfKey("Add") - 1)].caption;
    }
    // Read-only is lifted before scrControl is shown, and scrControl then is the screen that a
    // refused or cancelled entry returns to.
    void OpenWritable() {
        Open();
        TheViewerState().select->setReadOnly(false);
        Show(jxselect::scrControl);
    }
    void Answer(int button) {
        ui::Answer answer;
        answer.button = button;
        ui::headless::QueueAnswer(answer);
    }
};

TEST_F(AddScreenWindowTest, NoKeepsTheRangeAndGoesBack) {
    OpenWritable();
    // Starting at record 2 leaves record 1 out of the range, so it no longer covers the population
    // and the command has to ask.
    testing::SetRange(Repository(), 2, 2, Repository().RecordCount());
    // Emptied after opening, so that entry 0 of the log is the question and not an earlier
    // message.
    ui::headless::Clear();
    Answer(ui::vbNo);
    window->Frame().RecordCommand(1);
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log()[0].prompt, kQuestion);
    EXPECT_EQ(ui::headless::Log()[0].title, "Update");
    // The range still starts at 2: answering No must not reset it.
    EXPECT_EQ(testing::Range(Repository(), 2), std::make_pair(2, Repository().RecordCount()));
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrControl);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(AddScreenWindowTest, YesResetsTheRangeAndOpensTheEntry) {
    OpenWritable();
    testing::SetRange(Repository(), 2, 2, Repository().RecordCount());
    Answer(ui::vbYes);
    // Two different numbers, so that a swap of row and column in the control's state would show.
    window->Frame().viewer.currentRecord = 3;
    TheViewerState().currentField = 4;
    window->Frame().RecordCommand(2);
    EXPECT_EQ(testing::Range(Repository(), 2), std::make_pair(1, Repository().RecordCount()));
    // On failure the last logged message is printed, which may say why the screen did not open.
    ASSERT_EQ(TheViewerState().currentScreen, jxselect::scrAdd)
        << (ui::headless::Log().empty() ? "" : ui::headless::Log().back().prompt);
    EXPECT_EQ(Control().State().CurrentRow, 3);
    EXPECT_EQ(Control().State().CurrentCol, 4);
    EXPECT_EQ(Control().State().Repository, TheViewerState().repository);
    // An open entry locks the tabs, while the window itself must stay enabled for typing.
    EXPECT_FALSE(window->Frame().state.tabsEnabled);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(Control().isVisible());
    Screenshot("screens_add.png");
}

TEST_F(AddScreenWindowTest, ACancelledEntryGoesBackAndASavedOneToTheLogSheet) {
    OpenWritable();
    window->Frame().viewer.currentRecord = 3;
    window->Frame().RecordCommand(2);
    ASSERT_EQ(TheViewerState().currentScreen, jxselect::scrAdd);
    // Emitted by hand in place of a user who ends the entry; the first argument true means
    // cancelled.
    emit Control().UpdateComplete(true, false);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrControl);
    EXPECT_TRUE(window->Frame().viewer.updateCancelled);
    EXPECT_EQ(AddCaption(), "&Add");
    // Cancelling puts the action back to 1 in the control and in the frame alike, although command
    // 2 opened the entry.
    EXPECT_EQ(Control().State().Action, 1);
    EXPECT_EQ(window->Frame().state.updateAction, 1);

    window->Frame().RecordCommand(2);
    // The row on which the control ends becomes the viewer's current record, so 5 has to replace
    // the 3 set above.
    Control().State().CurrentRow = 5;
    emit Control().UpdateComplete(false, false);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrLogSheet);
    EXPECT_EQ(window->Frame().viewer.currentRecord, 5);
    EXPECT_TRUE(window->Frame().state.tabsEnabled);
}

TEST_F(AddScreenWindowTest, AFailingDisplayLeavesTheWindowAndTabsUsable) {
    OpenWritable();
    TheViewerState().select->setReadOnly(false);
    window->Frame().viewer.currentRecord = 3;
    window->Frame().RecordCommand(2);
    // The entry must have opened once, so that the later checks cover a display failing on a
    // screen already in use.
    ASSERT_EQ(TheViewerState().currentScreen, jxselect::scrAdd);
    // No action: the control refuses to open and shows its own message.
    window->Frame().state.updateAction = 0;
    ui::headless::Clear();
    // InitAdd is called directly because a record command could set the action again and hide the
    // zero.
    EXPECT_NO_THROW(screens->Window().Frame().screens.InitAdd());
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, jxupdate::kInvalidAction);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->Frame().state.tabsEnabled);
    EXPECT_EQ(AddCaption(), "&Add");
}

TEST_F(AddScreenWindowTest, AnErrorOtherThanTheControlsRefusalsGoesToTheCaller) {
    OpenWritable();
    window->Frame().viewer.currentRecord = 3;
    window->Frame().RecordCommand(2);
    ASSERT_EQ(TheViewerState().currentScreen, jxselect::scrAdd);
    // A new record reads the input files through their servers, and none is registered here.
    window->Frame().state.updateAction = 1;
    ui::headless::Clear();
    // Stays 0 if nothing is thrown, which fails the comparison below just as a wrong error number
    // does.
    int number = 0;
    try {
        screens->Window().Frame().screens.InitAdd();
    } catch (const vb::Error& e) {
        number = e.Number();
    }
    EXPECT_EQ(number, vb::err::CantCreateObject);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->Frame().state.tabsEnabled);
    EXPECT_EQ(AddCaption(), "&Add");
}

}  // namespace
}  // namespace viewer
