#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/SheetStream.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/tests/PackageParts.h"
#include "testing/FileSizeLimit.h"
#include "testing/TempFolder.h"

namespace {

constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";

std::string Part(const std::string& path, const char* name) {
    for (const auto& [partName, bytes] : xlsxtest::PackageParts(path))
        if (partName == name) return bytes;
    return "";
}

// The parts of two packages are the same, leaving out the time each was written at.
void ExpectSameParts(const std::string& path, const std::string& expected) {
    constexpr const char* kWrittenAt = "docProps/core.xml";
    const auto parts = xlsxtest::PackageParts(path), expectedParts = xlsxtest::PackageParts(expected);
    ASSERT_FALSE(parts.empty());
    ASSERT_EQ(parts.size(), expectedParts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(expectedParts[i].first);
        EXPECT_EQ(parts[i].first, expectedParts[i].first);
        if (parts[i].first != kWrittenAt) {
            EXPECT_TRUE(parts[i].second == expectedParts[i].second);
        }
    }
}

// The same cells written by the workbook writer directly, as the stream's tests compare with.
// A cell of the rows below: a text, or a number when the text is empty.
struct Cell {
    int32_t column;
    std::string text;
    double number;
};

// Rows enough for several batches and more than one chunk of the deflater: texts (one not ASCII, one with
// markup), numbers and gaps.
std::vector<std::vector<Cell>> ManyRows() {
    std::vector<std::vector<Cell>> rows;
    for (int r = 0; r < 12000; ++r) {
        std::vector<Cell> row = {{0, "2004-03-01", 0}, {2, "", r * 0.25}};
        if (r % 3 == 0) row.push_back({3, r % 2 ? "Caf\xc3\xa9" : "<a & b>", 0});
        rows.push_back(row);
    }
    return rows;
}

void WriteDirectly(const std::string& path, const std::vector<std::vector<Cell>>& rows) {
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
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

    WriteDirectly(direct, rows);

    ExpectSameParts(streamed, direct);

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

TEST(SheetStream, ASheetWithoutCellsIsWrittenAsTheWorkbookWriterDoesDirectly) {
    jxtest::TempFolder folder;
    const std::string streamed = (folder / "streamed.xlsx").string();
    const std::string direct = (folder / "direct.xlsx").string();
    xlsx::SheetStream(streamed, "Data").Close();
    WriteDirectly(direct, {});
    ExpectSameParts(streamed, direct);
    EXPECT_NE(Part(streamed, kSheetPart).find("<sheetData/>"), std::string::npos);
}

TEST(SheetStream, AnotherZipReaderAcceptsThePackage) {
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "no unzip here";
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    xlsx::SheetStream stream(path, "Data");
    for (const auto& row : ManyRows()) {
        for (const Cell& cell : row) stream.AddText(cell.column, cell.text.empty() ? "n" : cell.text);
        stream.EndRow();
    }
    stream.Close();
    EXPECT_EQ(std::system(("unzip -tqq '" + path + "' >/dev/null 2>&1").c_str()), 0);
}

TEST(SheetStream, RowsTheDiskCannotHoldFailTheClose) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    // Room for every part but the rows.
    constexpr int64_t kLimit = 16 << 10;
    const int result = jxtest::RunWithFileSizeLimit(kLimit, [&] {
        xlsx::SheetStream stream(path, "Data");
        for (int r = 0; r < 100000; ++r) {
            stream.AddNumber(0, r * 7919 % 100003);
            stream.EndRow();
        }
        try {
            stream.Close();
        } catch (const vb::Error&) {
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(result, 1);
}

TEST(SheetStream, ASheetNameTheWorkbookRefusesLeavesNoFile) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    EXPECT_THROW(xlsx::SheetStream(path, "a[1]"), vb::Error);
    EXPECT_FALSE(std::filesystem::exists(path));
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
