#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/SheetStream.h"
#include "platform/xlsx/Workbook.h"
#include "testing/TempFolder.h"

namespace {

constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";

// One part of a package, uncompressed; empty when it is missing.
std::string Part(const std::string& path, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) return "";
    std::string bytes;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        bytes.resize(static_cast<size_t>(stat.size));
        zip_file_t* file = zip_fopen(archive, name, 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
    }
    zip_discard(archive);
    return bytes;
}

// A cell of the rows below: a text, or a number when the text is empty.
struct Cell {
    int32_t column;
    std::string text;
    double number;
};

// Rows enough for several batches: texts (one not ASCII, one with markup), numbers and gaps.
std::vector<std::vector<Cell>> ManyRows() {
    std::vector<std::vector<Cell>> rows;
    for (int r = 0; r < 12000; ++r) {
        std::vector<Cell> row = {{0, "2004-03-01", 0}, {2, "", r * 0.25}};
        if (r % 3 == 0) row.push_back({3, r % 2 ? "Caf\xc3\xa9" : "<a & b>", 0});
        rows.push_back(row);
    }
    return rows;
}

TEST(SheetStream, WritesTheSheetAsTheWorkbookWriterDoesDirectly) {
    jxtest::TempFolder folder;
    const std::string streamed = (folder / "streamed.xlsx").string();
    const std::string direct = (folder / "direct.xlsx").string();
    const std::vector<std::vector<Cell>> rows = ManyRows();

    xlsx::SheetStream stream(streamed, "Data");
    for (const auto& row : rows) {
        for (const Cell& cell : row) {
            if (cell.text.empty()) {
                stream.AddNumber(cell.column, cell.number);
            } else {
                stream.AddText(cell.column, cell.text);
            }
        }
        stream.EndRow();
    }
    stream.Close();

    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(direct.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Data");
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const Cell& cell : rows[r]) {
            const auto row = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(cell.column);
            if (cell.text.empty()) {
                worksheet_write_number(sheet, row, column, cell.number, nullptr);
            } else {
                worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
            }
        }
    }
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    const std::string part = Part(streamed, kSheetPart);
    ASSERT_FALSE(part.empty());
    EXPECT_TRUE(part == Part(direct, kSheetPart));

    const xlsx::Workbook read = xlsx::ReadWorkbook(streamed);
    ASSERT_EQ(read.sheets.size(), 1u);
    const xlsx::Sheet& data = read.sheets[0];
    EXPECT_EQ(data.name, "Data");
    ASSERT_EQ(data.lastRow, static_cast<int32_t>(rows.size()));
    EXPECT_TRUE(data.cells[1][0].IsString());
    EXPECT_TRUE(data.cells[1][1].IsEmpty());
    EXPECT_TRUE(data.cells[11999][2].IsNumericType());
    EXPECT_DOUBLE_EQ(vb::CDbl(data.cells[11999][2]), 11999 * 0.25);
    EXPECT_EQ(vb::CStr(data.cells[3][3]), "Caf\xe9");
    EXPECT_EQ(vb::CStr(data.cells[0][3]), "<a & b>");
}

TEST(SheetStream, RefusesCellsTheWorkbookCannotHoldAndKeepsTheOthers) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    xlsx::SheetStream stream(path, "Data");
    stream.AddText(0, "kept");
    const struct {
        const char* what;
        std::function<void()> add;
    } refused[] = {
        {"a text too long for a cell", [&] { stream.AddText(1, std::string(32768, 'x')); }},
        {"a column beyond the sheet", [&] { stream.AddNumber(xlsx::kMaxColumns, 1); }},
        {"a negative column", [&] { stream.AddText(-1, "x"); }},
    };
    for (const auto& cell : refused) {
        SCOPED_TRACE(cell.what);
        EXPECT_THROW(cell.add(), vb::Error);
    }
    stream.AddText(1, std::string(32767, 'y'));
    stream.EndRow();
    for (int32_t r = 1; r < xlsx::kMaxRows; ++r) stream.EndRow();
    EXPECT_THROW(stream.AddNumber(0, 1), vb::Error);
    stream.Close();

    const xlsx::Workbook read = xlsx::ReadWorkbook(path);
    const xlsx::Sheet& data = read.sheets[0];
    EXPECT_EQ(data.lastRow, 1);
    EXPECT_EQ(data.lastColumn, 2);
    EXPECT_EQ(vb::CStr(data.cells[0][0]), "kept");
    EXPECT_EQ(vb::CStr(data.cells[0][1]).size(), 32767u);
}

TEST(SheetStream, AStreamNotClosedLeavesNoFile) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    {
        xlsx::SheetStream stream(path, "Data");
        for (int r = 0; r < 5000; ++r) {
            stream.AddText(0, "row");
            stream.EndRow();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SheetStream, AFolderThatCannotHoldTheFileFailsAtTheClose) {
    jxtest::TempFolder folder;
    xlsx::SheetStream stream((folder / "missing" / "book.xlsx").string(), "Data");
    stream.AddText(0, "x");
    stream.EndRow();
    EXPECT_THROW(stream.Close(), vb::Error);
}

}  // namespace
