/*
 * Keeps the current cell, the selection and the scroll position in step with the model, and paints
 * the page they describe. A model change comes in through one callback, which first pulls the
 * current cell back into range and then asks for a repaint; the scroll bars follow later, in a
 * queued call or at the next paint, whichever is first. Moves and scrolls ask the cancelling
 * events before they touch a field and raise the rest around the change. Geometry is not stored: a
 * fresh layout is worked out from the model, the scale and the scroll position whenever it is
 * needed.
 */
#include "platform/qt/grid/Grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Error.h"

namespace jxgrid {

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    look_.font = font();
    model_.SetChangedCallback([this] { ModelChanged(); });
    LookChanged();
}

Grid::~Grid() {
    // The callback captures this grid, so it is taken away before the members it uses are
    // destroyed.
    model_.SetChangedCallback({});
}

PixelScale Grid::Scale() const {
    return PixelScale{jxqt::ScreenDpi()};
}

void Grid::LookChanged() {
    setFont(look_.font);
    // The default row fits the font's line with a little air.
    const int lineHeight = QFontMetrics(look_.font).height() + 2 * kCellPadding;
    const int twips = jxqt::PixelsToWholeTwips(lineHeight, Scale().dpi);
    // A small font does not shrink the default row below 240 twips, which is 16 pixels at 96 dpi.
    model_.SetDefaultSizes(std::max(twips, 240), model_.DefaultColWidth());
}

void Grid::ModelChanged() {
    // Comes before the repaint, since painting looks up the current cell and the selection in the
    // model.
    ClampCurrent();
    Repaint();
}

void Grid::Repaint() {
    // Changes made while redraw is off schedule nothing; SetRedraw(true) makes up for them with
    // one repaint.
    if (!redraw_) return;
    viewport()->update();
    // Many changes in a row (a fill from code) set the scroll bars once, when the loop runs again.
    if (scrollBarsPending_) return;
    scrollBarsPending_ = true;
    // Queued with the grid as context, so Qt drops the call if the grid is destroyed before the
    // loop gets to it.
    QMetaObject::invokeMethod(
        this, [this] { SyncPendingScrollBars(); }, Qt::QueuedConnection);
}

void Grid::SyncPendingScrollBars() {
    // A paint may have done the work already; the queued call then finds the flag down and leaves.
    if (!scrollBarsPending_) return;
    scrollBarsPending_ = false;
    UpdateScrollBars();
}

void Grid::SetRedraw(bool redraw) {
    redraw_ = redraw;
    if (redraw) Repaint();
}

GridLayout Grid::Layout() const {
    return LayOut(model_, Scale(), viewport()->width(), viewport()->height(), topRow_, leftCol_,
                  extendLastCol_);
}

void Grid::UpdateScrollBars() {
    scrollBarsPending_ = false;
    // Setting a range or value makes the scroll area call scrollContentsBy at once. The flag keeps
    // that from being taken for a scroll by the user, which would raise the scroll events.
    syncingScrollBars_ = true;
    const PixelScale scale = Scale();
    const int firstRow = FirstScrollRow(model_), firstCol = FirstScrollCol(model_);
    const int maxTop = MaxTopRow(model_, scale, viewport()->height());
    const int maxLeft = MaxLeftCol(model_, scale, viewport()->width());
    // std::clamp needs its upper bound no lower than its lower one, so the maximum is raised to
    // the first scrolling row when it falls below it. The position is settled before Layout()
    // counts the rows for the page step.
    topRow_ = std::clamp(topRow_, firstRow, std::max(firstRow, maxTop));
    leftCol_ = std::clamp(leftCol_, firstCol, std::max(firstCol, maxLeft));
    verticalScrollBar()->setRange(firstRow, std::max(firstRow, maxTop));
    verticalScrollBar()->setPageStep(std::max(1, static_cast<int>(Layout().rows.size())));
    verticalScrollBar()->setValue(topRow_);
    horizontalScrollBar()->setRange(firstCol, std::max(firstCol, maxLeft));
    horizontalScrollBar()->setValue(leftCol_);
    syncingScrollBars_ = false;
}

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// A font given to the widget (or taken from its parent) becomes the look's: the painter fills the
// look's unset attributes from the widget's font, so the cells are measured in the font they show.
void Grid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // LookChanged sets the widget's font, which can bring another FontChange here; the comparison
    // with the look's font ends that loop.
    if (event->type() != QEvent::FontChange || font() == look_.font) return;
    look_.font = font();
    LookChanged();
}

void Grid::scrollContentsBy(int, int) {
    if (syncingScrollBars_) return;
    // After a cancelled scroll the bars already stand at the refused place, so they are put back
    // to the position the grid kept.
    if (!ScrollTo(verticalScrollBar()->value(), horizontalScrollBar()->value())) UpdateScrollBars();
}

bool Grid::ScrollTo(int topRow, int leftCol) {
    const PixelScale scale = Scale();
    const int firstRow = FirstScrollRow(model_), firstCol = FirstScrollCol(model_);
    topRow = std::clamp(topRow, firstRow, std::max(firstRow, MaxTopRow(model_, scale, viewport()->height())));
    leftCol =
        std::clamp(leftCol, firstCol, std::max(firstCol, MaxLeftCol(model_, scale, viewport()->width())));
    // A target that clamps to the present position counts as success and raises no events.
    if (topRow == topRow_ && leftCol == leftCol_) return true;
    bool cancel = false;
    // Handlers get the clamped target, and the grid still stands at the old position while they
    // decide.
    BeforeScroll.Raise(topRow_, leftCol_, topRow, leftCol, cancel);
    if (cancel) return false;
    const int oldTop = topRow_, oldLeft = leftCol_;
    topRow_ = topRow;
    leftCol_ = leftCol;
    UpdateScrollBars();
    viewport()->update();
    // The editor is a widget of its own and has to be moved along. When its cell has left the
    // page, CellRect gives an empty rectangle.
    if (editor_) editor_->setGeometry(CellRect(editRow_, editCol_));
    AfterScroll.Raise(oldTop, oldLeft, topRow_, leftCol_);
    return true;
}

void Grid::SetTopRow(int row) {
    ScrollTo(row, leftCol_);
}

void Grid::SetLeftCol(int col) {
    ScrollTo(topRow_, col);
}

void Grid::ShowCell(int row, int col) {
    int top = topRow_, left = leftCol_;
    // Fixed rows, rows outside the model and rows already in full view leave the top as it is.
    if (row >= FirstScrollRow(model_) && row < model_.Rows() && !RowIsVisible(row)) {
        if (row < topRow_) {
            top = row;
        } else {
            // The last row fully in view becomes `row`: walk up from it while the page has room.
            const int room = viewport()->height() - Layout().frozenHeight;
            // With room for 100 pixels, rows of 30 and row 10 wanted, rows 10, 9 and 8 use 90 and
            // row 7 would make 120, so the top becomes 8. Hidden rows use nothing, and a row
            // taller than the room becomes the top itself.
            int used = 0;
            top = row;
            for (int r = row; r >= FirstScrollRow(model_); --r) {
                if (!model_.RowShown(r)) continue;
                used += Scale().RowHeight(model_, r);
                if (used > room) break;
                top = r;
            }
        }
    }
    if (col >= FirstScrollCol(model_) && col < model_.Cols() && !ColIsVisible(col)) {
        if (col < leftCol_) {
            left = col;
        } else {
            // Frozen columns keep their place on the page, so only the width beside them counts as
            // room; the walk is the one used for rows.
            const int room = viewport()->width() - Layout().frozenWidth;
            int used = 0;
            left = col;
            for (int c = col; c >= FirstScrollCol(model_); --c) {
                if (!model_.ColShown(c)) continue;
                used += Scale().ColWidth(model_, c);
                if (used > room) break;
                left = c;
            }
        }
    }
    // Both directions go in one call, so a diagonal move raises one pair of scroll events and a
    // cancel refuses both.
    ScrollTo(top, left);
}

bool Grid::RowIsVisible(int row) const {
    const GridLayout layout = Layout();
    const Band* band = layout.Row(row);
    // A row cut off by the lower edge does not count: in a viewport 100 high, a band ending at 110
    // is not visible. ShowCell relies on this to bring such rows in whole.
    return band && band->End() <= viewport()->height();
}

bool Grid::ColIsVisible(int col) const {
    const GridLayout layout = Layout();
    const Band* band = layout.Col(col);
    return band && band->End() <= viewport()->width();
}

Grid::Hit Grid::HitTest(QPoint pos) const {
    const GridLayout layout = Layout();
    Hit hit;
    // Rows and columns are searched apart, so a point to the right of the last column still finds
    // its row.
    for (const Band& band : layout.rows)
        if (pos.y() >= band.pos && pos.y() < band.End()) hit.row = band.index;
    for (const Band& band : layout.cols)
        if (pos.x() >= band.pos && pos.x() < band.End()) hit.col = band.index;
    return hit;
}

QRect Grid::CellRect(int row, int col) const {
    const GridLayout layout = Layout();
    const Band* r = layout.Row(row);
    const Band* c = layout.Col(col);
    if (!r || !c) return {};
    return QRect(c->pos, r->pos, c->size, r->size);
}

int Grid::TextWidth(const std::string& text, const QFont& font) const {
    return TextWidthPixels(jxqt::FromAnsi(text), font);
}

double Grid::LineWidthTwips(const std::string& line, bool bold) {
    return LineMeasure()(line, bold);
}

int Grid::LineWidthPixels(const std::string& line, bool bold) {
    // The cache has to follow the present font before it is asked, or it could answer with widths
    // of the former one.
    widthCache_.Follow(look_.font);
    return widthCache_.Pixels(line, bold);
}

namespace {

// Kept widths lent to a measure on another thread. Let go there, the measure frees the fonts Qt
// loaded for that thread: Qt keeps them per thread until the thread ends, and helper threads last as
// long as the program.
struct ThreadWidths {
    explicit ThreadWidths(std::shared_ptr<TextWidthCache> kept) : widths(std::move(kept)) {}
    ThreadWidths(const ThreadWidths&) = delete;
    ThreadWidths& operator=(const ThreadWidths&) = delete;
    ~ThreadWidths() {
        // Let go on the thread that made it, the measure frees nothing, as that thread's fonts are
        // still in use.
        if (std::this_thread::get_id() != madeOn) QFont::cleanup();
    }

    // Released after the destructor's body, so the store counts as free only once the font cleanup
    // is over.
    std::shared_ptr<TextWidthCache> widths;
    std::thread::id madeOn = std::this_thread::get_id();
};

}  // namespace

std::function<int(const std::string& line, bool bold)> Grid::ThreadLinePixels() {
    // A store that no measure holds any more is free again: its thread's fit is over.
    auto free = std::find_if(threadWidths_.begin(), threadWidths_.end(),
                             [](const auto& widths) { return widths.use_count() == 1; });
    // A new store is made only when all are held, so there are no more of them than measures alive
    // at one time.
    if (free == threadWidths_.end())
        free = threadWidths_.insert(threadWidths_.end(), std::make_shared<TextWidthCache>());
    // std::function copies what it holds and ThreadWidths cannot be copied, so the copies share
    // one; the store is given back when the last copy goes.
    auto measure = std::make_shared<ThreadWidths>(*free);
    measure->widths->FollowOnOtherThread(look_.font);
    return [measure](const std::string& line, bool bold) { return measure->widths->Pixels(line, bold); };
}

TextMeasure Grid::LineMeasure() {
    // The font and the screen stay as they are for one fit: look them up once, not per cell.
    widthCache_.Follow(look_.font);
    const double dpi = Scale().dpi;
    // The measure refers to this grid and its cache, so it must not outlive the grid or be used on
    // another thread.
    return [this, dpi](const std::string& line, bool bold) {
        return jxqt::PixelsToTwips(widthCache_.Pixels(line, bold), dpi);
    };
}

void Grid::AutoSize(int col1, int col2, bool includeFixedRows, int extraTwips) {
    model_.AutoSize(col1, col2, includeFixedRows, extraTwips, LineMeasure());
}

void Grid::WidenToLines(int row1, int row2, std::vector<double>& widest) {
    model_.WidenToLines(row1, row2, 0, model_.Cols() - 1, LineMeasure(), widest);
}

void Grid::SetExtendLastCol(bool extend) {
    extendLastCol_ = extend;
    Repaint();
}

void Grid::SetBackgroundPicture(QImage picture) {
    background_ = std::move(picture);
    Repaint();
}

void Grid::SetTextSpill(bool spill) {
    spill_ = spill;
    Repaint();
}

void Grid::SetTreeVisible(bool tree) {
    tree_ = tree;
    Repaint();
}

void Grid::SetOwnerDraw(OwnerDraw draw) {
    ownerDraw_ = std::move(draw);
    Repaint();
}

void Grid::SetSelectionMode(SelectionMode mode) {
    selectionMode_ = mode;
    Repaint();
}

void Grid::SetHighLight(HighLight highlight) {
    highlight_ = highlight;
    Repaint();
}

void Grid::SetFocusRect(FocusRect focusRect) {
    focusRect_ = focusRect;
    Repaint();
}

void Grid::paintEvent(QPaintEvent*) {
    if (!redraw_) return;
    // Brings the scroll position back into the model's range before the page is laid out, in case
    // rows went away since the last paint.
    SyncPendingScrollBars();
    QPainter painter(viewport());
    PaintViewport(painter);
}

void Grid::PaintViewport(QPainter& painter) {
    // Redraw is not asked here, so a page can be exported while painting on screen is off.
    ++paintCount_;
    const QRect area = viewport()->rect();
    painter.fillRect(area, jxqt::ToQColor(look_.backColor));
    if (!background_.isNull()) {
        const ClipScope clip(painter, area);
        painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, background_.size(), area),
                          background_);
    }
    const bool highlight =
        highlight_ == gridHighlightAlways || (highlight_ == gridHighlightWithFocus && hasFocus());
    const PaintOptions options = Options(highlight);
    const GridLayout layout = Layout();
    PaintCells(painter, model_, look_, layout, options);
    if (focusRect_ != gridFocusNone && row_ >= 0 && col_ >= 0) {
        const QRect cell = CellRect(row_, col_);
        // The current cell may be scrolled out of view, and then no focus rectangle is drawn.
        if (!cell.isEmpty()) {
            const ClipScope clip(painter, area);
            QPen pen(Qt::black, focusRect_ == gridFocusHeavy ? 2 : 1,
                     focusRect_ == gridFocusHeavy ? Qt::SolidLine : Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // A cell 100 pixels wide gives a rectangle from 1 with width 97. QPainter draws its
            // right edge at 98, so the thin pen leaves one pixel free on either side.
            painter.drawRect(cell.adjusted(1, 1, -2, -2));
        }
    }
}

PaintOptions Grid::Options(bool withSelection) const {
    PaintOptions options;
    // The functions set here refer to the grid, so the options serve only while it lives. Without
    // a current cell the selection test stays unset.
    if (withSelection && row_ >= 0) options.selected = [this](int r, int c) { return IsSelected(r, c); };
    if (ownerDraw_) {
        options.ownerDraw = [this](QPainter& p, int r, int c, const QRect& rect) {
            // Starts as false, so a handler that ignores a cell leaves its content to the painter.
            bool done = false;
            ownerDraw_(p, r, c, rect, done);
            return done;
        };
    }
    options.spill = spill_;
    options.tree = tree_;
    return options;
}

bool Grid::PrintGrid(const PrintSettings& settings, jxqt::OutputNameRule& refuse) {
    return jxqt::PrintDocumentTold(
        refuse, {settings.documentName, this, settings.showDialog},
        [&](QPrinter& printer) { return PrintGrid(settings, printer); }, jxqt::kPrintTitle);
}

bool Grid::PrintGrid(const PrintSettings& settings, QPrinter& printer) {
    // An open edit is written first so that the paper shows its text; if it does not validate,
    // nothing is printed.
    if (IsEditing() && !CommitEdit()) return false;
    return PrintModel(model_, look_, Options(false), settings, printer);
}

CellRange Grid::Selection() const {
    CellRange range = Normalized({row_, col_, rowSel_, colSel_});
    // Whole rows leave out the fixed columns: with 1 fixed column of 6, the range runs from 1 to
    // 5. Without a current cell the range means nothing, so callers test for one first.
    if (selectionMode_ == gridSelectionByRow) {
        range.col1 = model_.FixedCols();
        range.col2 = model_.Cols() - 1;
    } else if (selectionMode_ == gridSelectionByColumn) {
        range.row1 = model_.FixedRows();
        range.row2 = model_.Rows() - 1;
    }
    return range;
}

bool Grid::IsSelected(int row, int col) const {
    return row_ >= 0 && col_ >= 0 && Selection().Contains(row, col);
}

void Grid::RaiseCellChange(bool entered) {
    if (entered) {
        // Handlers can count on this order: the cell is entered, then the move is told, then the
        // selection.
        EnterCell.Raise();
        RowColChange.Raise();
    }
    SelChange.Raise();
}

bool Grid::Select(int row, int col, int rowSel, int colSel, bool moveCurrent) {
    auto valid = [this](int r, int c) {
        // The coordinates may be -1 only as a pair; a half-set cell is refused like one outside
        // the model.
        return (r == -1 && c == -1) || (r >= 0 && r < model_.Rows() && c >= 0 && c < model_.Cols());
    };
    if (!valid(row, col) || !valid(rowSel, colSel)) throw vb::Error(vb::err::SubscriptOutOfRange);
    const bool moves = moveCurrent && (row != row_ || col != col_);
    if (moves) {
        // The open edit is settled before any handler is asked, and a refusal by either leaves the
        // cell and the selection as they were. LeaveCell comes last, while Row() and Col() still
        // give the old cell.
        if (IsEditing() && !CommitEdit()) return false;
        bool cancel = false;
        BeforeRowColChange.Raise(row_, col_, row, col, cancel);
        if (cancel) return false;
        if (row_ >= 0) LeaveCell.Raise();
    }
    // Has to be worked out before the fields below are overwritten.
    const bool selectionChanges = moves || rowSel != rowSel_ || colSel != colSel_;
    row_ = row;
    col_ = col;
    rowSel_ = row < 0 ? -1 : rowSel;
    colSel_ = col < 0 ? -1 : colSel;
    viewport()->update();
    // Moving to no cell enters nothing, so only SelChange is raised for it.
    if (moves && row_ >= 0)
        RaiseCellChange(true);
    else if (selectionChanges)
        RaiseCellChange(false);
    return true;
}

void Grid::SetRow(int row) {
    // In a model without columns this gives -1, and Select then throws for any row but -1.
    const int col = col_ >= 0 ? col_ : std::min(model_.FixedCols(), model_.Cols() - 1);
    Select(row, col, row, col);
}

void Grid::SetCol(int col) {
    const int row = row_ >= 0 ? row_ : std::min(model_.FixedRows(), model_.Rows() - 1);
    Select(row, col, row, col);
}

void Grid::ClampCurrent() {
    if (row_ < 0) return;
    const int rows = model_.Rows(), cols = model_.Cols();
    // Most model changes end here, with every coordinate still in range and no event raised.
    if (row_ < rows && col_ < cols && rowSel_ < rows && colSel_ < cols) return;
    // The edit is closed, not committed, since its cell may no longer exist.
    if (IsEditing()) CloseEditor();
    // With only fixed rows or columns left there is no cell to stand on. Otherwise the cell moves
    // to the nearest one left: row 9 becomes 5 when 6 rows remain.
    const bool none = rows <= model_.FixedRows() || cols <= model_.FixedCols();
    const int row = none ? -1 : std::min(row_, rows - 1), col = none ? -1 : std::min(col_, cols - 1);
    const bool moves = row != row_ || col != col_;
    // Handlers still read the old coordinates here, which may lie beyond the model by now. The
    // move cannot be cancelled, so BeforeRowColChange is not raised.
    if (moves) LeaveCell.Raise();
    row_ = row;
    col_ = col;
    rowSel_ = none ? -1 : std::min(rowSel_, rows - 1);
    colSel_ = none ? -1 : std::min(colSel_, cols - 1);
    if (moves && row_ >= 0)
        RaiseCellChange(true);
    else
        SelChange.Raise();
}

void Grid::AddItem(const std::string& items, int position) {
    model_.AddItem(items, position);
    // ClampCurrent does nothing without a current cell, so the first row added to an empty grid
    // gets its current cell here.
    if (row_ < 0 && model_.Rows() > model_.FixedRows() && model_.Cols() > model_.FixedCols())
        Select(model_.FixedRows(), model_.FixedCols(), model_.FixedRows(), model_.FixedCols());
}

void Grid::RemoveItem(int row) {
    // A current cell beyond the new end is moved by the model's changed callback, not here.
    model_.RemoveItem(row);
}

void Grid::Clear(ClearWhere where, ClearWhat what) {
    model_.Clear(where, what);
}

void Grid::CopySelection() {
    // Without a current cell the clipboard keeps what it holds.
    if (row_ < 0) return;
    QGuiApplication::clipboard()->setText(jxqt::FromAnsi(model_.RangeText(Selection())));
}

}  // namespace jxgrid
