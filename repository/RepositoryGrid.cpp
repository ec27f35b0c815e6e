// The grid members of the repository: storing and reading cells, limits and row numbers, and
// the operations that empty it or remove rows.
#include "platform/vb/Error.h"
#include "repository/Errors.h"
#include "repository/JxRepository.h"

namespace jxrep {

// Tests against recordCount_, not the grid's storage, so on an empty repository no cell passes.
bool JxRepository::IsCellOfGrid(int32_t row, int32_t column) const {
    return row >= 1 && row <= recordCount_ && column >= 1 && column <= FieldCount();
}

// Raises only for a row above the count; a row below 1 passes on to the grid call that follows.
void JxRepository::CheckVisibleRow(int32_t row) const {
    if (row > recordCount_) throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
}

void JxRepository::Grow(int32_t rows) {
    // Refused before anything changes when there are no fields, or when their count no longer
    // matches the storage that exists.
    grid_.Resize(rows, FieldCount());
    // Set after Resize has returned, so an error there leaves the old count standing. Writing row
    // 10 of a 4-row grid brings rows 5 to 10 into the count at once.
    recordCount_ = rows;
    ResetRanges(RangeReset::WholeGrid);
}

void JxRepository::SetValue(int32_t Row, int32_t Column, const DataValueType& DataValue) {
    // A write past the end extends the grid, and a write inside it leaves count and ranges alone.
    // A row below 1 never grows anything.
    if (Row > recordCount_) Grow(Row);
    grid_.SetValue(Row, Column, DataValue);
}

void JxRepository::SetText(int32_t Row, int32_t Column, std::string_view text) {
    if (Row > recordCount_) Grow(Row);
    grid_.SetText(Row, Column, text, jxAttribute_None, false);
}

void JxRepository::SetNumber(int32_t Row, int32_t Column, double number) {
    if (Row > recordCount_) Grow(Row);
    grid_.SetDouble(Row, Column, number, jxAttribute_None, false);
}

void JxRepository::SetRowCells(int32_t Row, std::span<const PackedCell> cells) {
    if (Row > recordCount_) Grow(Row);
    grid_.SetRowCells(Row, cells);
}

CellStorage JxRepository::TakeRowStorage(int32_t rows) {
    // Storage changes hands only while there are no records: the caller takes it here, fills it
    // and gives it back through AdoptRows, which makes the same check again.
    if (recordCount_ > 0) throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
    return grid_.TakeRowStorage(rows, FieldCount());
}

void JxRepository::AdoptRows(CellStorage cells, std::vector<int32_t> rowData) {
    if (recordCount_ > 0) throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
    grid_.AdoptRows(FieldCount(), std::move(cells), std::move(rowData));
    // The count is read back from the grid rather than worked out from the vectors, which were
    // moved from and must not be used after the call above.
    recordCount_ = grid_.Rows();
    ResetRanges(RangeReset::WholeGrid);
}

// Leaves recordCount_ as it is, so no row becomes readable and the ranges stay valid.
void JxRepository::ReserveRows(int32_t rows) {
    grid_.Reserve(rows, FieldCount());
}

void JxRepository::GetValue(int32_t Row, int32_t Column, DataValueType& DataValue) const {
    // Cleared first, so a cell outside the grid gives a default record instead of the caller's old
    // contents.
    DataValue = DataValueType{};
    if (IsCellOfGrid(Row, Column)) grid_.GetValue(Row, Column, DataValue);
}

void JxRepository::SetValueLimits(int32_t Row, int32_t Column, const DataValueLimits& DataLimits) {
    // Unlike SetValue this never grows the grid: limits for a row that does not exist are dropped
    // without an error.
    if (Row >= 1 && Row <= recordCount_) grid_.SetLimits(Row, Column, DataLimits);
}

void JxRepository::GetValueLimits(int32_t Row, int32_t Column, DataValueLimits& DataLimits) const {
    DataLimits = DataValueLimits{};
    if (IsCellOfGrid(Row, Column)) grid_.GetLimits(Row, Column, DataLimits);
}

int32_t JxRepository::RowData(int32_t Row) const {
    return Row >= 1 && Row <= recordCount_ ? grid_.RowData(Row) : 0;
}

void JxRepository::setRowData(int32_t Row, int32_t value) {
    if (Row >= 1 && Row <= recordCount_) grid_.SetRowData(Row, value);
}

bool JxRepository::NumericCell(int32_t Row, int32_t Column, double& value) const {
    // Raises for a row past the end, where GetValue would answer with a default record;
    // CalculateRule catches that error and returns no rule.
    CheckVisibleRow(Row);
    return grid_.Number(Row, Column, value);
}

void JxRepository::DeleteRecord(int32_t Row) {
    if (Row < 1 || Row > recordCount_) RaiseDataRecordsError(DataRecordsError::InvalidRowIndex);
    // RemoveRow needs the count that still includes the row, so the decrement comes after it.
    grid_.RemoveRow(Row, recordCount_);
    --recordCount_;
    ResetRanges(RangeReset::WholeGrid);
    InvalidateAllSelections();
}

void JxRepository::AppendRecords(const JxRepository& from) {
    const int32_t rows = from.RecordCount(), columns = FieldCount(), base = recordCount_;
    // Leaves before the column check, so an empty source is accepted whatever its field count.
    if (rows == 0) return;
    if (from.FieldCount() != columns) throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
    // Grows once for all the new rows. With 3 rows here and 2 in the source, source row 1 lands in
    // row 4 and row 2 in row 5. Cell values and row numbers are carried over; limits are not read.
    Grow(base + rows);
    DataValueType cell;
    for (int32_t r = 1; r <= rows; ++r) {
        for (int32_t c = 1; c <= columns; ++c) {
            from.GetValue(r, c, cell);
            grid_.SetValue(base + r, c, cell);
        }
        grid_.SetRowData(base + r, from.RowData(r));
    }
}

void JxRepository::RemoveFirstRecords(int32_t count) {
    if (count <= 0) return;
    if (count > recordCount_) throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
    // Removing everything goes through ClearRecords, which also sets the current record to 0.
    if (count == recordCount_) {
        ClearRecords();
        return;
    }
    // KeepSpan takes a first row and a length: dropping 3 of 10 rows keeps 7 from row 4 on.
    grid_.KeepSpan(count + 1, recordCount_ - count);
    recordCount_ -= count;
    ResetRanges(RangeReset::WholeGrid);
    InvalidateAllSelections();
}

void JxRepository::Clear() {
    grid_.Release();
    tableXR_ = {};
    recordCount_ = 0;
    ResetRanges(RangeReset::Emptied);
    // Either collection may be null.
    if (fields_) fields_->Clear();
    if (rules_) rules_->Clear();
    // Set directly: no caption is rewritten and nothing is marked invalid.
    JX_REPOSITORY_VIEW_SETTINGS(JX_PROPERTY_RESET)
    JX_REPOSITORY_WINDOW_SETTINGS(JX_PROPERTY_RESET)
    JX_REPOSITORY_MULTIPLIERS(JX_PROPERTY_RESET)
    JX_REPOSITORY_CURSOR(JX_PROPERTY_RESET)
}

// Drops the records but leaves the fields, rules and settings that Clear also resets.
void JxRepository::ClearRecords() {
    grid_.ReleaseRecords();
    recordCount_ = 0;
    CurrentRecord_ = 0;
    ResetRanges(RangeReset::Emptied);
}

void JxRepository::ClearHighlight(int32_t FieldIndex) {
    if (FieldIndex < 1 || FieldIndex > FieldCount())
        RaiseDataRecordsError(DataRecordsError::InvalidColumnIndex);
    // Writes no attribute to the whole column, so marks other than highlights go too.
    grid_.SetColumnAttribute(FieldIndex, 1, recordCount_, jxAttribute_None);
}

}  // namespace jxrep
