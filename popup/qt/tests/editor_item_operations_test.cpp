/*
 * Drives the popup editor's item operations and checks what the grid, the popup in memory and the
 * saved set hold afterwards. The tests write a small set, open it, put the cursor on a row and
 * then add, copy, delete or rekey an item. Rows(), Dump() and Saved() give the three views of the
 * result. Answers to dialogs are queued before the call that asks for them, in the order of the
 * questions.
 */
#include <QTest>

#include "popup/qt/NewKeyWindow.h"
#include "popup/qt/tests/EditorFixture.h"

namespace {

using popup::qt::testing::EditorTest;
using popup::qt::testing::GridRow;

// Keys are as wide as two digits per level, with an item's own digits at the right end and its
// parents' digits at the left. With three levels "    10" is a level one item, "10  10" its child
// and "101010" the grandchild; with two levels the first two read "  10" and "1010". The blanks
// count when RowOf() looks a key up.
class ItemOperations : public EditorTest {
protected:
    void OpenThreeLevels(const std::vector<popuptest::Answer>& answers) {
        WriteSet("three", {"Plant", "Line", "Cell"}, answers);
        Open("three");
    }
    void OpenTwoLevels(const std::vector<popuptest::Answer>& answers) {
        WriteSet("two", {"Class", "Defect"}, answers);
        Open("two");
    }
    // Accepts the new row's open value edit as it stands.
    void AcceptEdit() { ASSERT_TRUE(control->DataGrid->CommitEdit()); }
};

TEST_F(ItemOperations, ChildrenTakeTheParentsDigitsAndTheStep) {
    OpenThreeLevels({{"10", {"Paint", "P"}}});
    Cursor(RowOf("    10"));
    control->AddChild();
    const int child = RowOf("10  10");
    // Row 0 is the header and row 1 the popup's title, so the item "10" stands on row 2 and its
    // first child on row 3.
    ASSERT_EQ(child, 3);
    EXPECT_TRUE(control->DataGrid->IsEditing());
    EXPECT_EQ(control->DataGrid->Col(), 1);
    EXPECT_EQ(control->DataGrid->EditText(), "<.Undefined.>");
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(child, 2), "");
    // The new row is already in the grid, but the popup counts as changed only once the open value
    // edit is accepted.
    EXPECT_FALSE(control->DataChanged());
    AcceptEdit();
    EXPECT_TRUE(control->DataChanged());
    Cursor(child);
    control->AddChild();
    EXPECT_EQ(RowOf("101010"), 4);
    const std::vector<GridRow> expected{{"Defects", 1}, {"10", 2}, {"10", 3}, {"10", 4}};
    EXPECT_EQ(Rows(), expected);
}

TEST_F(ItemOperations, ACopyWithChildrenCarriesValuesAndSubtreeUnderItsOwnDigits) {
    OpenThreeLevels(
        {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}, {"1020", {"Sag", "S"}}, {"40", {"Weld", "W"}}});
    // The copy takes the largest level one key plus 10, here 40 + 10 = 50, and not the next free
    // key after its source. Only the first two digits change below it: "10  20" becomes "50  20".
    Cursor(RowOf("    10"));
    control->CopyPopupItemW_Children();
    EXPECT_EQ(control->DataGrid->EditText(), "Paint");
    control->DataGrid->CancelEdit();
    const std::vector<GridRow> expected{{"Defects", 1}, {"10", 2}, {"10", 3}, {"20", 3},
                                        {"40", 2},      {"50", 2}, {"10", 3}, {"20", 3}};
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Dump(popup::CurrentPopup()),
              "L3:Plant;Line;Cell; F:Popup Code;Text/20;Code/8; '    10'1[Paint][P] '10  10'2[Run][R] "
              "'10  20'2[Sag][S] '    40'1[Weld][W] '    50'1[Paint][P] '50  10'2[Run][R] '50  20'2[Sag][S]");
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(RowOf("50  20"), 1), "Sag");
}

TEST_F(ItemOperations, ACopyWithoutChildrenIsANewItemAfterTheLargestKey) {
    OpenThreeLevels({{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}, {"40", {"Weld", "W"}}});
    Cursor(RowOf("    10"));
    // Without children the values stay behind too: the new item 50 holds the placeholder and an
    // empty code, not Paint and P.
    control->CopyPopupItem();
    control->DataGrid->CancelEdit();
    EXPECT_EQ(Dump(popup::CurrentPopup()),
              "L3:Plant;Line;Cell; F:Popup Code;Text/20;Code/8; '    10'1[Paint][P] '10  10'2[Run][R] "
              "'    40'1[Weld][W] '    50'1[<.Undefined.>][]");
    EXPECT_EQ(RowOf("    50"), 5);
}

TEST_F(ItemOperations, DeletingTheFirstItemRowLeavesTheCursorOnTheTitleRow) {
    OpenThreeLevels({{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}, {"20", {"Weld", "W"}}});
    Cursor(2);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    control->cmdDelete->click();
    // Answering No keeps all five rows: header, title and three items.
    EXPECT_EQ(control->DataGrid->Model().Rows(), 5);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    control->cmdDelete->click();
    const std::vector<GridRow> expected{{"Defects", 1}, {"20", 2}};
    EXPECT_EQ(Rows(), expected);
    // Items 10 and 1010 are gone and 20 has moved up to row 2, yet the cursor goes to the title
    // row, where there is nothing to delete and the button is disabled.
    EXPECT_EQ(control->DataGrid->Row(), 1);
    EXPECT_FALSE(control->cmdDelete->isEnabled());
    EXPECT_TRUE(control->DataChanged());
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[1].prompt, "Are you sure you want to delete this entry and its children?");
    EXPECT_EQ(ui::headless::Log()[1].title, "Confirm Delete");
    EXPECT_EQ(ui::headless::Log()[1].style, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
}

TEST_F(ItemOperations, LevelButtonOneOnADeepItemAddsALevelOneItemAfterTheLargestKey) {
    OpenThreeLevels(
        {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}, {"101010", {"Drip", "D"}}, {"30", {"W", ""}}});
    Cursor(RowOf("101010"));
    QTest::mouseClick(control->DataGrid->viewport(), Qt::LeftButton, {},
                      control->DataGrid->CellRect(RowOf("101010"), 0).center());
    control->cmdAdd[0]->click();
    control->DataGrid->CancelEdit();
    EXPECT_EQ(RowOf("    40"), 6);
    // Items() counts the level one items alone: 10, 30 and 40.
    EXPECT_EQ(popup::CurrentPopup().Items()->Count(), 3);
}

TEST_F(ItemOperations, CancellingTheKeyDialogAddsNothing) {
    OpenThreeLevels({{"90", {"Paint", "P"}}});
    Cursor(1);
    // After 90 the next step would be 100, which two digits cannot hold, so the editor asks for a
    // key. An answer without text is a cancel.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    control->AddChild();
    EXPECT_EQ(control->DataGrid->Model().Rows(), 3);
    EXPECT_TRUE(control->DataChanged());
    // 90 is taken, so the dialog asks a second time; 5 is then padded to "05" and sorts before 90,
    // onto row 2.
    ui::headless::QueueAnswer(ui::Answer::Text("90"));
    ui::headless::QueueAnswer(ui::Answer::Text("5"));
    control->AddChild();
    control->DataGrid->CancelEdit();
    EXPECT_EQ(RowOf("    05"), 2);
}

// Lists that kept an item under the key it was added with lost track of it after a key change.
TEST_F(ItemOperations, AfterAKeyChangeTheDeleteRemovesThatItemOnly) {
    OpenTwoLevels({{"01", {"Paint", "P"}}, {"0110", {"Run", "R"}}, {"0120", {"Sag", "S"}}});
    // Only the item's own two digits are typed; the parent's 01 stays in front, giving "0115".
    ASSERT_TRUE(EditCell(RowOf("0110"), 0, "15"));
    control->DataGrid->CancelEdit();
    Cursor(RowOf("0115"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    control->DeletePopupItem();
    control->SaveChanges(false);
    EXPECT_FALSE(control->DataChanged());
    EXPECT_EQ(Saved("two"),
              "L2:Class;Defect; F:Popup Code;Text/20;Code/8; '  01'1[Paint][P] '0120'2[Sag][S]");
}

TEST_F(ItemOperations, AfterAKeyChangeTheGivenUpKeyCanBeTakenAgain) {
    OpenTwoLevels({{"01", {"Paint", "P"}}, {"0110", {"Run", "R"}}, {"0120", {"Sag", "S"}}});
    ASSERT_TRUE(EditCell(RowOf("0110"), 0, "15"));
    control->DataGrid->CancelEdit();
    Cursor(RowOf("0115"));
    ui::headless::QueueAnswer(ui::Answer::Text("10"));
    control->AddSibling();
    AcceptEdit();
    EXPECT_EQ(RowOf("0110"), 3);
    control->SaveChanges(false);
    // The code nobody filled in reads as one blank in the saved set, while Dump() of a new item in
    // memory shows it empty.
    EXPECT_EQ(Saved("two"),
              "L2:Class;Defect; F:Popup Code;Text/20;Code/8; '  01'1[Paint][P] '0110'2[<.Undefined.>][ ] "
              "'0115'2[Run][R] '0120'2[Sag][S]");
}

TEST_F(ItemOperations, TheKeyDialogLooksAsDesigned) {
    OpenTwoLevels({});
    popup::qt::NewKeyWindow dialog(control);
    dialog.show();
    jxtesting::Screenshot(dialog, "popup_editor_new_key_dialog.png");
}

}  // namespace
