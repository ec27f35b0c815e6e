/*
 * Drives the Data View through grid edits, keys, mouse clicks and the control's own methods, and
 * checks the rows, the enabled commands, the messages and the answers in the current popup. The
 * sets have three levels with two key digits for each. A stored key is six characters: the
 * answer's own digits come last, its ancestors' digits lead, and blanks fill the gap, so 15 is "
 * 15", 10 below it is "15  10" and 10 below that is "151010".
 */
#include <QTest>

#include "popup/qt/tests/EditorFixture.h"

namespace {

using popup::qt::testing::EditorTest;
using popup::qt::testing::GridRow;

class DataView : public EditorTest {
protected:
    void OpenThreeLevels(const std::vector<popuptest::Answer>& answers) {
        WriteSet("three", {"Plant", "Line", "Cell"}, answers);
        Open("three");
    }
    QPoint CellCentre(int row, int col = 0) const { return control->DataGrid->CellRect(row, col).center(); }
    // Clicks the viewport, which is the widget that receives a scroll area's mouse events, then
    // lets pending events run before the menu is checked.
    void RightClick(QPoint pos) {
        QTest::mouseClick(control->DataGrid->viewport(), Qt::RightButton, {}, pos);
        QApplication::processEvents();
    }
};

TEST_F(DataView, RowsFollowTheTreeDepthFirstWithTheirOutlineLevels) {
    OpenThreeLevels(
        {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}, {"1020", {"Sag", ""}}, {"20", {"Weld", "W"}}});
    // An answer's outline level is its question level plus one, since the title takes 1. The text
    // shows only the answer's own digits, so 10 and 1010 both read "10" and differ in outline.
    const std::vector<GridRow> expected{{"Defects", 1}, {"10", 2}, {"10", 3}, {"20", 3}, {"20", 2}};
    EXPECT_EQ(Rows(), expected);
    const auto& model = control->DataGrid->Model();
    EXPECT_EQ(model.TextMatrix(0, 0), "Popup Code");
    EXPECT_EQ(model.TextMatrix(0, 2), "Code");
    EXPECT_EQ(model.TextMatrix(3, 1), "Run");
    // Zero marks the title row as having no answer behind it; RowOf relies on the others holding
    // an identity.
    EXPECT_EQ(vb::CDbl(model.RowData(1)), 0.0);
    EXPECT_EQ(control->cboStep->currentText(), "10");
    EXPECT_EQ(control->DataGrid->Row(), 1);
    jxtesting::Screenshot(*control, "popup_editor_data_view.png");
}

// The title row can only get a first-level child. It has no sibling, so that menu entry is hidden,
// while copy, paste and delete are merely disabled.
TEST_F(DataView, AnEmptyPopupOffersOnlyTheFirstLevelOnItsTitleRow) {
    OpenThreeLevels({});
    // An assert, because the lines below index the buttons.
    ASSERT_EQ(control->cmdAdd.size(), 3u);
    EXPECT_TRUE(control->cmdAdd[0]->isEnabled());
    EXPECT_FALSE(control->cmdAdd[1]->isEnabled());
    EXPECT_FALSE(control->cmdAdd[2]->isEnabled());
    EXPECT_FALSE(control->cmdDelete->isEnabled());
    RightClick(CellCentre(1));
    EXPECT_TRUE(control->mnuPopupAction->isVisible());
    EXPECT_TRUE(control->mnuAddChild->isEnabled());
    EXPECT_TRUE(control->mnuAddChild->isVisible());
    EXPECT_EQ(control->mnuAddChild->text(), "Add Plant");
    EXPECT_FALSE(control->mnuAddSibling->isVisible());
    EXPECT_FALSE(control->mnucopy->isEnabled());
    EXPECT_FALSE(control->mnuPaste->isEnabled());
    EXPECT_FALSE(control->mnuDelete->isEnabled());
    control->mnuPopupAction->hide();
}

TEST_F(DataView, NoMenuOverTheHeaderOrBelowTheLastRow) {
    OpenThreeLevels({{"10", {"Paint", "P"}}});
    RightClick(CellCentre(0));
    EXPECT_FALSE(control->mnuPopupAction->isVisible());
    // Three pixels above the bottom edge lies empty space, as the grid has only three rows.
    RightClick(QPoint(5, control->DataGrid->viewport()->height() - 3));
    EXPECT_FALSE(control->mnuPopupAction->isVisible());
    RightClick(CellCentre(2));
    EXPECT_TRUE(control->mnuPopupAction->isVisible());
    // On a first-level answer the sibling is another Plant and the child is a Line.
    EXPECT_EQ(control->mnuAddSibling->text(), "Add Plant");
    EXPECT_EQ(control->mnuAddChild->text(), "Add Line");
    EXPECT_TRUE(control->cmdDelete->isEnabled());
    control->mnuPopupAction->hide();
}

TEST_F(DataView, KeyCellsTakeWholeNumbersFrom1To99) {
    OpenThreeLevels({{"10", {"Paint", "P"}}, {"20", {"Weld", "W"}}});
    struct Case {
        const char* typed;
        bool accepted;
    };
    // "1." and "+5" would convert to numbers, so these cases show that the typed characters are
    // checked and not just the value. "00" fails on range, and "7" is accepted and padded to "07".
    for (const Case& c : {Case{"", false}, Case{"00", false}, Case{"-1", false}, Case{"1.", false},
                          Case{"+5", false}, Case{"7", true}}) {
        ui::headless::Clear();
        Cursor(1);
        // Looked up by key in each round, because an accepted key changes the stored one from "
        // 10" to "    07".
        const int row = RowOf("    10") >= 0 ? RowOf("    10") : RowOf("    07");
        EXPECT_EQ(EditCell(row, 0, c.typed), c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"Popup Record Key must be numeric"}) << c.typed;
            // A refused edit stays open and would carry over into the next case.
            control->DataGrid->CancelEdit();
        }
    }
    EXPECT_EQ(Dump(popup::CurrentPopup()),
              "L3:Plant;Line;Cell; F:Popup Code;Text/20;Code/8; '    07'1[Paint][P] '    20'1[Weld][W]");
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(2, 0), "07");
    EXPECT_TRUE(control->DataChanged());
}

TEST_F(DataView, ASiblingsDigitsAreRefusedAndTheOldOnesPutBack) {
    OpenThreeLevels({{"10", {"Paint", "P"}}, {"30", {"Weld", "W"}}});
    // True although the key is refused: a duplicate is found only after the edit has closed, and
    // the old digits are then put back. A key that isn't numeric keeps the cell open instead.
    EXPECT_TRUE(EditCell(2, 0, "30"));
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(2, 0), "10");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Key already Exists. Please enter a unique key."});
    EXPECT_FALSE(control->DataChanged());
    // Retyping the same key is no change, unlike retyping the same value in a field cell.
    EXPECT_TRUE(EditCell(2, 0, "10"));
    EXPECT_FALSE(control->DataChanged());
}

// Changing 10 to 15 moves the answer past 12, from row 2 to row 3, and its two descendants follow.
// Their own digits stay 10, but the leading digits of their stored keys change, so 1010 becomes
// "15  10" and 101010 becomes "151010".
TEST_F(DataView, ANewKeyReachesTheSubtreeMovesTheRowsAndOpensTheFirstValue) {
    OpenThreeLevels({{"10", {"Paint", "P"}},
                     {"1010", {"Run", "R"}},
                     {"101010", {"Drip", "D"}},
                     {"12", {"Rust", ""}},
                     {"20", {"Weld", "W"}}});
    ASSERT_TRUE(EditCell(2, 0, "15"));
    const std::vector<GridRow> expected{{"Defects", 1}, {"12", 2}, {"15", 2},
                                        {"10", 3},      {"10", 4}, {"20", 2}};
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(control->DataGrid->Model().Format(3, 0).foreColor, 0xFF0000u);
    // After a key change the first value cell of the moved row opens by itself, so the cursor is
    // on row 3, column 1.
    EXPECT_TRUE(control->DataGrid->IsEditing());
    EXPECT_EQ(control->DataGrid->Row(), 3);
    EXPECT_EQ(control->DataGrid->Col(), 1);
    control->DataGrid->CancelEdit();
    EXPECT_EQ(Dump(popup::CurrentPopup()),
              "L3:Plant;Line;Cell; F:Popup Code;Text/20;Code/8; '    15'1[Paint][P] '15  10'2[Run][R] "
              "'151010'3[Drip][D] '    12'1[Rust][ ] '    20'1[Weld][W]");
    EXPECT_TRUE(control->DataChanged());
}

TEST_F(DataView, ValuesAreStoredAsTypedAndAnUnchangedEditStillCounts) {
    OpenThreeLevels({{"10", {"Paint", "P"}}});
    // The value is the same as before, yet the popup counts as changed.
    EXPECT_TRUE(EditCell(2, 1, "Paint"));
    EXPECT_TRUE(control->DataChanged());
    // Blanks around a value are kept, as the dump below shows with [ x ].
    EXPECT_TRUE(EditCell(2, 2, " x "));
    // The refusal comes before the value is stored, so the answer still holds "Paint" once the
    // edit is cancelled.
    EXPECT_FALSE(EditCell(2, 1, "say \"a\""));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data Entries cannot contain Double Quotes"});
    control->DataGrid->CancelEdit();
    EXPECT_EQ(Dump(popup::CurrentPopup()),
              "L3:Plant;Line;Cell; F:Popup Code;Text/20;Code/8; '    10'1[Paint][ x ]");
}

// Tries Return, Space, a letter and a double click on the title row. The last step presses Space
// on an answer row, which proves that the key does open an edit where one is allowed.
TEST_F(DataView, TheTitleRowIsNeverEdited) {
    OpenThreeLevels({{"10", {"Paint", "P"}}});
    Cursor(1);
    control->DataGrid->setFocus();
    QTest::keyClick(control->DataGrid, Qt::Key_Return);
    EXPECT_FALSE(control->DataGrid->IsEditing());
    QTest::keyClick(control->DataGrid, Qt::Key_Space);
    EXPECT_FALSE(control->DataGrid->IsEditing());
    QTest::keyClick(control->DataGrid, Qt::Key_A);
    EXPECT_FALSE(control->DataGrid->IsEditing());
    QTest::mouseDClick(control->DataGrid->viewport(), Qt::LeftButton, {}, CellCentre(1));
    EXPECT_FALSE(control->DataGrid->IsEditing());
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(1, 0), "Defects");
    Cursor(2);
    QTest::keyClick(control->DataGrid, Qt::Key_Space);
    EXPECT_TRUE(control->DataGrid->IsEditing());
}

TEST_F(DataView, FunctionKeysClickLevelButtonsAndAreAlwaysConsumed) {
    OpenThreeLevels({});
    control->DataGrid->setFocus();
    // Three levels give three buttons, so F5 has none to click, and F2's button is disabled on the
    // title row. Both keys pass without a new row, and F5 is checked to leave no message.
    QTest::keyClick(control->DataGrid, Qt::Key_F5);
    EXPECT_EQ(control->DataGrid->Model().Rows(), 2);
    EXPECT_TRUE(ui::headless::Log().empty());
    QTest::keyClick(control->DataGrid, Qt::Key_F2);
    EXPECT_EQ(control->DataGrid->Model().Rows(), 2);
    QTest::keyClick(control->DataGrid, Qt::Key_F1);
    EXPECT_EQ(control->DataGrid->Model().Rows(), 3);
    // The first answer under a parent gets the step itself as its key, here the default 10.
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(2, 0), "10");
}

TEST_F(DataView, TheStepBoxRefusesWhatIsNotANumberFrom1To99) {
    OpenThreeLevels({});
    window->activateWindow();
    // The step is checked when the box loses focus, and focus moves only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    struct Case {
        const char* step;
        bool valid;
    };
    for (const Case& c : {Case{"0", false}, Case{"100", false}, Case{"-3", false}, Case{"ab", false},
                          Case{"1", true}, Case{"99", true}}) {
        ui::headless::Clear();
        control->cboStep->setFocus();
        control->cboStep->setEditText(c.step);
        control->DataGrid->setFocus();
        QApplication::processEvents();
        // An invalid step pulls the focus back into the box; a valid one lets it go to the grid.
        EXPECT_EQ(control->cboStep->hasFocus(), !c.valid) << c.step;
        if (c.valid) {
            EXPECT_TRUE(ui::headless::Log().empty()) << c.step;
            continue;
        }
        ASSERT_EQ(ui::headless::Log().size(), 1u) << c.step;
        EXPECT_EQ(ui::headless::Log()[0].prompt, "Invalid Key Step. Must be Numeric value between 1 and 99");
        EXPECT_EQ(ui::headless::Log()[0].title, "Invalid Key Step");
    }
}

TEST_F(DataView, AnAddWithAnInvalidStepShowsTheStepMessageAndAddsNothing) {
    OpenThreeLevels({});
    control->cboStep->setEditText("ab");
    control->AddChild();
    EXPECT_EQ(control->DataGrid->Model().Rows(), 2);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Invalid Key Step. Must be Numeric value between 1 and 99"});
    // Rounds half to even, so 2.5 becomes 2 and the first key is "02".
    control->cboStep->setEditText("2.5");
    control->AddChild();
    EXPECT_EQ(control->DataGrid->Model().TextMatrix(2, 0), "02");
}

// The colour follows the cursor: leaving a cell sets its back colour to 0 again. The cursor's row
// also sets the popup's selected answer, which is null on the title row.
TEST_F(DataView, TheCursorCellTakesEditBackColor) {
    OpenThreeLevels({{"10", {"Paint", "P"}}});
    control->SetEditBackColor(0x00FFFF);
    Cursor(2, 1);
    EXPECT_EQ(control->DataGrid->Model().Format(2, 1).backColor, 0x00FFFFu);
    Cursor(2, 2);
    EXPECT_EQ(control->DataGrid->Model().Format(2, 1).backColor, 0u);
    EXPECT_EQ(popup::CurrentPopup().SelectedItem()->PopupKey(), "    10");
    Cursor(1);
    EXPECT_EQ(popup::CurrentPopup().SelectedItem(), nullptr);
}

// Validate first tries to commit the open edit. A refusal leaves the edit open, so the second text
// goes into the same cell, and the yes that follows means the value is already stored in the
// answer.
TEST_F(DataView, ValidateAnswersFalseWhileAnOpenEditIsRefused) {
    OpenThreeLevels({{"10", {"Paint", "P"}}});
    Cursor(2, 1);
    control->DataGrid->EditCell();
    control->DataGrid->SetEditText("a \"quote\"");
    EXPECT_FALSE(control->Validate());
    control->DataGrid->SetEditText("fine");
    EXPECT_TRUE(control->Validate());
    EXPECT_EQ(popup::CurrentPopup().Items()->Item(vb::Variant(1))->Values()->Item(vb::Variant(1))->Value(),
              "fine");
}

}  // namespace
