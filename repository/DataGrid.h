#pragma once
// The storage of the grid: cells, cell limits and one number per row, rows outermost so that a
// run of whole rows is one contiguous block; the cells' attributes apart, a column's only once one
// of its cells has one. The column count is fixed while any storage exists.
// Every access outside the storage raises the subscript error (9) and changes nothing.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "repository/CellBlock.h"
#include "repository/DataValue.h"
#include "repository/KeptNumbers.h"

namespace jxrep {

class DataGrid {
public:
    DataGrid();
    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    bool HasStorage() const { return columns_ > 0; }

    // Sizes the three blocks to `rows` rows, keeping the cells, limits and numbers of the rows that
    // remain. Refused (9) for no columns, or for a column count that differs from the storage's.
    void Resize(int32_t rows, int32_t columns);
    // For rows written apart: the storage of a grid without rows as `rows` rows of `columns` cells
    // not written yet; refused (9) when the grid has rows or for the column count. Then `rowData`
    // rows of it, every cell written, taken back as the grid's rows with those row numbers.
    CellStorage TakeRowStorage(int32_t rows, int32_t columns);
    void AdoptRows(int32_t columns, CellStorage cells, std::vector<int32_t> rowData);
    // Room for `rows` rows of `columns` cells; the storage stays as it is.
    void Reserve(int32_t rows, int32_t columns);
    // Drops the cells and row numbers; the limits stay with their shape and content.
    void ReleaseRecords();
    void Release();

    // Rows after `row` (up to `lastRow`) move up one place; the storage ends at lastRow - 1.
    void RemoveRow(int32_t row, int32_t lastRow);
    // Rows first..first+count-1 become rows 1..count; nothing else stays.
    void KeepSpan(int32_t first, int32_t count);
    // The given rows (ascending) become rows 1..n; nothing else stays.
    void KeepRows(const std::vector<int32_t>& rows);

    void GetValue(int32_t row, int32_t column, DataValueType& value) const;
    vb::Variant Value(int32_t row, int32_t column) const;
    // CellBlock::StoredText for the cell.
    bool StoredText(int32_t row, int32_t column, std::string_view& text, CellBlock::TextRoom& room) const;
    void SetValue(int32_t row, int32_t column, const DataValueType& value);
    void SetText(int32_t row, int32_t column, std::string_view text, int32_t attribute, bool excluded);
    void SetDouble(int32_t row, int32_t column, double number, int32_t attribute, bool excluded);
    // The row's first cells, made apart (CellBlock::TextCell, NumberCell), without attributes.
    void SetRowCells(int32_t row, std::span<const PackedCell> cells);
    void SetAttribute(int32_t row, int32_t column, int32_t attribute);
    int32_t Attribute(int32_t row, int32_t column) const;
    // SetAttribute for rows firstRow..lastRow of the column, in that order: the rows within the
    // storage are set before the error of the first one outside it.
    void SetColumnAttribute(int32_t column, int32_t firstRow, int32_t lastRow, int32_t attribute);
    bool Number(int32_t row, int32_t column, double& number) const;
    // Number for the block of rows and columns, row by row, appended as CellBlock::Numbers does.
    void Numbers(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn,
                 std::vector<double>& numbers, std::vector<uint8_t>& numeric) const;
    // Has the grid keep the column's numbers in row order for Numbers of that column alone (see
    // KeptNumbers), for a reader that comes back to it; a few columns are kept at a time.
    void KeepNumbers(int32_t column) const;
    // False where the cell's attribute is surely none, without reading it.
    bool MayHoldAttribute(int32_t row, int32_t column) const {
        const RowSpan& span = attributed_[static_cast<size_t>(column - 1)];
        return row >= span.first && row <= span.last;
    }

    // What a reader that keeps results of rows 1..n needs to go on from them later. HoldRows(n)
    // before Edits(): while Edits() answers the same, no cell of rows 1..n was stored into and no
    // row was moved or removed; rows added and written after them leave it as it is. Its values
    // are never reused, by this grid or another.
    void HoldRows(int32_t rows) const;
    uint64_t Edits() const;

    void GetLimits(int32_t row, int32_t column, DataValueLimits& limits) const;
    void SetLimits(int32_t row, int32_t column, const DataValueLimits& limits);

    int32_t RowData(int32_t row) const;
    void SetRowData(int32_t row, int32_t number);

private:
    friend class KeptNumbers;
    // Numbers read from the cells themselves.
    void ReadCellNumbers(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn,
                         std::vector<double>& numbers, std::vector<uint8_t>& numeric) const;
    size_t CellIndex(int32_t row, int32_t column, int32_t rows) const;
    void MoveRow(int32_t from, int32_t to);
    void ResizeLimits(int32_t rows);
    // A store into the row, or (row 0) any change of the rows themselves.
    void Edited(int32_t row);
    // The rows of the column whose attribute may be other than none, widened to take in these.
    void Attributed(int32_t column, int32_t firstRow, int32_t lastRow);
    void AttributedEverywhere();
    // The attribute of a cell within the storage.
    int32_t AttributeAt(int32_t row, int32_t column) const {
        const std::vector<int32_t>& held = attributes_[static_cast<size_t>(column - 1)];
        return held.empty() ? jxAttribute_None : held[static_cast<size_t>(row - 1)];
    }
    // The column's attributes to store `attribute` into, made at the first one that is not none;
    // nothing when they are all none and stay so.
    std::vector<int32_t>* AttributesToStore(int32_t column, int32_t attribute);
    void StoreAttribute(int32_t row, int32_t column, int32_t attribute);
    void ReleaseAttributes();

    int32_t columns_ = 0;
    int32_t rows_ = 0;       // rows of the cells and row numbers
    int32_t limitRows_ = 0;  // rows of the limits, more than rows_ after ReleaseRecords
    CellBlock cells_;
    // Empty while every limit is 0, which is how most grids stay; filled at the first limit set.
    std::vector<DataValueLimits> limits_;
    std::vector<int32_t> rowData_;
    // See HoldRows and Edits; read and marked by readers on several threads at once.
    mutable int32_t heldRows_ = 0;
    mutable bool editsRead_ = false;
    uint64_t edits_;
    // Per column, rows first..last (none when last < first) beyond which every attribute is none,
    // so that clearing a column's attributes writes only where some may be set.
    struct RowSpan {
        int32_t first = 1;
        int32_t last = 0;
    };
    std::vector<RowSpan> attributed_;
    // Per column, every row's attribute, or nothing while none was set; a column's are stored into
    // only by whoever stores into its cells, so that fields on several threads set their own.
    std::vector<std::vector<int32_t>> attributes_;
    mutable KeptNumbers kept_;
};

}  // namespace jxrep
