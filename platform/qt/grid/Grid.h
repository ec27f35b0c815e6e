#pragma once
// The grid control: a scroll area that paints the visible page of its GridModel and raises the
// control's events, for the user's input and for the same changes made from code (before the
// call returns). Pixel positions (mouse, CellRect) are in the viewport's coordinates.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/Event.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/grid/CellPainter.h"
#include "platform/qt/grid/GridLayout.h"
#include "platform/qt/grid/GridModel.h"
#include "platform/qt/grid/GridPrinter.h"
#include "platform/qt/grid/TextWidthCache.h"

namespace jxgrid {

enum SelectionMode : int { gridSelectionFree = 0, gridSelectionByRow = 1, gridSelectionByColumn = 2 };
enum HighLight : int { gridHighlightNever = 0, gridHighlightAlways = 1, gridHighlightWithFocus = 2 };
enum FocusRect : int { gridFocusNone = 0, gridFocusLight = 1, gridFocusHeavy = 2 };
class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    GridModel& Model() { return model_; }
    const GridModel& Model() const { return model_; }
    GridLook& Look() { return look_; }
    // Applies a changed look (font, colours) and repaints.
    void LookChanged();

    // Current cell and selection; (-1, -1) is no current cell.
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Without a current cell, the other coordinate starts at the first non-fixed one.
    void SetRow(int row);
    void SetCol(int col);
    void SetRowSel(int row) { Select(row_, col_, row, colSel_, false); }
    void SetColSel(int col) { Select(row_, col_, rowSel_, col, false); }
    // Moves the current cell to (row, col) and extends the selection to (rowSel, colSel).
    // Answers false when a handler cancelled the move or an open edit did not validate.
    bool Select(int row, int col, int rowSel, int colSel, bool moveCurrent = true);
    CellRange Selection() const;
    bool IsSelected(int row, int col) const;
    SelectionMode GetSelectionMode() const { return selectionMode_; }
    void SetSelectionMode(SelectionMode mode);
    void SetHighLight(HighLight highlight);
    void SetFocusRect(FocusRect focusRect);

    // Scrolling by whole rows and columns.
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    void SetTopRow(int row);
    void SetLeftCol(int col);
    void ShowCell(int row, int col);
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    // Hit testing and geometry: the row and the column under a point, each -1 beyond the cells.
    struct Hit {
        int row = -1, col = -1;
    };
    Hit HitTest(QPoint viewportPos) const;
    int MouseRow() const { return mouse_.row; }
    int MouseCol() const { return mouse_.col; }
    QRect CellRect(int row, int col) const;  // empty when the cell is out of view
    int TextWidth(const std::string& text, const QFont& font) const;
    // One line's width in twips in the grid's font or its bold face, padding included; widths
    // are kept (until the font changes), as column fitting keeps them.
    double LineWidthTwips(const std::string& line, bool bold);
    // The same width in pixels, for callers that scale it themselves.
    int LineWidthPixels(const std::string& line, bool bold);
    // LineWidthPixels for another thread: the same widths from font metrics and kept widths of its
    // own, made here and then called from that one thread alone. The kept widths serve the next
    // measure made once this one is gone.
    std::function<int(const std::string& line, bool bold)> ThreadLinePixels();
    // Fits columns to their texts in the grid's font; extra twips are added.
    void AutoSize(int col1, int col2, bool includeFixedRows = true, int extraTwips = 0);
    // Widens widest[c] (one entry per column) to the widest line of rows row1..row2 in column c,
    // measured as AutoSize measures, for fitting rows as they arrive.
    void WidenToLines(int row1, int row2, std::vector<double>& widest);

    // Drawing.
    bool ExtendLastCol() const { return extendLastCol_; }
    void SetExtendLastCol(bool extend);
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool redraw);
    void SetBackgroundPicture(QImage picture);
    void SetTextSpill(bool spill);
    void SetTreeVisible(bool tree);
    int PaintCount() const { return paintCount_; }
    // Called per cell after its background was painted; setting done leaves the content to it.
    using OwnerDraw = std::function<void(QPainter&, int row, int col, const QRect& rect, bool& done)>;
    void SetOwnerDraw(OwnerDraw draw);
    // The page as it is painted now, for export and screenshots.
    void PaintViewport(QPainter& painter);

    // Editing.
    bool Editable() const { return editable_; }
    void SetEditable(bool editable) { editable_ = editable; }
    void EditCell();
    bool IsEditing() const;
    std::string EditText() const;
    void SetEditText(const std::string& text);
    int EditSelStart() const;
    // Opens the drop-down list of an open list editor.
    void ShowComboList();
    // Validates and writes an open edit; false when validation kept it open.
    bool CommitEdit();
    void CancelEdit();

    // User interaction switches.
    void SetAllowUserResizing(bool allow) { allowResize_ = allow; }
    void SetAllowUserMoveColumns(bool allow) { allowMoveColumns_ = allow; }
    void SetAllowUserDragRows(bool allow) { allowDragRows_ = allow; }
    // Starts dragging a row as the user would from its header; the next button release drops it.
    void DragRow(int row);

    // Rows from code (raising the cell events the change brings).
    void AddItem(const std::string& items, int position = -1);
    void RemoveItem(int row);
    void Clear(ClearWhere where = gridClearEverywhere, ClearWhat what = gridClearEverything);

    // The selection as tab-separated text onto the clipboard.
    void CopySelection();
    // Prints every row across pages; the fixed rows repeat on every page. Onto the printer's file by
    // the road of PrintDocument, its name held to `refuse` (the engine's output rule) and a failure
    // shown. False when nothing was printed (refused, failed, dialog cancelled).
    bool PrintGrid(const PrintSettings& settings, jxqt::OutputNameRule& refuse);
    bool PrintGrid(const PrintSettings& settings, QPrinter& printer);

    // Expires when the grid is destroyed, for objects that outlive it (scripts' references).
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    vb::Variant Tag() const { return tag_; }
    void SetTag(vb::Variant tag) { tag_ = std::move(tag); }

    // Events. Shift states: 1 Shift, 2 Ctrl, 4 Alt; buttons: 1 left, 2 right, 4 middle.
    com::Event<> Click;
    com::Event<> DblClick;
    com::Event<int&, int> KeyDown;  // key code (0 swallows), shift
    com::Event<int&> KeyPress;      // character code (0 swallows)
    com::Event<int&, int> KeyUp;
    com::Event<int, int, int, int, bool&> BeforeMouseDown;  // button, shift, x, y, cancel
    com::Event<int, int, int, int> MouseDown;
    com::Event<int, int, int, int> MouseMove;
    com::Event<int, int, int, int> MouseUp;
    com::Event<> EnterCell;
    com::Event<> LeaveCell;
    com::Event<int, int, int, int, bool&> BeforeRowColChange;  // old row, old col, new row, new col
    com::Event<> RowColChange;
    com::Event<> SelChange;
    com::Event<int, int, bool&> BeforeEdit;  // row, col, cancel
    com::Event<int, int, bool&> StartEdit;
    com::Event<int, int, int&, int> KeyDownEdit;  // row, col, key code, shift
    com::Event<int, int, int&> KeyPressEdit;      // row, col, character code
    com::Event<int, int, int&, int> KeyUpEdit;
    com::Event<> ChangeEdit;                   // EditText and EditSelStart tell the state
    com::Event<int, int, bool&> ValidateEdit;  // row, col, cancel
    com::Event<int, int> AfterEdit;
    com::Event<> LostFocus;
    com::Event<int, int, int, int, bool&> BeforeScroll;  // old top, old left, new top, new left
    com::Event<int, int, int, int> AfterScroll;
    com::Event<int, int> AfterUserResize;  // row (-1 for a column), col (-1 for a row)
    com::Event<int, int> AfterMoveColumn;  // old position, new position
    com::Event<int, int> AfterMoveRow;     // old position, new position
    com::Event<int, int> CellButtonClick;  // row, col
    // Dropped data: plain text, the formats offered, the drop effect (writable), x, y.
    com::Event<const std::string&, const std::vector<std::string>&, int&, int, int> DropText;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ModelChanged();
    void UpdateScrollBars();
    void SyncPendingScrollBars();
    void Repaint();
    GridLayout Layout() const;
    PaintOptions Options(bool withSelection) const;
    PixelScale Scale() const;
    // LineWidthTwips for the font and screen of this moment.
    TextMeasure LineMeasure();
    bool ScrollTo(int topRow, int leftCol);
    bool MoveCurrentBy(int rows, int cols, bool extend);
    int NextShownRow(int row, int step) const;
    int NextShownCol(int col, int step) const;
    void ClampCurrent();
    void RaiseCellChange(bool entered);
    bool OnTreeBox(int row, int col, QPoint pos) const;
    int ColumnBorderAt(QPoint pos) const;
    void OpenEditor(int row, int col, const std::string& typed);
    void CloseEditor();
    bool EditorKey(QKeyEvent* event, bool press);
    // Hands a key to the open editor without raising the editor's key events again.
    void Forward(QKeyEvent& event);

    GridModel model_;
    GridLook look_;
    TextWidthCache widthCache_;                                  // for AutoSize
    std::vector<std::shared_ptr<TextWidthCache>> threadWidths_;  // for fits on other threads
    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    int topRow_ = 0, leftCol_ = 0;
    SelectionMode selectionMode_ = gridSelectionFree;
    HighLight highlight_ = gridHighlightAlways;
    FocusRect focusRect_ = gridFocusLight;
    bool extendLastCol_ = false;
    bool redraw_ = true;
    bool spill_ = false;
    bool tree_ = false;
    bool editable_ = false;
    bool allowResize_ = true;
    bool allowMoveColumns_ = false;
    bool allowDragRows_ = false;
    bool syncingScrollBars_ = false;
    bool scrollBarsPending_ = false;
    int paintCount_ = 0;
    QImage background_;
    OwnerDraw ownerDraw_;
    vb::Variant tag_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
    Hit mouse_;
    Hit pressed_;
    // A column border or header being dragged, or a row being dragged.
    int resizingCol_ = -1;
    int movingCol_ = -1;
    int draggingRow_ = -1;
    QPointer<QWidget> editor_;
    int editRow_ = -1, editCol_ = -1;
    bool forwardingKey_ = false;
};

}  // namespace jxgrid
