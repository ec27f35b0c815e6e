/*
 * Keeps a table in memory and converts it to and from file bytes. ParseTable and TableBytes work
 * on byte strings alone; ReadTable and WriteTable add the file access. Rows enter the table only
 * through AddRow, directly or by way of AppendRow, and it pads each value to its column's width.
 * TableBytes and the index code depend on this, as they copy values without checking their
 * lengths. Searching also sees the padded values; only Text trims them.
 */
#include "platform/dbase/Table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace dbase {
namespace {

constexpr std::string_view kSource = "dBase";
constexpr int kInvalidFileFormat = 321;
constexpr size_t kHeaderSize = 32;
constexpr size_t kDescriptorSize = 32;
constexpr char kTerminator = 0x0D;
constexpr char kEndOfFile = 0x1A;

[[noreturn]] void Invalid(const std::string& why) {
    throw vb::Error(vb::err::InvalidProcedureCall, std::string(kSource), why);
}

[[noreturn]] void BadFormat(const std::string& why) {
    throw vb::Error(kInvalidFileFormat, std::string(kSource), "Invalid dBase table: " + why);
}

unsigned Byte(std::string_view b, size_t at) {
    // Without the cast, a byte above 127 could come out negative where char is signed and spoil
    // the higher bits in Word and Long.
    return static_cast<unsigned char>(b[at]);
}
unsigned Word(std::string_view b, size_t at) {
    // Low byte first: the bytes 34 12 (hex) give 0x1234.
    return Byte(b, at) | Byte(b, at + 1) << 8;
}
uint32_t Long(std::string_view b, size_t at) {
    return Word(b, at) | static_cast<uint32_t>(Word(b, at + 2)) << 16;
}
void TablePutWord(std::string& b, size_t at, unsigned v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void TablePutLong(std::string& b, size_t at, uint32_t v) {
    TablePutWord(b, at, v & 0xFFFF);
    TablePutWord(b, at + 2, v >> 16);
}

}  // namespace

Table::Table(std::vector<Column> columns) : columns_(std::move(columns)) {
    // With these limits both lengths fit the header's 16-bit fields: 255 columns of 254 characters
    // make a record of 64771 bytes and a header of 8193.
    if (columns_.size() > 255) Invalid("A table holds at most 255 columns");
    for (const Column& c : columns_) {
        if (c.name.empty() || c.name.size() > 10)
            Invalid("Column name '" + c.name + "' is not 1 to 10 characters");
        if (c.length < 1 || c.length > 254)
            Invalid("Column '" + c.name + "' is not 1 to 254 characters wide");
    }
}

int Table::HeaderLength() const {
    // The last byte is the terminator after the descriptors: three columns give 32 + 96 + 1 = 129.
    return static_cast<int>(kHeaderSize + kDescriptorSize * columns_.size() + 1);
}

int Table::RecordLength() const {
    // Starts at 1 for the deletion flag that leads each row.
    int length = 1;
    for (const Column& c : columns_) length += c.length;
    return length;
}

void Table::AddRow(const std::vector<std::string>& values) {
    if (values.size() > columns_.size()) Invalid("More values than columns");
    // Built apart and added only once every value has passed, so an error leaves the table as it
    // was.
    Row row;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const auto width = static_cast<size_t>(columns_[i].length);
        std::string v = i < values.size() ? values[i] : std::string();
        // Must come before the resize, which would silently cut a value that is too long.
        if (v.size() > width) Invalid("Value too long for column '" + columns_[i].name + "'");
        v.resize(width, ' ');
        row.values.push_back(std::move(v));
    }
    rows_.push_back(std::move(row));
}

void Table::AppendRow(Row row) {
    const bool deleted = row.deleted;
    AddRow(row.values);
    // AddRow always adds a live row, so the flag is set afterwards on the row just added. If
    // AddRow raises, this line is not reached and no earlier row is touched.
    rows_.back().deleted = deleted;
}

std::string Table::Text(size_t row, size_t column) const {
    return vb::RTrim(rows_.at(row).values.at(column));
}

size_t Table::ColumnIndex(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (vb::UCase(columns_[i].name) == vb::UCase(name)) return i;
    }
    return std::string_view::npos;
}

Table ParseTable(std::string_view b) {
    if (b.size() < kHeaderSize + 1) BadFormat("shorter than its header");
    const size_t headerLength = Word(b, 8);
    const size_t recordLength = Word(b, 10);
    // These limits protect the arithmetic below: the header length can be subtracted from the size
    // without wrapping, and the record length can be divided by.
    if (headerLength < kHeaderSize + 1 || headerLength > b.size() || recordLength < 1) {
        BadFormat("header or record length out of range");
    }
    std::vector<Column> columns;
    size_t width = 1;
    // Ends at the terminator or where a full descriptor no longer fits. The length test stands
    // first, so b[at] is never read past the header.
    for (size_t at = kHeaderSize; at + kDescriptorSize <= headerLength && b[at] != kTerminator;
         at += kDescriptorSize) {
        Column c;
        const std::string_view name = b.substr(at, 11);
        // The name ends at the first zero byte. When there is none, find gives npos and the
        // minimum brings it down to 10.
        c.name = std::string(name.substr(0, std::min(name.find('\0'), size_t{10})));
        c.type = b[at + 11];
        c.length = static_cast<int>(Byte(b, at + 16));
        c.decimals = static_cast<int>(Byte(b, at + 17));
        width += static_cast<size_t>(c.length);
        columns.push_back(std::move(c));
    }
    // Rows are cut by column width below, so a mismatch would shift every value after the first
    // row.
    if (width != recordLength) BadFormat("column widths do not add up to the record length");
    Table table(std::move(columns));
    // Whole records only. Four rows of 47 and the end byte are 189 bytes, giving 4; cut to 132
    // bytes they give 2, and the smaller of this and the header's count is used.
    const size_t present = (b.size() - headerLength) / recordLength;
    const size_t count = std::min<size_t>(Long(b, 4), present);
    for (size_t r = 0; r < count; ++r) {
        const std::string_view record = b.substr(headerLength + r * recordLength, recordLength);
        Row row;
        row.deleted = record[0] == '*';
        size_t at = 1;
        // Reads the columns from the table, because the local vector was moved into it.
        for (const Column& c : table.Columns()) {
            row.values.emplace_back(record.substr(at, static_cast<size_t>(c.length)));
            at += static_cast<size_t>(c.length);
        }
        table.AppendRow(std::move(row));
    }
    return table;
}

std::string TableBytes(const Table& table, double lastUpdate) {
    std::string b(static_cast<size_t>(table.HeaderLength()), '\0');
    b[0] = 0x03;
    // One byte counted from 1900: 2024 is stored as 124. The clamp turns serial 0, which falls in
    // 1899, into 0.
    b[1] = static_cast<char>(std::clamp(vb::Year(lastUpdate) - 1900, 0, 255));
    b[2] = static_cast<char>(vb::Month(lastUpdate));
    b[3] = static_cast<char>(vb::Day(lastUpdate));
    TablePutLong(b, 4, static_cast<uint32_t>(table.Rows().size()));
    TablePutWord(b, 8, static_cast<unsigned>(table.HeaderLength()));
    TablePutWord(b, 10, static_cast<unsigned>(table.RecordLength()));
    size_t at = kHeaderSize;
    for (const Column& c : table.Columns()) {
        // Names have at most 10 of the 11 bytes, so the zero fill leaves an end mark for
        // ParseTable.
        std::memcpy(&b[at], c.name.data(), c.name.size());
        b[at + 11] = c.type;
        b[at + 16] = static_cast<char>(c.length);
        b[at + 17] = static_cast<char>(c.decimals);
        at += kDescriptorSize;
    }
    b[at] = kTerminator;
    b.reserve(b.size() + table.Rows().size() * static_cast<size_t>(table.RecordLength()) + 1);
    for (const Row& row : table.Rows()) {
        b += row.deleted ? '*' : ' ';
        for (const std::string& v : row.values) b += v;
    }
    b += kEndOfFile;
    return b;
}

Table ReadTable(std::string_view path) {
    return ParseTable(files::ReadAllBytes(path, kSource));
}

void WriteTable(std::string_view path, const Table& table) {
    files::replaceFile(path, TableBytes(table, std::floor(vb::Now())), kSource);
}

bool MatchesLike(std::string_view value, std::string_view pattern) {
    const size_t star = pattern.find('*');
    // Without a star the whole value must match, padding included: in a column of width 4, "01"
    // misses the value "01  " but "01*" finds it.
    if (star == std::string_view::npos) return value == pattern;
    if (!value.starts_with(pattern.substr(0, star))) return false;
    value.remove_prefix(star);
    pattern.remove_prefix(star + 1);
    // Tries the rest of the pattern on every tail. For "051207" and "05*07" the tails "1207" and
    // "207" fail and "07" matches. The empty tail is tried too, which is what lets a star at the
    // end match.
    for (size_t skip = 0; skip <= value.size(); ++skip) {
        if (MatchesLike(value.substr(skip), pattern)) return true;
    }
    return false;
}

std::vector<size_t> SelectLike(const Table& table, size_t column, std::string_view pattern) {
    std::vector<size_t> selected;
    for (size_t r = 0; r < table.Rows().size(); ++r) {
        const Row& row = table.Rows()[r];
        // at() has checked the column for each selected row, so the sort below can index without a
        // check.
        if (!row.deleted && MatchesLike(row.values.at(column), pattern)) selected.push_back(r);
    }
    std::stable_sort(selected.begin(), selected.end(), [&](size_t a, size_t b) {
        return table.Rows()[a].values[column] < table.Rows()[b].values[column];
    });
    return selected;
}

size_t CountLiveRows(const Table& table) {
    return static_cast<size_t>(
        std::count_if(table.Rows().begin(), table.Rows().end(), [](const Row& r) { return !r.deleted; }));
}

}  // namespace dbase
