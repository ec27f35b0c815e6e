#pragma once
// dBase III tables (.DBF form, version byte 3, no memo file): a header, 32-byte column
// descriptors, fixed-length rows each led by its deletion flag, one end-of-file byte.
// Texts are kept as the file's bytes (the system's single-byte code page).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

struct Column {
    std::string name;  // at most 10 characters
    char type = 'C';
    int length = 0;  // 1 to 254 for character columns
    int decimals = 0;
};

struct Row {
    bool deleted = false;
    // One value per column, exactly its width, blank-padded.
    std::vector<std::string> values;
};

class Table {
public:
    Table() = default;
    // Raises 5 for a column without a name, of a width outside 1 to 254, or beyond 255 columns.
    explicit Table(std::vector<Column> columns);

    const std::vector<Column>& Columns() const { return columns_; }
    const std::vector<Row>& Rows() const { return rows_; }
    int HeaderLength() const;
    int RecordLength() const;

    // Appends a live row; missing values are blank. Raises 5 (and adds nothing) for more values
    // than columns or a value wider than its column.
    void AddRow(const std::vector<std::string>& values);
    // As AddRow, keeping the row's deletion flag.
    void AppendRow(Row row);
    // The column's value without its trailing blanks; empty for a blank (the engines' null).
    std::string Text(size_t row, size_t column) const;
    // Place of a column by name, ignoring case; npos when none.
    size_t ColumnIndex(std::string_view name) const;

private:
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

// The file's bytes and back. A header that does not describe its rows raises 321 (invalid file
// format); the rows present are read even when the record count of the header says otherwise.
Table ParseTable(std::string_view bytes);
// `lastUpdate` is a date serial (day 0 = 1899-12-30) for the header's date bytes.
std::string TableBytes(const Table& table, double lastUpdate);

Table ReadTable(std::string_view path);
// Written beside the old file and renamed over it; stamped with today's date.
void WriteTable(std::string_view path, const Table& table);

// "*" matches any text, every other character itself.
bool MatchesLike(std::string_view value, std::string_view pattern);
// Places of the live rows whose value in `column` matches the pattern, in ascending order of that
// value (rows of equal values in table order).
std::vector<size_t> SelectLike(const Table& table, size_t column, std::string_view pattern);
size_t CountLiveRows(const Table& table);

}  // namespace dbase
