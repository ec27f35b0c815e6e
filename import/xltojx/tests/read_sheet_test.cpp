/*
 * Writes small workbooks to a temporary folder, reads their active sheet through the importer and
 * checks the data block, cell types, limit rows and messages that result. What the workbook writer
 * cannot produce is patched into the sheet or workbook XML afterwards. A Book has to be closed or
 * go out of scope before its file is patched or read, which is why the tests build it in a block
 * of its own. A refused workbook is recognised by a false result together with one message in the
 * headless log.
 */
#include <gtest/gtest.h>

#include "Books.h"
#include "import/xltojx/Importer.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "testing/TempFolder.h"

namespace {

using xltojx::Importer;
using xltojx_test::Book;

// Fixture with one importer per test. Tests that read several times use the same importer, so each
// reading has to replace what the one before left.
class ReadSheet : public ::testing::Test {
protected:
    // The log is shared by the whole process, so entries of an earlier test are cleared before
    // this one looks for its single message.
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override { ui::headless::SetQuiet(false); }

    std::string Path(const std::string& name = "book.xlsx") const { return (folder / name).string(); }
    // Each call opens a new source on the path, while the importer stays the same.
    bool Read(const std::string& path) {
        xltojx::WorkbookFileSource source(path);
        return importer.ReadActiveSheet(source);
    }
    // The one message shown, or "" when none was.
    static std::string Message() {
        // Needs a cleared log before each reading: with two entries the size check fails, although
        // the last prompt is still returned.
        const auto& log = ui::headless::Log();
        if (log.empty()) return "";
        EXPECT_EQ(log.size(), 1u);
        EXPECT_EQ(log.back().title, xltojx::kProgramTitle);
        return log.back().prompt;
    }

    jxtest::TempFolder folder;
    Importer importer;
};

TEST_F(ReadSheet, EachMissingPieceGivesItsMessage) {
    {
        Book book(Path("chart.xlsx"));
        // The sheet has three rows of values, so it is the active chart sheet that makes the
        // reading fail, not a lack of data.
        book.Number(1, 1, 1).Number(2, 1, 2).Number(3, 1, 3).ActivateChartSheet();
    }
    {
        Book book(Path("row1.xlsx"));
        book.Number(1, 1, 1).Text(1, 2, "x");
    }
    folder.Write("legacy.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(512, '\0'));
    // Plain comma-separated text under an .xlsx name: the content decides, not the extension.
    folder.Write("text.xlsx", "Date,Value\r\n2005-08-25,1\r\n");
    struct Case {
        std::string name;
        std::string message;
    } cases[] = {
        {"chart.xlsx",
         "JXXLTOJX could not detect an open Excel Worksheet.  Please load a Worksheet before continuing."},
        {"row1.xlsx", "JXXLTOJX requires an Excel Worksheet with at least 2 rows of data."},
        {"legacy.xls",
         "JXXLTOJX could not detect an open Excel Workbook.  Please load a Workbook before continuing."},
        {"text.xlsx",
         "JXXLTOJX could not detect an open Excel Workbook.  Please load a Workbook before continuing."},
        {"missing.xlsx",
         "JXXLTOJX could not detect an open Excel Workbook.  Please load a Workbook before continuing."},
    };
    for (const auto& c : cases) {
        ui::headless::Clear();
        EXPECT_FALSE(Read(Path(c.name))) << c.name;
        EXPECT_EQ(Message(), c.message) << c.name;
    }
    ui::headless::Clear();
    // The state is given directly, without a file, because no workbook on disk can bring about
    // this message.
    xltojx::MemoryWorksheetSource none("book.xlsx", {}, xltojx::SourceState::NoApplication);
    EXPECT_FALSE(importer.ReadActiveSheet(none));
    EXPECT_EQ(Message(),
              "JXXLTOJX could not detect a loaded copy of Microsoft Excel. Please load Microsoft Excel "
              "before continuing.");
}

TEST_F(ReadSheet, UsedBlockEndsAtTheLastValueWhateverIsFormattedBeyond) {
    {
        Book book(Path());
        // The formatted but empty cells reach row 600 and column 16384. They must not widen the
        // block, which ends at the value in row 500, column 2.
        book.Text(1, 1, "Top").Number(500, 2, 7).Formatted(600, 2).Formatted(3, 9).Formatted(1, 16384);
    }
    ASSERT_TRUE(Read(Path()));
    EXPECT_EQ(importer.mDataRows, 500);
    EXPECT_EQ(importer.mDataCols, 2);
    EXPECT_EQ(importer.mTitle, "Export from book.xlsx{Sheet1}");
    EXPECT_EQ(vb::CDbl(importer.xData(500, 2)), 7);
    // Inside the block, but never written: such a cell reads as Empty. xData counts rows and
    // columns from 1.
    EXPECT_TRUE(importer.xData(250, 1).IsEmpty());
}

TEST_F(ReadSheet, ValuesKeepTheirKindsAndErrorsReadAsEmptyText) {
    {
        Book book(Path(), true);  // inline strings, as the constant-memory writer makes them
        book.Text(1, 1, "Name").Number(1, 2, 12.5).Boolean(1, 3, true).DateTime(1, 4, 2005, 8, 25, 14, 30);
        book.BuiltInDate(2, 4, 38589, 14).Number(2, 1, 0);
    }
    // The 0 written to A2 is only a placeholder; it is swapped for a formula cell whose stored
    // result is an error. The search text has to match the writer's XML exactly.
    xltojx_test::PatchPart(Path(), "xl/worksheets/sheet1.xml", [](std::string xml) {
        const std::string zero = "<c r=\"A2\"><v>0</v></c>";
        const size_t at = xml.find(zero);
        EXPECT_NE(at, std::string::npos);
        return xml.replace(at, zero.size(), "<c r=\"A2\" t=\"e\"><f>NA()</f><v>#N/A</v></c>");
    });
    ASSERT_TRUE(Read(Path()));
    EXPECT_EQ(vb::CStr(importer.xData(1, 1)), "Name");
    EXPECT_TRUE(importer.xData(1, 2).holds<double>());
    EXPECT_TRUE(importer.xData(1, 3).holds<bool>());
    ASSERT_TRUE(importer.xData(1, 4).holds<vb::Date>());
    // 14:30 is 14.5 hours, so the fraction of the day is 14.5 / 24.
    EXPECT_DOUBLE_EQ(importer.xData(1, 4).get<vb::Date>().serial, 38589 + 14.5 / 24);
    ASSERT_TRUE(importer.xData(2, 4).holds<vb::Date>());
    // The error becomes a text of length zero, which is not the same as an Empty cell.
    ASSERT_TRUE(importer.xData(2, 1).IsString());
    EXPECT_EQ(importer.xData(2, 1).get<std::string>(), "");
}

TEST_F(ReadSheet, OtherReadersKeepNumbersAndSeeErrorsAsTheirText) {
    {
        Book book(Path());
        book.DateTime(1, 1, 2005, 8, 25).Number(2, 1, 0);
    }
    xltojx_test::PatchPart(Path(), "xl/worksheets/sheet1.xml", [](std::string xml) {
        const std::string zero = "<c r=\"A2\"><v>0</v></c>";
        return xml.replace(xml.find(zero), zero.size(), "<c r=\"A2\" t=\"e\"><v>#DIV/0!</v></c>");
    });
    // By default a date stays a number and an error its text. Only with typedCells do the same two
    // cells come back as a date and an error value.
    const xlsx::Workbook plain = xlsx::ReadWorkbook(Path());
    EXPECT_TRUE(plain.sheets[0].cells[0][0].holds<double>());
    EXPECT_EQ(vb::CStr(plain.sheets[0].cells[1][0]), "#DIV/0!");
    const xlsx::Workbook typed = xlsx::ReadWorkbook(Path(), {.typedCells = true});
    EXPECT_TRUE(typed.sheets[0].cells[0][0].holds<vb::Date>());
    ASSERT_TRUE(typed.sheets[0].cells[1][0].holds<vb::ErrorValue>());
    // Compared as unsigned because the top bit is set; as a signed 32-bit number the code would be
    // negative.
    EXPECT_EQ(static_cast<uint32_t>(typed.sheets[0].cells[1][0].get<vb::ErrorValue>().scode), 0x800A07D7u);
}

TEST_F(ReadSheet, DatesOfThe1904SystemAreDatesOfTheSameDay) {
    {
        Book book(Path());
        // Day numbers of the 1904 system are 1462 lower for the same day: 37127 is stored here and
        // has to be read as 38589.
        book.BuiltInDate(1, 1, 38589 - 1462, 14).Number(2, 1, 1);
    }
    xltojx_test::PatchPart(Path(), "xl/workbook.xml", [](std::string xml) {
        const size_t at = xml.find("<workbookPr");
        EXPECT_NE(at, std::string::npos);
        // 11 is the length of "<workbookPr", so the attribute goes in right after the element
        // name.
        return xml.insert(at + 11, " date1904=\"1\"");
    });
    ASSERT_TRUE(Read(Path()));
    ASSERT_TRUE(importer.xData(1, 1).holds<vb::Date>());
    EXPECT_DOUBLE_EQ(importer.xData(1, 1).get<vb::Date>().serial, 38589);
    // A number without a date format stays a number.
    EXPECT_TRUE(importer.xData(2, 1).holds<double>());
}

TEST_F(ReadSheet, SettingsBeyondTheBlockAreDroppedAndASingleCellProposesTheRest) {
    {
        Book book(Path());
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 5; ++c) book.Number(r, c, r * 10 + c);
        // One selected cell is no data block: the end stays at the last row and column, 6 and 5,
        // and not at 4 and 4.
        book.Select(4, 4, 4, 4);
    }
    // The sheet has 6 rows and 5 columns. Header 1 with date 1 and time 2 starts the data at row
    // 2, column 3. Settings 7, 6 and 9 lie outside and are all dropped. Header 6 and date 5 are
    // kept, but the start stays at 6 and 5, as nothing lies beyond. With date 2 and time 1 the
    // larger column counts, giving 3.
    struct Case {
        int header, date, time;
        int wantHeader, wantDate, wantTime, begRow, begCol;
    } cases[] = {
        {1, 1, 2, 1, 1, 2, 2, 3},
        {7, 6, 9, 0, 0, 0, 1, 1},
        {6, 5, 0, 6, 5, 0, 6, 5},
        {0, 2, 1, 0, 2, 1, 1, 3},
    };
    for (const auto& c : cases) {
        // All three are set for each case, so that no setting of the case before remains.
        importer.iniHeaderRow = c.header;
        importer.iniDateCol = c.date;
        importer.iniTimeCol = c.time;
        ASSERT_TRUE(Read(Path()));
        EXPECT_EQ(importer.mHeaderRow, c.wantHeader);
        EXPECT_EQ(importer.mDateCol, c.wantDate);
        EXPECT_EQ(importer.mTimeCol, c.wantTime);
        EXPECT_EQ(importer.mDataBegRow, c.begRow) << c.header;
        EXPECT_EQ(importer.mDataBegCol, c.begCol) << c.date << "," << c.time;
        EXPECT_EQ(importer.mDataEndRow, 6);
        EXPECT_EQ(importer.mDataEndCol, 5);
    }
}

TEST_F(ReadSheet, ABlockSelectionIsTheDataBlockClampedToTheSheet) {
    {
        Book book(Path());
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 8; ++c) book.Number(r, c, r);
        // Rows 3 to 10 are selected but the sheet ends at row 6, so only the end row is cut;
        // columns 2 to 4 fit as they are.
        book.Select(3, 2, 10, 4);
    }
    ASSERT_TRUE(Read(Path()));
    EXPECT_EQ(importer.mDataBegRow, 3);
    EXPECT_EQ(importer.mDataEndRow, 6);
    EXPECT_EQ(importer.mDataBegCol, 2);
    EXPECT_EQ(importer.mDataEndCol, 4);
}

TEST_F(ReadSheet, HiddenRowsAreMarked) {
    {
        Book book(Path());
        for (int r = 1; r <= 4; ++r) book.Number(r, 1, r);
        book.HideRow(3);
    }
    ASSERT_TRUE(Read(Path()));
    // The flags count from 0, so sheet row 3 is the third entry.
    EXPECT_EQ(importer.HiddenRows, (std::vector<bool>{false, false, true, false}));
}

TEST_F(ReadSheet, EachLimitNameFindsItsOwnRow) {
    {
        Book book(Path());
        for (int r = 1; r <= 12; ++r) book.Number(r, 1, r);
        // Three forms that yield a row: a block of cells, a whole row, and a name that belongs to
        // the sheet and whose reference names no sheet.
        book.Name("LSL", "=Sheet1!$A$5:$C$5").Name("TGT", "=Sheet1!$7:$7").Name("Sheet1!UCL", "=$B$9");
        // A reference to another sheet and a formula around a reference give no row, so both stay
        // 0. A reference inside a quoted text does count and gives 11. LWL is never defined and
        // stays 0 too.
        book.Name("USL", "=Other!$A$3")
            .Name("LCL", "=SUM(Sheet1!$A$1:$A$2)")
            .Name("UWL", "=\"Sheet1!$A$11\"");
    }
    ASSERT_TRUE(Read(Path()));
    EXPECT_EQ(importer.mLSLrow, 5);
    EXPECT_EQ(importer.mLCLrow, 0);
    EXPECT_EQ(importer.mLWLrow, 0);
    EXPECT_EQ(importer.mTGTrow, 7);
    EXPECT_EQ(importer.mUWLrow, 11);
    EXPECT_EQ(importer.mUCLrow, 9);
    EXPECT_EQ(importer.mUSLrow, 0);
}

TEST_F(ReadSheet, ADamagedOrHostileWorkbookIsNoWorkbook) {
    const std::string noWorkbook =
        "JXXLTOJX could not detect an open Excel Workbook.  Please load a Workbook before continuing.";
    // Makes a valid two-row workbook and closes it before returning, so that each case below
    // differs from a readable file in one point only.
    const auto fresh = [&](const std::string& name) {
        Book book(Path(name));
        book.Number(1, 1, 1).Number(2, 1, 2);
        book.Close();
        return Path(name);
    };
    const std::string truncated = fresh("truncated.xlsx");
    const std::string whole = folder.Read("truncated.xlsx");
    // A zip archive keeps its directory at the end, so the first half alone has lost it.
    folder.Write("truncated.xlsx", whole.substr(0, whole.size() / 2));
    const std::string doctype = fresh("doctype.xlsx");
    xltojx_test::PatchPart(doctype, "xl/worksheets/sheet1.xml", [](std::string xml) {
        const size_t at = xml.find("<worksheet");
        // The entities are declared but never used; the document type alone is enough for a
        // refusal.
        return xml.insert(at, "<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>");
    });
    const std::string beyond = fresh("beyond.xlsx");
    xltojx_test::PatchPart(beyond, "xl/worksheets/sheet1.xml", [](std::string xml) {
        const size_t at = xml.find("r=\"A1\"");
        // XFE is column 16385, one past the last column XFD.
        return xml.replace(at, 6, "r=\"XFE1\"");
    });
    const std::string farRow = fresh("farrow.xlsx");
    xltojx_test::PatchPart(farRow, "xl/worksheets/sheet1.xml", [](std::string xml) {
        const size_t at = xml.find("r=\"A2\"");
        // One row past 1048576, the last row of a sheet.
        return xml.replace(at, 6, "r=\"A1048577\"");
    });
    const std::string huge = fresh("huge.xlsx");
    // The size stated for the sheet part is far above its real one here, and below it in the next
    // case; neither is accepted.
    xltojx_test::DeclareSize(huge, "xl/worksheets/sheet1.xml", 0xFFFFFFF0u);
    const std::string understated = fresh("understated.xlsx");
    xltojx_test::DeclareSize(understated, "xl/worksheets/sheet1.xml", 40);
    for (const std::string& path : {truncated, doctype, beyond, farRow, huge, understated}) {
        // Each path must produce its own single message, so the log starts empty every time.
        ui::headless::Clear();
        EXPECT_FALSE(Read(path)) << path;
        EXPECT_EQ(Message(), noWorkbook) << path;
    }
}

}  // namespace
