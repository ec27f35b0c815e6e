/*
 * Stores a table of cells row after row in one CellBlock, with row numbers, limits and attributes
 * beside it, rows and columns counting from 1. CellIndex turns a row and column into a position
 * and raises an error outside the grid. Storing or removing cells calls Edited, which replaces the
 * edit mark if the mark has been read and the row is among the held ones, so a reader that
 * remembers a mark can tell whether its results still stand. Rows are filled either cell by cell
 * after Resize, or in bulk through TakeRowStorage and then AdoptRows.
 */
#include "repository/DataGrid.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/vb/Error.h"
#include "repository/Errors.h"

namespace jxrep {
namespace {

[[noreturn]] void OutsideStorage() {
    throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
}

// Edit marks of every grid come from one count, so that no two states of any grids share one.
uint64_t NextEdits() {
    // Relaxed order is enough, since only the uniqueness of the number matters and fetch_add gives
    // that on its own.
    static std::atomic<uint64_t> next = 1;
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

DataGrid::DataGrid() : edits_(NextEdits()) {}

void DataGrid::HoldRows(int32_t rows) const {
    std::atomic_ref<int32_t> held(heldRows_);
    int32_t now = held.load(std::memory_order_relaxed);
    // A failed exchange loads the value found into `now`, so the loop ends as soon as another
    // thread has stored as many rows or more. With 10 held and threads asking for 50 and 80, the
    // result is 80 in either order.
    while (now < rows && !held.compare_exchange_weak(now, rows, std::memory_order_relaxed)) {
    }
}

uint64_t DataGrid::Edits() const {
    // Readers on several threads may set the flag at once, hence the atomic store. Edited reads
    // and clears it plainly, so an edit must not run alongside them.
    std::atomic_ref<bool>(editsRead_).store(true, std::memory_order_relaxed);
    return edits_;
}

// Row 0 is passed for changes not tied to one row, as it lies within any count of held rows. With
// 10 rows held, storing into row 12 leaves the mark alone.
void DataGrid::Edited(int32_t row) {
    // A mark nobody read needs no new one.
    if (row <= heldRows_ && editsRead_) {
        edits_ = NextEdits();
        editsRead_ = false;
    }
}

void DataGrid::Attributed(int32_t column, int32_t firstRow, int32_t lastRow) {
    RowSpan& span = attributed_[static_cast<size_t>(column - 1)];
    // A span whose last row comes before its first is empty and has no ends worth merging.
    if (span.last < span.first) {
        span = {firstRow, lastRow};
        return;
    }
    // The span is only an outer bound: attributes in rows 2 and 9 give 2 to 9, though the rows
    // between may have none.
    span.first = std::min(span.first, firstRow);
    span.last = std::max(span.last, lastRow);
}

// Called before rows are moved, because the moves carry attributes to rows that the old spans may
// not cover. Too wide a span does no harm, too narrow a one would hide attributes from
// SetColumnAttribute.
void DataGrid::AttributedEverywhere() {
    attributed_.assign(static_cast<size_t>(columns_), RowSpan{1, rows_});
}

// A null result means there is nothing to store: the column has no attributes and is being given
// none. Once a column has its vector, even jxAttribute_None must be written, to replace what stood
// there.
std::vector<int32_t>* DataGrid::AttributesToStore(int32_t column, int32_t attribute) {
    std::vector<int32_t>& held = attributes_[static_cast<size_t>(column - 1)];
    if (held.empty()) {
        if (attribute == jxAttribute_None) return nullptr;
        held.assign(static_cast<size_t>(rows_), jxAttribute_None);
    }
    return &held;
}

void DataGrid::StoreAttribute(int32_t row, int32_t column, int32_t attribute) {
    std::vector<int32_t>* const held = AttributesToStore(column, attribute);
    if (!held) return;
    (*held)[static_cast<size_t>(row - 1)] = attribute;
    if (attribute != jxAttribute_None) Attributed(column, row, row);
}

void DataGrid::ReleaseAttributes() {
    attributes_.assign(static_cast<size_t>(columns_), {});
    attributed_.assign(static_cast<size_t>(columns_), RowSpan{});
}

// `rows` is the count to check against: rows_ for cells, limitRows_ for limits, which can outlast
// the records. With 5 columns, row 3 and column 2 give 2 * 5 + 1 = 11.
size_t DataGrid::CellIndex(int32_t row, int32_t column, int32_t rows) const {
    if (row < 1 || row > rows || column < 1 || column > columns_) OutsideStorage();
    return static_cast<size_t>(row - 1) * columns_ + (column - 1);
}

void DataGrid::Resize(int32_t rows, int32_t columns) {
    // The width is fixed while there is storage, since cells lie row after row and another width
    // would shift each row after the first.
    if (columns < 1 || (HasStorage() && columns != columns_)) OutsideStorage();
    if (rows < 1) {
        Release();
        return;
    }
    // Growth leaves the existing cells as they are, so only a cut needs a new mark.
    if (rows < rows_) Edited(0);
    columns_ = columns;
    attributed_.resize(static_cast<size_t>(columns));
    attributes_.resize(static_cast<size_t>(columns));
    for (std::vector<int32_t>& held : attributes_)
        if (!held.empty()) held.resize(static_cast<size_t>(rows), jxAttribute_None);
    cells_.resize(static_cast<size_t>(rows) * columns);
    rowData_.resize(rows);
    rows_ = rows;
    ResizeLimits(rows);
}

CellStorage DataGrid::TakeRowStorage(int32_t rows, int32_t columns) {
    if (rows_ > 0 || rows < 0 || columns < 1 || (HasStorage() && columns != columns_)) OutsideStorage();
    // The grid has no rows until AdoptRows takes the cells back, so the mark is changed already
    // here.
    Edited(0);
    return cells_.TakeStorage(static_cast<size_t>(rows) * static_cast<size_t>(columns));
}

void DataGrid::AdoptRows(int32_t columns, CellStorage cells, std::vector<int32_t> rowData) {
    if (rows_ > 0 || columns < 1 || (HasStorage() && columns != columns_) ||
        cells.size() != rowData.size() * static_cast<size_t>(columns))
        OutsideStorage();
    // Without rows nothing is taken over, and the grid keeps its width and limits.
    if (rowData.empty()) return;
    Edited(0);
    // The width must be set before ResizeLimits and ReleaseAttributes, which size their storage by
    // it.
    columns_ = columns;
    cells_.AdoptStorage(std::move(cells));
    rowData_ = std::move(rowData);
    rows_ = static_cast<int32_t>(rowData_.size());
    ResizeLimits(rows_);
    // Cells made by TextCell and NumberCell hold no attribute.
    ReleaseAttributes();
}

void DataGrid::Reserve(int32_t rows, int32_t columns) {
    // A negative count cast to size_t would ask for an enormous reservation.
    if (rows < 1 || columns < 1) return;
    cells_.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    rowData_.reserve(static_cast<size_t>(rows));
}

void DataGrid::ResizeLimits(int32_t rows) {
    // limits_ stays empty until a limit other than the default is set, and limitRows_ alone then
    // says which rows may be asked for.
    if (!limits_.empty()) limits_.resize(static_cast<size_t>(rows) * columns_);
    limitRows_ = rows;
}

void DataGrid::ReleaseRecords() {
    Edited(0);
    kept_.Clear();
    attributed_.assign(attributed_.size(), RowSpan{});
    for (std::vector<int32_t>& held : attributes_) held = {};
    cells_.clear();
    rowData_.clear();
    rows_ = 0;
    // Limits that remain are still indexed by the width, so it is dropped only when there are
    // none.
    if (limitRows_ == 0) columns_ = 0;
}

void DataGrid::Release() {
    ReleaseRecords();
    limits_.clear();
    limitRows_ = 0;
    columns_ = 0;
    attributed_.clear();
    attributes_.clear();
}

// Cells and attributes leave the source row, while limits and the row number are copied. Callers
// work from the lowest target up and cut the leftover rows with Resize.
void DataGrid::MoveRow(int32_t from, int32_t to) {
    size_t source = static_cast<size_t>(from - 1) * columns_;
    size_t target = static_cast<size_t>(to - 1) * columns_;
    for (int32_t c = 0; c < columns_; ++c) cells_.Move(source + c, target + c);
    for (std::vector<int32_t>& held : attributes_)
        if (!held.empty())
            held[static_cast<size_t>(to - 1)] =
                std::exchange(held[static_cast<size_t>(from - 1)], jxAttribute_None);
    if (!limits_.empty())
        std::copy_n(limits_.begin() + static_cast<ptrdiff_t>(source), columns_,
                    limits_.begin() + static_cast<ptrdiff_t>(target));
    rowData_[to - 1] = rowData_[from - 1];
}

void DataGrid::RemoveRow(int32_t row, int32_t lastRow) {
    if (row < 1 || lastRow > rows_ || row > lastRow) OutsideStorage();
    Edited(0);
    AttributedEverywhere();
    // Removing row 2 of 5 moves 3 to 2, 4 to 3 and 5 to 4. The Resize after it ends the grid at
    // lastRow - 1, so rows beyond lastRow go too.
    for (int32_t r = row; r < lastRow; ++r) MoveRow(r + 1, r);
    Resize(lastRow - 1, columns_);
}

void DataGrid::KeepSpan(int32_t first, int32_t count) {
    if (first < 1 || count < 1 || first + count - 1 > rows_) OutsideStorage();
    Edited(0);
    AttributedEverywhere();
    for (int32_t r = 0; r < count; ++r) MoveRow(first + r, 1 + r);
    Resize(count, columns_);
}

void DataGrid::KeepRows(const std::vector<int32_t>& rows) {
    // The whole list is checked before anything moves. Strictly rising rows mean that no row moves
    // down the grid or onto one still to be moved: 2, 5, 7 become 1, 2, 3.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] < 1 || rows[i] > rows_ || (i > 0 && rows[i] <= rows[i - 1])) OutsideStorage();
    }
    Edited(0);
    AttributedEverywhere();
    for (size_t i = 0; i < rows.size(); ++i) MoveRow(rows[i], static_cast<int32_t>(i + 1));
    // An empty list comes to 0 rows, for which Resize releases the limits and the width as well.
    Resize(static_cast<int32_t>(rows.size()), columns_);
}

void DataGrid::GetValue(int32_t row, int32_t column, DataValueType& value) const {
    cells_.Get(CellIndex(row, column, rows_), value);
    value.Attribute = AttributeAt(row, column);
}

vb::Variant DataGrid::Value(int32_t row, int32_t column) const {
    return cells_.Value(CellIndex(row, column, rows_));
}

bool DataGrid::StoredText(int32_t row, int32_t column, std::string_view& text,
                          CellBlock::TextRoom& room) const {
    return cells_.StoredText(CellIndex(row, column, rows_), text, room);
}

void DataGrid::SetValue(int32_t row, int32_t column, const DataValueType& value) {
    // The position is checked first, so that a bad one raises before the mark or the attribute
    // changes.
    const size_t index = CellIndex(row, column, rows_);
    Edited(row);
    StoreAttribute(row, column, value.Attribute);
    cells_.Set(index, value);
}

void DataGrid::SetText(int32_t row, int32_t column, std::string_view text, int32_t attribute, bool excluded) {
    const size_t index = CellIndex(row, column, rows_);
    Edited(row);
    StoreAttribute(row, column, attribute);
    cells_.SetText(index, text, excluded);
}

void DataGrid::SetDouble(int32_t row, int32_t column, double number, int32_t attribute, bool excluded) {
    const size_t index = CellIndex(row, column, rows_);
    Edited(row);
    StoreAttribute(row, column, attribute);
    cells_.SetDouble(index, number, excluded);
}

void DataGrid::SetRowCells(int32_t row, std::span<const PackedCell> cells) {
    if (cells.empty()) return;
    const size_t first = CellIndex(row, 1, rows_);
    // Called only for its check that the last cell fits: a longer span would run on into the next
    // row.
    CellIndex(row, static_cast<int32_t>(cells.size()), rows_);
    Edited(row);
    for (size_t k = 0; k < cells.size(); ++k) {
        StoreAttribute(row, static_cast<int32_t>(k + 1), jxAttribute_None);
        cells_.SetMade(first + k, cells[k]);
    }
}

void DataGrid::SetAttribute(int32_t row, int32_t column, int32_t attribute) {
    CellIndex(row, column, rows_);
    StoreAttribute(row, column, attribute);
}

void DataGrid::SetColumnAttribute(int32_t column, int32_t firstRow, int32_t lastRow, int32_t attribute) {
    if (lastRow < firstRow) return;
    CellIndex(firstRow, column, rows_);
    // With 10 rows, a call for rows 8 to 12 stores into 8 to 10 and raises the error at the end.
    const int32_t stored = std::min(lastRow, rows_);
    RowSpan& span = attributed_[static_cast<size_t>(column - 1)];
    if (attribute != jxAttribute_None) {
        Attributed(column, firstRow, stored);
        span = attributed_[static_cast<size_t>(column - 1)];
    }
    // Rows outside the span hold no attribute but none already.
    const int32_t from = attribute != jxAttribute_None ? firstRow : std::max(firstRow, span.first);
    // Clearing touches only the overlap with the span: rows 1 to 6 against a span of 4 to 9 leave
    // 4 to 6. An empty span puts `from` after `to`, and nothing is written.
    const int32_t to = attribute != jxAttribute_None ? stored : std::min(stored, span.last);
    if (std::vector<int32_t>* const held = AttributesToStore(column, attribute); held && from <= to)
        std::fill(held->begin() + (from - 1), held->begin() + to, attribute);
    // A partial clearing leaves the span as wide as it was, which a mere bound allows.
    if (attribute == jxAttribute_None && firstRow <= span.first && stored >= span.last) span = RowSpan{};
    if (lastRow > rows_) OutsideStorage();
}

int32_t DataGrid::Attribute(int32_t row, int32_t column) const {
    CellIndex(row, column, rows_);
    return AttributeAt(row, column);
}

bool DataGrid::Number(int32_t row, int32_t column, double& number) const {
    return cells_.Number(CellIndex(row, column, rows_), number);
}

void DataGrid::Numbers(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn,
                       std::vector<double>& numbers, std::vector<uint8_t>& numeric) const {
    if (lastRow < firstRow || lastColumn < firstColumn) return;
    CellIndex(firstRow, firstColumn, rows_);
    CellIndex(lastRow, lastColumn, rows_);
    // Only a read of a single column can be answered from kept_; otherwise the cells themselves
    // are read.
    if (firstColumn == lastColumn && kept_.Read(*this, firstColumn, firstRow, lastRow, numbers, numeric))
        return;
    ReadCellNumbers(firstRow, lastRow, firstColumn, lastColumn, numbers, numeric);
}

void DataGrid::KeepNumbers(int32_t column) const {
    if (column < 1 || column > columns_) OutsideStorage();
    kept_.Keep(column);
}

void DataGrid::ReadCellNumbers(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn,
                               std::vector<double>& numbers, std::vector<uint8_t>& numeric) const {
    const size_t first = CellIndex(firstRow, firstColumn, rows_);
    // With 6 columns, rows 2 to 4 of columns 3 to 4 are 3 runs of 2 cells, starting at 8, 14 and
    // 20.
    cells_.Numbers(first, static_cast<size_t>(lastRow - firstRow + 1),
                   static_cast<size_t>(lastColumn - firstColumn + 1), static_cast<size_t>(columns_), numbers,
                   numeric);
}

void DataGrid::GetLimits(int32_t row, int32_t column, DataValueLimits& limits) const {
    size_t index = CellIndex(row, column, limitRows_);
    limits = limits_.empty() ? DataValueLimits{} : limits_[index];
}

void DataGrid::SetLimits(int32_t row, int32_t column, const DataValueLimits& limits) {
    size_t index = CellIndex(row, column, limitRows_);
    if (limits_.empty()) {
        // Setting a default limit where none are stored changes nothing, so no storage is made for
        // it.
        if (limits == DataValueLimits{}) return;
        limits_.resize(static_cast<size_t>(limitRows_) * columns_);
    }
    limits_[index] = limits;
}

int32_t DataGrid::RowData(int32_t row) const {
    if (row < 1 || row > rows_) OutsideStorage();
    return rowData_[row - 1];
}

void DataGrid::SetRowData(int32_t row, int32_t number) {
    if (row < 1 || row > rows_) OutsideStorage();
    rowData_[row - 1] = number;
}

}  // namespace jxrep
