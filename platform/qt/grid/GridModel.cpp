/*
 * Keeps a grid's cells with their row and column settings, and passes reads and writes of a bound
 * source's records on to that source. A row points to its cells in a slot of storage_->slots, and
 * a cell holds the id of a counted format that equal cells share in storage_->formats. Slots must
 * therefore be given back and format ids held and released as cells come, change and go. Accessors
 * check indexes through the Check, At and Edit helpers, and EditRow also refuses virtual rows.
 * Setters whose effect can be seen finish with Changed.
 */
#include "platform/qt/grid/GridModel.h"

#include <algorithm>
#include <cstdlib>

#include "platform/qt/grid/GridStorage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Operators.h"

namespace jxgrid {

namespace {

// Gives one part more than there are tabs: "a\t\tb" makes "a", "" and "b", and an empty text makes
// one empty part.
std::vector<std::string> SplitTabs(const std::string& items) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t tab = items.find('\t', start);
        parts.push_back(items.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

// Out of line, so that the checks every cell access makes stay small enough to inline.
[[noreturn]] [[gnu::noinline]] void RaiseOutOfRange() {
    throw vb::Error(vb::err::SubscriptOutOfRange);
}

void CheckCount(int count) {
    if (count < 0) throw vb::Error(vb::err::InvalidPropertyValue);
}

void CheckAlignment(int alignment) {
    if (alignment < kAlignmentUnset || alignment > gridAlignGeneral)
        throw vb::Error(vb::err::InvalidPropertyValue);
}

}  // namespace

// Lets callers pass a range by any two opposite corners; the loops over ranges need the smaller
// index first.
CellRange Normalized(CellRange range) {
    if (range.row1 > range.row2) std::swap(range.row1, range.row2);
    if (range.col1 > range.col2) std::swap(range.col1, range.col2);
    return range;
}

// A new grid is two by two, with slots of the same width, so the one fixed row and one fixed
// column it starts with leave a single scrolling cell.
GridModel::GridModel() : storage_(std::make_unique<Storage>(2)) {
    cols_.resize(2);
    for (int i = 0; i < 2; ++i) rows_.push_back(NewRow());
}

GridModel::~GridModel() = default;

void GridModel::Changed() const {
    if (changed_) changed_();
}

int GridModel::Rows() const {
    // While bound, rows_ holds just the fixed rows, so the count comes from the source at each
    // call; a negative record count is taken as none.
    if (source_) return fixedRows_ + std::max(0, source_->RecordCount());
    return static_cast<int>(rows_.size());
}

int GridModel::Cols() const {
    return static_cast<int>(cols_.size());
}

// The row only points to its cells. Whoever removes it must give the slot back, as DropRows does.
GridModel::Row GridModel::NewRow() {
    Row row;
    row.cells = storage_->slots.Take();
    return row;
}

void GridModel::ResetCells(Cell* cells, size_t from, size_t to) {
    for (size_t c = from; c < to; ++c) {
        Cell& cell = cells[c];
        cell.text = std::string();
        // The cell's share in its format is counted off before the id is overwritten; otherwise
        // the table would go on counting a cell that no longer uses it.
        storage_->formats.Release(cell.format);
        cell.format = CellFormats::kNone;
        cell.extra.reset();
    }
}

void GridModel::DropRows(int first, int last) {
    CellSlots<Cell>& slots = storage_->slots;
    for (int r = first; r < last; ++r) {
        ResetCells(rows_[r].cells, 0, cols_.size());
        slots.Give(rows_[r].cells);
    }
    // The rows go before any Relayout, which moves the cells of every row in rows_ and must not
    // meet one whose slot was given back.
    rows_.erase(rows_.begin() + first, rows_.begin() + last);
    // A grid that shrinks for good does not keep the room of the rows it had.
    if (slots.Unused() > 1024 + 3 * slots.Taken()) Relayout(slots.Width());
}

// Moves the cells into new slots and drops the old ones, so a Cell pointer taken earlier is no
// longer valid. Format counts stay as they are, since each id moves along with its cell.
void GridModel::Relayout(size_t width) {
    CellSlots<Cell> fresh(width);
    fresh.Reserve(rows_.size());
    // cols_ must still have its old size here: it tells how many cells of each old slot are in
    // use.
    const size_t kept = std::min(width, cols_.size());
    for (Row& row : rows_) {
        Cell* slot = fresh.Take();
        std::move(row.cells, row.cells + kept, slot);
        row.cells = slot;
    }
    storage_->slots = std::move(fresh);
}

void GridModel::SetRows(int rows) {
    CheckCount(rows);
    if (source_) throw vb::Error(vb::err::InvalidProcedureCall);
    if (rows < static_cast<int>(rows_.size())) {
        DropRows(rows, static_cast<int>(rows_.size()));
    } else {
        // New rows are made in place, their cells in one block; the vector grows geometrically for
        // callers that add a row at a time, and keeps room for a few more after a long jump (a
        // report adds its last rows after its many detail rows).
        const size_t first = rows_.size();
        storage_->slots.Reserve(static_cast<size_t>(rows) - first);
        if (static_cast<size_t>(rows) > rows_.capacity())
            rows_.reserve(static_cast<size_t>(rows) + static_cast<size_t>(rows) / 8);
        rows_.resize(static_cast<size_t>(rows));
        for (size_t r = first; r < rows_.size(); ++r) rows_[r].cells = storage_->slots.Take();
    }
    // Fixed rows are cut first, as the room for frozen ones depends on them. With 1 fixed and 3
    // frozen rows, a cut to 2 rows leaves 1 and 1.
    fixedRows_ = std::min(fixedRows_, rows);
    frozenRows_ = std::min(frozenRows_, rows - fixedRows_);
    Changed();
}

// Slots may be wider than the column count. Going from 10 to 11 columns in slots of 10 makes slots
// of 15, and the next four columns then move nothing; slots shrink only when the count falls below
// half their width.
void GridModel::SetCols(int cols) {
    CheckCount(cols);
    const size_t count = static_cast<size_t>(cols), width = storage_->slots.Width();
    // Cells past the new count are reset even if their slot stays, so a column added again later
    // starts empty. When the grid grows, the range is empty and nothing happens.
    for (Row& row : rows_) ResetCells(row.cells, count, cols_.size());
    // The slots widen by half again, for callers that add a column at a time to a long grid.
    if (count > width)
        Relayout(std::max(count, width + width / 2));
    else if (count < width / 2)
        Relayout(count);
    // Must follow Relayout, which would otherwise move more cells than the old slots hold.
    cols_.resize(cols);
    fixedCols_ = std::min(fixedCols_, cols);
    frozenCols_ = std::min(frozenCols_, cols - fixedCols_);
    outlineCol_ = std::min(outlineCol_, std::max(0, cols - 1));
    Changed();
}

// While bound, only the present count is accepted, since rows_ holds exactly the fixed rows and
// record numbers are counted from there.
void GridModel::SetFixedRows(int rows) {
    if (rows < 0 || rows > Rows() || (source_ && rows != fixedRows_))
        throw vb::Error(vb::err::InvalidPropertyValue);
    fixedRows_ = rows;
    frozenRows_ = std::min(frozenRows_, Rows() - rows);
    Changed();
}

void GridModel::SetFixedCols(int cols) {
    if (cols < 0 || cols > Cols()) throw vb::Error(vb::err::InvalidPropertyValue);
    fixedCols_ = cols;
    frozenCols_ = std::min(frozenCols_, Cols() - cols);
    Changed();
}

void GridModel::SetFrozenRows(int rows) {
    // Fixed and frozen rows together may take up all rows but never more; the layout starts the
    // scrolling rows at their sum.
    if (rows < 0 || fixedRows_ + rows > Rows()) throw vb::Error(vb::err::InvalidPropertyValue);
    frozenRows_ = rows;
    Changed();
}

void GridModel::SetFrozenCols(int cols) {
    if (cols < 0 || fixedCols_ + cols > Cols()) throw vb::Error(vb::err::InvalidPropertyValue);
    frozenCols_ = cols;
    Changed();
}

// Binding or releasing a source drops all stored rows after the fixed ones. With 1 fixed column
// and 3 fields the grid gets 4 columns, and the field names go into the last fixed row, if there
// is one.
void GridModel::SetDataSource(GridDataSource* source) {
    // Unbound first, because SetCols below reports a change, and a callback that asks for Rows
    // then must not reach the source being replaced.
    source_ = nullptr;
    if (static_cast<int>(rows_.size()) > fixedRows_) DropRows(fixedRows_, static_cast<int>(rows_.size()));
    if (source) {
        SetCols(fixedCols_ + std::max(0, source->FieldCount()));
        if (fixedRows_ > 0)
            for (int field = 0; field < source->FieldCount(); ++field)
                rows_[fixedRows_ - 1].cells[fixedCols_ + field].text = source->FieldName(field);
    }
    source_ = source;
    // Needs the new source in place, since Rows now counts its records.
    frozenRows_ = std::min(frozenRows_, Rows() - fixedRows_);
    Changed();
}

void GridModel::CheckRow(int row) const {
    if (row < 0 || row >= Rows()) [[unlikely]]
        RaiseOutOfRange();
}

void GridModel::CheckCol(int col) const {
    if (col < 0 || col >= Cols()) [[unlikely]]
        RaiseOutOfRange();
}

void GridModel::CheckCell(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
}

// Virtual rows share one default row, so settings such as height, hidden and merge read as
// defaults for them.
const GridModel::Row& GridModel::RowAt(int row) const {
    CheckRow(row);
    return IsVirtualRow(row) ? DefaultRow() : rows_[row];
}

// Some callers use this for its checks alone and ignore the result.
GridModel::Row& GridModel::EditRow(int row) {
    CheckRow(row);
    // A virtual row is the source's record: it has nowhere to keep formatting.
    if (IsVirtualRow(row)) throw vb::Error(vb::err::InvalidProcedureCall);
    return rows_[row];
}

const GridModel::Column& GridModel::ColAt(int col) const {
    CheckCol(col);
    return cols_[col];
}

GridModel::Column& GridModel::EditCol(int col) {
    CheckCol(col);
    return cols_[col];
}

GridModel::Cell& GridModel::EditCell(int row, int col) {
    CheckCol(col);
    Row& r = EditRow(row);
    return r.cells[col];
}

// Cells with equal formats share one entry, so the edit is made on a copy and the cell then moves
// to the entry for the result.
template <class Edit>
void GridModel::EditFormat(int row, int col, Edit edit) {
    Cell& cell = EditCell(row, col);
    CellFormats& formats = storage_->formats;
    CellFormat format = formats[cell.format];
    edit(format);
    // The new format is held before the old one is released: if the edit changed nothing, both can
    // be the same entry, and releasing first could drop it while still needed.
    const CellFormats::Id held = formats.Hold(format);
    formats.Release(cell.format);
    cell.format = held;
    Changed();
}

void GridModel::SetBackColor(int row, int col, uint32_t color) {
    EditFormat(row, col, [color](CellFormat& format) { format.backColor = color; });
}

void GridModel::SetForeColor(int row, int col, uint32_t color) {
    EditFormat(row, col, [color](CellFormat& format) { format.foreColor = color; });
}

void GridModel::SetBold(int row, int col, bool bold) {
    EditFormat(row, col, [bold](CellFormat& format) { format.bold = bold; });
}

std::string GridModel::TextMatrix(int row, int col) const {
    CheckCell(row, col);
    // Fixed columns of a record have no field behind them and read as empty. With one fixed row
    // and column, cell (3, 2) is field 1 of record 2.
    if (IsVirtualRow(row))
        return col < fixedCols_ ? std::string() : source_->Data(col - fixedCols_, row - fixedRows_);
    return rows_[row].cells[col].text;
}

// The pointer leads into the row's slot, so use it before anything changes the text or moves the
// cells.
const std::string* GridModel::StoredText(int row, int col) const {
    CheckCell(row, col);
    return IsVirtualRow(row) ? nullptr : &rows_[row].cells[col].text;
}

void GridModel::SetTextMatrix(int row, int col, std::string text) {
    CheckCell(row, col);
    if (IsVirtualRow(row)) {
        // No field stands behind a fixed column, so there is nowhere to put the text.
        if (col < fixedCols_) throw vb::Error(vb::err::InvalidProcedureCall);
        source_->SetData(col - fixedCols_, row - fixedRows_, text);
    } else {
        rows_[row].cells[col].text = std::move(text);
    }
    Changed();
}

void GridModel::SetRowTexts(int row, int col, std::span<std::string> texts) {
    // Must come before the checks, which would look at column col - 1 for an empty span.
    if (texts.empty()) return;
    CheckCell(row, col);
    // With the first and last cells in range, those between are too, so a stored row is either
    // written whole or not at all.
    CheckCol(col + static_cast<int>(texts.size()) - 1);
    if (IsVirtualRow(row)) {
        // Here the source takes the texts one by one, and a change is reported for each.
        for (size_t i = 0; i < texts.size(); ++i)
            SetTextMatrix(row, col + static_cast<int>(i), std::move(texts[i]));
        return;
    }
    Cell* cell = rows_[row].cells + col;
    for (std::string& text : texts) (cell++)->text = std::move(text);
    Changed();
}

// The whole text must be a number, apart from blanks around it: "12 " gives 12, while "12 kg"
// gives 0 rather than 12.
double GridModel::ValueMatrix(int row, int col) const {
    const std::string text = TextMatrix(row, col);
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return 0;
    while (*end == ' ') ++end;
    return *end ? 0 : value;
}

// Reading leaves a cell without extra as it is; the setters go through Extra() instead.
vb::Variant GridModel::CellData(int row, int col) const {
    CheckCell(row, col);
    if (IsVirtualRow(row)) return {};
    const Cell& cell = rows_[row].cells[col];
    return cell.extra ? cell.extra->data : vb::Variant();
}

// No change is reported, as the data is not painted.
void GridModel::SetCellData(int row, int col, vb::Variant data) {
    EditCell(row, col).Extra().data = std::move(data);
}

std::string GridModel::CellDataText(int row, int col) const {
    CheckCell(row, col);
    if (IsVirtualRow(row)) return {};
    const Cell& cell = rows_[row].cells[col];
    return cell.extra ? cell.extra->dataText : std::string();
}

void GridModel::SetCellDataText(int row, int col, const std::string& text) {
    EditCell(row, col).Extra().dataText = text;
}

// The reference leads into the shared format table, so copy the format if it is needed beyond the
// next edit.
const CellFormat& GridModel::Format(int row, int col) const {
    CheckCell(row, col);
    const CellFormats& formats = storage_->formats;
    return formats[IsVirtualRow(row) ? CellFormats::kNone : rows_[row].cells[col].format];
}

void GridModel::SetCellAlignment(int row, int col, int alignment) {
    CheckAlignment(alignment);
    EditFormat(row, col, [alignment](CellFormat& format) { format.alignment = alignment; });
}

void GridModel::SetPicture(int row, int col, std::shared_ptr<vb::Object> picture, int alignment) {
    CheckAlignment(alignment);
    EditFormat(row, col, [&picture, alignment](CellFormat& format) {
        // Moving out of the captured picture works because EditFormat calls the edit exactly once;
        // under FormatRange, a second call would find it gone.
        format.picture = std::move(picture);
        format.pictureAlignment = alignment;
    });
}

void GridModel::SetFlood(int row, int col, double percent, uint32_t color) {
    EditFormat(row, col, [percent, color](CellFormat& format) {
        // The sign is kept: 150 becomes 100 and -150 becomes -100.
        format.floodPercent = std::clamp(percent, -100.0, 100.0);
        format.floodColor = color;
    });
}

// fn is called once for a run of cells with equal formats, so its result must depend on the format
// alone, not on which cell it is or how often it was called.
void GridModel::FormatRange(CellRange range, const std::function<void(CellFormat&)>& fn) {
    range = Normalized(range);
    CheckCell(range.row1, range.col1);
    CheckCell(range.row2, range.col2);
    // Cells that started with the same format end with the same one: edit it once and share the
    // result. The cells that follow the edited one over to the result are counted over at once.
    CellFormats& formats = storage_->formats;
    CellFormats::Id before = CellFormats::kNone, after = CellFormats::kNone;
    // before starts as kNone, which unformatted cells really have. Without this flag a leading
    // cell of that kind would count as already edited and keep its old format.
    bool first = true;
    uint32_t following = 0;
    auto countOver = [&] {
        // Moves the counts of the cells that followed in one step. For three cells of format A
        // that become B, the first is held and released singly, and this passes the other 2 from A
        // to B.
        if (following > 0) formats.Pass(before, after, following);
        following = 0;
    };
    for (int r = range.row1; r <= range.row2; ++r) {
        Cell* cells = EditRow(r).cells;
        for (int c = range.col1; c <= range.col2; ++c) {
            Cell& cell = cells[c];
            if (!first && cell.format == before) {
                cell.format = after;
                ++following;
                continue;
            }
            // Must run before `before` and `after` change, as the pending count belongs to the old
            // pair.
            countOver();
            first = false;
            before = cell.format;
            CellFormat format = formats[before];
            fn(format);
            after = formats.Hold(format);
            formats.Release(before);
            cell.format = after;
        }
    }
    countOver();
    Changed();
}

void GridModel::SetBorderRange(CellRange range, uint32_t color, int left, int top, int right, int bottom,
                               int vertical, int horizontal) {
    range = Normalized(range);
    CheckCell(range.row1, range.col1);
    CheckCell(range.row2, range.col2);
    // Checks every row up front, so a range that reaches into virtual rows raises before any
    // border is set.
    for (int r = range.row1; r <= range.row2; ++r) EditRow(r);
    // Border widths are stored in a byte, so 300 is cut to 255 instead of wrapping round to 44.
    auto width = [](int w) { return static_cast<uint8_t>(std::clamp(w, 0, 255)); };
    // The first, inner and last rows and columns: the cells of each band take the same edges.
    auto bands = [](int first, int last) {
        // Rows 2 to 5 give {2,2}, {3,4} and {5,5}; two rows give no inner band, and a single row
        // gives one band that is both first and last. Both axes together make at most nine blocks.
        std::vector<std::pair<int, int>> list{{first, first}};
        if (last > first + 1) list.emplace_back(first + 1, last - 1);
        if (last > first) list.emplace_back(last, last);
        return list;
    };
    for (const auto& [r1, r2] : bands(range.row1, range.row2)) {
        for (const auto& [c1, c2] : bands(range.col1, range.col2)) {
            CellBorder border;
            border.color = color;
            // A line between two cells belongs to the right or lower one, as its left or top edge.
            // Right and bottom edges are set only on the range's outer side, so inner lines are
            // not drawn from both cells.
            border.left = width(c1 == range.col1 ? left : vertical);
            border.right = width(c2 == range.col2 ? right : 0);
            border.top = width(r1 == range.row1 ? top : horizontal);
            border.bottom = width(r2 == range.row2 ? bottom : 0);
            FormatRange({r1, c1, r2, c2}, [&border](CellFormat& format) { format.border = border; });
        }
    }
}

int GridModel::EffectiveAlignment(int row, int col) const {
    const int own = Format(row, col).alignment;
    if (own != kAlignmentUnset) return own;
    const Column& column = ColAt(col);
    // An unset fixed alignment falls through to the column's ordinary one.
    if (IsFixed(row, col) && column.fixedAlignment != kAlignmentUnset) return column.fixedAlignment;
    return column.alignment == kAlignmentUnset ? gridAlignGeneral : column.alignment;
}

int GridModel::ColAlignment(int col) const {
    return ColAt(col).alignment;
}

int GridModel::ColWidthMin(int col) const {
    return ColAt(col).minWidth;
}

bool GridModel::ColHidden(int col) const {
    return ColAt(col).hidden;
}

vb::Variant GridModel::ColData(int col) const {
    return ColAt(col).data;
}

bool GridModel::IsNode(int row) const {
    return RowAt(row).node;
}

int GridModel::RowOutlineLevel(int row) const {
    return RowAt(row).level;
}

bool GridModel::IsCollapsed(int row) const {
    return RowAt(row).collapsed;
}

bool GridModel::MergeRow(int row) const {
    return RowAt(row).merge;
}

bool GridModel::MergeCol(int col) const {
    return ColAt(col).merge;
}

void GridModel::SetColAlignment(int col, int alignment) {
    CheckAlignment(alignment);
    EditCol(col).alignment = alignment;
    Changed();
}

void GridModel::SetFixedAlignment(int col, int alignment) {
    CheckAlignment(alignment);
    EditCol(col).fixedAlignment = alignment;
    Changed();
}

int GridModel::CellChecked(int row, int col) const {
    CheckCell(row, col);
    if (IsVirtualRow(row)) return gridNoCheckbox;
    const Cell& cell = rows_[row].cells[col];
    return cell.extra ? cell.extra->checked : gridNoCheckbox;
}

void GridModel::SetCellChecked(int row, int col, int state) {
    if (state < gridNoCheckbox || state > gridUnchecked) throw vb::Error(vb::err::InvalidPropertyValue);
    EditCell(row, col).Extra().checked = state;
    Changed();
}

void GridModel::FlipChecked(int row, int col) {
    // A cell without a check box counts as not checked, so flipping it gives it a checked box.
    SetCellChecked(row, col, CellChecked(row, col) == gridChecked ? gridUnchecked : gridChecked);
}

// A virtual row has no cells of its own, so its editor is the column's.
EditorSettings GridModel::EffectiveEditor(int row, int col) const {
    CheckCell(row, col);
    if (!IsVirtualRow(row)) {
        const Cell& cell = rows_[row].cells[col];
        if (cell.extra && cell.extra->editor) return *cell.extra->editor;
    }
    return cols_[col].editor;
}

void GridModel::SetColEditor(int col, EditorSettings editor) {
    EditCol(col).editor = std::move(editor);
}

void GridModel::SetCellEditor(int row, int col, EditorSettings editor) {
    EditCell(row, col).Extra().editor = std::move(editor);
}

// Empty items between bars are kept, so "a||b" gives three, but an empty text gives no items at
// all, unlike SplitTabs.
std::vector<std::string> GridModel::ListItems(const std::string& items) {
    std::vector<std::string> list;
    if (items.empty()) return list;
    size_t start = 0;
    for (;;) {
        size_t bar = items.find('|', start);
        list.push_back(items.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return list;
        start = bar + 1;
    }
}

int GridModel::RowHeight(int row) const {
    const int height = RowAt(row).height;
    // A negative height means none was set, so such rows follow later changes of the default; 0 is
    // a real height.
    return height < 0 ? defaultRowHeight_ : height;
}

void GridModel::SetRowHeight(int row, int twips) {
    EditRow(row).height = twips < 0 ? -1 : twips;
    Changed();
}

int GridModel::ColWidth(int col) const {
    const int width = ColAt(col).width;
    // The minimum also holds for the default width: with a default of 960 and a minimum of 1200,
    // an unset column is 1200 wide.
    return std::max(width < 0 ? defaultColWidth_ : width, cols_[col].minWidth);
}

void GridModel::SetColWidth(int col, int twips) {
    EditCol(col).width = twips < 0 ? -1 : twips;
    Changed();
}

void GridModel::SetColWidthMin(int col, int twips) {
    EditCol(col).minWidth = std::max(0, twips);
    Changed();
}

void GridModel::SetDefaultSizes(int rowHeight, int colWidth) {
    defaultRowHeight_ = std::max(0, rowHeight);
    defaultColWidth_ = std::max(0, colWidth);
    Changed();
}

bool GridModel::RowHidden(int row) const {
    return RowAt(row).hidden;
}

void GridModel::SetRowHidden(int row, bool hidden) {
    EditRow(row).hidden = hidden;
    Changed();
}

// The two flags are separate so that expanding a node does not show rows hidden through
// SetRowHidden.
bool GridModel::RowShown(int row) const {
    const Row& r = RowAt(row);
    return !r.hidden && !r.outlineHidden;
}

void GridModel::SetColHidden(int col, bool hidden) {
    EditCol(col).hidden = hidden;
    Changed();
}

vb::Variant GridModel::RowData(int row) const {
    return RowAt(row).data;
}

void GridModel::SetRowData(int row, vb::Variant data) {
    EditRow(row).data = std::move(data);
}

void GridModel::SetColData(int col, vb::Variant data) {
    EditCol(col).data = std::move(data);
}

// Looks only at stored rows, so records of a bound source are not found.
int GridModel::FindRowData(const vb::Variant& data) const {
    for (size_t r = 0; r < rows_.size(); ++r) {
        const vb::Variant& own = rows_[r].data;
        // Empty matches only Empty, so a search for 0 does not stop at a row without data. Objects
        // are never compared.
        if (own.IsEmpty() != data.IsEmpty() || own.IsObject() || data.IsObject()) continue;
        if (vb::CompareVariants(own, data) == 0) return static_cast<int>(r);
    }
    return -1;
}

void GridModel::InsertRow(int position, Row row) {
    rows_.insert(rows_.begin() + position, std::move(row));
}

// Inserting above the end of the fixed rows leaves their count alone: at position 0 with one fixed
// row, the new row becomes the header and the old header scrolls.
void GridModel::AddItem(const std::string& items, int position) {
    if (source_) throw vb::Error(vb::err::InvalidProcedureCall);
    if (position == -1) position = Rows();
    if (position < 0 || position > Rows()) throw vb::Error(vb::err::SubscriptOutOfRange);
    Row row = NewRow();
    const std::vector<std::string> parts = SplitTabs(items);
    // Parts beyond the last column are dropped, and columns without a part stay empty.
    for (size_t c = 0; c < parts.size() && c < cols_.size(); ++c) row.cells[c].text = parts[c];
    InsertRow(position, std::move(row));
    Changed();
}

void GridModel::RemoveItem(int row) {
    // Called for its checks, before anything is dropped.
    EditRow(row);
    DropRows(row, row + 1);
    fixedRows_ = std::min(fixedRows_, Rows());
    frozenRows_ = std::min(frozenRows_, Rows() - fixedRows_);
    Changed();
}

// `to` is the row's index after the move: in A B C D, moving 0 to 2 gives B C A D.
void GridModel::MoveRow(int from, int to) {
    EditRow(from);
    EditRow(to);
    Row moving = std::move(rows_[from]);
    rows_.erase(rows_.begin() + from);
    // After the erase, the last valid `to` equals the vector's size, so the insert appends.
    InsertRow(to, std::move(moving));
    Changed();
}

void GridModel::MoveCol(int from, int to) {
    if (source_) throw vb::Error(vb::err::InvalidProcedureCall);  // fields keep the source's order
    CheckCol(from);
    CheckCol(to);
    // The item at `from` goes to `to`, the ones between close up.
    auto move = [from, to](auto items) {
        if (from < to)
            std::rotate(items + from, items + from + 1, items + to + 1);
        else
            std::rotate(items + to, items + from, items + from + 1);
    };
    // Settings and cells are turned the same way, so each column keeps its own. The fixed and
    // frozen counts belong to positions and do not move.
    move(cols_.begin());
    for (Row& row : rows_) move(row.cells);
    Changed();
}

// Works on stored rows only, so a bound source's records are untouched. The scrollable part starts
// after the fixed cells and includes the frozen ones. What a cell keeps in extra, such as its
// data, check state and editor, stays.
void GridModel::Clear(ClearWhere where, ClearWhat what) {
    const int first = where == gridClearScrollable ? fixedRows_ : 0;
    const int firstCol = where == gridClearScrollable ? fixedCols_ : 0;
    // Clearing every cell's format empties the table at once, without counting each cell off.
    const bool everyFormat = what != gridClearText && where == gridClearEverywhere;
    CellFormats& formats = storage_->formats;
    for (int r = first; r < static_cast<int>(rows_.size()); ++r) {
        Cell* cells = rows_[r].cells;
        for (int c = firstCol; c < Cols(); ++c) {
            Cell& cell = cells[c];
            if (what != gridClearFormatting) cell.text.clear();
            if (what == gridClearText) continue;
            if (!everyFormat) formats.Release(cell.format);
            cell.format = CellFormats::kNone;
        }
    }
    // Fits only because the loop has just set every cell to kNone, so no cell still holds an id
    // from the emptied table.
    if (everyFormat) formats.Clear();
    Changed();
}

void GridModel::SetMergeCells(MergeRule rule) {
    if (rule < gridMergeNever || rule > gridMergeRestrictAll) throw vb::Error(vb::err::InvalidPropertyValue);
    mergeRule_ = rule;
    Changed();
}

void GridModel::SetMergeRow(int row, bool merge) {
    EditRow(row).merge = merge;
    Changed();
}

void GridModel::SetMergeCol(int col, bool merge) {
    EditCol(col).merge = merge;
    Changed();
}

// Separators stand only between items, so a two by two range reads "a\tb\r\nc\td" with no line end
// after it. Virtual rows work too, as TextMatrix asks the source.
std::string GridModel::RangeText(CellRange range) const {
    range = Normalized(range);
    CheckCell(range.row1, range.col1);
    CheckCell(range.row2, range.col2);
    std::string text;
    for (int r = range.row1; r <= range.row2; ++r) {
        if (r > range.row1) text += "\r\n";
        for (int c = range.col1; c <= range.col2; ++c) {
            if (c > range.col1) text += '\t';
            text += TextMatrix(r, c);
        }
    }
    return text;
}

// This row never took a slot from storage, so callers must test IsVirtualRow before they touch a
// row's cells.
const GridModel::Row& GridModel::DefaultRow() {
    static const Row row;
    return row;
}

}  // namespace jxgrid
