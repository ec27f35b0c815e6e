/*
 * Runs small product files through loading, the search for the listed files and the report
 * builder, then compares the rows and the texts made from them: tab-separated, CSV and HTML. The
 * fixture's Scan turns product file text into a searched ProductFile, and BuildReportRows makes
 * the rows the output functions take. Row 0 holds the captions, so listed files start at row 1.
 * Files a test wants found must lie in the temporary folder before Scan runs, since the search
 * happens inside it.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>

#include "support/VersionReport.h"
#include "support/tests/FileTimes.h"
#include "testing/TempFolder.h"
#include "tool/html/HtmlText.h"

namespace {

using support::ProductFile;
using support::ReportRow;
using support::Rgb;

// The tool library's HTML buffer rules applied to a text kept here.
class RecordingHtml : public support::HtmlReportSink {
public:
    void Send(const std::string& line) override { document += jxtool::SentLine(line); }
    // Works on the whole text gathered so far, so a value inserted earlier is searched again by
    // every later replacement.
    void ReplaceText(const std::string& from, const std::string& to) override {
        document = jxtool::ReplaceIgnoringCase(document, from, to);
    }
    void SetTempFilename(const std::string& name) override { tempFilename = name; }
    void SendToBrowserMHT() override { sent = true; }
    std::string document, tempFilename;
    bool sent = false;
};

using supporttest::SetTime;

class VersionReportTest : public ::testing::Test {
protected:
    // The app folder is only named here, not made: a test that leaves it out gets its files
    // reported as not found. Loading comes first because the search goes through the loaded
    // entries.
    ProductFile Scan(const std::string& text) {
        temp.Write("jxversion.ijx", text);
        support::VersionFolders folders;
        folders.appPath = (temp / "app").string();
        ProductFile product(folders);
        product.LoadProductFile((temp / "jxversion.ijx").string());
        product.ScanLocalSystem();
        return product;
    }
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    jxtest::TempFolder temp;
};

TEST_F(VersionReportTest, RowsOfFiveFiles) {
    std::filesystem::create_directories(temp / "app");
    // Three copies of one program carry the same version, so the differing signs expected below
    // come from the listed versions alone.
    for (const char* name : {"old.bin", "new.bin", "same.bin"})
        std::filesystem::copy_file(JX_VERSION_DEFAULT_PROGRAM, temp / "app" / name);
    temp.Write("app/plain.txt", "text");
    // Day 30 and hour 9 give the 2003-04-30 09:00:00 expected below; set before the search reads
    // the file times.
    SetTime(temp / "app" / "same.bin", 30, 9);
    SetTime(temp / "app" / "plain.txt", 30, 9);
    ProductFile product = Scan(
        "[FILE]\r\n"
        "FILENAME=old.bin\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=6.0.0.0\r\nVER1=6\r\n"
        "FILENAME=new.bin\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=4.0.0.0\r\nVER1=4\r\n"
        "FILENAME=same.bin\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=5.0.0.0\r\nVER1=5\r\nDATETIME=2003-04-01\r\n"
        "FILENAME=missing.dll\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=0.0.0.0\r\n"
        "FILENAME=plain.txt\r\nFILEPATH=%APPPATH%\r\nDATETIME=2003-05-01 10:00:00\r\n");
    auto rows = support::BuildReportRows(product);
    // One caption row and five files. This must stop the test on failure, because the table below
    // already indexes rows 1 and 2.
    ASSERT_EQ(rows.size(), 6u);
    const std::string sameTime = "2003-04-30 09:00:00";
    struct Expected {
        std::array<std::string, 6> cells;
        std::optional<Rgb> back, fore;
    };
    const Rgb red{255, 0, 0}, white{255, 255, 255}, yellow{255, 255, 0}, green{0, 255, 0}, cyan{0, 255, 255};
    const Expected expected[] = {
        {{"OLD.BIN", "6.0.0.0", "", ">", JX_BUILD_VERSION, rows[1].cells[5]}, red, white},
        {{"NEW.BIN", "4.0.0.0", "", "<", JX_BUILD_VERSION, rows[2].cells[5]}, yellow, std::nullopt},
        {{"SAME.BIN", "5.0.0.0", "2003-04-01", "=", JX_BUILD_VERSION, sameTime}, green, std::nullopt},
        {{"MISSING.DLL", " ", "", "!", "File not Found", ""}, cyan, std::nullopt},
        {{"PLAIN.TXT", " ", "2003-05-01 10:00:00", ">", "", sameTime}, red, white},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(rows[i + 1].cells, expected[i].cells) << i;
        EXPECT_EQ(rows[i + 1].back, expected[i].back) << i;
        EXPECT_EQ(rows[i + 1].fore, expected[i].fore) << i;
    }
    // The time of a copied file is checked by its length only: a full date and time such as
    // 2003-04-30 09:00:00 has 19 characters.
    EXPECT_EQ(rows[1].cells[5].size(), 19u);
}

TEST_F(VersionReportTest, CopyAndCsvTexts) {
    ProductFile product =
        Scan("[FILE]\r\nFILENAME=a\"q.dll\r\nFILEVERSION=1.2.3.4\r\nDATETIME=2003-05-01 10:00:00\r\n");
    auto rows = support::BuildReportRows(product);
    // The quote in the file name stays single here, while the CSV below doubles it and puts every
    // cell in quotes, the empty one too.
    EXPECT_EQ(support::CopyText(rows),
              "Filename\tTarvenic Version\tTarvenic Date\t \tYour Version\tYour Date\r\n"
              "A\"Q.DLL\t1.2.3.4\t2003-05-01 10:00:00\t!\tFile not Found\t\r\n");
    EXPECT_EQ(support::CsvText(rows),
              "\"Filename\",\"Tarvenic Version\",\"Tarvenic Date\",\" \",\"Your Version\",\"Your Date\"\r\n"
              "\"A\"\"Q.DLL\",\"1.2.3.4\",\"2003-05-01 10:00:00\",\"!\",\"File not Found\",\"\"\r\n");
    // The file already exists with other contents, so the comparison after the write shows that
    // they are replaced and not added to.
    auto path = (temp / "out.csv").string();
    temp.Write("out.csv",
               "old contents that are longer than the new ones ..................................");
    ASSERT_TRUE(support::WriteCsv(rows, path));
    EXPECT_EQ(temp.Read("out.csv"), support::CsvText(rows));
    // A folder that does not exist is reported by the return value, not by an exception.
    EXPECT_FALSE(support::WriteCsv(rows, (temp / "no" / "such" / "out.csv").string()));
}

TEST_F(VersionReportTest, AnEmptyOrMissingProductFileGivesTheCaptionsAlone) {
    for (bool missing : {true, false}) {
        // No search is run here: loading alone must leave a product without entries, whether the
        // file is absent or has no bytes.
        ProductFile product(support::VersionFolders{});
        if (!missing) temp.Write("empty.ijx", "");
        product.LoadProductFile((temp / (missing ? "none.ijx" : "empty.ijx")).string());
        auto rows = support::BuildReportRows(product);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(
            support::CsvText(rows),
            "\"Filename\",\"Tarvenic Version\",\"Tarvenic Date\",\" \",\"Your Version\",\"Your Date\"\r\n");
        EXPECT_EQ(support::CopyText(rows),
                  "Filename\tTarvenic Version\tTarvenic Date\t \tYour Version\tYour Date\r\n");
        // Caption cells are written as TH, so finding no "<TD" means no data row was made.
        EXPECT_EQ(support::HtmlTableText(rows).find("<TD"), std::string::npos);
    }
}

TEST_F(VersionReportTest, HtmlDocumentEscapesEveryInsertedText) {
    // The name holds markup characters and something shaped like a placeholder. It is put in upper
    // case before it is escaped, so the entities themselves stay in lower case.
    ProductFile product = Scan("[FILE]\r\nFILENAME=a<b>&%USER%.dll\r\nFILEVERSION=0.0.0.0\r\n");
    auto rows = support::BuildReportRows(product);
    RecordingHtml html;
    // The company text is itself "%COMPANY%": its percent signs must arrive as &#37;, or a later
    // replacement could take inserted text for a placeholder.
    support::GenerateHtmlReport(html, rows, {"Suite", "12", "%COMPANY%", "O'Neil & Co", "/opt/jx"});
    const std::string expected =
        "<HTML>\r\n"
        "   <HEAD>\r\n"
        "      <TITLE>JXVersion Listing - Suite Build:12</TITLE>\r\n"
        "   </HEAD>\r\n"
        "   <BODY bgcolor=White>\r\n"
        "      <DIV align=center>\r\n"
        "         <IMG src='/opt/jx/tarvenic.gif'>\r\n"
        "      </DIV>\r\n"
        "      <BR>\r\n"
        "      <BR>\r\n"
        "      <DIV align=center>\r\n"
        "         <TABLE width=50%>\r\n"
        "            <TR>\r\n"
        "               <TD align=center>&#37;COMPANY&#37;</TD>\r\n"
        "            </TR>\r\n"
        "            <TR>\r\n"
        "               <TD align=center>O&#39;Neil &amp; Co</TD>\r\n"
        "            </TR>\r\n"
        "         </TABLE>\r\n"
        "         <BR>\r\n"
        "         <BR>\r\n"
        "         <TABLE border=1 cellspacing=0 cellpadding=4>\r\n"
        "   <TR>\r\n"
        "      <TH align=center bgcolor=LightGrey >Filename</Th>\r\n"
        "      <TH align=center bgcolor=LightGrey >Tarvenic Version</Th>\r\n"
        "      <TH align=center bgcolor=LightGrey >Tarvenic Date</Th>\r\n"
        "      <TH align=center bgcolor=LightGrey >&nbsp; </Th>\r\n"
        "      <TH align=center bgcolor=LightGrey >Your Version</Th>\r\n"
        "      <TH align=center bgcolor=LightGrey >Your Date</Th>\r\n"
        "   </TR>\r\n"
        "   <TR>\r\n"
        "      <TD nowrap>\r\n"
        "         A&lt;B&gt;&amp;&#37;USER&#37;.DLL\r\n"
        "      </TD>\r\n"
        "      <TD nowrap>\r\n"
        "         &nbsp;\r\n"
        "      </TD>\r\n"
        "      <TD nowrap>\r\n"
        "         \r\n"
        "      </TD>\r\n"
        "      <TD nowrap>\r\n"
        "         !\r\n"
        "      </TD>\r\n"
        "      <TD nowrap  bgcolor =#00FFFF>\r\n"
        "         File not Found\r\n"
        "      </TD>\r\n"
        "      <TD nowrap  bgcolor =#00FFFF>\r\n"
        "          \r\n"
        "      </TD>\r\n"
        "   </TR>\r\n"
        "</TABLE>\r\n"
        "\r\n"
        "     </DIV>\r\n"
        "   </BODY>\r\n"
        "</HTML>\r\n";
    EXPECT_EQ(html.document, expected);
    EXPECT_EQ(html.tempFilename, "JXVersionReport");
    EXPECT_TRUE(html.sent);
}

}  // namespace
