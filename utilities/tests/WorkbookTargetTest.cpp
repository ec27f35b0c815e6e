#include <xlsxwriter.h>

#include <filesystem>
#include <map>

#include "platform/vb/Conversions.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/tests/PackageParts.h"
#include "repository/JxRepository.h"
#include "utilities/WorkbookTarget.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

// Every part of a package by name, uncompressed.
std::map<std::string, std::string> Parts(const std::string& path) {
    const auto parts = xlsxtest::PackageParts(path);
    return {parts.begin(), parts.end()};
}

class WorkbookTargetTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        source = CreateApplication("Press1", {{"Part No", "T", 8}, {"Width", "N", 6, 2}},
                                   {{"2004-03-01", "08:15:00", {vb::Variant("A-12"), vb::Variant(10.25)}},
                                    {"2004-03-01", "08:16:00", {vb::Variant(""), vb::Variant(2.5)}}});
        book = Path("out.xls");
    }
    void ExportTo(const std::string& table, int32_t action, const std::string& from = "") {
        exporter.Table = table;
        Export(from.empty() ? source : from, kTargetWorkbook, book, action);
    }
    bool OpenFailed(const std::string& reason = "") const {
        return !ui::headless::Log().empty() &&
               ui::headless::Log().back().prompt == "Error opening file '" + book + "'" + reason;
    }
    // A workbook of libxlsxwriter's own: sheets named as given, the first holding `header` and one
    // row of `row` (numbers where the text is one), the others a formatted cell.
    void WriteBook(const std::vector<std::string>& sheets, const std::vector<std::string>& header,
                   const std::vector<std::string>& row) const {
        lxw_workbook* workbook = workbook_new(book.c_str());
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        for (size_t s = 0; s < sheets.size(); ++s) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheets[s].c_str());
            if (s > 0) {
                worksheet_write_string(sheet, 2, 3, "formatted", bold);
                continue;
            }
            for (size_t c = 0; c < header.size(); ++c)
                worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), header[c].c_str(), nullptr);
            for (size_t c = 0; c < row.size(); ++c) {
                char* end = nullptr;
                const double number = std::strtod(row[c].c_str(), &end);
                if (!row[c].empty() && *end == '\0') {
                    worksheet_write_number(sheet, 1, static_cast<lxw_col_t>(c), number, nullptr);
                } else {
                    worksheet_write_string(sheet, 1, static_cast<lxw_col_t>(c), row[c].c_str(), nullptr);
                }
            }
        }
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }
    std::string source, book;
};

TEST_F(WorkbookTargetTest, CreateNewWritesOneSheetOfTextsAndNumbers) {
    WriteBook({"Old", "Older"}, {"x"}, {"1"});
    ExportTo("My Sheet-1", 0);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(exporter.RecordsExported(), 2);
    const xlsx::Workbook read = xlsx::ReadWorkbook(book);
    ASSERT_EQ(read.sheets.size(), 1u);
    const xlsx::Sheet& sheet = read.sheets[0];
    EXPECT_EQ(sheet.name, "My_Sheet1");
    ASSERT_EQ(sheet.cells.size(), 3u);
    EXPECT_EQ(vb::CStr(sheet.cells[0][2]), "Part_No");
    EXPECT_EQ(vb::CStr(sheet.cells[1][0]), "2004-03-01");
    EXPECT_EQ(vb::CStr(sheet.cells[1][2]), "A-12");
    EXPECT_TRUE(sheet.cells[1][3].IsNumericType());
    EXPECT_DOUBLE_EQ(vb::CDbl(sheet.cells[1][3]), 10.25);
    EXPECT_TRUE(sheet.cells[2][2].IsEmpty());
}

TEST_F(WorkbookTargetTest, AppendAddsRowsToAnEarlierExport) {
    ExportTo("Data", 1);  // a missing workbook is created
    ExportTo("data", 1);  // the sheet is found ignoring case
    EXPECT_TRUE(ui::headless::Log().empty());
    const xlsx::Sheet sheet = xlsx::ReadWorkbook(book).sheets.at(0);
    ASSERT_EQ(sheet.cells.size(), 5u);
    EXPECT_EQ(vb::CStr(sheet.cells[3][2]), "A-12");
    EXPECT_DOUBLE_EQ(vb::CDbl(sheet.cells[4][3]), 2.5);
    EXPECT_EQ(sheet.usedLastRow, 5);
}

TEST_F(WorkbookTargetTest, AppendLeavesEveryOtherPartAsItWas) {
    WriteBook({"Data", "Other"}, {"Date", "Time", "Part", "Width"}, {"d", "t", "p", "1"});
    std::filesystem::permissions(book,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto before = Parts(book);
    ExportTo("Data", 1);
    EXPECT_EQ(std::filesystem::status(book).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(ui::headless::Log().empty());
    const auto after = Parts(book);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        if (name == "xl/worksheets/sheet1.xml") continue;
        EXPECT_EQ(after.at(name), bytes) << name;
    }
    const xlsx::Workbook read = xlsx::ReadWorkbook(book);
    ASSERT_EQ(read.sheets[0].cells.size(), 4u);
    EXPECT_EQ(vb::CStr(read.sheets[0].cells[2][2]), "A-12");
    EXPECT_NE(after.at("xl/worksheets/sheet1.xml").find("<dimension ref=\"A1:D4\"/>"), std::string::npos);
}

// A number appended to a sheet has the 15 significant digits every number shown as text has, not
// the digits of its binary value.
TEST_F(WorkbookTargetTest, AppendedNumbersKeepFifteenSignificantDigits) {
    const std::string numbers = CreateApplication(
        "Numbers", {{"Big", "N", 20}, {"Width", "N", 8, 2}},
        {{"2004-03-01", "08:00:00", {vb::Variant(999999999999999000.0), vb::Variant(10.25)}}});
    ExportTo("Data", 1, numbers);  // a missing workbook is created
    ExportTo("Data", 1, numbers);
    EXPECT_TRUE(ui::headless::Log().empty());
    const std::string sheet = Parts(book).at("xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"C3\"><v>9.99999999999999E+17</v></c><c r=\"D3\"><v>10.25</v></c>"),
              std::string::npos)
        << sheet;
    const xlsx::Sheet read = xlsx::ReadWorkbook(book).sheets.at(0);
    ASSERT_EQ(read.cells.size(), 3u);
    EXPECT_EQ(vb::CDbl(read.cells[2][2]), 999999999999999000.0);
}

TEST_F(WorkbookTargetTest, ALayoutThatDiffersIsAnOpenFailure) {
    struct Case {
        const char* what;
        std::vector<std::string> sheets, header, row;
        std::string table;
        std::string reason = "";  // the message's line after the open failure's
    };
    const Case cases[] = {
        {"a column more", {"Data"}, {"a", "b", "c", "d", "e"}, {}, "Data"},
        {"text in the number column", {"Data"}, {"a", "b", "c", "d"}, {"d", "t", "p", "x"}, "Data"},
        {"a number in a text column", {"Data"}, {"a", "b", "c", "d"}, {"d", "t", "5", "1"}, "Data"},
        {"no such sheet", {"Data"}, {"a", "b", "c", "d"}, {}, "Other"},
        {"no sheet name",
         {"Data"},
         {"a", "b", "c", "d"},
         {},
         "-",
         "\r\nNo sheet name: the table names the worksheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBook(c.sheets, c.header, c.row);
        const std::string bytes = Read(book);
        ui::headless::Clear();
        ExportTo(c.table, 1);
        EXPECT_TRUE(OpenFailed(c.reason));
        EXPECT_EQ(Read(book), bytes);
    }
    // A header of the right columns and no data matches either type.
    WriteBook({"Data"}, {"a", "b", "c", "d"}, {});
    ui::headless::Clear();
    ExportTo("Data", 1);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(WorkbookTargetTest, AFileThatIsNoWorkbookIsAnOpenFailure) {
    files::WriteAllBytes(book, "not a workbook");
    ExportTo("Data", 1);
    EXPECT_TRUE(OpenFailed());
    EXPECT_EQ(Read(book), "not a workbook");
    exporter.DBtype = kTargetWorkbook;
    ui::headless::Clear();
    EXPECT_EQ(exporter.GetTableNames(), "");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Error Opening database");
}

TEST_F(WorkbookTargetTest, SheetNamesLeaveOutThoseEndingInAnUnderscore) {
    WriteBook({"Data", "Sheet2", "X_"}, {"a"}, {});
    exporter.Database = book;
    exporter.DBtype = kTargetWorkbook;
    EXPECT_EQ(exporter.GetTableNames(), "Data|Sheet2");
}

TEST_F(WorkbookTargetTest, ATextThatIsNoNumberFailsItsRecordAndLeavesNoCellOfIt) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("Part", jxrep::jxText, 8);
    repository->Fields()->Add("Width", jxrep::jxNumeric, 6, 2);
    const std::unique_ptr<ExportTarget> target = OpenWorkbookTarget({book, "Data", 0, repository, ""});
    repository->SetText(1, 1, "A-12");
    repository->SetText(1, 2, "10.25");
    target->Write();
    repository->SetText(1, 1, "B-7");
    repository->SetText(1, 2, "abc");
    EXPECT_THROW(target->Write(), std::exception);
    target->Close();
    const xlsx::Sheet sheet = xlsx::ReadWorkbook(book).sheets.at(0);
    ASSERT_EQ(sheet.lastRow, 2);
    EXPECT_EQ(vb::CStr(sheet.cells[1][0]), "A-12");
    EXPECT_TRUE(sheet.cells[1][1].IsNumericType());
    EXPECT_DOUBLE_EQ(vb::CDbl(sheet.cells[1][1]), 10.25);
}

}  // namespace
}  // namespace jxutil::testing
