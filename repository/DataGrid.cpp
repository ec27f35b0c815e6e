#include "repository/DataGrid.h"

#include <algorithm>

#include "platform/vb/Error.h"
#include "repository/Errors.h"

namespace jxrep {
namespace {

[[noreturn]] void OutsideStorage() {
    throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
}

}  // namespace

size_t DataGrid::CellIndex(int32_t row, int32_t column, int32_t rows) const {
    if (row < 1 || row > rows || column < 1 || column > columns_) OutsideStorage();
    return static_cast<size_t>(row - 1) * columns_ + (column - 1);
}

void DataGrid::Resize(int32_t rows, int32_t columns) {
    if (columns < 1 || (HasStorage() && columns != columns_)) OutsideStorage();
    if (rows < 1) {
        Release();
        return;
    }
    columns_ = columns;
    cells_.resize(static_cast<size_t>(rows) * columns);
    rowData_.resize(rows);
    rows_ = rows;
    ResizeLimits(rows);
}

CellStorage DataGrid::TakeRowStorage(int32_t rows, int32_t columns) {
    if (rows_ > 0 || rows < 0 || columns < 1 || (HasStorage() && columns != columns_)) OutsideStorage();
    return cells_.TakeStorage(static_cast<size_t>(rows) * static_cast<size_t>(columns));
}

void DataGrid::AdoptRows(int32_t columns, CellStorage cells, std::vector<int32_t> rowData) {
    if (rows_ > 0 || columns < 1 || (HasStorage() && columns != columns_) ||
        cells.size() != rowData.size() * static_cast<size_t>(columns))
        OutsideStorage();
    if (rowData.empty()) return;
    columns_ = columns;
    cells_.AdoptStorage(std::move(cells));
    rowData_ = std::move(rowData);
    rows_ = static_cast<int32_t>(rowData_.size());
    ResizeLimits(rows_);
}

void DataGrid::Reserve(int32_t rows, int32_t columns) {
    if (rows < 1 || columns < 1) return;
    cells_.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    rowData_.reserve(static_cast<size_t>(rows));
}

void DataGrid::ResizeLimits(int32_t rows) {
    if (!limits_.empty()) limits_.resize(static_cast<size_t>(rows) * columns_);
    limitRows_ = rows;
}

void DataGrid::ReleaseRecords() {
    cells_.clear();
    rowData_.clear();
    rows_ = 0;
    if (limitRows_ == 0) columns_ = 0;
}

void DataGrid::Release() {
    ReleaseRecords();
    limits_.clear();
    limitRows_ = 0;
    columns_ = 0;
}

void DataGrid::MoveRow(int32_t from, int32_t to) {
    size_t source = static_cast<size_t>(from - 1) * columns_;
    size_t target = static_cast<size_t>(to - 1) * columns_;
    for (int32_t c = 0; c < columns_; ++c) cells_.Move(source + c, target + c);
    if (!limits_.empty())
        std::copy_n(limits_.begin() + static_cast<ptrdiff_t>(source), columns_,
                    limits_.begin() + static_cast<ptrdiff_t>(target));
    rowData_[to - 1] = rowData_[from - 1];
}

void DataGrid::RemoveRow(int32_t row, int32_t lastRow) {
    if (row < 1 || lastRow > rows_ || row > lastRow) OutsideStorage();
    for (int32_t r = row; r < lastRow; ++r) MoveRow(r + 1, r);
    Resize(lastRow - 1, columns_);
}

void DataGrid::KeepSpan(int32_t first, int32_t count) {
    if (first < 1 || count < 1 || first + count - 1 > rows_) OutsideStorage();
    for (int32_t r = 0; r < count; ++r) MoveRow(first + r, 1 + r);
    Resize(count, columns_);
}

void DataGrid::KeepRows(const std::vector<int32_t>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] < 1 || rows[i] > rows_ || (i > 0 && rows[i] <= rows[i - 1])) OutsideStorage();
    }
    for (size_t i = 0; i < rows.size(); ++i) MoveRow(rows[i], static_cast<int32_t>(i + 1));
    Resize(static_cast<int32_t>(rows.size()), columns_);
}

void DataGrid::GetValue(int32_t row, int32_t column, DataValueType& value) const {
    cells_.Get(CellIndex(row, column, rows_), value);
}

vb::Variant DataGrid::Value(int32_t row, int32_t column) const {
    return cells_.Value(CellIndex(row, column, rows_));
}

bool DataGrid::StoredText(int32_t row, int32_t column, std::string_view& text) const {
    return cells_.StoredText(CellIndex(row, column, rows_), text);
}

void DataGrid::SetValue(int32_t row, int32_t column, const DataValueType& value) {
    cells_.Set(CellIndex(row, column, rows_), value);
}

void DataGrid::SetText(int32_t row, int32_t column, std::string_view text, int32_t attribute, bool excluded) {
    cells_.SetText(CellIndex(row, column, rows_), text, attribute, excluded);
}

void DataGrid::SetDouble(int32_t row, int32_t column, double number, int32_t attribute, bool excluded) {
    cells_.SetDouble(CellIndex(row, column, rows_), number, attribute, excluded);
}

void DataGrid::SetAttribute(int32_t row, int32_t column, int32_t attribute) {
    cells_.SetAttribute(CellIndex(row, column, rows_), attribute);
}

void DataGrid::SetColumnAttribute(int32_t column, int32_t firstRow, int32_t lastRow, int32_t attribute) {
    if (lastRow < firstRow) return;
    const size_t first = CellIndex(firstRow, column, rows_);
    const int32_t stored = std::min(lastRow, rows_);
    cells_.SetAttributes(first, static_cast<size_t>(stored - firstRow + 1), static_cast<size_t>(columns_),
                         attribute);
    if (lastRow > rows_) OutsideStorage();
}

bool DataGrid::Number(int32_t row, int32_t column, double& number) const {
    return cells_.Number(CellIndex(row, column, rows_), number);
}

void DataGrid::Numbers(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn,
                       std::vector<double>& numbers, std::vector<uint8_t>& numeric) const {
    if (lastRow < firstRow || lastColumn < firstColumn) return;
    const size_t first = CellIndex(firstRow, firstColumn, rows_);
    CellIndex(lastRow, lastColumn, rows_);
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
