/*
 * Executes views over small data files and checks what reaches the repository: columns, cells and
 * their kinds, record numbers, rules, progress and export events. A test changes the shared
 * CurrentView(), calls Refresh and then reads the repository, so view settings must be in place
 * before Refresh, and they last into a second Refresh of the same test. ExecutionTest selects
 * records through the engine, while the fixtures derived from it put in a fake selection that
 * keeps the filter rows and summary request it was given. Refresh(true) runs the export mode, in
 * which rows pass one after another through row 1 and are seen from event handlers.
 */
#include <gtest/gtest.h>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "select/FieldDefaults.h"
#include "select/ViewState.h"
#include "select/tests/ExecutionFixture.h"
#include "select/tests/FakeSelection.h"

namespace jxselect::testing {
namespace {

// A date serial counts days, so the time is added as a fraction: 08:00 is the day's number plus
// 8/24.
double AtTime(int hour, int minute) {
    return vb::DateSerial(2024, 3, 1) + vb::TimeSerial(hour, minute, 0);
}

// Expected values throughout rest on these six records. Record 3 has neither diameter nor
// operator, record 5 is deleted, and record 6 has a lower-case operator. Without the deleted one,
// row 5 of the repository is record 6.
const std::vector<Row> kShift = {
    {"2024-03-01", "08:00:00", 9.5, "A"},         {"2024-03-01", "08:30:00", 10.0, "B"},
    {"2024-03-01", "09:15:00", std::nullopt, ""}, {"2024-03-01", "09:45:00", 10.4, "A"},
    {"2024-03-01", "10:05:00", 9.8, "B", true},   {"2024-03-01", "10:30:00", 10.1, "a"},
};

// Opens an application holding kShift before each test. Tests needing other records drop the
// engine and reset the view state before they create their own.
class ExecutionTest : public ExecutionFixture {
protected:
    void SetUp() override {
        ExecutionFixture::SetUp();
        CreateApplication(kShift);
        Open();
    }
    // A result column described as the template describes field `raw`.
    ResultFieldTypePtr AddColumn(int16_t raw, int16_t statistic = 0, int16_t pivot = 0,
                                 std::string name = "") {
        const jxaccess::FieldPtr field = select->JXaccess()->Fields()->Item(raw);
        const ResultFieldTypePtr c =
            CurrentView().ResultField->Add(pivot, raw, statistic, name.empty() ? field->Name() : name);
        // The name is left out of the copy so that the one given to Add stays, such as "Count of
        // *" for a pivot column.
        CopyFieldExcept(*field, *c->JXfield(), {"Name"});
        return c;
    }
    void UseColumns(std::initializer_list<int16_t> raws) {
        CurrentView().ResultField->Clear();
        for (int16_t raw : raws) AddColumn(raw);
    }
    // RowData gives the record's number in the file, not the row's, so gaps in the list show which
    // records were left out.
    std::vector<int32_t> RecordNumbers() const {
        std::vector<int32_t> numbers;
        for (int32_t r = 1; r <= repository->RecordCount(); ++r) numbers.push_back(repository->RowData(r));
        return numbers;
    }
};

TEST_F(ExecutionTest, DefaultViewHoldsEveryRecordThatIsNotDeleted) {
    Refresh();
    EXPECT_EQ(ColumnNames(),
              (std::vector<std::string>{"Date", "Time", "Diameter", "Operator", "Comments", "Spare"}));
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 6}));
    // The date and time columns both hold the full stamp, which is why the time column is compared
    // with date plus time as well.
    EXPECT_DOUBLE_EQ(vb::CDbl(Cell(1, 1)), AtTime(8, 0));
    EXPECT_DOUBLE_EQ(vb::CDbl(Cell(5, 2)), AtTime(10, 30));
    EXPECT_EQ(Text(1, 3), "9.50");
    EXPECT_EQ(Text(3, 3), "");
    EXPECT_EQ(Text(2, 4), "B");
    EXPECT_FALSE(select->ReadOnly());
    EXPECT_FALSE(select->Cancel());

    const auto diameter = repository->Fields()->Item(vb::Variant(3));
    EXPECT_EQ(repository->Fields()->Item(vb::Variant(1))->FieldType(), jxrep::jxDateTime);
    EXPECT_EQ(diameter->FieldType(), jxrep::jxNumeric);
    EXPECT_EQ(diameter->Limits()->USLType(), jxrep::JXLT_FIXED);
    EXPECT_DOUBLE_EQ(diameter->Limits()->USL(), 10.25);
    EXPECT_EQ(repository->Title(), "Line 1");
    EXPECT_EQ(progress.open, 0);

    // The global rules, the first weighing most, and the template's rule letters as active rules.
    ASSERT_EQ(repository->Rules()->Count(), 3);
    const jxrep::jxRulePtr outside = repository->Rules()->Item(vb::Variant("C"));
    EXPECT_EQ(repository->Rules()->Item(vb::Variant("A"))->Weight(), 3);
    EXPECT_EQ(outside->Weight(), 1);
    EXPECT_EQ(outside->Name(), "Outside");
    EXPECT_EQ(outside->Zone(), "UCL");
    EXPECT_EQ(outside->Desc1(), "Beyond");
    EXPECT_DOUBLE_EQ(outside->Max(), 1);
    EXPECT_EQ(diameter->ActiveRules()->Count(), 3);
}

TEST_F(ExecutionTest, DateRangeSelectsTheRecordsBetweenItsEnds) {
    ViewState& s = CurrentView();
    s.FromType = 0;
    s.ToType = 0;
    // Both ends are included: records 2 and 4 carry exactly these stamps. Record 3 is selected
    // too, although it has no diameter.
    s.BegDateTimeText = "2024-03-01 08:30:00";
    s.EndDateTimeText = "2024-03-01 09:45:00";
    Refresh();
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(ExecutionTest, RangesCountedInRecordsNarrowTheRecordsRead) {
    ViewState& s = CurrentView();
    s.FilterRangeType = 1;
    s.FromType = 14;
    s.ForwardUnits = 9;
    s.ForwardAmount = 2;
    Refresh();
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{1, 2}));
}

TEST_F(ExecutionTest, SubsetOfColumnsKeepsTheirOrder) {
    UseColumns({1, 2, 4});
    Refresh();
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"Date", "Time", "Operator"}));
    EXPECT_EQ(Text(4, 3), "A");
    EXPECT_FALSE(select->ReadOnly());
}

TEST_F(ExecutionTest, EmptyColumnsAreLeftOutExceptComments) {
    CurrentView().ExcludeEmpty = 1;
    Refresh();
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"Date", "Time", "Diameter", "Operator", "Comments"}));
}

TEST_F(ExecutionTest, PivotColumnsExpandOnePerDistinctValue) {
    struct Case {
        int16_t nullPivots;
        std::vector<std::string> names;
    };
    // With NullPivots set, the blank operator of record 3 gets a column of its own, ahead of the
    // others.
    for (const Case& c : {Case{0, {"Date", "Time", "Count of A", "Count of B"}},
                          Case{1, {"Date", "Time", "Count of NULL", "Count of A", "Count of B"}}}) {
        UseColumns({1, 2});
        AddColumn(3, 1, 4, "Count of *");
        CurrentView().NullPivots = c.nullPivots;
        Refresh();
        EXPECT_EQ(ColumnNames(), c.names);
        EXPECT_TRUE(select->ReadOnly());
        // A and B are the last two columns: with four names they are 3 and 4, and with the NULL
        // column 4 and 5.
        const int32_t a = static_cast<int32_t>(c.names.size()) - 1, b = a + 1;
        EXPECT_EQ(Text(1, a), "1");  // A
        EXPECT_EQ(Text(1, b), "");
        EXPECT_EQ(Text(2, b), "1");  // B
        EXPECT_EQ(Text(5, a), "1");  // "a" is the pivot value A
    }
}

TEST_F(ExecutionTest, TimeBetweenCountsFromThePreviousRecordWithAValue) {
    struct Case {
        int16_t statistic;
        std::vector<std::string> cells;
    };
    // Record 3 has no diameter, so its cell is blank and it does not restart the count: 09:45 is
    // measured from 08:30, 75 minutes or 4500 seconds. The deleted 10:05 is passed over as well,
    // giving 45 minutes at 10:30. In days, 75 / 1440 shows as 0.0521.
    for (const Case& c : {Case{2, {"", "1800", "", "4500", "2700"}}, Case{3, {"", "30", "", "75", "45"}},
                          Case{5, {"", "0.0208", "", "0.0521", "0.0312"}}}) {
        UseColumns({1, 2});
        AddColumn(3, c.statistic);
        Refresh();
        std::vector<std::string> cells;
        for (int32_t r = 1; r <= 5; ++r) cells.push_back(Text(r, 3));
        EXPECT_EQ(cells, c.cells) << c.statistic;
    }
}

// The stamps are numbers, plain and formatted columns texts, blanks the empty text, counts and
// times between their own kinds: the kinds the statistics and the grid read them by.
TEST_F(ExecutionTest, EveryCellKeepsTheKindOfItsColumn) {
    // Positions of the alternatives in the variant's storage; they must follow its declaration if
    // the order there changes.
    constexpr size_t kDouble = 5, kLong = 3, kString = 8;
    CurrentView().ResultField->Clear();
    for (int16_t raw : {1, 2, 3, 4}) AddColumn(raw);
    // The same diameter as column 3 but with the field type changed, so 9.5 appears as "9.5" here
    // and as "9.50" there.
    AddColumn(3, 0, 0, "Unformatted")->JXfield()->setFieldType("T");
    AddColumn(3, 1);
    AddColumn(3, 2);
    AddColumn(3, 0, 4, "Diameter of *");
    Refresh();
    // Seven plain columns and three from the one pivot column: 8 for blank operators, 9 for A and
    // 10 for B. A diameter appears under its own operator and the other two cells hold the empty
    // text.
    ASSERT_EQ(repository->Fields()->Count(), 10);
    const struct {
        int32_t row, column;
        size_t kind;
        const char* text;
    } cases[] = {
        {1, 1, kDouble, nullptr},  {1, 2, kDouble, nullptr}, {1, 3, kString, "9.50"}, {3, 3, kString, ""},
        {1, 4, kString, "A"},      {3, 4, kString, ""},      {1, 5, kString, "9.5"},  {3, 5, kString, ""},
        {1, 6, kLong, "1"},        {3, 6, kString, ""},      {1, 7, kString, ""},     {2, 7, kDouble, "1800"},
        {3, 7, kString, ""},       {1, 8, kString, ""},      {1, 9, kString, "9.50"}, {1, 10, kString, ""},
        {2, 10, kString, "10.00"}, {5, 9, kString, "10.10"},
    };
    for (const auto& c : cases) {
        const vb::Variant v = Cell(c.row, c.column);
        EXPECT_EQ(v.storage().index(), c.kind) << c.row << "," << c.column;
        // The stamps have no text in the table, so for them the kind alone is checked.
        if (c.text) {
            EXPECT_EQ(vb::CStr(v), c.text) << c.row << "," << c.column;
        }
    }
}

TEST_F(ExecutionTest, FilterRowsSelectThroughTheEnginesFilter) {
    CurrentView().Where->Add(Logic_AND, "", 3, ">", "10", "");
    Refresh();
    // The comparison is strict: record 2, at exactly 10.0, stays out.
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{4, 6}));  // 10.4 and 10.1; record 5 is deleted
}

TEST_F(ExecutionTest, GridGrowsAheadAndKeepsExactlyTheRowsWritten) {
    std::vector<Row> rows;
    for (int i = 0; i < 250; ++i) {
        char time[32];  // room for any two ints
        // One record a minute: i = 249 gives 04:09:00.
        std::snprintf(time, sizeof time, "%02d:%02d:00", i / 60, i % 60);
        rows.push_back({"2024-03-02", time, i / 10.0, "X"});
    }
    // SetUp has already opened the six-record application, so its engine and view state go before
    // the new one is created and opened.
    select.reset();
    ResetViewStateForTesting();
    CreateApplication(rows);
    Open();
    Refresh();
    EXPECT_EQ(repository->RecordCount(), 250);
    // Progress moves in steps of 50 records. As 250 is itself a multiple of 50, the closing report
    // repeats it.
    EXPECT_EQ(progress.values, (std::vector<int32_t>{0, 50, 100, 150, 200, 250, 250}));
    EXPECT_EQ(progress.maxima, (std::vector<int32_t>{1, 250}));
    EXPECT_EQ(progress.texts.back(), Base() + ".jxt\r\nLoading Jexline Data - Record 250");
}

// Swaps the engine's record selection for a fake shared with the test, which can then read the
// filter rows and summary request an execution passed to it.
class FilteredExecutionTest : public ExecutionTest {
protected:
    void SetUp() override {
        ExecutionTest::SetUp();
        SetRecordSelection(fake);
    }
    std::shared_ptr<FakeSelection> fake = std::make_shared<FakeSelection>();
};

TEST_F(FilteredExecutionTest, FilterRowsFollowTheDateRangeWithTheirRunTimeValues) {
    const std::string valueFile = (temp / "op.txt").string();
    // The line end belongs to the file and not to the value: the filter row below receives "B".
    files::WriteAllBytes(valueFile, "B\r\n");
    WhereTypes& where = *CurrentView().Where;
    where.Add(Logic_AND, "(", 3, ">=", "10", "");
    where.Add(Logic_OR, "", 4, "=", "?", ")");
    where.Add(Logic_AND, "", 4, "<>", "@" + valueFile, "");
    // Must be queued before Refresh, which asks for the "?" value while it runs.
    ui::headless::QueueAnswer(ui::Answer::Text("A"));
    Refresh();

    const std::string& beg = CurrentView().BegDateTimeText;
    EXPECT_EQ(beg, "2024-03-01 08:00:00");
    // The date range comes first as a bracketed pair on field 0, and its opening row has no logic
    // because nothing precedes it. The view's own rows follow with "?" and "@" replaced by their
    // values.
    EXPECT_EQ(fake->rows, (std::vector<FilterRow>{{Logic_NONE, "(", 0, ">=", beg, ""},
                                                  {Logic_AND, "", 0, "<=", "2024-03-01 10:30:00", ")"},
                                                  {Logic_AND, "(", 3, ">=", "10", ""},
                                                  {Logic_OR, "", 4, "=", "A", ")"},
                                                  {Logic_AND, "", 4, "<>", "B", ""}}));
    // Record 1 passes the bracket through its operator A, records 4 and 6 through a diameter of at
    // least 10. Record 2 passes it too, with 10.0, but is then dropped for being B.
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{1, 4, 6}));
    // One question for three rows: the "@" value is read from its file without asking.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Enter Run Time Parameters");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "\r\n\r\n\r\n\r\nWhere  [Operator]  Is Equal To ...");

    // The answer is kept: the next execution asks nothing.
    Refresh();
    EXPECT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{1, 4, 6}));
}

TEST_F(FilteredExecutionTest, EmptyAnswerAndUnreadableAddressGiveNullAndEmpty) {
    WhereTypes& where = *CurrentView().Where;
    where.Add(Logic_AND, "", 4, "=", "?", "");
    where.Add(Logic_OR, "", 4, "=", "@" + (temp / "missing.txt").string(), "");
    ui::headless::QueueAnswer(ui::Answer::Text(""));
    Refresh();
    // An empty answer is kept as the word NULL, which matches the blank operator of record 3; the
    // file that cannot be read gives an empty value instead. The answers are kept in the order of
    // the rows.
    EXPECT_EQ(CurrentView().PromptAnswers, (std::vector<std::string>{"NULL", ""}));
    EXPECT_EQ(RecordNumbers(), (std::vector<int32_t>{3}));
}

// One kind of interval. `key` names the interval a record falls in, `sumBy` is the view's setting
// and `fieldNo` what the selection must receive for it. The three lists run in parallel, one entry
// for each expected row.
struct SummaryCase {
    const char* name;
    int16_t sumBy;
    int16_t fieldNo;
    std::function<std::string(jxaccess::JXaccess&)> key;
    std::vector<double> starts;
    std::vector<std::string> counts;
    std::vector<std::string> averages;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the case.
void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

// The first two characters of the time text: "08:30:00" gives "08".
std::string HourOf(jxaccess::JXaccess& a) {
    return vb::CStr(a.Value(vb::Variant(int16_t{2}))).substr(0, 2);
}

class SummaryTest : public FilteredExecutionTest, public ::testing::WithParamInterface<SummaryCase> {
protected:
    void UseSummaryColumns() {
        UseColumns({1, 2});
        // Sized as the view wizard sizes summary columns.
        for (const auto& [statistic, name] : {std::pair<int16_t, const char*>{2, "N"}, {9, "Mean"}}) {
            // Statistic 2 is a count in a summary, whereas in a view of single records the same
            // number gives the seconds since the previous value.
            jxaccess::Field& f = *AddColumn(3, statistic, 0, name)->JXfield();
            int16_t length = f.Length(), decimals = f.Decimals();
            // Takes length and decimals by reference and may change them, so they go through
            // locals and are set on the field afterwards.
            SetSummaryFieldSize(1, statistic, length, decimals);
            f.setLength(length);
            f.setDecimals(decimals);
        }
    }
};

TEST_P(SummaryTest, OneRowPerIntervalWithItsStatistics) {
    const SummaryCase& c = GetParam();
    fake->intervalKey = c.key;
    UseSummaryColumns();
    ViewState& s = CurrentView();
    s.SumBy = c.sumBy;
    s.ShiftDuration = 8;
    s.ShiftStart = vb::TimeSerial(6, 0, 0);
    // Display formats play no part in the rows' date and time.
    repository->setDateFormat("mmm d, yyyy");
    repository->setTimeFormat("h:mm AM/PM");
    Refresh();

    EXPECT_EQ(fake->summary.FieldNo, c.fieldNo);
    EXPECT_EQ(fake->summary.DayBegins, "06:00:00");
    EXPECT_DOUBLE_EQ(fake->summary.ShiftDuration, 8);
    EXPECT_TRUE(select->ReadOnly());
    // Stops the test on a wrong row count, because the loop indexes the expected lists by row.
    ASSERT_EQ(repository->RecordCount(), static_cast<int32_t>(c.starts.size()));
    for (int32_t r = 1; r <= repository->RecordCount(); ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        // A row carries the stamp of the first record in its interval, not the start of the hour.
        // Hour 9 starts at 09:15 although that record has no diameter, and hour 10 at 10:30
        // because 10:05 is deleted.
        EXPECT_DOUBLE_EQ(vb::CDbl(Cell(r, 1)), c.starts[i]) << r;
        EXPECT_DOUBLE_EQ(vb::CDbl(Cell(r, 2)), c.starts[i]) << r;
        EXPECT_EQ(Text(r, 3), c.counts[i]) << r;
        EXPECT_EQ(Text(r, 4), c.averages[i]) << r;
        // A summary row stands for several records, so it has no record number.
        EXPECT_EQ(repository->RowData(r), 0);
    }
}

// The first hour averages 9.5 and 10.0 to 9.750; the shift averages four diameters, 40.0 / 4. By
// variable, a new row starts whenever the value changes, so A appears at 08:00 and again at 09:45.
// The blank operator's row counts 0 and has an empty mean.
INSTANTIATE_TEST_SUITE_P(Kinds, SummaryTest,
                         ::testing::Values(SummaryCase{"hour",
                                                       7,
                                                       -3,
                                                       HourOf,
                                                       {AtTime(8, 0), AtTime(9, 15), AtTime(10, 30)},
                                                       {"2", "1", "1"},
                                                       {"9.750", "10.400", "10.100"}},
                                           SummaryCase{"shift",
                                                       6,
                                                       -4,
                                                       [](jxaccess::JXaccess&) { return std::string("day"); },
                                                       {AtTime(8, 0)},
                                                       {"4"},
                                                       {"10.000"}},
                                           SummaryCase{"variable",
                                                       14,
                                                       4,
                                                       [](jxaccess::JXaccess& a) {
                                                           // The text is used as it stands, so "A" at 09:45 and
                                                           // "a" at 10:30 are different keys and make two rows.
                                                           return vb::CStr(a.Value(vb::Variant(int16_t{4})));
                                                       },
                                                       {AtTime(8, 0), AtTime(8, 30), AtTime(9, 15),
                                                        AtTime(9, 45), AtTime(10, 30)},
                                                       {"1", "1", "0", "1", "1"},
                                                       {"9.500", "10.000", "", "10.400", "10.100"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SummaryTest, ExportModeHandsEachIntervalOverInRowOne) {
    fake->intervalKey = HourOf;
    UseSummaryColumns();
    CurrentView().SumBy = 7;
    std::vector<double> starts;
    // Row 1 is read inside the handler because the next interval takes its place.
    select->WriteDataSource.Connect([&](bool&) { starts.push_back(vb::CDbl(Cell(1, 1))); });
    Refresh(true);
    EXPECT_EQ(starts, (std::vector<double>{AtTime(8, 0), AtTime(9, 15), AtTime(10, 30)}));
}

TEST_F(ExecutionTest, TheFirstSummaryRowMeasuresTimeBetweenWithinItsInterval) {
    std::vector<Row> rows;
    for (int i = 0; i < 12; ++i) {
        char time[32];  // room for any two ints
        // Six records an hour, ten minutes apart: i = 7 gives 09:10:00.
        std::snprintf(time, sizeof time, "%02d:%02d:00", 8 + i / 6, i % 6 * 10);
        rows.push_back({"2024-03-01", time, 10.0, "A"});
    }
    select.reset();
    ResetViewStateForTesting();
    CreateApplication(rows);
    Open();
    UseColumns({1, 2});
    constexpr int16_t kSecondsBetween = 22;
    jxaccess::Field& f = *AddColumn(3, kSecondsBetween, 0, "Seconds")->JXfield();
    int16_t length = f.Length(), decimals = f.Decimals();
    SetSummaryFieldSize(1, kSecondsBetween, length, decimals);
    f.setLength(length);
    f.setDecimals(decimals);
    CurrentView().SumBy = 7;  // by hour
    Refresh();
    ASSERT_EQ(repository->RecordCount(), 2);
    // Neighbouring records are 600 seconds apart throughout. The very first record has none before
    // it, and that must not pull its row away from 600.
    EXPECT_EQ(Text(1, 3), "600");
    EXPECT_EQ(Text(2, 3), "600");
}

TEST_F(ExecutionTest, ExportModeRaisesTheEventsInOrderAndStopsOnCancel) {
    struct Case {
        int cancelAt;  // 0: never
        std::vector<std::string> events;
    };
    for (const Case& c :
         {Case{0, {"Open", "Write 1 A", "Write 2 B", "Write 3 ", "Write 4 A", "Write 6 a", "Close"}},
          Case{3, {"Open", "Write 1 A", "Write 2 B", "Write 3 "}}}) {
        std::vector<std::string> events;
        // The handlers capture the `events` of their own pass, which is gone by the next one, so
        // they are disconnected before new ones are connected.
        select->OpenDataSource.DisconnectAll();
        select->WriteDataSource.DisconnectAll();
        select->CloseDataSource.DisconnectAll();
        select->OpenDataSource.Connect([&](bool&) { events.push_back("Open"); });
        select->WriteDataSource.Connect([&](bool& cancel) {
            events.push_back("Write " + std::to_string(repository->RowData(1)) + " " + Text(1, 4));
            // "Open" is the first entry, so the size less one is the number of rows written: after
            // the third row it is 4 - 1 = 3.
            cancel = c.cancelAt != 0 && static_cast<int>(events.size()) - 1 == c.cancelAt;
        });
        select->CloseDataSource.Connect([&](bool&) { events.push_back("Close"); });
        Refresh(true);
        // The row at which the host cancels has already been handed over, so it is listed; no
        // further row follows and CloseDataSource is not raised.
        EXPECT_EQ(events, c.events);
        // The repository keeps a single row however many were written, and the cancel flag is down
        // again after a cancelled run too.
        EXPECT_EQ(repository->RecordCount(), 1);
        EXPECT_FALSE(select->Cancel());
    }
}

// Cancelling this early also leaves the repository without the one row that an export otherwise
// uses.
TEST_F(ExecutionTest, CancelInOpenDataSourceReadsNothing) {
    select->OpenDataSource.Connect([](bool& cancel) { cancel = true; });
    bool written = false;
    select->WriteDataSource.Connect([&](bool&) { written = true; });
    Refresh(true);
    EXPECT_FALSE(written);
    EXPECT_EQ(repository->RecordCount(), 0);
}

}  // namespace
}  // namespace jxselect::testing
