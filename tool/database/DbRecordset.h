#pragma once
// A recordset as scripts use one: named columns and rows of values held in memory, read from the
// first row forward. Query results and transposed tables are both this; neither can be changed by
// the script.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool {

class DbRecordset;

// One column of the current row.
class DbField : public com::Dispatchable<DbField> {
public:
    DbField(std::shared_ptr<DbRecordset> owner, int32_t column) : owner_(std::move(owner)), column_(column) {}
    static const com::MemberTable<DbField>& Members();

    std::string Name() const;
    // 3021 when there is no current row.
    vb::Variant Value() const;

private:
    std::shared_ptr<DbRecordset> owner_;
    int32_t column_;
};

class DbFields : public com::Dispatchable<DbFields> {
public:
    explicit DbFields(std::shared_ptr<DbRecordset> owner) : owner_(std::move(owner)) {}
    static const com::MemberTable<DbFields>& Members();

    int32_t Count() const;
    // By position from 0, or by name ignoring case; 3265 for no such column.
    std::shared_ptr<DbField> Item(const vb::Variant& index) const;

private:
    std::shared_ptr<DbRecordset> owner_;
};

class DbRecordset : public com::Dispatchable<DbRecordset>, public std::enable_shared_from_this<DbRecordset> {
public:
    static constexpr int32_t kStateClosed = 0;
    static constexpr int32_t kStateOpen = 1;

    DbRecordset() = default;
    DbRecordset(std::vector<std::string> columns, std::vector<std::vector<vb::Variant>> rows);
    // The rows given one after the other, each as wide as `columns`.
    static std::shared_ptr<DbRecordset> FromCells(std::vector<std::string> columns,
                                                  std::vector<vb::Variant> cells);
    static const com::MemberTable<DbRecordset>& Members();

    int32_t State() const { return open_ ? kStateOpen : kStateClosed; }
    bool EOF_() const;
    bool BOF() const;
    void MoveFirst();
    void MoveNext();
    int32_t RecordCount() const;
    std::shared_ptr<DbFields> Fields();
    void Close();

    // For C++ callers; each raises 3704 on a closed recordset.
    const std::vector<std::string>& Columns() const;
    // 3021 without a current row, 3265 for a column outside the row.
    const vb::Variant& ValueAt(int32_t column) const;
    // The current row's cells, one per column, or nullptr at the end: a reader of whole rows checks
    // once per row, not per cell.
    const vb::Variant* CurrentRow() const;
    // MoveNext, then CurrentRow.
    const vb::Variant* NextRow();
    int32_t ColumnOf(const vb::Variant& index) const;

private:
    void RequireOpen() const;

    size_t RowCount() const { return columns_.empty() ? 0 : values_.size() / columns_.size(); }

    std::vector<std::string> columns_;
    // Row after row, each as wide as columns_: one block to read forward and to free on Close.
    std::vector<vb::Variant> values_;
    size_t current_ = 0;
    bool open_ = false;
};

}  // namespace jxtool
