#pragma once
// The audit-trail window's grid as plain data: row 0 the header, then per record its record row
// (a level-1 node when it has history) and one level-2 row per older transaction, newest first.
// Columns: 0 the action letter, 1..F the fields, F + 1 and F + 2 the transaction date and time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logview/LogRecords.h"

namespace jxlogview {

// Backgrounds as blue-green-red values.
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kDeletedBack = 0x8080FF;
inline constexpr uint32_t kOlderTransactionBack = 0xABFEF3;
inline constexpr uint32_t kChangedValueBack = 0xFFFF00;
inline constexpr uint32_t kHeaderBack = 0xD2D2A5;

struct AuditCell {
    std::string text;
    uint32_t back = kWhite;
};

struct AuditRow {
    std::vector<AuditCell> cells;
    int level = 0;  // 0: no outline node
    bool collapsed = false;
};

class AuditGrid {
public:
    // The header row alone; `fields` is F.
    explicit AuditGrid(int fields);

    int Fields() const { return fields_; }
    int Columns() const { return fields_ + 3; }
    const std::vector<AuditRow>& Rows() const { return rows_; }
    AuditRow& Header() { return rows_[0]; }

    // Adds one record's rows and returns its record row. `values` are the record's current values
    // for columns 1..F; `variableNos` the template field shown in each of those columns; `matches`
    // its transaction lines oldest first, each of `templateFields` + 4 columns.
    int AddRecord(const std::vector<std::string>& values, bool deleted, const std::vector<int>& variableNos,
                  const std::vector<std::shared_ptr<JXLogRecord>>& matches, int templateFields);

    void SetCollapsed(int row, bool collapsed) { rows_[row].collapsed = collapsed; }
    // Column 0 of the data rows ends white, a deleted record's included.
    void WhitenActionColumn();

    // Set with the header: its height in lines and the columns aligned left (text fields).
    int headerLines = 1;
    std::vector<bool> leftAligned;
    // Rows under a collapsed node are hidden.
    bool IsHidden(int row) const;

private:
    int fields_;
    std::vector<AuditRow> rows_;
};

// 1 plus the number of separators in the text.
int CountParts(const std::string& text, const std::string& separator);
// A column header of `lines` lines: the name split at "_", blank lines, the format line of a date or
// time column, and "v" with the number.
std::string BuildHeaderText(const std::string& text, int number, int lines, int fields);
// The tip of a row: its action, transaction date and time, and the user and auto-number columns
// when the template has them (0: none).
std::string TransactionDetail(const AuditGrid& grid, int row, int userIdColumn, int autoNumberColumn);
// The rows shown, header first: cells up to the last non-empty one, TAB between, line breaks as one
// space, CR LF after every row.
std::string CopyText(const AuditGrid& grid);

}  // namespace jxlogview
