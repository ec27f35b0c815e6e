// The user's mouse, keyboard, wheel and drop input on the grid, raised as the control's events
// before the grid acts on them.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/qt/InputCodes.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/vb/Error.h"

namespace jxgrid {

using jxqt::ButtonOf;
using jxqt::KeyCodeOf;
using jxqt::QtKeyOf;
using jxqt::ShiftOf;

namespace {

constexpr int kBorderGrip = 3;  // pixels either side of a column border that grab it
constexpr int kDropCopy = 1;

int X(const QMouseEvent* e) {
    return static_cast<int>(e->position().x());
}
int Y(const QMouseEvent* e) {
    return static_cast<int>(e->position().y());
}

}  // namespace

// Returns the column whose right edge is within the grip, or -1. Only the fixed rows offer
// borders. With an edge at x = 100, positions 97 to 103 match, so a press at 102 resizes the
// column on the left although it lies in the next one.
int Grid::ColumnBorderAt(QPoint pos) const {
    const GridLayout layout = Layout();
    if (layout.rows.empty() || model_.FixedRows() == 0 || pos.y() >= layout.frozenHeight) return -1;
    const Hit hit = HitTest(pos);
    if (hit.row < 0 || hit.row >= model_.FixedRows()) return -1;
    for (const Band& band : layout.cols)
        if (std::abs(pos.x() - band.End()) <= kBorderGrip) return band.index;
    return -1;
}

bool Grid::OnTreeBox(int row, int col, QPoint pos) const {
    if (!tree_ || col != model_.OutlineCol() || model_.IsFixed(row, col) || !model_.IsNode(row)) return false;
    // The box is enlarged by 2 pixels on each side to make it easier to hit.
    return TreeBoxRect(model_, row, CellRect(row, col)).adjusted(-2, -2, 2, 2).contains(pos);
}

// Decides what a left press starts, in this order: column resize, column move, row drag, tree box,
// selection. The first three only set a member that mouseMoveEvent or mouseReleaseEvent picks up
// later.
void Grid::mousePressEvent(QMouseEvent* e) {
    const int button = ButtonOf(e->button()), shift = ShiftOf(e->modifiers());
    bool cancel = false;
    BeforeMouseDown.Raise(button, shift, X(e), Y(e), cancel);
    if (cancel) {
        // Forgets the previous press, so the coming release is not compared with an old cell when
        // deciding on Click.
        pressed_ = Hit{};
        return;
    }
    MouseDown.Raise(button, shift, X(e), Y(e));
    // If an editor holds the focus, this takes it away, and eventFilter commits the edit before
    // the hit test and the selection below.
    setFocus(Qt::MouseFocusReason);
    const Hit hit = HitTest(e->position().toPoint());
    mouse_ = hit;
    pressed_ = hit;
    if (e->button() != Qt::LeftButton || hit.row < 0 || hit.col < 0) return;
    // Tested before the column move, since a border lies inside the header cells that can be
    // dragged. The assignment leaves -1 when no border is near.
    if (allowResize_ && (resizingCol_ = ColumnBorderAt(e->position().toPoint())) >= 0) return;
    if (hit.row < model_.FixedRows() && hit.col >= model_.FixedCols()) {
        if (allowMoveColumns_) movingCol_ = hit.col;
        return;
    }
    if (hit.col < model_.FixedCols() && hit.row >= model_.FixedRows()) {
        if (allowDragRows_) draggingRow_ = hit.row;
        return;
    }
    if (OnTreeBox(hit.row, hit.col, e->position().toPoint())) {
        model_.SetCollapsed(hit.row, !model_.IsCollapsed(hit.row));
        return;
    }
    // Shift keeps the current cell as the anchor and stretches the selection to the pressed cell.
    // A plain press selects one cell and, if that succeeds in an editable grid, flips a check box
    // with the same click.
    if (e->modifiers() & Qt::ShiftModifier)
        Select(row_, col_, hit.row, hit.col, false);
    else if (Select(hit.row, hit.col, hit.row, hit.col) && editable_ &&
             model_.EffectiveEditor(hit.row, hit.col).kind == EditorKind::Check)
        EditCell();
}

void Grid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    MouseMove.Raise(ButtonOf(e->buttons()), ShiftOf(e->modifiers()), X(e), Y(e));
    mouse_ = HitTest(pos);
    if (resizingCol_ >= 0) {
        // A resize starts only where ColumnBorderAt found a fixed row, so this row index is at
        // least 0. The width runs from the cell's left edge to the pointer and is at least 1
        // pixel: with the edge at 40, a pointer at 140 gives 100 pixels and one at 30 gives 1.
        const QRect cell = CellRect(model_.FixedRows() - 1, resizingCol_);
        const int pixels = std::max(1, pos.x() - cell.left());
        model_.SetColWidth(resizingCol_, jxqt::PixelsToWholeTwips(pixels, Scale().dpi));
        return;
    }
    viewport()->setCursor(allowResize_ && ColumnBorderAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    // Dragging selects from the current cell to the cell under the pointer, but not while a column
    // or row is being moved.
    if ((e->buttons() & Qt::LeftButton) && movingCol_ < 0 && draggingRow_ < 0 && mouse_.row >= 0 &&
        mouse_.col >= 0 && !model_.IsFixed(mouse_.row, mouse_.col) && row_ >= 0)
        Select(row_, col_, mouse_.row, mouse_.col, false);
}

void Grid::mouseReleaseEvent(QMouseEvent* e) {
    MouseUp.Raise(ButtonOf(e->button()), ShiftOf(e->modifiers()), X(e), Y(e));
    const Hit hit = HitTest(e->position().toPoint());
    if (resizingCol_ >= 0) {
        const int col = resizingCol_;
        // The drag's member is cleared before the event is raised, here and for columns and rows
        // below, so a handler finds the drag finished. The row argument of -1 marks a column
        // resize.
        resizingCol_ = -1;
        AfterUserResize.Raise(-1, col);
        return;
    }
    if (movingCol_ >= 0) {
        const int from = movingCol_;
        movingCol_ = -1;
        // A drop on a fixed column or on the column itself changes nothing, and neither does one
        // in a grid bound to a source.
        if (hit.col >= model_.FixedCols() && hit.col != from && !model_.DataSource()) {
            model_.MoveCol(from, hit.col);
            AfterMoveColumn.Raise(from, hit.col);
        }
        return;
    }
    if (draggingRow_ >= 0) {
        const int from = draggingRow_;
        draggingRow_ = -1;
        if (hit.row >= model_.FixedRows() && hit.row != from && !model_.DataSource()) {
            model_.MoveRow(from, hit.row);
            AfterMoveRow.Raise(from, hit.row);
        }
        return;
    }
    // Reached only when no resize, move or row drag was under way. Press and release must be on
    // the same cell to make a Click.
    if (e->button() == Qt::LeftButton && hit.row == pressed_.row && hit.col == pressed_.col) Click.Raise();
}

// Starts a row drag from code, whatever allowDragRows_ says. The next mouse release completes it
// in mouseReleaseEvent, which moves the row to the one under the pointer.
void Grid::DragRow(int row) {
    if (row < model_.FixedRows() || row >= model_.Rows()) throw vb::Error(vb::err::SubscriptOutOfRange);
    // A source's records keep the source's order.
    if (model_.DataSource()) throw vb::Error(vb::err::InvalidProcedureCall);
    draggingRow_ = row;
}

void Grid::mouseDoubleClickEvent(QMouseEvent* e) {
    DblClick.Raise();
    const Hit hit = HitTest(e->position().toPoint());
    // Edits only when the double-clicked cell is the current one, so a double click on a header
    // does not open the editor of some other cell.
    if (editable_ && hit.row == row_ && hit.col == col_ && row_ >= 0) EditCell();
}

void Grid::keyPressEvent(QKeyEvent* e) {
    const int original = KeyCodeOf(e->key());
    int key = original;
    KeyDown.Raise(key, ShiftOf(e->modifiers()));
    // Keys without a code of their own (punctuation) still type their character.
    if (key == 0 && original != 0) return;
    // A handler that changed the key has the grid act on the new one.
    const int qtKey = key == original ? e->key() : QtKeyOf(key);
    const QByteArray typed = jxqt::ToAnsi(e->text()).c_str();
    // KeyPress is raised only for an unchanged key that types a single ANSI byte; a key replaced
    // in KeyDown gives 0 and types nothing.
    int ascii = key == original && typed.size() == 1 ? static_cast<unsigned char>(typed[0]) : 0;
    if (ascii) {
        KeyPress.Raise(ascii);
        if (ascii == 0) return;
    }
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    // A page is the number of laid-out rows less the index of the first scrolling row, less one:
    // 22 rows with FirstScrollRow at 2 give 19. The max keeps a very small grid moving by at least
    // one row.
    const int page = std::max(1, static_cast<int>(Layout().rows.size()) - FirstScrollRow(model_) - 1);
    switch (qtKey) {
        case Qt::Key_Up: MoveCurrentBy(-1, 0, extend); return;
        case Qt::Key_Down: MoveCurrentBy(1, 0, extend); return;
        case Qt::Key_Left: MoveCurrentBy(0, -1, extend); return;
        case Qt::Key_Right: MoveCurrentBy(0, 1, extend); return;
        case Qt::Key_PageUp: MoveCurrentBy(-page, 0, extend); return;
        case Qt::Key_PageDown: MoveCurrentBy(page, 0, extend); return;
        // A step as large as the column count cannot be used up, so NextShownCol stops at the
        // first shown column, or at the last one for End.
        case Qt::Key_Home: MoveCurrentBy(0, -model_.Cols(), extend); return;
        case Qt::Key_End: MoveCurrentBy(0, model_.Cols(), extend); return;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (editable_) EditCell();
            return;
        default: break;
    }
    // Codes below 32 are control characters such as Backspace and open no editor. The character is
    // the one the KeyPress handler left: if it turned a into A, the editor starts with A.
    if (editable_ && ascii >= 32 && row_ >= 0 && !model_.IsFixed(row_, col_)) {
        bool cancel = false;
        BeforeEdit.Raise(row_, col_, cancel);
        if (!cancel) OpenEditor(row_, col_, std::string(1, static_cast<char>(ascii)));
    }
}

void Grid::keyReleaseEvent(QKeyEvent* e) {
    int key = KeyCodeOf(e->key());
    KeyUp.Raise(key, ShiftOf(e->modifiers()));
}

// Steps over hidden rows without counting them and stops at the last shown row it met when the
// grid ends early. From row 2 with a step of 2 and row 3 hidden, it passes 3, counts 4 and 5, and
// returns 5. If no shown row lies that way, the starting row comes back.
int Grid::NextShownRow(int row, int step) const {
    const int first = model_.FixedRows(), last = model_.Rows() - 1;
    int found = row;
    for (int r = row + (step > 0 ? 1 : -1), moved = 0;
         r >= first && r <= last && moved<std::abs(step); r += step> 0 ? 1 : -1) {
        if (!model_.RowShown(r)) continue;
        found = r;
        ++moved;
    }
    return found;
}

int Grid::NextShownCol(int col, int step) const {
    const int first = model_.FixedCols(), last = model_.Cols() - 1;
    int found = col;
    for (int c = col + (step > 0 ? 1 : -1), moved = 0;
         c >= first && c <= last && moved<std::abs(step); c += step> 0 ? 1 : -1) {
        if (!model_.ColShown(c)) continue;
        found = c;
        ++moved;
    }
    return found;
}

// With `extend` the far end of the selection moves and the current cell stays as its anchor;
// without it the current cell itself moves. Returns what Select reports, and false when there is
// no current cell.
bool Grid::MoveCurrentBy(int rows, int cols, bool extend) {
    if (row_ < 0) return false;
    const int fromRow = extend ? rowSel_ : row_, fromCol = extend ? colSel_ : col_;
    const int row = rows ? NextShownRow(fromRow, rows) : fromRow;
    const int col = cols ? NextShownCol(fromCol, cols) : fromCol;
    const bool moved = extend ? Select(row_, col_, row, col, false) : Select(row, col, row, col);
    if (moved) ShowCell(row, col);
    return moved;
}

void Grid::wheelEvent(QWheelEvent* e) {
    // Qt reports 120 units for a usual wheel notch, and each notch scrolls three rows: a delta of
    // -240 gives -2 steps and adds 6 to topRow_.
    const int steps = e->angleDelta().y() / 120;
    if (steps) ScrollTo(topRow_ - 3 * steps, leftCol_);
}

void Grid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // The focus going to the grid's own editor is not a loss. When it later leaves the editor for
    // another widget, eventFilter raises LostFocus instead.
    if (editor_ && QApplication::focusWidget() == editor_) return;
    LostFocus.Raise();
    viewport()->update();
}

// Qt delivers no drop to a widget that has not accepted the drag, so only drags that carry text
// get as far as dropEvent.
void Grid::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasText()) e->acceptProposedAction();
}

void Grid::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasText()) e->acceptProposedAction();
}

void Grid::dropEvent(QDropEvent* e) {
    std::vector<std::string> formats;
    for (const QString& format : e->mimeData()->formats()) formats.push_back(format.toStdString());
    // The handler receives the effect by reference and sets it to 0 to refuse the drop. The grid
    // stores none of the text itself; using it is up to the handler.
    int effect = kDropCopy;
    const QPoint pos = e->position().toPoint();
    DropText.Raise(jxqt::ToAnsi(e->mimeData()->text()), formats, effect, pos.x(), pos.y());
    if (effect == 0) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
}

// Tool tips are answered here from the text held as the cell's data, and an empty one hides any
// tip still showing. Passing the cell's rectangle makes Qt take the tip away once the pointer
// leaves that cell.
bool Grid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Hit hit = HitTest(help->pos());
        const std::string tip =
            hit.row >= 0 && hit.col >= 0 ? model_.CellDataText(hit.row, hit.col) : std::string();
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), jxqt::FromAnsi(tip), viewport(),
                               CellRect(hit.row, hit.col));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace jxgrid
