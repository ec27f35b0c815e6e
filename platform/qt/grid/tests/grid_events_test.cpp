/*
 * Drives a shown grid through code calls, synthetic keys, mouse and drag events, and compares the
 * log of raised events with the exact sequence expected. The fixture gives each test a 30 by 6
 * grid with the current cell at 1,1, the focus on the grid and an empty log. Taking the log also
 * empties it, so each comparison covers what happened since the last one, and a bare Take drops
 * events a step isn't about. Names put in the log's cancel list stay refused until the test clears
 * them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>

#include "platform/qt/grid/tests/GridTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// The application comes from a base class because bases are built before members, and the widgets
// below need it to exist.
class GridEvents : public ::testing::Test, private gridtest::WithApp {
protected:
    // The grid is filled and placed before the window is shown. Selection and focus follow, and
    // the final Take drops whatever the setup raised.
    GridEvents() {
        gridtest::App();
        gridtest::Fill(grid_, 30, 6);
        grid_.setGeometry(0, 0, 500, 300);
        other_.setGeometry(0, 310, 200, 24);
        gridtest::Show(window_, 500, 340);
        grid_.Select(1, 1, 1, 1);
        grid_.setFocus();
        log_.Take();
    }
    // The centre is in the viewport's coordinates, the ones the mouse, drop and tooltip events
    // below are sent in.
    QPoint CellCentre(int row, int col) const { return grid_.CellRect(row, col).center(); }

    // The order of these members matters. The window comes first as the parent; its children are
    // destroyed before it and so detach themselves instead of being deleted by it. The log needs a
    // built grid to connect to.
    QWidget window_;
    jxgrid::Grid grid_{&window_};
    QLineEdit other_{&window_};
    gridtest::EventLog log_{grid_};
};

TEST_F(GridEvents, SettingTheCurrentCellFromCodeRaisesTheCellEventsBeforeReturning) {
    EXPECT_TRUE(grid_.Select(3, 2, 3, 2));
    EXPECT_EQ(log_.Take(), (Lines{"BeforeRowColChange(1,1,3,2)", "LeaveCell()", "EnterCell()",
                                  "RowColChange()", "SelChange()"}));
    grid_.SetColSel(4);
    EXPECT_EQ(log_.Take(), (Lines{"SelChange()"})) << "extending the selection keeps the current cell";
    EXPECT_EQ(grid_.Selection(), (jxgrid::CellRange{3, 2, 3, 4}));

    // When the move is refused, the question is the only event and the current cell stays at 3,2.
    log_.cancel = {"BeforeRowColChange"};
    EXPECT_FALSE(grid_.Select(5, 5, 5, 5));
    EXPECT_EQ(log_.Take(), (Lines{"BeforeRowColChange(3,2,5,5)"}));
    EXPECT_EQ(grid_.Row(), 3);

    log_.cancel.clear();
    // With -1 there is no current cell afterwards: the old one is left, but nothing is entered and
    // RowColChange isn't raised.
    grid_.Select(-1, -1, -1, -1);
    EXPECT_EQ(grid_.Row(), -1);
    EXPECT_EQ(log_.Take(), (Lines{"BeforeRowColChange(3,2,-1,-1)", "LeaveCell()", "SelChange()"}));
    grid_.SetRow(4);
    EXPECT_EQ(grid_.Col(), 1) << "the first non-fixed column when there was no current cell";
    EXPECT_EQ(log_.Take(),
              (Lines{"BeforeRowColChange(-1,-1,4,1)", "EnterCell()", "RowColChange()", "SelChange()"}));
}

TEST_F(GridEvents, FillingTheGridFromCodeMovesAVanishedCurrentCellWithItsEvents) {
    // Row 20 vanishes when the grid shrinks to ten rows, so the current cell lands on the last
    // row, 9. No BeforeRowColChange is expected, as this move can't be refused.
    grid_.Select(20, 3, 20, 3);
    log_.Take();
    grid_.Model().SetRows(10);
    EXPECT_EQ(grid_.Row(), 9);
    EXPECT_EQ(log_.Take(), (Lines{"LeaveCell()", "EnterCell()", "RowColChange()", "SelChange()"}));
}

TEST_F(GridEvents, KeysAndClicksInOrderWithTheirArguments) {
    // QTest presses and releases Shift around the key, hence the 16 lines at both ends. Shift+Down
    // extends the selection, so only SelChange comes between them. The last line has shift state 0
    // because Shift is already up.
    QTest::keyClick(&grid_, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(log_.Take(),
              (Lines{"KeyDown(16,1)", "KeyDown(40,1)", "SelChange()", "KeyUp(40,1)", "KeyUp(16,0)"}));
    QTest::keyClick(&grid_, Qt::Key_Right);
    EXPECT_EQ(log_.Take(), (Lines{"KeyDown(39,0)", "BeforeRowColChange(1,1,1,2)", "LeaveCell()",
                                  "EnterCell()", "RowColChange()", "SelChange()", "KeyUp(39,0)"}));
    // KeyDown and KeyUp carry the key code, 88 for X, while KeyPress carries the typed character,
    // 120 for a small x.
    QTest::keyClick(&grid_, Qt::Key_X);
    EXPECT_EQ(log_.Take(), (Lines{"KeyDown(88,0)", "KeyPress(120)", "KeyUp(88,0)"}));
    // KeyUp still reports 74, since only the KeyDown handler rewrites the key.
    QTest::keyClick(&grid_, Qt::Key_J);
    EXPECT_EQ(log_.Take(), (Lines{"KeyDown(74,0)", "BeforeRowColChange(1,2,2,2)", "LeaveCell()",
                                  "EnterCell()", "RowColChange()", "SelChange()", "KeyUp(74,0)"}))
        << "the handler's Down moved the cell and typed nothing";
    // Puts the current cell back at 1,2, the starting point the click's BeforeRowColChange
    // reports.
    grid_.SetRow(1);
    log_.Take();

    // Click comes last, after the button is up, and the current cell has already moved between
    // MouseDown and MouseUp.
    QTest::mouseClick(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 3));
    EXPECT_EQ(log_.Take(),
              (Lines{"BeforeMouseDown(1,0)", "MouseDown(1,0)", "BeforeRowColChange(1,2,2,3)", "LeaveCell()",
                     "EnterCell()", "RowColChange()", "SelChange()", "MouseUp(1,0)", "Click()"}));
    // A right click with Ctrl gives 2 for the button and 2 for the shift state. It neither moves
    // the current cell nor raises Click.
    QTest::mouseClick(grid_.viewport(), Qt::RightButton, Qt::ControlModifier, CellCentre(4, 4));
    EXPECT_EQ(log_.Take(), (Lines{"BeforeMouseDown(2,2)", "MouseDown(2,2)", "MouseUp(2,2)"}));

    // A handler that takes the press leaves the grid's own handling out.
    log_.cancel = {"BeforeMouseDown"};
    // The release is still reported after a refused press, but MouseDown and Click are not, and
    // the current row stays 2.
    QTest::mouseClick(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(5, 1));
    EXPECT_EQ(log_.Take(), (Lines{"BeforeMouseDown(1,0)", "MouseUp(1,0)"}));
    EXPECT_EQ(grid_.Row(), 2);
}

TEST_F(GridEvents, HitTestingIncludesFixedCellsAndAnswersMinusOneOutside) {
    // Five rows leave blank space below the last one, which the case under row 4 needs. Row and
    // column are answered separately: a point right of the last column still gives row 0 with
    // column -1.
    grid_.Model().SetRows(5);
    const struct {
        QPoint pos;
        int row, col;
    } cases[] = {
        {CellCentre(0, 0), 0, 0},
        {CellCentre(0, 2), 0, 2},
        {CellCentre(3, 4), 3, 4},
        {QPoint(grid_.CellRect(0, 5).right() + 5, 5), 0, -1},
        {QPoint(5, grid_.CellRect(4, 0).bottom() + 5), -1, 0},
        {QPoint(CellCentre(3, 2).x(), -3), -1, 2},
    };
    for (const auto& c : cases) {
        const jxgrid::Grid::Hit hit = grid_.HitTest(c.pos);
        EXPECT_EQ(hit.row, c.row) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(hit.col, c.col);
    }
    // A move without a button is enough to update the cell under the mouse, fixed cells included.
    QTest::mouseMove(grid_.viewport(), CellCentre(0, 3));
    EXPECT_EQ(grid_.MouseRow(), 0);
    EXPECT_EQ(grid_.MouseCol(), 3);
}

TEST_F(GridEvents, EditFromCodeTypesValidatesAndCommitsWhenCodeMovesTheCell) {
    grid_.SetEditable(true);
    grid_.EditCell();
    ASSERT_TRUE(grid_.IsEditing());
    EXPECT_EQ(log_.Take(), (Lines{"BeforeEdit(1,1)", "StartEdit(1,1)"}));
    EXPECT_EQ(grid_.EditText(), "1,1");
    // Emptied so that the typed characters alone make up the text; the Take after it drops what
    // this raised.
    grid_.SetEditText("");
    log_.Take();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    // The key arrives as 65 and the character as 97; the handler's capital is in the text by the
    // time ChangeEdit reads it.
    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_EQ(log_.Take(), (Lines{"KeyDownEdit(1,1,65,0)", "KeyPressEdit(1,1,97)", "ChangeEdit(A,1)",
                                  "KeyUpEdit(1,1,65,0)"}))
        << "the handler's capital is typed instead";
    log_.cancel = {"KeyPressEdit"};
    QTest::keyClick(editor, Qt::Key_B);
    log_.cancel.clear();
    EXPECT_EQ(grid_.EditText(), "A") << "a swallowed character is not typed";
    // The W is typed as a small letter because the handler for characters only raises 'a'.
    QTest::keyClick(editor, Qt::Key_Q);
    EXPECT_EQ(grid_.EditText(), "Aw") << "the changed key is the one typed";
    // Takes the w off again, leaving "A" for the validation below.
    QTest::keyClick(editor, Qt::Key_Backspace);
    log_.Take();

    // Moving the cell has to commit the open edit first. A refused validation therefore stops the
    // move before BeforeRowColChange is even asked, and Select returns false.
    log_.cancel = {"ValidateEdit"};
    EXPECT_FALSE(grid_.Select(2, 2, 2, 2));
    EXPECT_TRUE(grid_.IsEditing()) << "a cancelled validation keeps the editor open with its text";
    EXPECT_EQ(grid_.EditText(), "A");
    EXPECT_EQ(log_.Take(), (Lines{"ValidateEdit(1,1,A)"}));

    log_.cancel.clear();
    // The edit is finished completely, AfterEdit included, before the first event of the move.
    EXPECT_TRUE(grid_.Select(2, 2, 2, 2));
    EXPECT_EQ(log_.Take(), (Lines{"ValidateEdit(1,1,A)", "AfterEdit(1,1)", "BeforeRowColChange(1,1,2,2)",
                                  "LeaveCell()", "EnterCell()", "RowColChange()", "SelChange()"}));
    EXPECT_EQ(grid_.Model().TextMatrix(1, 1), "A");
    EXPECT_FALSE(grid_.IsEditing());
}

TEST_F(GridEvents, CancelledEditsAndEscapeWriteNothing) {
    grid_.SetEditable(true);
    // Either of the two events can stop an edit, and in both cases no editor stays open.
    for (const char* cancelled : {"BeforeEdit", "StartEdit"}) {
        log_.cancel = {cancelled};
        grid_.EditCell();
        EXPECT_FALSE(grid_.IsEditing()) << cancelled;
        log_.Take();
    }
    log_.cancel.clear();
    grid_.EditCell();
    grid_.SetEditText("changed");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(grid_.IsEditing());
    EXPECT_EQ(grid_.Model().TextMatrix(1, 1), "1,1");
}

TEST_F(GridEvents, EnterCommitsAndLosingTheFocusCommitsToo) {
    grid_.SetEditable(true);
    QTest::keyClick(&grid_, Qt::Key_F2);
    grid_.SetEditText("by enter");
    log_.Take();
    // Return is reported to the editor as key 13 and commits. The current cell stays at 1,1, which
    // the next edit relies on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid_.Model().TextMatrix(1, 1), "by enter");
    EXPECT_EQ(log_.Take(), (Lines{"KeyDownEdit(1,1,13,0)", "ValidateEdit(1,1,by enter)", "AfterEdit(1,1)"}));

    grid_.EditCell();
    grid_.SetEditText("by focus");
    log_.Take();
    other_.setFocus();
    // Lets any events still queued by the focus change run before the result is checked.
    QApplication::processEvents();
    EXPECT_FALSE(grid_.IsEditing());
    EXPECT_EQ(grid_.Model().TextMatrix(1, 1), "by focus");
    const Lines lines = log_.Take();
    ASSERT_GE(lines.size(), 3u);
    // Only the first three lines are compared, so events that follow LostFocus don't matter here.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"ValidateEdit(1,1,by focus)", "AfterEdit(1,1)", "LostFocus()"}));
}

TEST_F(GridEvents, TypingStartsAnEditAndMasksHoldIncompleteEntries) {
    grid_.SetEditable(true);
    // The mask asks for four, two and two digits with literal dashes between them.
    grid_.Model().SetColEditor(1, {jxgrid::EditorKind::Text, "", 0, "0000\\-00\\-00"});
    // The key that opens the editor is also its first character. With "024053" typed after it, the
    // digits 2024053 become "2024-05-3", the mask supplying the dashes.
    QTest::keyClick(&grid_, Qt::Key_2);
    ASSERT_TRUE(grid_.IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), "024053");
    EXPECT_EQ(grid_.EditText(), "2024-05-3");
    // One digit place is still empty, so the commit is refused; the 1 typed next fills it.
    EXPECT_FALSE(grid_.CommitEdit()) << "an incomplete date stays in the editor";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_TRUE(grid_.CommitEdit());
    EXPECT_EQ(grid_.Model().TextMatrix(1, 1), "2024-05-31");

    // No mask here, just a limit of three: "abcdef" stops after "abc", and the handler's capital
    // makes it "Abc".
    grid_.Model().SetColEditor(2, {jxgrid::EditorKind::Text, "", 3, ""});
    grid_.Select(1, 2, 1, 2);
    grid_.EditCell();
    grid_.SetEditText("");
    QTest::keyClicks(QApplication::focusWidget(), "abcdef");
    EXPECT_EQ(grid_.EditText(), "Abc") << "three characters at most";
    grid_.CancelEdit();
}

TEST_F(GridEvents, CheckListAndButtonEditors) {
    grid_.SetEditable(true);
    jxgrid::GridModel& model = grid_.Model();
    model.SetCellEditor(1, 1, {jxgrid::EditorKind::Check, "", 0, ""});
    model.SetCellChecked(1, 1, jxgrid::gridUnchecked);
    // A check box has no text to edit: starting the edit toggles the state at once, and AfterEdit
    // follows without a ValidateEdit.
    grid_.EditCell();
    EXPECT_EQ(model.CellChecked(1, 1), jxgrid::gridChecked);
    EXPECT_EQ(log_.Take(), (Lines{"BeforeEdit(1,1)", "StartEdit(1,1)", "AfterEdit(1,1)"}));

    model.SetColEditor(2, {jxgrid::EditorKind::List, "Low|Mid|High", 0, ""});
    model.SetTextMatrix(1, 2, "Mid");
    grid_.Select(1, 2, 1, 2);
    grid_.EditCell();
    EXPECT_EQ(grid_.EditText(), "Mid");
    grid_.ShowComboList();
    grid_.SetEditText("High");
    EXPECT_TRUE(grid_.CommitEdit());
    EXPECT_EQ(model.TextMatrix(1, 2), "High");

    model.SetColEditor(3, {jxgrid::EditorKind::Button, "", 0, ""});
    grid_.Select(1, 3, 1, 3);
    grid_.EditCell();
    log_.Take();
    // The focused widget is the cell's editor, and the button is looked up among its children.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    auto* button = editor->findChild<QAbstractButton*>();
    ASSERT_TRUE(button);
    button->click();
    EXPECT_EQ(log_.Take(), (Lines{"CellButtonClick(1,3)"}));
    // Clicking the button doesn't end the edit as far as the log shows, so it is cancelled here.
    grid_.CancelEdit();
}

TEST_F(GridEvents, ScrollingRaisesBeforeAndAfterAndCanBeRefused) {
    // The arguments are the old top row and left column, then the new ones. Both start at 1
    // because row 0 and column 0 are fixed.
    grid_.SetTopRow(10);
    EXPECT_EQ(log_.Take(), (Lines{"BeforeScroll(1,1,10,1)", "AfterScroll(1,1,10,1)"}));
    EXPECT_FALSE(grid_.RowIsVisible(5));
    EXPECT_TRUE(grid_.RowIsVisible(10));
    EXPECT_TRUE(grid_.RowIsVisible(0)) << "fixed rows stay";
    log_.cancel = {"BeforeScroll"};
    // Row 2 lies above the visible part, so showing it needs a scroll; when that is refused the
    // top row stays 10.
    grid_.ShowCell(2, 1);
    EXPECT_EQ(grid_.TopRow(), 10);
    log_.cancel.clear();
    grid_.ShowCell(29, 1);
    EXPECT_TRUE(grid_.RowIsVisible(29));
    EXPECT_FALSE(grid_.RowIsVisible(10));
    log_.Take();
    // Scrolling up brings the wanted row to the top, no further.
    grid_.ShowCell(2, 1);
    EXPECT_EQ(grid_.TopRow(), 2);

    // Rows 1 and 2 are frozen below fixed row 0, so scrolled row 12 sits directly under row 2. A
    // QRect's bottom is its last pixel row, hence the + 1.
    grid_.Model().SetFrozenRows(2);
    grid_.SetTopRow(12);
    EXPECT_EQ(grid_.TopRow(), 12);
    for (int row : {0, 1, 2, 12})
        EXPECT_TRUE(grid_.RowIsVisible(row)) << "fixed and frozen rows stay: " << row;
    EXPECT_FALSE(grid_.RowIsVisible(3));
    EXPECT_EQ(grid_.CellRect(12, 1).top(), grid_.CellRect(2, 1).bottom() + 1);
}

TEST_F(GridEvents, UserResizeOfAColumnAndRowDragsFromUserAndCode) {
    const QRect header = grid_.CellRect(0, 2);
    const int before = grid_.Model().ColWidth(2);
    // The press lands one pixel past the header's right edge, where it grabs the column border
    // rather than the header cell.
    QTest::mousePress(grid_.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header.right() + 1, header.center().y()));
    // The move is built by hand so that it carries the left button as held, 40 pixels right of the
    // press.
    QMouseEvent move(QEvent::MouseMove, QPointF(header.right() + 41, header.center().y()),
                     grid_.viewport()->mapToGlobal(QPointF(header.right() + 41, header.center().y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_.viewport(), &move);
    QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(header.right() + 41, header.center().y()));
    // Model widths use a finer unit than pixels: the 40 pixel drag has to add more than 400.
    EXPECT_GT(grid_.Model().ColWidth(2), before + 400);
    Lines lines = log_.Take();
    // Only the last line matters, as the press and release log events too. A row of -1 marks a
    // column resize.
    EXPECT_EQ(lines.back(), "AfterUserResize(-1,2)");

    jxgrid::GridModel& model = grid_.Model();
    // The row's data serves as a tag: finding 7 again tells where the row went after each move.
    model.SetRowData(2, vb::Variant(7));
    // A drag started from code needs no press; the release over row 5 drops the row there.
    grid_.DragRow(2);
    QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(5, 2));
    EXPECT_EQ(log_.Take().back(), "AfterMoveRow(2,5)");
    EXPECT_EQ(model.TextMatrix(5, 1), "2,1");
    EXPECT_EQ(model.FindRowData(vb::Variant(7)), 5);

    grid_.SetAllowUserDragRows(true);
    // The user drags a row by its cell in the fixed column, and a column by its cell in the fixed
    // row.
    QTest::mousePress(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(5, 0));
    QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 0));
    EXPECT_EQ(log_.Take().back(), "AfterMoveRow(5,1)");
    EXPECT_EQ(model.FindRowData(vb::Variant(7)), 1);

    grid_.SetAllowUserMoveColumns(true);
    QTest::mousePress(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 3));
    EXPECT_EQ(log_.Take().back(), "AfterMoveColumn(1,3)");
    EXPECT_EQ(model.TextMatrix(0, 3), "0,1");
}

TEST_F(GridEvents, DroppedTextAndTheClipboardCopy) {
    QMimeData data;
    data.setText("dropped");
    const QPoint at = CellCentre(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag enters before the drop, the order Qt delivers these events in.
    QApplication::sendEvent(grid_.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_.viewport(), &drop);
    // The text comes as one format, and effect 1 is the copy action offered.
    EXPECT_EQ(log_.Take(), (Lines{"DropText(dropped,1,1)"}));

    grid_.Select(1, 1, 2, 2);
    grid_.CopySelection();
    // Tabs separate columns and a carriage return with line feed separates rows; none follows the
    // last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1,1\t1,2\r\n2,1\t2,2");
}

TEST_F(GridEvents, SelectionModesWidenTheSelectionToRowsOrColumns) {
    // Widening covers only the cells that aren't fixed: columns 1 to 5 for rows, rows 1 to 29 for
    // columns.
    const struct {
        jxgrid::SelectionMode mode;
        jxgrid::CellRange expected;
    } cases[] = {
        {jxgrid::gridSelectionFree, {2, 2, 3, 3}},
        {jxgrid::gridSelectionByRow, {2, 1, 3, 5}},
        {jxgrid::gridSelectionByColumn, {1, 2, 29, 3}},
    };
    for (const auto& c : cases) {
        grid_.SetSelectionMode(c.mode);
        // The corners are passed in reverse, so the expected ranges also check that Selection
        // orders them.
        grid_.Select(3, 3, 2, 2);
        EXPECT_EQ(grid_.Selection(), c.expected) << c.mode;
        EXPECT_TRUE(grid_.IsSelected(c.expected.row2, c.expected.col2));
        EXPECT_FALSE(grid_.IsSelected(0, 0));
    }
}

TEST_F(GridEvents, TheDataTextIsTheCellsTooltip) {
    grid_.Model().SetCellDataText(2, 3, "measured twice");
    const QPoint at = CellCentre(2, 3);
    // Sending the help event directly avoids waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, at, grid_.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid_.viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "measured twice");
}

TEST_F(GridEvents, RedrawOffCollectsChangesIntoOneRepaint) {
    // Paints still pending from the setup run now, so they can't be counted below.
    QApplication::processEvents();
    grid_.SetRedraw(false);
    const int before = grid_.PaintCount();
    // Twenty-nine separate changes, none of which may paint while redrawing is off.
    for (int r = 1; r < 30; ++r) grid_.Model().SetTextMatrix(r, 1, "x");
    QApplication::processEvents();
    EXPECT_EQ(grid_.PaintCount(), before);
    grid_.SetRedraw(true);
    QApplication::processEvents();
    EXPECT_EQ(grid_.PaintCount(), before + 1);
}

}  // namespace
