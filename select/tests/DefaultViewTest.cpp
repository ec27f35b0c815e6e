// The default view of small applications.
#include <gtest/gtest.h>

#include "select/DefaultView.h"
#include "select/ViewFileText.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

class DefaultViewTest : public AppFixture {};

TEST_F(DefaultViewTest, WholeFile) {
    // Records are an hour apart from midnight on 1 March, so record n stands at n - 1 hours.
    // Deleting both ends separates the results that skip deleted records from those that count
    // them.
    auto records = HourlyRecords(30);
    records.front().deleted = true;
    records.back().deleted = true;
    CreateApplication(records, -1);
    Open();
    const ViewState& s = CurrentView();
    // A history of -1 selects the whole file, and the amount and record numbers still count the
    // two deleted records.
    EXPECT_EQ(s.FilterRangeType, 0);
    EXPECT_EQ(s.BackwardAmount, 30);
    EXPECT_EQ(s.BegRecordNo, 1);
    EXPECT_EQ(s.EndRecordNo, 30);
    // Deleted first and last records are skipped for the range, not for the begin text.
    EXPECT_EQ(DateTimeText(s.BegFileDateTime), "2024-03-01 01:00:00");
    EXPECT_EQ(DateTimeText(s.EndFileDateTime), "2024-03-02 04:00:00");
    EXPECT_EQ(s.BegDateTimeText, "2024-03-01 00:00:00");
    // The end text does follow the last record not deleted, number 29 at 28 hours; number 30 would
    // give 05:00.
    EXPECT_EQ(s.EndDateTimeText, "2024-03-02 04:00:00");
    EXPECT_EQ(s.FromType, 14);
    EXPECT_EQ(s.ToType, 14);
    EXPECT_EQ(s.ForwardUnits, 9);
    EXPECT_EQ(s.ReportHeader, "%App_Title%\r\n%View_Name%");
    EXPECT_EQ((std::vector<int>{s.ReportNumericOnly, s.ReportIncludeDetails, s.ReportIncludeColumns,
                                s.ReportIncludeStatistics, s.ReportIncludeFilter}),
              (std::vector<int>{1, 0, 1, 1, 0}));
    EXPECT_EQ(s.NullPivots, 1);
    EXPECT_DOUBLE_EQ(s.ShiftDuration, 8);
    EXPECT_DOUBLE_EQ(s.ShiftStart, 0);
    EXPECT_EQ(s.YearBegins, 1);
    EXPECT_EQ(s.ReturnScreen, scrLogSheet);
    EXPECT_EQ(s.CurrentViewName, "");
    const jxrep::JxRepository repository;
    ASSERT_EQ(s.ReportStatistics->Count(), repository.StatProps()->Count());
    // Stops on a wrong count, so the loop below does not ask for columns that are not there.
    ASSERT_EQ(s.ResultField->Count(), 4);
    for (int i = 1; i <= 4; ++i) {
        ResultFieldType& column = *s.ResultField->Item(i);
        const auto& field = *s.Access->Fields()->Item(i);
        // Columns follow the application's fields one to one and in order, counted from 1.
        EXPECT_EQ(column.RawField, i);
        EXPECT_EQ(column.JXfield()->Name(), field.Name());
        EXPECT_EQ(column.JXfield()->FieldType(), field.FieldType());
        EXPECT_EQ(column.JXfield()->USL(), field.USL());
        EXPECT_EQ(column.JXfield()->Pos(), field.Pos());
    }
    // The pending list holds a column object of its own, so a change to it does not reach the
    // column in use.
    EXPECT_NE(s.PendingResultField->Item(1), s.ResultField->Item(1));
}

TEST_F(DefaultViewTest, HistoryAndAttributeInterval) {
    struct Case {
        int16_t history;
        int32_t wantFirst;
        const char* wantBegText;
    };
    // The last 10 of 30 records begin at 30 - 10 + 1 = 21, which stands at 20:00. A history of 100
    // is more than the file holds, so the range begins at record 1, while the amount stays 100.
    for (const Case& c : {Case{10, 21, "2024-03-01 20:00:00"}, Case{100, 1, "2024-03-01 00:00:00"}}) {
        // The view state is shared by the whole process, and the case before has left its view in
        // it.
        ResetViewStateForTesting();
        CreateApplication(HourlyRecords(30), c.history, 12, "06:30");
        Open();
        const ViewState& s = CurrentView();
        EXPECT_EQ(s.FilterRangeType, -1);
        EXPECT_EQ(s.BackwardAmount, c.history);
        EXPECT_EQ(s.BegRecordNo, c.wantFirst);
        EXPECT_EQ(s.BegDateTimeText, c.wantBegText);
        // The begin moment stays at the first record in both cases; the history moves just the
        // begin text and record number.
        EXPECT_EQ(DateTimeText(s.BegDateTime), "2024-03-01 00:00:00");
        // The attribute interval of the application becomes the shift: its length in hours and its
        // start time.
        EXPECT_DOUBLE_EQ(s.ShiftDuration, 12);
        EXPECT_EQ(TimeOfDayText(s.ShiftStart), "06:30:00");
    }
}

TEST_F(DefaultViewTest, AttributeIntervalTimeMustBeNumbers) {
    CreateApplication(HourlyRecords(3), -1, 12, "ab:cd");
    try {
        Open();
        // Reached when opening succeeds, which would mean the bad time was accepted.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
    }
}

}  // namespace
}  // namespace jxselect::testing
