/*
 * Exercises the Design View: title, level and field edits, the checks that refuse them, and the
 * switch between the two tabs. Edits go to the design's own lists of levels and fields first;
 * moving to the Data View tab checks them and carries them into the answers. The tests therefore
 * read Design() before that switch and the current popup after it. One test covers a failed load.
 */
#include <QTest>

#include "popup/qt/tests/EditorFixture.h"

namespace {

using popup::qt::testing::EditorTest;

// Sends a real mouse press to the tab bar, so the change passes the strip's event filter and
// BeforeClick. The tab counts from 1 and tabRect from 0.
void ClickTab(popup::qt::TabStrip& strip, int tab) {
    QTest::mouseClick(&strip.Bar(), Qt::LeftButton, {}, strip.Bar().tabRect(tab - 1).center());
}

TEST_F(EditorTest, AnEmptySourceFileOpensAnEmptyDesignView) {
    control->OpenPopup(Folder(), "");
    EXPECT_EQ(control->tbsJXPopup->SelectedTab(), 1);
    EXPECT_FALSE(control->DataMode());
    EXPECT_TRUE(control->fraDesignMode->isVisible());
    EXPECT_FALSE(control->FraDataMode->isVisible());
    // One row is just the header, so there are no levels yet.
    EXPECT_EQ(control->grdLevels->Model().Rows(), 1);
    EXPECT_EQ(control->grdLevels->Model().TextMatrix(0, 0), "Popup Question Level");
    EXPECT_EQ(control->grdFields->Model().Rows(), 1);
    EXPECT_EQ(control->grdFields->Model().TextMatrix(0, 1), "Field Length");
    EXPECT_TRUE(control->txtTitle->text().isEmpty());
    EXPECT_FALSE(control->cmdDeleteLevels->isEnabled());
    EXPECT_FALSE(control->cmdDeleteField->isEnabled());
    EXPECT_TRUE(control->cmdAddLevels->isEnabled());
    EXPECT_TRUE(control->cmdAddField->isEnabled());
    EXPECT_FALSE(control->DataChanged());
}

// Eight levels is the most a design takes. The grid then has nine rows with its header, and eight
// after the delete.
TEST_F(EditorTest, TheEighthLevelDisablesAddAndADeleteEnablesItAgain) {
    control->OpenPopup(Folder(), "");
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(control->cmdAddLevels->isEnabled()) << i;
        control->cmdAddLevels->click();
    }
    EXPECT_FALSE(control->cmdAddLevels->isEnabled());
    EXPECT_EQ(control->Design().DesignLevels.size(), 8u);
    EXPECT_TRUE(control->LevelsChanged());
    EXPECT_TRUE(control->DataChanged());
    // Queued before the click, because the question is answered while the click is still being
    // handled.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    control->cmdDeleteLevels->click();
    EXPECT_TRUE(control->cmdAddLevels->isEnabled());
    EXPECT_EQ(control->grdLevels->Model().Rows(), 8);
    // The delete question is the only entry, so the eight adds showed no message.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Are you Sure you wish to delete this Level along with its Data?");
    EXPECT_EQ(ui::headless::Log()[0].title, "Delete Level?");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbYesNo);
}

// With the cursor on row 1 the delete removes the last level, Cell, and not Plant, the one under
// the cursor. A no leaves all four rows, and after the yes the cursor is still on row 1.
TEST_F(EditorTest, DeleteWithTheFirstRowCurrentRemovesTheLastLevel) {
    WriteSet("three", {"Plant", "Line", "Cell"}, {});
    Open("three");
    ClickTab(*control->tbsJXPopup, 1);
    ASSERT_EQ(control->tbsJXPopup->SelectedTab(), 1);
    control->grdLevels->Select(1, 0, 1, 0);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    control->cmdDeleteLevels->click();
    EXPECT_EQ(control->grdLevels->Model().Rows(), 4);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    control->cmdDeleteLevels->click();
    ASSERT_EQ(control->grdLevels->Model().Rows(), 3);
    EXPECT_EQ(control->grdLevels->Model().TextMatrix(1, 0), "Plant");
    EXPECT_EQ(control->grdLevels->Model().TextMatrix(2, 0), "Line");
    ASSERT_EQ(control->Design().DesignLevels.size(), 2u);
    EXPECT_EQ(control->Design().DesignLevels[1]->QuestionText(), "Line");
    EXPECT_EQ(control->grdLevels->Row(), 1);
}

TEST_F(EditorTest, EachKeystrokeThatLeavesAQuoteInTheTitleShowsTheMessage) {
    control->OpenPopup(Folder(), "");
    control->txtTitle->setFocus();
    // Typed key by key: after A and b the title is clean, while the quote and the c each leave a
    // quote in the text, which gives two messages. The box keeps what was typed, but the popup's
    // title stays at the last accepted text, "Ab".
    QTest::keyClicks(control->txtTitle, "Ab\"c");
    EXPECT_EQ(control->txtTitle->text(), "Ab\"c");
    const std::vector<std::string> twice(2, "Double Quotes are not Permitted in Title");
    EXPECT_EQ(Messages(), twice);
    EXPECT_EQ(control->PopupTitle(), "Ab");
    EXPECT_TRUE(control->DataChanged());
}

// The design check runs before the tab changes, so its refusal leaves both the selection and the
// visible frame as they were.
TEST_F(EditorTest, TheDataViewTabWithAnEmptyTitleStaysInTheDesignView) {
    control->OpenPopup(Folder(), "");
    ClickTab(*control->tbsJXPopup, 2);
    EXPECT_EQ(control->tbsJXPopup->SelectedTab(), 1);
    EXPECT_TRUE(control->fraDesignMode->isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Missing Title.  You must enter a Title"});
    // Focus can be checked only when the platform made the window active.
    EXPECT_TRUE(control->txtTitle->hasFocus() || !window->isActiveWindow());
}

TEST_F(EditorTest, AnExistingPopupOpensInTheDataViewAndItsDesignShowsWithoutTheKeyField) {
    WriteSet("two", {"Class", "Defect"}, {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}});
    Open("two");
    EXPECT_EQ(control->tbsJXPopup->SelectedTab(), 2);
    EXPECT_TRUE(control->DataMode());
    EXPECT_TRUE(control->FraDataMode->isVisible());
    EXPECT_FALSE(control->fraDesignMode->isVisible());
    ClickTab(*control->tbsJXPopup, 1);
    EXPECT_FALSE(control->DataMode());
    EXPECT_EQ(control->txtTitle->text(), "Defects");
    // A header and two rows: the popup's own key field, "Popup Code", is not listed among the
    // fields.
    ASSERT_EQ(control->grdFields->Model().Rows(), 3);
    EXPECT_EQ(control->grdFields->Model().TextMatrix(1, 0), "Text");
    EXPECT_EQ(control->grdFields->Model().TextMatrix(1, 1), "20");
    EXPECT_EQ(control->grdLevels->Model().TextMatrix(2, 0), "Defect");
    // Opening a popup and switching views must not by itself mark it as changed.
    EXPECT_FALSE(control->DataChanged());
    jxtesting::Screenshot(*control, "popup_editor_design_view.png");
}

// Both views of the editor show their texts whole.
TEST_F(EditorTest, BothViewsShowTheirTextsWhole) {
    WriteSet("two", {"Class", "Defect"}, {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}});
    Open("two");
    jxtesting::ExpectLegible(*window, "popup_editor_data");
    ClickTab(*control->tbsJXPopup, 1);
    jxtesting::ExpectLegible(*window, "popup_editor_design");
}

TEST_F(EditorTest, DesignEditsReachTheModelAndTheNewDesignReachesTheAnswersOnLeaving) {
    WriteSet("two", {"Class", "Defect"}, {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}});
    Open("two");
    ClickTab(*control->tbsJXPopup, 1);
    // Down on the first field swaps the two fields; a length edit rounds half to even.
    control->grdFields->Select(1, 0, 1, 0);
    control->cmdDown->click();
    EXPECT_EQ(control->grdFields->Model().TextMatrix(1, 0), "Code");
    // The cursor goes with the moved field, so Text is now on row 2 and the length edit below
    // applies to it.
    EXPECT_EQ(control->grdFields->Row(), 2);
    control->grdFields->Select(2, 1, 2, 1);
    control->grdFields->EditCell();
    control->grdFields->SetEditText("12.5");
    ASSERT_TRUE(control->grdFields->CommitEdit());
    EXPECT_EQ(control->Design().DesignFields[1]->FieldLength(), 12);
    control->cmdAddLevels->click();
    // Adding a level opens its cell for editing, so the text is set without a call to EditCell.
    control->grdLevels->SetEditText("Cause");
    ASSERT_TRUE(control->grdLevels->CommitEdit());
    ClickTab(*control->tbsJXPopup, 2);
    ASSERT_EQ(control->tbsJXPopup->SelectedTab(), 2);
    // The answers follow the new design: values swap with their fields, from [Paint][P] to
    // [P][Paint]. The third level widens the stored keys from four characters to six, so the
    // second-level key reads "10  10".
    EXPECT_EQ(Dump(popup::CurrentPopup()),
              "L3:Class;Defect;Cause; F:Popup Code;Code/8;Text/12; '    10'1[P][Paint] '10  10'2[R][Run]");
    // Once the design has been carried over, both change flags are cleared and the Data View has a
    // button for the added level.
    EXPECT_FALSE(control->FieldsChanged());
    EXPECT_FALSE(control->LevelsChanged());
    EXPECT_EQ(control->cmdAdd.size(), 3u);
}

TEST_F(EditorTest, AQuotedLevelQuestionIsRefusedAndTheCellEditedAgain) {
    control->OpenPopup(Folder(), "");
    control->cmdAddLevels->click();
    control->grdLevels->SetEditText("Say \"hi\"");
    control->grdLevels->CommitEdit();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Double Quotes are not permited in Level Descriptions"});
    // The edit closes on the refused text and opens again, while the level in the design keeps its
    // old, empty question.
    EXPECT_TRUE(control->grdLevels->IsEditing());
    EXPECT_EQ(control->Design().DesignLevels[0]->QuestionText(), "");
}

TEST_F(EditorTest, DeletingTheSecondOfThreeFieldsKeepsTheOthersAndTheirValues) {
    WriteSet("fields", {"Class"}, {{"10", {"a", "b", "c"}}}, {{"One", 4}, {"Two", 4}, {"Three", 4}});
    Open("fields");
    ClickTab(*control->tbsJXPopup, 1);
    control->grdFields->Select(3, 0, 3, 0);
    // Down on the last field has nowhere to go, so the design must not count as changed.
    control->cmdDown->click();
    EXPECT_FALSE(control->FieldsChanged());
    control->grdFields->Select(2, 0, 2, 0);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    // Removes the field under the cursor, here Two on row 2.
    control->cmdDeleteField->click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Are you Sure you wish to delete this Field along with its Data?"});
    ASSERT_EQ(control->grdFields->Model().Rows(), 3);
    EXPECT_EQ(control->grdFields->Model().TextMatrix(2, 0), "Three");
    EXPECT_EQ(control->Design().DesignFields[1]->Name(), "Three");
    ClickTab(*control->tbsJXPopup, 2);
    // Each answer loses the value of the deleted field and keeps the rest in step, so [a][b][c]
    // becomes [a][c]. With a single level the stored key is just its two digits.
    EXPECT_EQ(Dump(popup::CurrentPopup()), "L1:Class; F:Popup Code;One/4;Three/4; '10'1[a][c]");
}

// A failed load must still end the opening state, or the control would go on reporting that it is
// opening. The file name is kept even though the load failed, which the second call depends on.
TEST_F(EditorTest, ALoadErrorReachesTheHostAndOpeningEnds) {
    EXPECT_NE(popuptest::ErrorOf([&] { control->OpenPopup(Folder(), "MISSING"); }), 0);
    EXPECT_FALSE(control->Opening());
    EXPECT_EQ(control->SourceFile(), "MISSING");
    // Empty arguments keep the folder and the name, so the same set is asked for again.
    EXPECT_NE(popuptest::ErrorOf([&] { control->OpenPopup(std::string(), std::string()); }), 0);
    EXPECT_EQ(control->SourcePath(), Folder());
}

}  // namespace
