/*
 * Builds small .xlsx packages for tests and alters them afterwards. A Book passes cells, names and
 * selections to libxlsxwriter through calls that can be chained, and the file is complete only
 * after Close. PatchPart and DeclareSize work on the finished file by its path, so the Book has to
 * be closed before they run. PatchPart goes through libzip, while DeclareSize edits the bytes
 * directly to make the package state a size that need not match its content.
 */
#include "Books.h"

#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace xltojx_test {

// With constantMemory, libxlsxwriter writes a row out as soon as a later one is begun, so such a
// book must be filled from the top row down.
Book::Book(const std::string& path, bool constantMemory) {
    lxw_workbook_options options = {};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    book_ = workbook_new_opt(path.c_str(), &options);
    sheet_ = workbook_add_worksheet(book_, "Sheet1");
    blank_ = workbook_add_format(book_);
    format_set_bg_color(blank_, LXW_COLOR_YELLOW);
}

// Writes the file for a Book that was not closed explicitly; after a Close this does nothing.
Book::~Book() {
    Close();
}

// libxlsxwriter counts rows and columns from 0, hence the subtraction here and in the methods
// below: Number(1, 1, x) fills A1.
Book& Book::Number(int row, int col, double value) {
    worksheet_write_number(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1), value,
                           nullptr);
    return *this;
}

Book& Book::Text(int row, int col, const std::string& value) {
    worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1),
                           value.c_str(), nullptr);
    return *this;
}

Book& Book::Boolean(int row, int col, bool value) {
    worksheet_write_boolean(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1), value,
                            nullptr);
    return *this;
}

Book& Book::DateTime(int row, int col, int year, int month, int day, int hour, int minute, int second,
                     const std::string& format) {
    // The cell holds a plain serial number; only the number format marks it as a date. The
    // workbook owns the format and frees it when it closes.
    lxw_format* shown = workbook_add_format(book_);
    format_set_num_format(shown, format.c_str());
    lxw_datetime moment = {year, month, day, hour, minute, static_cast<double>(second)};
    worksheet_write_datetime(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1),
                             &moment, shown);
    return *this;
}

Book& Book::BuiltInDate(int row, int col, double serial, uint8_t formatIndex) {
    lxw_format* shown = workbook_add_format(book_);
    // Setting the format by index stores no format code in the styles part, so a reader has to
    // recognise the date from the index alone.
    format_set_num_format_index(shown, formatIndex);
    worksheet_write_number(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1), serial,
                           shown);
    return *this;
}

Book& Book::Formatted(int row, int col) {
    // libxlsxwriter ignores a blank cell that has no format, so the yellow one from the
    // constructor is what makes this cell exist in the file.
    worksheet_write_blank(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1), blank_);
    return *this;
}

Book& Book::HideRow(int row) {
    lxw_row_col_options hidden = {};
    hidden.hidden = LXW_TRUE;
    worksheet_set_row_opt(sheet_, static_cast<lxw_row_t>(row - 1), LXW_DEF_ROW_HEIGHT, nullptr, &hidden);
    return *this;
}

Book& Book::Select(int firstRow, int firstCol, int lastRow, int lastCol) {
    worksheet_set_selection(sheet_, static_cast<lxw_row_t>(firstRow - 1),
                            static_cast<lxw_col_t>(firstCol - 1), static_cast<lxw_row_t>(lastRow - 1),
                            static_cast<lxw_col_t>(lastCol - 1));
    return *this;
}

Book& Book::Name(const std::string& name, const std::string& formula) {
    workbook_define_name(book_, name.c_str(), formula.c_str());
    return *this;
}

Book& Book::ActivateChartSheet() {
    lxw_chart* chart = workbook_add_chart(book_, LXW_CHART_COLUMN);
    chart_add_series(chart, nullptr, "=Sheet1!$A$1:$A$3");
    lxw_chartsheet* charts = workbook_add_chartsheet(book_, "Chart1");
    chartsheet_set_chart(charts, chart);
    // Activating the chart sheet means that the active sheet of the workbook is one without cells.
    chartsheet_activate(charts);
    return *this;
}

void Book::Close() {
    if (closed_) return;
    // Set before the call because workbook_close frees the workbook even when it fails; a second
    // attempt from the destructor would use freed memory. For the same reason no other method may
    // be called after Close.
    closed_ = true;
    if (workbook_close(book_) != LXW_NO_ERROR) throw std::runtime_error("workbook not written");
}

namespace {

// Binary mode keeps the package bytes unchanged. A file that is missing or empty gives an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

void PatchPart(const std::string& path, const std::string& part,
               const std::function<std::string(std::string)>& change) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), 0, &error);
    if (!archive) throw std::runtime_error("no package");
    // The part must already be in the package, since it is read and replaced by its index.
    const zip_int64_t index = zip_name_locate(archive, part.c_str(), 0);
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat);
    std::string text(static_cast<size_t>(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    zip_fread(file, text.data(), stat.size);
    zip_fclose(file);
    // The source must outlive zip_close, which copies it in.
    static std::string patched;
    patched = change(text);
    // The last argument, 0, leaves the buffer with the caller: libzip reads from it during
    // zip_close and does not free it.
    zip_source_t* source = zip_source_buffer(archive, patched.data(), patched.size(), 0);
    zip_file_replace(archive, static_cast<zip_uint64_t>(index), source, 0);
    if (zip_close(archive) != 0) throw std::runtime_error("package not written");
}

// Only the central directory changes; the local header and the compressed data keep the real size,
// so the two can disagree. The file keeps its length.
void DeclareSize(const std::string& path, const std::string& part, uint32_t size) {
    std::string bytes = ReadFile(path);
    const std::string central("PK\x01\x02", 4);
    for (size_t at = bytes.find(central); at != std::string::npos; at = bytes.find(central, at + 4)) {
        // In a central directory entry the name length is a little-endian 16-bit number at offset
        // 28, and the name starts at offset 46. For "xl/styles.xml" the two bytes are 0D 00, that
        // is 13. Comparing over the stored length matches whole names, not prefixes.
        const auto nameLength = static_cast<size_t>(static_cast<uint8_t>(bytes[at + 28]) |
                                                    static_cast<uint8_t>(bytes[at + 29]) << 8);
        if (bytes.compare(at + 46, nameLength, part) != 0) continue;
        // Offset 24 holds the uncompressed size, lowest byte first: 0x01020304 is written as 04 03
        // 02 01.
        for (int k = 0; k < 4; ++k)
            bytes[at + 24 + static_cast<size_t>(k)] = static_cast<char>(size >> (8 * k) & 0xFF);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace xltojx_test
