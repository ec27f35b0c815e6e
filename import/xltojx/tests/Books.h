#pragma once
// Workbooks for the importer's tests, written with libxlsxwriter the way a spreadsheet program
// saves them, and patched with libzip where a case needs what the writer never writes.
#include <xlsxwriter.h>

#include <functional>
#include <string>

namespace xltojx_test {

class Book {
public:
    // Rows and columns below are 1-based, as the worksheet counts them.
    explicit Book(const std::string& path, bool constantMemory = false);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    lxw_worksheet* Sheet() const { return sheet_; }
    Book& Number(int row, int col, double value);
    Book& Text(int row, int col, const std::string& value);
    Book& Boolean(int row, int col, bool value);
    // A date and time shown in `format` ("yyyy-mm-dd", "hh:mm", or a built-in one by its index).
    Book& DateTime(int row, int col, int year, int month, int day, int hour = 0, int minute = 0,
                   int second = 0, const std::string& format = "yyyy-mm-dd");
    Book& BuiltInDate(int row, int col, double serial, uint8_t formatIndex);
    // A cell with a format and no value.
    Book& Formatted(int row, int col);
    Book& HideRow(int row);
    Book& Select(int firstRow, int firstCol, int lastRow, int lastCol);
    // A workbook-level name ("=Sheet1!$A$5") or a sheet-level one ("Sheet1!LSL").
    Book& Name(const std::string& name, const std::string& formula);
    Book& ActivateChartSheet();
    // Writes the file (once).
    void Close();

private:
    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    lxw_format* blank_;
    bool closed_ = false;
};

// Replaces a part of a package with what `change` makes of its text.
void PatchPart(const std::string& path, const std::string& part,
               const std::function<std::string(std::string)>& change);
// Sets the uncompressed size that the package's central directory declares for a part.
void DeclareSize(const std::string& path, const std::string& part, uint32_t size);

}  // namespace xltojx_test
