/*
 * Checks the HTML table, the CSV lines and files and the tab-separated copy text made from a
 * report grid, mostly byte by byte against literals or against strings built beside the grid. The
 * HTML tests fill the fixture's grid by hand or through ShowReport and pass GenerateHTML the sheet
 * together with the state that tells it the report kind and the rows of the table. CsvTest empties
 * the grid before each test, and its Row helper grows it again. The long tests build their
 * expected text in the same loop that fills the cells, so the two must be changed together.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/report/GridOutput.h"
#include "controls/report/StatisticsReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

// Zero comes out as white, not black, which is why cells without a colour of their own read FFFFFF
// in the tables below. The last case pins the byte order and the padding: red 1, green 2, blue 3
// give 01, 02, 03 in that order.
TEST(ColorTextTest, RedGreenBlueInHex) {
    EXPECT_EQ(ColorText(0), "FFFFFF");
    EXPECT_EQ(ColorText(kLightGrey), "E0E0E0");
    EXPECT_EQ(ColorText(kHighlight), "00FFFF");
    EXPECT_EQ(ColorText(Rgb(1, 2, 3)), "010203");
}

// Codes 0 to 2 are left, 3 to 5 centre and 6 to 8 right. Code 9 lies past the last third and falls
// back to LEFT.
TEST(AlignmentWordTest, ThirdsOfTheCodes) {
    const char* expected[] = {"LEFT",   "LEFT",  "LEFT",  "CENTER", "CENTER",
                              "CENTER", "RIGHT", "RIGHT", "RIGHT",  "LEFT"};
    for (int code = 0; code <= 9; ++code) EXPECT_EQ(AlignmentWord(code), expected[code]) << code;
}

class HtmlTest : public ReportFixture {};

// Compares the full output, so a changed blank or line end anywhere in the table fails here. The
// title blocks above and below span both columns, and markup characters are escaped in the header
// as well as in the variable's name.
TEST_F(HtmlTest, OneStatisticOneVariableReportWhole) {
    const int32_t f = AddVariable("<b>");
    Select(DST_NUMPOINTS);
    // The last argument marks the statistic as highlighted, and this is what turns its cell to
    // 00FFFF while the name beside it stays white.
    SetStat(f, DST_NUMPOINTS, 5, "5", true);
    select->setReportHeader("Title & more");
    select->setReportFooter("End");
    ShowReport(sheet, state, *rep, *select);
    EXPECT_EQ(GenerateHTML(sheet, state),
              "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n"
              " <TR><TD ALIGN=LEFT COLSPAN=2><FONT SIZE=4><B></B></FONT> <FONT SIZE=4><B>Title &amp; "
              "more</B></FONT> "
              "<BR>\r\n<FONT SIZE=4><B></B></FONT> <FONT SIZE=4><B></B></FONT> <BR>\r\n</TR>\r\n"
              " <TR><TH NOWRAP ALIGN=CENTER BGCOLOR=\"#E0E0E0\">Variable Name</TH>"
              "<TH NOWRAP ALIGN=CENTER BGCOLOR=\"#E0E0E0\">N</TH> </TR>\r\n"
              " <TR><TD NOWRAP ALIGN=LEFT BGCOLOR=\"#FFFFFF\">V3 - &lt;b&gt;</TD>"
              "<TD NOWRAP ALIGN=RIGHT BGCOLOR=\"#00FFFF\">5</TD> </TR>\r\n"
              " <TR><TD ALIGN=LEFT COLSPAN=2><FONT SIZE=4><B></B></FONT> <FONT SIZE=4><B></B></FONT> <BR>\r\n"
              "<FONT SIZE=4><B></B></FONT> <FONT SIZE=4><B>End</B></FONT> <BR>\r\n</TR>\r\n"
              "</TABLE>");
}

// With no title rows, row 0 of the grid is the heading and uses TH cells, and row 1 is the body
// and uses TD cells. Empty cells are written as a non-breaking space in both.
TEST_F(HtmlTest, EmptyCellsAndNoTitleBlock) {
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(2);
    model.SetCols(2);
    model.SetTextMatrix(0, 0, "A");
    model.SetTextMatrix(1, 1, "x");
    state = {4, 0, 2};
    // Heading cells take their colour from the sheet and not from the grid, so this grey must
    // appear in row 0 only; the body cells stay white.
    sheet.backColorAlternate = kLightGrey;
    EXPECT_EQ(GenerateHTML(sheet, state),
              "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n"
              " <TR><TH NOWRAP ALIGN=LEFT BGCOLOR=\"#E0E0E0\">A</TH><TH NOWRAP ALIGN=LEFT "
              "BGCOLOR=\"#E0E0E0\">&nbsp;</TH> </TR>\r\n"
              " <TR><TD NOWRAP ALIGN=LEFT BGCOLOR=\"#FFFFFF\">&nbsp;</TD><TD NOWRAP ALIGN=LEFT "
              "BGCOLOR=\"#FFFFFF\">x</TD> </TR>\r\n"
              "</TABLE>");
    // The same grid is written again as kind 3, which gives the last heading cell a width. The
    // first and last find positions are equal only if the width occurs exactly once.
    state.ReportKind = 3;
    const std::string summary = GenerateHTML(sheet, state);
    EXPECT_NE(summary.find("<TH WIDTH=500 NOWRAP ALIGN=LEFT BGCOLOR=\"#E0E0E0\">&nbsp;</TH> </TR>"),
              std::string::npos);
    EXPECT_EQ(summary.find("WIDTH=500"), summary.rfind("WIDTH=500"));  // the last heading cell only
}

TEST_F(HtmlTest, LongBodyInRowOrder) {
    // Enough body rows for blocks of them to be made apart; colours change within each block.
    constexpr int kRows = 13001;
    // No alternate colour is set here, so the heading is expected in white.
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(kRows);
    model.SetCols(2);
    model.SetTextMatrix(0, 0, "A");
    std::string expected =
        "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n"
        " <TR><TH NOWRAP ALIGN=LEFT BGCOLOR=\"#FFFFFF\">A</TH><TH NOWRAP ALIGN=LEFT "
        "BGCOLOR=\"#FFFFFF\">&nbsp;</TH> "
        "</TR>\r\n";
    // The expected rows are worked out without calling the code under test. Row 5, for example,
    // must read &lt;5 on white and then 5 on 00FFFF, aligned right.
    for (int r = 1; r < kRows; ++r) {
        const std::string n = std::to_string(r);
        model.SetTextMatrix(r, 0, "<" + n);
        model.SetTextMatrix(r, 1, n);
        model.SetCellAlignment(r, 1, jxgrid::gridAlignRightCenter);
        if (r % 5 == 0) model.SetBackColor(r, 1, kHighlight);
        // Rows 3, 1003 and so on up to 12003 are hidden. They add nothing to the expected text,
        // yet they still count in the row total given to the state below.
        model.SetRowHidden(r, r % 1000 == 3);
        if (r % 1000 == 3) continue;
        expected += " <TR><TD NOWRAP ALIGN=LEFT BGCOLOR=\"#FFFFFF\">&lt;" + n +
                    "</TD><TD NOWRAP ALIGN=RIGHT BGCOLOR=\"#" + (r % 5 == 0 ? "00FFFF" : "FFFFFF") + "\">" +
                    n + "</TD> </TR>\r\n";
    }
    expected += "</TABLE>";
    state = {1, 0, kRows};
    EXPECT_EQ(GenerateHTML(sheet, state), expected);
}

TEST_F(HtmlTest, CellTextsEscapedWholeAndCutAtNul) {
    // The texts with a NUL are built with an explicit length, as a plain literal would end at the
    // NUL. What follows the NUL is dropped before the cell is written: "x<" remains of the first,
    // and nothing of the second, which therefore shows as an empty cell.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"a<b>c", "a&lt;b&gt;c"},
        {"&&", "&amp;&amp;"},
        {"\"q\" & r", "&quot;q&quot; &amp; r"},
        {std::string("x<\0<y>", 6), "x&lt;"},
        {std::string("\0tail", 5), "&nbsp;"},
    };
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(2);
    model.SetCols(1);
    state = {4, 0, 2};
    for (const auto& [text, shown] : cases) {
        model.SetTextMatrix(1, 0, text);
        // The search text runs from the end of the opening tag to the closing one, so the cell
        // must hold exactly the expected text. The heading row cannot match, since its cells end
        // in /TH.
        EXPECT_NE(GenerateHTML(sheet, state).find("\"#FFFFFF\">" + shown + "</TD>"), std::string::npos)
            << shown;
    }
}

// A hidden title row does not take its table row away: the row and its spanning cell are still
// written, only without any lines inside.
TEST_F(HtmlTest, HiddenTitleRowGivesNothing) {
    AddVariable("A");
    ShowReport(sheet, state, *rep, *select);  // no header: row 0 is hidden
    const std::string html = GenerateHTML(sheet, state);
    EXPECT_EQ(html.find("<BR>"), std::string::npos);
    EXPECT_NE(html.find(" <TR><TD ALIGN=LEFT COLSPAN=2></TR>\r\n"), std::string::npos);
}

class CsvTest : public ReportFixture {
protected:
    // Takes one pair of text and alignment for each cell, from column 0 on. The grid only ever
    // grows, so with the four columns of SetUp a shorter list leaves empty cells at the end of the
    // row.
    void Row(int row, const std::vector<std::pair<std::string, int>>& cells) {
        if (model.Rows() <= row) model.SetRows(row + 1);
        if (model.Cols() < static_cast<int>(cells.size())) model.SetCols(static_cast<int>(cells.size()));
        for (size_t c = 0; c < cells.size(); ++c) {
            model.SetTextMatrix(row, static_cast<int>(c), cells[c].first);
            model.SetCellAlignment(row, static_cast<int>(c), cells[c].second);
        }
    }
    // Starts without rows, so a written file holds only what the test itself adds. The four
    // columns give short rows empty cells at their end, which the CSV line must drop.
    void SetUp() override {
        model.SetFixedRows(0);
        model.SetFixedCols(0);
        model.SetRows(0);
        model.SetCols(4);
    }
    static constexpr int L = jxgrid::gridAlignLeftCenter;
    static constexpr int R = jxgrid::gridAlignRightCenter;
};

// Left-aligned cells are quoted with inner quotes doubled. Right-aligned cells are rewritten as
// numbers where they read as one, and otherwise stay bare unless a comma or quote forces quoting:
// "12,34" is no valid grouping, so it is kept as quoted text. An empty cell between filled ones
// gives "" when left-aligned and nothing when right-aligned, while empty cells at the end of the
// line vanish together with their commas.
TEST_F(CsvTest, FieldsByAlignment) {
    struct Case {
        std::vector<std::pair<std::string, int>> cells;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{{"Var 1", L}, {"12.30", R}, {"", L}, {"", L}}, "\"Var 1\",12.3"},
        {{{"1,234.50", R}}, "1234.5"},
        {{{"n/a", R}}, "n/a"},
        {{{"a", L}, {"", L}, {"b", L}}, "\"a\",\"\",\"b\""},
        {{{"two\r\nlines", L}}, "\"two lines\""},
        {{{"say \"hi\"", L}}, "\"say \"\"hi\"\"\""},
        {{{"a,b", R}}, "\"a,b\""},
        {{{"-1.5e3", R}}, "-1500"},
        {{{"1,234,567", R}}, "1234567"},
        {{{"12,34", R}}, "\"12,34\""},
        {{{".5", R}}, "0.5"},
        {{{"1.2.3", R}}, "1.2.3"},
        {{{std::string("As Of: x   \0", 12), L}}, "\"As Of: x\""},
        {{{"  7.10  ", R}}, "7.1"},
        {{{"007.100", R}, {"-0.0", R}}, "7.1,0"},
        {{{"a", L}, {"", R}, {"b", L}}, "\"a\",,\"b\""},
        {{{"say \"hi\"", R}}, "\"say \"\"hi\"\"\""},
        {{{"\"\"", L}}, "\"\"\"\"\"\""},
        {{{"  ", L}, {"", R}}, ""},
    };
    // Each case gets a row of its own, so the index printed on a failure is both the row and the
    // position in the list.
    for (size_t i = 0; i < cases.size(); ++i) {
        Row(static_cast<int>(i), cases[i].cells);
        EXPECT_EQ(CsvLine(model, static_cast<int>(i)), cases[i].line) << i;
    }
}

// A number already in its shortest form is written as it stands; every other is read and written
// again. Both ways must give the same text, also at the edges of the shortest form (zeros, digit
// count, the smallest values written without an exponent, signs).
TEST(CsvNumbers, ShortestFormsAndRewrittenFormsAgree) {
    std::vector<std::string> texts = {
        "0",
        "-0",
        "0.0",
        "00",
        "0.0001",
        "0.00001",
        "-0.0001",
        "12.30",
        "12.3",
        "+12.3",
        "012.3",
        "12.",
        "100",
        "1e3",
        "-1E-2",
        "123456789012345",
        "1234567890123456",
        "0.123456789012345",
        "0.1234567890123456",
        "99999999999999.9",
        "999999999999999",
        "1000000000000000",
        "-5",
        "5.000",
        "3.14159",
        "1e999",
        "-1e-999",
        "0.5",
        ".5",
        "-.25",
        "7.0e0",
        "1,234.50",
        "42",
        "0.1000",
    };
    // Numbers of every digit count and magnitude around the edges above.
    for (int digits = 1; digits <= 17; ++digits) {
        // The shift is the place of the decimal point within the digits. With three digits the
        // text is 377, and shifts of -2, 1 and 5 give 0.00377, 3.77 and 37700.
        for (int shift = -6; shift <= 17; ++shift) {
            std::string d(static_cast<size_t>(digits), '7');
            d.front() = '3';
            if (shift <= 0) {
                texts.push_back("0." + std::string(static_cast<size_t>(-shift), '0') + d);
            } else if (shift < digits) {
                texts.push_back(d.substr(0, static_cast<size_t>(shift)) + "." +
                                d.substr(static_cast<size_t>(shift)));
            } else {
                texts.push_back(d + std::string(static_cast<size_t>(shift - digits), '0'));
            }
            texts.push_back("-" + texts.back());
        }
    }
    // Padded with zeros in front and behind, as report numbers come.
    for (const std::string& text : std::vector<std::string>(texts)) {
        // The loop walks a copy because it appends to the list itself. Texts with an exponent, a
        // plus sign or grouping commas are left out, as zeros put in front or behind would not be
        // plain padding there. From 12.3 come 0012.3 and 12.300, and from 100 come 00100 and
        // 100.00.
        if (text.empty() || text.find_first_of("eE+,") != std::string::npos) continue;
        const bool negative = text.front() == '-';
        const std::string digits = negative ? text.substr(1) : text;
        const std::string sign = negative ? "-" : "";
        texts.push_back(sign + "00" + digits);
        texts.push_back(sign + digits + (digits.find('.') == std::string::npos ? ".00" : "00"));
    }
    for (const char* text : {"007.100", "-0.50", "000", "0.000100", "-00.0", "12.300000000000000",
                             "1234567890.123450", "0.00010", "0.000010", "100.000", "-000.000"})
        texts.push_back(text);
    // CsvNumber is held against the long way round: normalise the text, parse it and format the
    // value with 15 digits. Any shortcut it takes must end in the same characters.
    for (const std::string& text : texts) {
        std::string written;
        const bool number = CsvNumber(text, written);
        const std::string plain = EnglishNumber(text);
        double value = 0;
        // std::from_chars accepts a minus but no leading plus, so a plus is stepped over before
        // parsing.
        const char* first = plain.data() + (!plain.empty() && plain.front() == '+' ? 1 : 0);
        const bool inRange =
            !plain.empty() && std::from_chars(first, plain.data() + plain.size(), value).ec == std::errc();
        // A value too large or too small for a double, such as 1e999 or -1e-999, makes
        // std::from_chars report an error. CsvNumber must then refuse the text as well.
        EXPECT_EQ(number, inRange) << text;
        if (number && inRange) {
            EXPECT_EQ(written, vb::Trim(vb::NumberToString(value, 15))) << text;
        }
    }
}

// A hidden row leaves no line, whereas a visible row of empty cells leaves a bare line end.
// Appending to an absent file creates it, output mode replaces what was there, and an absent
// folder is not created but reported as false.
TEST_F(CsvTest, HiddenRowsSkippedEmptyRowsKeptAppendCreates) {
    Row(0, {{"a", L}});
    Row(1, {{"hidden", L}});
    Row(2, {{"", L}});
    Row(3, {{"b", R}});
    model.SetRowHidden(1, true);
    const std::string path = (temp / "out.csv").string();
    ASSERT_TRUE(WriteCsvFile(model, path, ExportOpenAppend));
    EXPECT_EQ(temp.Read("out.csv"), "\"a\"\r\n\r\nb\r\n");
    ASSERT_TRUE(WriteCsvFile(model, path, ExportOpenAppend));
    EXPECT_EQ(temp.Read("out.csv"), "\"a\"\r\n\r\nb\r\n\"a\"\r\n\r\nb\r\n");
    ASSERT_TRUE(WriteCsvFile(model, path, ExportOpenOutput));
    EXPECT_EQ(temp.Read("out.csv"), "\"a\"\r\n\r\nb\r\n");
    EXPECT_FALSE(WriteCsvFile(model, (temp / "missing" / "out.csv").string(), ExportOpenOutput));
}

// A report goes to no file of an application and to no FIFO, device or folder, whatever the name
// reads like: each is refused at once and keeps its bytes.
TEST_F(CsvTest, AReportTakesNoFileOfAnApplicationAndNoSpecialFile) {
    // Opening a FIFO for writing can block for as long as nobody reads it. The alarm then ends the
    // process instead of letting the test hang, and it is called off at the end.
    alarm(60);
    Row(0, {{"a", L}});
    temp.Write("app/Line1.jxt", "[GENERAL]\r\nTITLE=Line\r\n");
    temp.Write("app/Line1.jxd", "records");
    temp.Write("app/kept.csv", "kept");
    // The link's target is relative to the link's own folder, so it leads to app/Line1.jxd.
    std::filesystem::create_symlink("Line1.jxd", temp / "app/link.csv");
    // A hard link is a second name of the same file, so neither its extension nor following links
    // tells that it holds the records.
    std::filesystem::create_hard_link(temp / "app/Line1.jxd", temp / "app/hard.csv");
    ASSERT_EQ(mkfifo((temp / "app/pipe.csv").c_str(), 0600), 0);
    std::filesystem::create_directories(temp / "app/folder.csv");
    for (const char* name : {"app/Line1.jxd", "app/LINE1.JXD", "app/Line1.jxt", "app/link.csv",
                             "app/hard.csv", "app/pipe.csv", "app/folder.csv", "app/Other.jxd"})
        for (const ExportOpenType mode : {ExportOpenOutput, ExportOpenAppend}) {
            SCOPED_TRACE(std::string(name) + (mode == ExportOpenAppend ? " appended" : " written"));
            EXPECT_FALSE(WriteCsvFile(model, (temp / name).string(), mode));
            // The symbolic and the hard link both lead to these bytes, so a write through either
            // name would show here. Other.jxd does not exist beforehand, and the refusal must not
            // leave an empty file behind.
            EXPECT_EQ(temp.Read("app/Line1.jxd"), "records");
            EXPECT_FALSE(std::filesystem::exists(temp / "app/Other.jxd"));
        }
    // The name differs from the file on disk only in case, and the line must land in the existing
    // kept.csv. Appending adds no line end of its own, so the line follows "kept" directly.
    ASSERT_TRUE(WriteCsvFile(model, (temp / "app/KEPT.csv").string(), ExportOpenAppend));
    EXPECT_EQ(temp.Read("app/kept.csv"), "kept\"a\"\r\n");
    alarm(0);
}

// The expected text is joined from CsvLine, so this checks the order and completeness of the rows;
// what a single line holds is checked in FieldsByAlignment.
TEST_F(CsvTest, LongGridWrittenInRowOrder) {
    // Enough rows for their lines to be made in several blocks and rounds.
    for (int rows : {1, 9000, 70001}) {
        SCOPED_TRACE(rows);
        model.SetRows(rows);
        std::string expected;
        for (int r = 0; r < rows; ++r) {
            const std::string n = std::to_string(r);
            model.SetTextMatrix(r, 0, "row " + n);
            model.SetTextMatrix(r, 1, n + ".50");
            model.SetCellAlignment(r, 1, R);
            // Every third row leaves this cell empty, so its line ends after the number, while the
            // others go on with a field that needs quoting. Lines of different shape thus lie next
            // to each other throughout the file.
            model.SetTextMatrix(r, 2, r % 3 == 0 ? "" : "a,\"" + n);
            model.SetRowHidden(r, r % 1000 == 7);
            if (r % 1000 != 7) expected += CsvLine(model, r) + "\r\n";
        }
        ASSERT_TRUE(WriteCsvFile(model, (temp / "long.csv").string(), ExportOpenOutput));
        EXPECT_EQ(temp.Read("long.csv"), expected);
    }
}

// Cells are joined by tabs with no quoting and no rewriting of numbers. An empty cell in the
// middle keeps its tab, empty ones at the end are dropped, leading blanks stay, and a line break
// inside a cell becomes one blank so that it cannot split the row.
TEST_F(CsvTest, CopyTextUpToTheLastFilledColumn) {
    Row(0, {{"a", L}, {"", L}, {"b", R}, {"", L}});
    Row(1, {{"", L}});
    Row(2, {{"x\r\ny", L}, {"  z", L}});
    Row(3, {{"hidden", L}});
    model.SetRowHidden(3, true);
    EXPECT_EQ(CopyText(model), "a\t\tb\r\n\r\nx y\t  z\r\n");
}

}  // namespace
}  // namespace jxreport::testing
