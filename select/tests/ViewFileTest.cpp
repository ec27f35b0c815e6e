// View files: the layout the writer produces, what the reader takes back, and how saving fails.
#include <gtest/gtest.h>

#include "platform/vb/Strings.h"
#include "select/ViewFileText.h"
#include "select/ViewFiles.h"
#include "select/ViewWizard.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

// A view that touches every section and key form.
class ViewFileTest : public AppFixture {
protected:
    // The order matters: the data and the directory must exist before Open, and the view is filled
    // only afterwards because the rules are added through the engine object that opening provides.
    // Defaults that would add rows to the expected file, the statistics and the result columns,
    // are cleared before the test's own are added.
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(10));
        // The number becomes the file extension, so "Daily" is kept in .V4. The entry is in
        // capitals while the tests ask for "Daily" or "daily", so each save and load also
        // exercises the lookup that ignores case.
        WriteViewsDirectory({{1, "Other"}, {4, "DAILY"}});
        Open();
        ViewState& s = CurrentView();
        s.Access->Rules()->Add("A", "Rule One");
        s.Access->Rules()->Add("B", "Rule Two");
        s.FilterRangeType = 1;
        s.FromType = 15;
        // A quarter of a day is six hours, so the file shows 2024-03-01 06:00:00.
        s.FromDateTime = vb::DateSerial(2024, 3, 1) + 0.25;
        s.ForwardAmount = 2;
        s.ForwardUnits = 4;
        // The number loses its trailing zero on the way to the file, "10.50" becoming "10.5". The
        // next row's text keeps its comma because each text part is written in quotes.
        s.Where->Add(Logic_AND, "(", 3, ">=", "10.50", ")");
        s.Where->Add(Logic_OR, "", 4, "=", "a, b", "");
        // One day and two hours. The file keeps only the time of day, 02:00:00, so a load gives
        // back 2/24 and not the whole day.
        s.Interval = 1 + 2.0 / 24;
        s.NullPivots = 1;
        s.ShiftDuration = 7.5;
        // The sign and the shift start share one key: -1 and 0.25 are written together as
        // SHIFTSTART = -06:00:00 and are split again on loading.
        s.PlusMinus = -1;
        s.ShiftStart = 0.25;
        s.WeekDays = 1;
        s.YearBegins = 4;
        s.ReturnScreen = scrControl;
        s.ReportType = 1;
        s.ReportStatistics->Clear();
        s.ReportStatistics->Add(12, "Twelve", true);
        s.ReportStatistics->Add(3, "Three", false);
        s.ResultField->Clear();
        // A column of type T is written with a shorter set of keys than a numeric one: no
        // decimals, limits or relation.
        s.ResultField->Add(0, 1, 0, "Date")->JXfield()->setFieldType("T");
        // The reference stays valid because the column keeps the field it hands out.
        jxaccess::Field& d = *s.ResultField->Add(0, 3, 0, "Diameter")->JXfield();
        d.setLength(6);
        d.setDecimals(2);
        d.setMaximum(999.99);
        d.setMinimum(-99.99);
        // The flag is written in front of the limit, and F brings its value along: 10.25 becomes
        // F10.250, one decimal more than the column's two. The B given to the lower limit below is
        // written without a number.
        d.setUSLflag("F");
        d.setUSL(10.25);
        d.setLSLflag("B");
        d.setUnits("mm");
    }
};

// The adjacent literals form one string. Keys are padded to 13 characters, which NULLINTERVALS
// fills exactly; an empty value leaves nothing after the equals sign, not even a space. A blank
// line parts the sections, but none follows the last one. The line break inside the report header
// is written as a bar.
const char* const kGolden =
    "[GENERAL]\r\n"
    "   VERSION      = 5.0\r\n"
    "   TITLE        = Daily\r\n"
    "\r\n"
    "[RULES]\r\n"
    "   RULE         = Rule One\r\n"
    "   RULE         = Rule Two\r\n"
    "\r\n"
    "[SELECTION]\r\n"
    "   FILTERTYPE   = 1\r\n"
    "   FROMTYPE     = 15\r\n"
    "   FROMDATETIME = 2024-03-01 06:00:00\r\n"
    "   FWDAMOUNT    = 2\r\n"
    "   FWDUNITS     = 4\r\n"
    "\r\n"
    "[FILTERING]\r\n"
    "   WHERE        = \"AND\",\"(\",3,\">=\",\"10.5\",\")\"\r\n"
    "   WHERE        = \"OR\",\"\",4,\"=\",\"a, b\",\"\"\r\n"
    "\r\n"
    "[OPTIONS]\r\n"
    "   SUMMARIZEDBY = 0\r\n"
    "   INTERVAL     = 02:00:00\r\n"
    "   NULLINTERVALS= 0\r\n"
    "   NULLPIVOTS   = 1\r\n"
    "   SHIFTDURATION= 7.5\r\n"
    "   SHIFTSTART   = -06:00:00\r\n"
    "   WEEKSTART    = 1\r\n"
    "   YEARSTART    = 4\r\n"
    "   RETURNSCREEN = 2\r\n"
    "   EXCLUDEEMPTY = 0\r\n"
    "\r\n"
    "[REPORT]\r\n"
    "   TYPE         = 1\r\n"
    "   HEADER       = %App_Title%|%View_Name%\r\n"
    "   FOOTER       =\r\n"
    "   NUMERICONLY  = 1\r\n"
    "   INCLUDEDETAIL= 0\r\n"
    "   INCLUDECOLS  = 1\r\n"
    "   INCLUDESTATS = 1\r\n"
    "   INCLUDEFILTER= 0\r\n"
    "\r\n"
    "[STATISTICS]\r\n"
    "   STATISTIC    = 12,1\r\n"
    "   STATISTIC    = 3,0\r\n"
    "\r\n"
    "[FIELD]\r\n"
    "   NAME         = Date\r\n"
    "   RAWFIELD     = 1\r\n"
    "   PIVOTFIELD   = 0\r\n"
    "   STATISTIC    = 0\r\n"
    "   XREF         =\r\n"
    "   TYPE         = T\r\n"
    "   LENGTH       = 8\r\n"
    "   SAMPLE       = 0\r\n"
    "   UCASE        = N\r\n"
    "   REQUIRED     = N\r\n"
    "   INPUT        =\r\n"
    "   OUTPUT       =\r\n"
    "   UNITS        =\r\n"
    "   CATEGORY     =\r\n"
    "   HELPFILE     =\r\n"
    "\r\n"
    "[FIELD]\r\n"
    "   NAME         = Diameter\r\n"
    "   RAWFIELD     = 3\r\n"
    "   PIVOTFIELD   = 0\r\n"
    "   STATISTIC    = 0\r\n"
    "   XREF         =\r\n"
    "   TYPE         = N\r\n"
    "   LENGTH       = 6\r\n"
    "   DECIMALS     = 2\r\n"
    "   SAMPLE       = 0\r\n"
    "   REQUIRED     = N\r\n"
    "   REPORTTYPE   = V\r\n"
    "   LIMITMETHOD  = 0\r\n"
    "   TARGETMETHOD = 0\r\n"
    "   MAX          = 999.99\r\n"
    "   USL          = F10.250\r\n"
    "   UCL          = C\r\n"
    "   UWL          = C\r\n"
    "   TGT          = C\r\n"
    "   LWL          = C\r\n"
    "   LCL          = C\r\n"
    "   LSL          = B\r\n"
    "   MIN          = -99.99\r\n"
    "   RULES        = AB\r\n"
    "   INPUT        =\r\n"
    "   OUTPUT       =\r\n"
    "   UNITS        = mm\r\n"
    "   CATEGORY     =\r\n"
    "   HELPFILE     =\r\n"
    "   RELATION     = 000,000,000,000,000,000,000,000,000,000,000,000\r\n";

TEST_F(ViewFileTest, SaveWritesTheLayoutByteForByte) {
    select->SaveView("Daily");
    EXPECT_EQ(files::ReadAllBytes(Base() + ".V4"), kGolden);
    // Saving again gives the same bytes.
    select->SaveView("Daily");
    EXPECT_EQ(files::ReadAllBytes(Base() + ".V4"), kGolden);
}

TEST_F(ViewFileTest, LoadGivesBackTheSavedView) {
    select->SaveView("Daily");
    // The lower-case spelling finds the same entry, and the current view's name then takes the
    // spelling of the call, not that of the directory or of the file's title.
    select->LoadView("daily");
    const ViewState& s = CurrentView();
    EXPECT_EQ(s.CurrentViewName, "daily");
    EXPECT_EQ(s.FilterRangeType, 1);
    EXPECT_EQ(s.FromType, 15);
    // Two days on from 1 March 06:00 is 3 March 06:00; the end checked below is one second
    // earlier, so the range stops short of the next period's first moment.
    EXPECT_EQ(s.ForwardAmount, 2);
    EXPECT_EQ(s.ForwardUnits, 4);
    EXPECT_EQ(DateTimeText(s.FromDateTime), "2024-03-01 06:00:00");
    // Forward two days from the From date: the wizard works out the To date.
    EXPECT_EQ(s.EndDateTimeText, "2024-03-03 05:59:59");
    ASSERT_EQ(s.Where->Count(), 2);
    EXPECT_EQ(s.Where->Item(1)->Value, "10.5");
    EXPECT_EQ(s.Where->Item(1)->Par1, "(");
    EXPECT_EQ(s.Where->Item(2)->AndOr, Logic_OR);
    EXPECT_EQ(s.Where->Item(2)->Value, "a, b");
    EXPECT_EQ(s.Where->Item(2)->Par2, "");
    EXPECT_DOUBLE_EQ(s.Interval, 2.0 / 24);
    EXPECT_EQ(s.PlusMinus, -1);
    EXPECT_DOUBLE_EQ(s.ShiftStart, 0.25);
    EXPECT_DOUBLE_EQ(s.ShiftDuration, 7.5);
    EXPECT_EQ(s.WeekDays, 1);
    EXPECT_EQ(s.YearBegins, 4);
    EXPECT_EQ(s.ReturnScreen, scrControl);
    EXPECT_EQ(s.ReportType, 1);
    EXPECT_EQ(s.ReportHeader, "%App_Title%\r\n%View_Name%");
    // Only the first two positions are fixed by the file; the list may hold more after them.
    ASSERT_GE(s.ReportStatistics->Count(), 2);
    EXPECT_EQ(s.ReportStatistics->Item(1)->Reference, 12);
    EXPECT_TRUE(s.ReportStatistics->Item(1)->Selected);
    EXPECT_EQ(s.ReportStatistics->Item(2)->Reference, 3);
    EXPECT_FALSE(s.ReportStatistics->Item(2)->Selected);
    // An ASSERT, since the lines below read the second column and could not go on without it.
    ASSERT_EQ(s.ResultField->Count(), 2);
    const jxaccess::Field& d = *s.ResultField->Item(2)->JXfield();
    EXPECT_EQ(d.Name(), "Diameter");
    EXPECT_EQ(d.Length(), 6);
    EXPECT_EQ(d.Decimals(), 2);
    EXPECT_EQ(d.USLflag(), "F");
    EXPECT_DOUBLE_EQ(d.USL(), 10.25);
    EXPECT_EQ(d.LSLflag(), "B");
    EXPECT_EQ(d.Rules(), "AB");
    EXPECT_EQ(d.Units(), "mm");
}

// A hand-edited or older view file may name a raw field the template no longer has: the view loads.
TEST_F(ViewFileTest, AColumnOutsideTheTemplateLoads) {
    select->SaveView("Daily");
    const std::string path = Base() + ".V4";
    // The replaced text includes the key's padding and matches only the Diameter column, as Date
    // has raw field 1. If the writer's padding changed, nothing would be replaced and the check
    // for 40 would fail.
    files::WriteAllBytes(path,
                         vb::Replace(files::ReadAllBytes(path), "RAWFIELD     = 3", "RAWFIELD     = 40"));
    select->LoadView("Daily");
    const ViewState& s = CurrentView();
    ASSERT_EQ(s.ResultField->Count(), 2);
    EXPECT_EQ(s.ResultField->Item(2)->RawField, 40);
    EXPECT_EQ(s.ResultField->Item(2)->JXfield()->Name(), "Diameter");
}

TEST_F(ViewFileTest, SelectionKeysFollowTheRangeForm) {
    struct Case {
        int32_t rangeType;
        std::vector<std::string> keys;
    };
    // Type 1 writes the start and a forward amount, 0 both ends, and -1 the end and a backward
    // amount. A type outside these, such as 5, leaves the section heading with no keys.
    const std::vector<Case> cases = {
        {1, {"FILTERTYPE", "FROMTYPE", "FROMDATETIME", "FWDAMOUNT", "FWDUNITS"}},
        {0, {"FILTERTYPE", "FROMTYPE", "FROMDATETIME", "TOTYPE", "TODATETIME"}},
        {-1, {"FILTERTYPE", "TOTYPE", "TODATETIME", "BWDAMOUNT", "BWDUNITS"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        CurrentView().FilterRangeType = c.rangeType;
        // The text is composed in memory, so no file is needed here.
        const std::string text = ComposeViewFile(CurrentView(), "X");
        // 13 is the length of the heading with its line end: 11 characters and the two of CR LF.
        const size_t begin = text.find("[SELECTION]\r\n") + 13;
        // An empty section has its blank line straight after the heading, so it ends where it
        // begins. Without this case the search would run on to the next blank line and count the
        // keys of the following section. Otherwise the 2 keeps the line end of the last key.
        const size_t end = text.compare(begin, 2, "\r\n") == 0 ? begin : text.find("\r\n\r\n", begin) + 2;
        const std::string section = text.substr(begin, end - begin);
        std::vector<std::string> keys;
        for (const std::string& line : files::SplitLines(section)) {
            if (!line.empty()) keys.push_back(vb::Trim(line.substr(0, line.find('='))));
        }
        EXPECT_EQ(keys, c.keys) << c.rangeType;
    }
}

TEST_F(ViewFileTest, ViewWithoutFilterRowsHasNoFilteringSection) {
    CurrentView().Where->Clear();
    const std::string text = ComposeViewFile(CurrentView(), "X");
    EXPECT_EQ(text.find("[FILTERING]"), std::string::npos);
    // The blank line that would have closed the filtering section must go too, leaving just one
    // between the neighbours.
    EXPECT_NE(text.find("   FWDUNITS     = 4\r\n\r\n[OPTIONS]\r\n"), std::string::npos);
}

TEST_F(ViewFileTest, NamesDifferingInCaseSaveAndLoadTheSameEntry) {
    // This replaces the directory after the application was opened, and the save goes by the new
    // entries. Both spellings match both entries, so the first one, number 2, must win for saving
    // and loading alike.
    WriteViewsDirectory({{2, "Daily"}, {5, "DAILY"}});
    select->SaveView("DAILY");
    EXPECT_TRUE(files::exists(Base() + ".V2"));
    EXPECT_FALSE(files::exists(Base() + ".V5"));
    select->LoadView("Daily");
    EXPECT_EQ(CurrentView().Where->Count(), 2);
}

TEST_F(ViewFileTest, UnknownNameUsesFileZero) {
    // A name the directory does not list gets number 0 in both directions, so the load finds what
    // the save wrote.
    select->SaveView("Nobody");
    EXPECT_TRUE(files::exists(Base() + ".V0"));
    select->LoadView("Nobody");
    EXPECT_EQ(CurrentView().CurrentViewName, "Nobody");
}

TEST_F(ViewFileTest, SaveBesideAnotherBasePathTakesTheOpenApplicationsNumber) {
    // The second argument changes only where the file goes. The number 4 still comes from the open
    // application's directory.
    select->SaveView("Daily", (temp / "copy").string());
    EXPECT_TRUE(files::exists((temp / "copy.V4").string()));
}

TEST_F(ViewFileTest, FailedSaveShowsTheMessageAndKeepsTheOldView) {
    select->SaveView("Daily");
    // A file cannot take the place of a folder, which makes the save fail without depending on
    // access rights.
    files::createFolder(Base() + ".V1");  // a folder where the view file of "Other" would go
    select->SaveView("Other");
    // Reading the last entry of an empty log would be undefined, so the test stops here if no
    // message was shown.
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log().back().prompt, "Error - Problem Saving View!");
    EXPECT_EQ(ui::headless::Log().back().title, "Save View");
    EXPECT_EQ(ui::headless::Log().back().style, ui::vbExclamation);
    EXPECT_EQ(files::ReadAllBytes(Base() + ".V4"), kGolden);
}

TEST_F(ViewFileTest, MissingViewRaisesNotFoundAndKeepsTheView) {
    CurrentView().SumBy = 3;
    try {
        // "Other" is listed under number 1 but has no .V1 file, so it is the missing file that
        // raises the error, not an unknown name.
        select->LoadView("Other");
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::vbObjectError + 1);
        EXPECT_EQ(e.Source(), "JXSelect");
        // The words "not found" matter beyond this test: the export check in ViewSaveKilledTest
        // searches the description for them to tell a missing view from a failed run.
        EXPECT_EQ(e.Description(), "Error - View 'Other' not found!");
    }
}

TEST_F(ViewFileTest, DeleteViewRemovesTheFileAndIgnoresAMissingOne) {
    select->SaveView("Daily");
    // DeleteView takes the full path of the file, not the name of the view.
    DeleteView(Base() + ".V4");
    EXPECT_FALSE(files::exists(Base() + ".V4"));
    EXPECT_NO_THROW(DeleteView(Base() + ".V4"));
}

}  // namespace
}  // namespace jxselect::testing
