#pragma once
// The grid's cells, rows and columns without any window: reports are built, exported and tested
// on it offscreen, and the view paints from it. Rows and columns count from 0; the first FixedRows
// rows and FixedCols columns are the headers. Sizes are in twips.
//
// Bound to a data source, the rows after the fixed ones are the source's records: their texts are
// asked for when needed and their formatting is the grid's default.
//
// Threads and ownership: the model belongs to the thread that made it (the window's). A long fit or
// fill may measure or format its rows on helper threads, each with a measure or a row-text maker of
// its own made on the calling thread; the call returns only when they have all finished, and nothing
// else touches the model meanwhile. A bound data source stays the caller's and must outlive the binding.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/grid/GridDataSource.h"
#include "platform/qt/grid/GridTypes.h"

namespace jxgrid {

// The width in twips of a text in the grid's font (bold or not); the view gives one from its font.
using TextMeasure = std::function<double(const std::string& text, bool bold)>;
// Makes a measure for one more thread of a long fit: it is made on the calling thread, then called
// and let go on that other thread alone. A fit without one stays on the calling thread.
using TextMeasureMaker = std::function<TextMeasure()>;

enum SortOrder : int {
    gridSortNone = 0,
    gridSortGenericAscending = 1,
    gridSortGenericDescending = 2,
    gridSortStringAscending = 5,
    gridSortStringDescending = 6,
};

// What Clear empties, and where.
enum ClearWhere : int { gridClearEverywhere = 0, gridClearScrollable = 1 };
enum ClearWhat : int { gridClearEverything = 0, gridClearText = 1, gridClearFormatting = 2 };

class GridModel {
    struct Cell;  // see GridStorage.h

public:
    GridModel();
    ~GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // A callback after every change that the view must repaint for.
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // Counts. Setting a smaller count drops the rows or columns at the end.
    int Rows() const;
    int Cols() const;
    void SetRows(int rows);
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);
    // Non-fixed rows and columns that do not scroll, after the fixed ones.
    int FrozenRows() const { return frozenRows_; }
    int FrozenCols() const { return frozenCols_; }
    void SetFrozenRows(int rows);
    void SetFrozenCols(int cols);
    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // Virtual rows. The source must outlive the binding; nullptr releases it.
    void SetDataSource(GridDataSource* source);
    GridDataSource* DataSource() const { return source_; }
    bool IsVirtualRow(int row) const { return source_ && row >= fixedRows_; }

    // Cell contents. Texts may hold CR LF; the data text is the cell's tooltip.
    std::string TextMatrix(int row, int col) const;
    // The cell's text where it lies, for readers of many cells; nullptr in a virtual row, whose
    // texts the source gives (TextMatrix asks it).
    const std::string* StoredText(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);
    // The texts of the cells from (row, col) on to the right, moved out of `texts`: as SetTextMatrix
    // for each, with one check and one change for them all.
    void SetRowTexts(int row, int col, std::span<std::string> texts);
    // The texts of a row's cells from a column on, written where they lie.
    class RowTexts {
    public:
        size_t size() const { return count_; }
        std::string& operator[](size_t i) const;

    private:
        friend class GridModel;
        RowTexts(Cell* cells, size_t count) : cells_(cells), count_(count) {}
        Cell* cells_;
        size_t count_;
    };
    // Makes a row's texts: writes each of `texts` (emptied before) for `row`.
    using RowTextMaker = std::function<void(int row, const RowTexts& texts)>;
    // Fills the cells of rows row1..row2 from column `col` on, one column for each of `formats`:
    // each cell takes its column's format and the text the maker gives it, in place of what it had.
    // The rows are split into `runs` runs of neighbouring rows, each run filled on a thread of its
    // own with a maker newMaker() made for it, so a maker may run beside the others and must only
    // read what it shares. When a maker raises for a row, the rows before it are filled, that row
    // and the ones after it are emptied (no text, the default format), and the error is raised.
    // Given `meanwhile`, it runs on the calling thread while the runs are filled on others; when it
    // raises, every row is emptied and its error is raised.
    void FillRows(int row1, int row2, int col, std::span<const CellFormat> formats, size_t runs,
                  const std::function<RowTextMaker()>& newMaker, const std::function<void()>& meanwhile = {});
    // The text read as a number; a blank or non-numeric text gives 0.
    double ValueMatrix(int row, int col) const;
    vb::Variant CellData(int row, int col) const;
    void SetCellData(int row, int col, vb::Variant data);
    std::string CellDataText(int row, int col) const;
    void SetCellDataText(int row, int col, const std::string& text);

    // Formatting of one cell (the defaults for a virtual row).
    const CellFormat& Format(int row, int col) const;
    void SetBackColor(int row, int col, uint32_t color);
    void SetForeColor(int row, int col, uint32_t color);
    void SetBold(int row, int col, bool bold);
    void SetCellAlignment(int row, int col, int alignment);
    void SetPicture(int row, int col, std::shared_ptr<vb::Object> picture, int alignment);
    void SetFlood(int row, int col, double percent, uint32_t color);
    // Formatting over a range: fn is applied to every cell's format in it.
    void FormatRange(CellRange range, const std::function<void(CellFormat&)>& fn);
    // Borders of the given pixel widths on the range's outer edges and between its cells.
    void SetBorderRange(CellRange range, uint32_t color, int left, int top, int right, int bottom,
                        int vertical, int horizontal);

    // The alignment that applies: the cell's own, else its column's, else General (Fixed cells take
    // the column's fixed alignment first).
    int EffectiveAlignment(int row, int col) const;
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    void SetFixedAlignment(int col, int alignment);

    // Check boxes: starting the edit of a check cell flips it.
    int CellChecked(int row, int col) const;
    void SetCellChecked(int row, int col, int state);
    void FlipChecked(int row, int col);

    // Editors: a cell's own editor, else its column's.
    EditorSettings EffectiveEditor(int row, int col) const;
    void SetColEditor(int col, EditorSettings editor);
    void SetCellEditor(int row, int col, EditorSettings editor);
    // "a|b" -> {"a", "b"}.
    static std::vector<std::string> ListItems(const std::string& items);

    // Rows and columns.
    int RowHeight(int row) const;  // twips, the default when none is set
    void SetRowHeight(int row, int twips);
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int ColWidthMin(int col) const;
    void SetColWidthMin(int col, int twips);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultSizes(int rowHeight, int colWidth);
    bool RowHidden(int row) const;
    void SetRowHidden(int row, bool hidden);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    // Hidden by the user or under a collapsed outline node.
    bool RowShown(int row) const;
    bool ColShown(int col) const { return !ColHidden(col); }
    vb::Variant RowData(int row) const;
    void SetRowData(int row, vb::Variant data);
    vb::Variant ColData(int col) const;
    void SetColData(int col, vb::Variant data);
    // The first row whose data equals `data`, -1 when none.
    int FindRowData(const vb::Variant& data) const;

    // Fits the columns col1..col2 to the widest text (over all rows, or the non-fixed ones only),
    // plus extraTwips, never below the column's minimum. Given `threadMeasure`, a long grid without a
    // data source is measured a block of rows per thread, with the same widths.
    void AutoSize(int col1, int col2, bool includeFixedRows, int extraTwips, const TextMeasure& measure,
                  const TextMeasureMaker& threadMeasure = {});
    // Widens widest[c - col1] to the widest line of the cells of rows row1..row2 in column c, for
    // callers that fit as rows arrive (when a text cannot be measured, none is widened); the rows and
    // columns must exist.
    void WidenToLines(int row1, int row2, int col1, int col2, const TextMeasure& measure,
                      std::vector<double>& widest) const;

    // Rows from code.
    // Splits `items` on tabs into the row's cells; position -1 appends.
    void AddItem(const std::string& items, int position = -1);
    void RemoveItem(int row);
    void MoveRow(int from, int to);
    // Moves a column with its cells and settings.
    void MoveCol(int from, int to);
    void Clear(ClearWhere where = gridClearEverywhere, ClearWhat what = gridClearEverything);
    // Sorts the non-fixed rows by a column; rows move whole.
    void Sort(int col, SortOrder order);
    // Generic order: numbers as numbers before texts, texts ignoring case.
    static int CompareGeneric(const std::string& a, const std::string& b);

    // Outline: a node row has a level; its descendants are the rows after it with a deeper level.
    bool IsNode(int row) const;
    void SetIsNode(int row, bool node);
    int RowOutlineLevel(int row) const;
    void SetRowOutlineLevel(int row, int level);
    int OutlineCol() const { return outlineCol_; }
    void SetOutlineCol(int col) { outlineCol_ = col; }
    int NodeParent(int row) const;  // -1 for a top-level row
    std::vector<int> NodeChildren(int row) const;
    int LastDescendant(int row) const;
    // Adds a node row as the first or last child of `parent` (-1: top level at the end); returns it.
    int AddNode(int parent, bool asFirstChild, const std::string& items);
    // Removes the node and every row under it.
    void RemoveNode(int row);
    // Sorts the children of a node by a column; each child moves with its subtree.
    void SortChildren(int row, int col, SortOrder order);
    bool IsCollapsed(int row) const;
    void SetCollapsed(int row, bool collapsed);
    void ExpandAll();

    // Merging of equal adjacent texts in the rows and columns marked for it.
    MergeRule MergeCells() const { return mergeRule_; }
    void SetMergeCells(MergeRule rule);
    void SetMergeRow(int row, bool merge);
    void SetMergeCol(int col, bool merge);
    bool MergeRow(int row) const;
    bool MergeCol(int col) const;
    // The merged block the cell belongs to (the cell itself when it is not merged).
    CellRange MergedRange(int row, int col) const;

    // The range's texts: tabs between cells, CR LF between rows.
    std::string RangeText(CellRange range) const;

private:
    struct Row;
    struct Column;
    struct Storage;

    static const Row& DefaultRow();
    void CheckCell(int row, int col) const;
    void CheckRow(int row) const;
    void CheckCol(int col) const;
    const Row& RowAt(int row) const;
    Row& EditRow(int row);
    const Column& ColAt(int col) const;
    Column& EditCol(int col);
    Cell& EditCell(int row, int col);
    // Gives the cell the format `edit` makes of its own.
    template <class Edit>
    void EditFormat(int row, int col, Edit edit);
    Row NewRow();
    // Gives the cells of rows [first, last) back and removes the rows.
    void DropRows(int first, int last);
    // Puts cells [from, to) of a row back to their defaults.
    void ResetCells(Cell* cells, size_t from, size_t to);
    // Moves every row's cells into slots of `width` cells.
    void Relayout(size_t width);
    void InsertRow(int position, Row row);
    void SortBlocks(int first, int last, int col, SortOrder order, bool withSubtrees);
    void UpdateOutlineHidden();
    bool EqualForMerge(int row1, int col1, int row2, int col2) const;
    void Changed() const;

    std::unique_ptr<Storage> storage_;
    std::vector<Row> rows_;  // only the fixed rows while a data source is bound
    std::vector<Column> cols_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int frozenRows_ = 0;
    int frozenCols_ = 0;
    int defaultRowHeight_ = 255;
    int defaultColWidth_ = 960;
    int outlineCol_ = 0;
    MergeRule mergeRule_ = gridMergeNever;
    bool anyCollapsed_ = false;
    GridDataSource* source_ = nullptr;
    std::function<void()> changed_;
};

}  // namespace jxgrid
