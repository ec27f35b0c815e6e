// The JXselect object: its shared view, its properties and the order of its methods.
#include <gtest/gtest.h>

#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "select/ViewFileText.h"
#include "select/ViewFiles.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

class JXselectTest : public AppFixture {};

// Gives the number of the vb::Error that the call raises, or 0 when it returns normally.
// Exceptions of other types pass through and fail the test.
int ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST_F(JXselectTest, InitializeWithoutTemplateRaises53) {
    select = JXselect::Create();
    select->setFilename((temp / "missing").string());
    try {
        select->Initialize();
        // FAIL returns from the test instead of throwing, so the handler below sees errors of
        // Initialize alone.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 53);
        EXPECT_EQ(e.Source(), "JXSelect.Initialize");
        EXPECT_EQ(e.Description(), "The Jexline Application specified does not exist");
    }
    // The engine object exists even after the failed Initialize; it just has no file.
    ASSERT_TRUE(select->JXaccess());
    EXPECT_FALSE(select->JXaccess()->FileExists());
}

TEST_F(JXselectTest, TraceLinesCarryTheEnginesOwnName) {
    const std::string file = (temp / "trace.txt").string();
    // The trace file and the host's name are set before the application is opened, so that the
    // lines of Initialize are written under them.
    setenv("JX_TRACE", file.c_str(), 1);
    trace::ResetForTesting();
    trace::SetProgramName("HostProgram");
    CreateApplication(HourlyRecords(2));
    Open();
    const std::string text = files::ReadAllBytes(file);
    // The environment and the trace settings belong to the whole process, so they are put back for
    // the tests that follow.
    unsetenv("JX_TRACE");
    trace::SetProgramName("");
    trace::ResetForTesting();
    EXPECT_NE(text.find("\tJXselect\tJXselectClass\tInitialize\tStarted\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\tHostProgram\tJXselectClass"), std::string::npos) << text;
}

TEST_F(JXselectTest, MethodsBeforeInitializeRaise81) {
    select = JXselect::Create();
    auto repository = std::make_shared<jxrep::JxRepository>();
    EXPECT_EQ(ErrorOf([&] { select->Show(repository); }), 81);
    EXPECT_EQ(ErrorOf([&] { select->Refresh(repository); }), 81);
    EXPECT_EQ(ErrorOf([&] { select->SaveRepository(repository, "x"); }), 81);
    // The refused calls did not leave their repository behind as the data source.
    EXPECT_FALSE(select->DataSource());
}

TEST_F(JXselectTest, ScriptPropertiesConvertAsDeclared) {
    CreateApplication(HourlyRecords(5));
    Open();
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4, where rounding up would give 3
    // and 4.
    com::SetProperty(*select, "SumBy", vb::Variant(2.5));
    EXPECT_EQ(select->SumBy(), 2);
    com::SetProperty(*select, "SumBy", vb::Variant(3.5));
    EXPECT_EQ(select->SumBy(), 4);
    // 40000 does not fit a 16-bit integer, whose top is 32767, so error 6 (overflow) is raised and
    // the earlier value stays.
    EXPECT_EQ(ErrorOf([&] { com::SetProperty(*select, "SumBy", vb::Variant(40000)); }), 6);
    EXPECT_EQ(select->SumBy(), 4);
    com::SetProperty(*select, "FromType", vb::Variant(99));
    EXPECT_EQ(select->FromType(), 99);
    com::SetProperty(*select, "ReportIncludeFilter", vb::Variant(true));
    // The view holds True as 1, not as the -1 of Visual Basic.
    EXPECT_EQ(CurrentView().ReportIncludeFilter, 1);
    EXPECT_TRUE(vb::CBool(com::GetProperty(*select, "ReportIncludeFilter")));
    EXPECT_EQ(vb::CStr(com::GetProperty(*select, "RunCaption")), "Run");
    EXPECT_EQ(vb::CStr(com::GetProperty(*select, "RunTooltip")), "Execute the current View");
}

TEST_F(JXselectTest, BegDateTimeWriterKeepsTheText) {
    CreateApplication(HourlyRecords(5));
    Open();
    const std::string before = select->BegDateTime();
    // The writer changes the number in the view, while the reader goes on giving the text.
    select->setBegDateTime(vb::DateSerial(2020, 1, 1));
    EXPECT_EQ(select->BegDateTime(), before);
    EXPECT_DOUBLE_EQ(CurrentView().BegDateTime, vb::DateSerial(2020, 1, 1));
}

TEST_F(JXselectTest, ASecondObjectSharesTheViewWithNewLists) {
    CreateApplication(HourlyRecords(5));
    Open();
    select->setSumBy(3);
    // The first object's list must hold something here, or the empty lists below would prove
    // nothing.
    ASSERT_GT(select->ResultField()->Count(), 0);
    const std::shared_ptr<JXselect> second = JXselect::Create();
    EXPECT_EQ(second->ResultField()->Count(), 0);
    EXPECT_EQ(second->Where()->Count(), 0);
    EXPECT_EQ(second->SumBy(), 3);
    // Creating the second object replaced the lists for both, while SumBy stayed in the view they
    // share.
    EXPECT_EQ(select->ResultField(), second->ResultField());
    select.reset();  // no longer current: ends now and drops the shared engine
    EXPECT_FALSE(second->JXaccess());
}

TEST_F(JXselectTest, InitializeLoadsTheDirectorysDefaultView) {
    CreateApplication(HourlyRecords(5));
    Open();
    select->setSumBy(0);
    CurrentView().ReportType = 1;
    select->SaveView("Shift View");
    // The 2 picks the second entry by its place, not by the numbers 1 and 0 in the entries. The
    // view was saved in another case, so its file is found regardless of case, and the current
    // name takes the spelling of the directory.
    WriteViewsDirectory({{1, "Other"}, {0, "SHIFT VIEW"}}, 2);
    Open();
    EXPECT_EQ(select->CurrentViewName(), "SHIFT VIEW");
    EXPECT_EQ(select->ReportType(), 1);
    select->LoadView("shift view");
    EXPECT_EQ(select->CurrentViewName(), "shift view");
}

TEST_F(JXselectTest, InitializeWithAMissingDefaultViewFileRaises) {
    CreateApplication(HourlyRecords(5));
    WriteViewsDirectory({{7, "Gone"}}, 1);
    EXPECT_EQ(ErrorOf([&] { Open(); }), vb::vbObjectError + 1);
    // The failed load leaves the view without a name, but the application is already open and
    // stays so.
    EXPECT_EQ(CurrentView().CurrentViewName, "");
    EXPECT_TRUE(CurrentView().Access->FileExists());
}

TEST_F(JXselectTest, RefreshKeepsTheRepositoryAndClearsCancel) {
    CreateApplication(HourlyRecords(5));
    Open();
    auto repository = std::make_shared<jxrep::JxRepository>();
    select->Show(repository, SelectTabFilter);
    // Show must leave Cancel set here, or the check after Refresh would pass without Refresh
    // clearing anything.
    EXPECT_TRUE(select->Cancel());
    select->Refresh(repository);
    EXPECT_FALSE(select->Cancel());
    EXPECT_EQ(select->DataSource(), repository);
}

TEST(LastVisibleIndexTest, CountsWholeItems) {
    // 95 / 13 makes 7 whole items, and 7 items from index 4 on end at 4 + 7 - 1 = 10. An item size
    // of 0 raises an error.
    EXPECT_EQ(GetLastVisibleIndex(95, 13, 4), 10);
    EXPECT_THROW(GetLastVisibleIndex(95, 0, 4), vb::Error);
}

}  // namespace
}  // namespace jxselect::testing
