/*
 * Checks the pieces from which a web page is put together, calling each directly: the filter text,
 * the screen names, the picture tag, the token list, the choice of the template file and the log
 * sheet's table. Many results are compared as whole texts, so a changed blank, line end or
 * attribute order fails a test. Texts from the application or the view must come out escaped,
 * while finished HTML passes through the tokens unchanged. The template tests use a temp folder
 * and the table tests a repository in memory, so no window is needed.
 */
#include <gtest/gtest.h>

#include "engine/Filter.h"
#include "repository/JxRepository.h"
#include "testing/TempFolder.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/WebDocument.h"

namespace viewer {
namespace {

// Passed as the lookup from a condition's field number to its name: 0 gives Width and 2 gives Len.
std::string FieldName(int16_t number) {
    return number == 0 ? "Width" : number == 2 ? "Len" : "Other";
}

// These two conditions stand for the date range. WebFilterText skips them and writes the range
// from its first two arguments, which is why its output has times that are not in the filter.
jxaccess::Filter RangeFilter() {
    jxaccess::Filter filter;
    filter.Add(0, "", 1, ">=", "2024-01-01", "");
    filter.Add(1, "", 1, "<=", "2024-01-31", "");
    return filter;
}

TEST(WebFilterText, ConditionsFromTheThirdOnFollowTheDateRange) {
    jxaccess::Filter filter = RangeFilter();
    // With nothing but the range there is no line break at the end; a break is written only in
    // front of a further condition.
    EXPECT_EQ(WebFilterText("2024-01-01 00:00:00", "2024-01-31 23:59:59", filter, FieldName),
              "WHERE [Date] BETWEEN '2024-01-01 00:00:00' AND '2024-01-31 23:59:59'");
    // The first argument picks the joining word: 0 gives AND and 2 gives OR. The second and the
    // last are the brackets around the condition.
    filter.Add(0, "", 0, ">", "10", "");
    filter.Add(2, "(", 2, "=", "5", ")");
    EXPECT_EQ(WebFilterText("2024-01-01 00:00:00", "2024-01-31 23:59:59", filter, FieldName),
              "WHERE [Date] BETWEEN '2024-01-01 00:00:00' AND '2024-01-31 23:59:59'<BR>\r\n"
              "AND   [Width] > '10' <BR>\r\n"
              "OR ( [Len] = '5' )");
}

TEST(WebFilterText, ValuesFromTheViewAreEscaped) {
    jxaccess::Filter filter = RangeFilter();
    // The join number 7 has no word, so the line starts with blanks only. The comparison sign <
    // stays as it is, while its value is escaped.
    filter.Add(7, "", 0, "<", "<script>", "");
    // An operator that is no plain comparison is escaped like a value, and so is the closing
    // bracket.
    filter.Add(1, "", 0, "<b>", "x", "<i>");
    EXPECT_EQ(WebFilterText("a", "b", filter, FieldName),
              "WHERE [Date] BETWEEN 'a' AND 'b'<BR>\r\n  [Width] < '&lt;script&gt;' <BR>\r\n"
              "AND   [Width] &lt;b&gt; 'x' &lt;i&gt;");
}

TEST(WebScreens, NamesAndKinds) {
    // Screen 6 has neither a name nor a picture. The log sheet and the report have names but are
    // no pictures, as they enter the page as HTML.
    const struct {
        int32_t screen;
        const char* name;
        bool picture;
    } cases[] = {{0, "Log Sheet", false},
                 {1, "Prioritize Chart", true},
                 {2, "Control Chart", true},
                 {3, "Relationship Chart", true},
                 {4, "Comparison Chart", true},
                 {5, "Report", false},
                 {6, "", false},
                 {7, "Summary Screen", true},
                 {8, "Trieto Chart", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(WebScreenName(c.screen), c.name) << c.screen;
        EXPECT_EQ(IsPictureScreen(c.screen), c.picture) << c.screen;
    }
}

TEST(WebPictureTag, IsClosedAndQuoted) {
    // The path contains a blank, so src would be cut off at "a" without the quotes.
    EXPECT_EQ(WebPictureTag("/tmp/a b/JX1.JPG", 640, 480),
              "<img src=\"/tmp/a b/JX1.JPG\" WIDTH=640 HEIGHT=480>");
}

TEST(WebTokens, ApplicationTextsAreEscapedAndTheScreenDataComesFourth) {
    WebPageValues values;
    values.title = "A & B";
    values.viewName = "Shift A";
    values.screenName = "Control Chart";
    values.screenData = "<img src=\"x\">";
    // One path feeds two tokens: the file name, escaped, and the folder without its closing slash.
    // The program folder loses its slash too.
    values.applicationFile = "/data/<plant>.jxt";
    values.programFolder = "/opt/jx/";
    values.version = "5.0.12";
    values.company = "\"Acme\"";
    values.filter = "WHERE<BR>";
    const auto tokens = WebTokens(values);
    // The order counts as well as the names. When tokens are replaced one after another, those
    // behind %ScreenData%, such as %Version%, are also replaced inside the screen data.
    const std::vector<std::string> order = {
        "%TemplateTitle%", "%ViewName%",   "%ScreenName%", "%ScreenData%", "%TemplateFile%",
        "%TemplatePath%",  "%AppPath%",    "%Version%",    "%Company%",    "%UserName%",
        "%SystemDate%",    "%SystemTime%", "%Filter%"};
    // Stops the test before the loop and the fixed indexes below could read past the end.
    ASSERT_EQ(tokens.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(tokens[i].first, order[i]);
    EXPECT_EQ(tokens[0].second, "A &amp; B");
    EXPECT_EQ(tokens[1].second, "[Shift A]");
    // Screen data and filter are HTML already; escaping them would show their tags as text.
    EXPECT_EQ(tokens[3].second, "<img src=\"x\">");
    EXPECT_EQ(tokens[4].second, "&lt;plant&gt;.jxt");
    EXPECT_EQ(tokens[5].second, "/data");
    EXPECT_EQ(tokens[6].second, "/opt/jx");
    EXPECT_EQ(tokens[8].second, "&quot;Acme&quot;");
    EXPECT_EQ(tokens[12].second, "WHERE<BR>");
    // The brackets belong to the name: without a view the token becomes empty and not "[]".
    values.viewName.clear();
    EXPECT_EQ(WebTokens(values)[1].second, "");
}

class WebTemplateTest : public ::testing::Test {
protected:
    // Ends in a slash, so that a file name can be appended directly and the results can be
    // compared as text.
    std::string Folder(const char* name) const { return (temp / name).string() + "/"; }
    void SetUp() override {
        std::filesystem::create_directories(temp / "apps");
        std::filesystem::create_directories(temp / "program");
    }
    jxtest::TempFolder temp;
};

TEST_F(WebTemplateTest, TheApplicationsOwnFileBeatsTheProgramsWhateverTheExtension) {
    temp.Write("program/JX.HTM", "program");
    temp.Write("apps/PLANT.HTM", "own");
    // All three names lead to PLANT.HTM: an extension is dropped, the rest is put in upper case
    // and .HTM is added. Both templates exist, so the order of preference is tested too.
    for (const char* opened : {"plant", "plant.JXT", "plant.jxt"})
        EXPECT_EQ(WebTemplateFile(Folder("apps") + opened, Folder("program")), Folder("apps") + "PLANT.HTM")
            << opened;
}

TEST_F(WebTemplateTest, AFolderOfThatNameIsSkippedAndNeitherGivesNone) {
    // A folder bears the name of the application's template. It must not be taken for one: the
    // result is empty at first, then the program's file once that exists.
    std::filesystem::create_directories(temp / "apps" / "PLANT.HTM");
    EXPECT_EQ(WebTemplateFile(Folder("apps") + "plant", Folder("program")), "");
    temp.Write("program/JX.HTM", "program");
    EXPECT_EQ(WebTemplateFile(Folder("apps") + "plant", Folder("program")), Folder("program") + "JX.HTM");
}

TEST_F(WebTemplateTest, TheShippedTemplateNeverReplacesTheUsersFile) {
    InstallWebTemplate("shipped", Folder("program"));
    EXPECT_EQ(temp.Read("program/JX.HTM"), "shipped");
    // Stands for a template the user has edited. The second install finds a file there and must
    // leave it alone.
    temp.Write("program/JX.HTM", "mine");
    InstallWebTemplate("shipped", Folder("program"));
    EXPECT_EQ(temp.Read("program/JX.HTM"), "mine");
}

// Three fields (text, numeric with a fixed target and an upper spec limit, text) and two records.
class LogSheetHtmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Headers reads the same colours, so the expected text follows them without fixed colour
        // numbers.
        repository->setApplicationColors(std::make_shared<jxrep::jxChartColors>());
        repository->setDateFormat("YYYY-MM-DD");
        repository->setTimeFormat("HH:MM:SS");
        auto& fields = *repository->Fields();
        fields.Add("Shift", jxrep::jxText, 8);
        jxrep::jxChartLimits& limits = *fields.Add("Line_Speed", jxrep::jxNumeric, 8, 2)->Limits();
        // Calls four setters through member pointers. With these limit types blank, the fixed 10
        // set below is what tells the values 12.5 and 3 apart.
        for (auto set : {&jxrep::jxChartLimits::setUCLType, &jxrep::jxChartLimits::setUWLType,
                         &jxrep::jxChartLimits::setLWLType, &jxrep::jxChartLimits::setLCLType})
            (limits.*set)(jxrep::JXLT_BLANK);
        limits.setUSLType(jxrep::JXLT_FIXED);
        limits.setUSL(10);
        limits.setTGTType(jxrep::JXLT_FIXED);
        limits.setTGT(5);
        fields.Add("Note", jxrep::jxText, 12);
    }
    void AddRecords() {
        // Covers markup in a text, a number above the limit, one below it, and an empty text,
        // which becomes &nbsp; in the table.
        const std::vector<std::vector<vb::Variant>> rows = {
            {vb::Variant(std::string("A")), vb::Variant(12.5), vb::Variant(std::string("<script>"))},
            {vb::Variant(std::string("B")), vb::Variant(3.0), vb::Variant(std::string(""))}};
        // Records and fields count from one, the vectors from zero.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                repository->SetValue(static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1), {rows[r][c]});
    }
    // Builds the table tag and the three heading rows that the tests expect. The record count is
    // read at the time of the call, so AddRecords has to come first where it is used.
    std::string Headers() const {
        const jxrep::jxChartColors& colors = *repository->ApplicationColors();
        const std::string head = GetHtmlColor(colors.StandardHeadColor());
        const std::string target = GetHtmlColor(colors.TargetColor());
        std::string text = "<table width=300 rows=" + std::to_string(repository->RecordCount()) +
                           " cols=3 cellpadding=4 cellspacing=0 border=1 bgcolor=" +
                           GetHtmlColor(colors.StandardBackColor()) + ">";
        text += "<tr>";
        // The underscore in Line_Speed becomes a line end here, not a blank.
        for (const char* name : {"Shift", "Line\r\nSpeed", "Note"})
            text += "<td align=center valign=top bgcolor=" + head + "><b>" + name + "</b></td>";
        text += "</tr>\r\n<tr>";
        // The target row. Text fields have no target and get &nbsp;, and the 5 is written with
        // three decimals, one more than the field's two.
        for (const char* value : {"&nbsp;", "5.000", "&nbsp;"})
            text += "<td nowrap align=center valign=middle bgcolor=" + head + "><font color=" + target +
                    "><b>" + value + "</b></font></td>";
        text += "</tr>\r\n<tr>";
        // The first two columns are labelled with the date and time formats whatever their fields
        // hold; from the third on the label is the variable number.
        for (const char* label : {"YYYY-MM-DD", "HH:MM:SS", "v3"})
            text += "<td nowrap align=center valign=center bgcolor=" + head + "><b>" + label + "</b></td>";
        return text + "</tr>\r\n";
    }
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
};

TEST_F(LogSheetHtmlTest, NoRecordsGiveTheTagTheHeadersAndTheEnd) {
    EXPECT_EQ(LogSheetHtml(*repository, 300, true), Headers() + "</table>\r\n");
}

// Record 1 lies above the upper spec limit (white), record 2 within the limits (green); text fields
// keep their upper-case rule.
TEST_F(LogSheetHtmlTest, ClassicColoursTheTextAndEscapesIt) {
    AddRecords();
    // The colour sits on the text, and the cells have no fill. The entities stay in lower case
    // around SCRIPT, so the value must be put in upper case before it is escaped.
    EXPECT_EQ(LogSheetHtml(*repository, 300, true),
              Headers() +
                  "<tr><td nowrap align=left><font color=#000000><b>A</b></font></td>"
                  "<td nowrap align=right><font color=#FFFFFF><b>12.50</b></font></td>"
                  "<td nowrap align=left><font color=#000000><b>&lt;SCRIPT&gt;</b></font></td></tr>\r\n"
                  "<tr><td nowrap align=left><font color=#000000><b>B</b></font></td>"
                  "<td nowrap align=right><font color=#00FF00><b>3.00</b></font></td>"
                  "<td nowrap align=left><font color=#000000><b>&nbsp;</b></font></td></tr>\r\n"
                  "</table>\r\n");
}

TEST_F(LogSheetHtmlTest, OtherSchemesFillNumericCellsWithTheFadedColour) {
    AddRecords();
    // Here the colour moves to the cell's fill and the text turns black. Fading lifts the zero
    // parts of #00FF00 to 7D, giving #7DFF7D, while white stays white. Text cells get no fill.
    EXPECT_EQ(LogSheetHtml(*repository, 300, false),
              Headers() +
                  "<tr><td nowrap align=left><font color=#000000><b>A</b></font></td>"
                  "<td nowrap align=right bgcolor=#FFFFFF><font color=#000000><b>12.50</b></font></td>"
                  "<td nowrap align=left><font color=#000000><b>&lt;SCRIPT&gt;</b></font></td></tr>\r\n"
                  "<tr><td nowrap align=left><font color=#000000><b>B</b></font></td>"
                  "<td nowrap align=right bgcolor=#7DFF7D><font color=#000000><b>3.00</b></font></td>"
                  "<td nowrap align=left><font color=#000000><b>&nbsp;</b></font></td></tr>\r\n"
                  "</table>\r\n");
}

TEST(LogSheetTargets, ACalculatedTargetShowsTheAverageOfSelectionTwoEscaped) {
    jxrep::JxRepository repository;
    repository.setApplicationColors(std::make_shared<jxrep::jxChartColors>());
    const jxrep::jxDataFieldPtr field = repository.Fields()->Add("Width", jxrep::jxNumeric, 8, 2);
    // A new field's target is calculated unless set otherwise, and the rest of the test depends on
    // that.
    ASSERT_EQ(field->Limits()->TGTType(), jxrep::JXLT_CALCULATED);
    // The average is put in as formatted text, with angle brackets that a number would not have,
    // to show that the heading prints this text and escapes it.
    field->Selections()
        ->Item(2)
        ->Statistics()
        ->Item(jxrep::DST_AVERAGE)
        ->setFormattedValue(vb::Variant("<7.5>"));
    EXPECT_NE(LogSheetHtml(repository, 10, true).find("<b>&lt;7.5&gt;</b>"), std::string::npos);
}

}  // namespace
}  // namespace viewer
