/*
 * Checks the interval analysis, which turns dated records into a second repository with one row
 * per hour, shift, day, week, month, quarter or year. Records builds the source, Request describes
 * the analysis, and Build runs it with a recording progress object. IntervalStarts supplies the
 * interval boundaries and IntervalValueMatches decides which records count; both are also tested
 * alone. Results are mostly compared as formatted text, because an empty cell and a "0" mean
 * different things.
 */
#include <gtest/gtest.h>

#include "platform/vb/Format.h"
#include "viewer/screens/IntervalRepository.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

using testing::At;

// A stage's range ends with its highest value.
class RecordedProgress : public ui::Progress {
public:
    // The stage is noted here, so the caption and the minimum must be set before the maximum for
    // the entry to be right.
    void SetMaximum(int32_t maximum) override {
        Progress::SetMaximum(maximum);
        stages.push_back(Caption() + " " + std::to_string(Minimum()) + ".." + std::to_string(maximum));
    }
    // Counts the calls and not the values, which shows that every step was reported.
    void SetValue(int32_t value) override {
        Progress::SetValue(value);
        ++positions;
    }
    std::vector<std::string> stages;
    int positions = 0;
};

// Units and weight default to empty variants, so a row can be written with just a time and a
// cause.
struct Row {
    vb::Variant time;
    vb::Variant cause;
    vb::Variant units = {};
    vb::Variant weight = {};
};

// The fields become 1 Date, 2 Cause, 3 Scrap_Units with one decimal, and 4 Weight; requests refer
// to them by these numbers. Field 3 gets its own mask so that tests can see whether it is passed
// on to the interval columns.
std::shared_ptr<jxrep::JxRepository> Records(const std::vector<Row>& rows) {
    std::vector<std::vector<vb::Variant>> cells;
    for (const Row& row : rows) cells.push_back({row.time, row.cause, row.units, row.weight});
    auto repository = testing::MakeRepository({{"Date", jxrep::jxDateTime},
                                               {"Cause", jxrep::jxText},
                                               {"Scrap_Units", jxrep::jxNumeric, 1},
                                               {"Weight"}},
                                              cells);
    repository->FieldAt(3)->setFormatString("0.0");
    return repository;
}

std::string Text(jxrep::JxRepository& intervals, int32_t row, int32_t column) {
    return intervals.GetFormattedData(row, column);
}

// Collects one column from the first interval to the last, so a comparison also checks the number
// of intervals.
std::vector<std::string> Column(jxrep::JxRepository& intervals, int32_t column) {
    std::vector<std::string> texts;
    for (int32_t row = 1; row <= intervals.RecordCount(); ++row)
        texts.push_back(Text(intervals, row, column));
    return texts;
}

// The stored text: the repository shows text fields upper-cased.
std::string Comments(jxrep::JxRepository& intervals, int32_t row) {
    jxrep::DataValueType cell;
    intervals.GetValue(row, kCommentsColumn, cell);
    return vb::CStr(cell.Value);
}

// Turns whole seconds back into a date serial and writes it out, so that a wrong boundary shows as
// a readable time.
std::string Serial(Seconds seconds) {
    return vb::Format(vb::Variant::FromDate(SerialOf(seconds)), "yyyy-mm-dd hh:mm:ss");
}

// Data field 2 is the text field Cause. Units and weight fields are left at their defaults; a test
// that needs them sets AttrUnits and AttrWeight afterwards.
IntervalRequest Request(IntervalKind kind, const char* value, IntervalCalendar calendar = {}) {
    IntervalRequest request;
    request.Kind = kind;
    request.Value = vb::Variant(value);
    request.Calendar = calendar;
    request.DataFieldIndex = 2;
    return request;
}

// The progress object belongs to the fixture, so its stages and positions add up over all Build
// calls of one test.
class IntervalAnalysis : public ::testing::Test {
protected:
    std::shared_ptr<jxrep::JxRepository> Build(jxrep::JxRepository& main, const IntervalRequest& request) {
        return BuildIntervalRepository(main, request, progress);
    }
    RecordedProgress progress;
};

// The records fall into the hours 10, 11 and 12. "A" occurs at 10:20 and 11:10, giving 1, 1, 0;
// the empty value counts every record, giving 2, 1, 1; and "b" finds the records with "B", giving
// 1, 0, 1.
TEST_F(IntervalAnalysis, HourlyCountsPerValue) {
    auto main = Records({{At(2024, 3, 5, 10, 20), vb::Variant("A")},
                         {At(2024, 3, 5, 10, 40), vb::Variant("B")},
                         {At(2024, 3, 5, 11, 10), vb::Variant("A")},
                         {At(2024, 3, 5, 12, 5), vb::Variant("B")}});
    struct Case {
        const char* value;
        std::vector<std::string> counts;
    };
    for (const Case& c :
         {Case{"A", {"1", "1", "0"}}, Case{"", {"2", "1", "1"}}, Case{"b", {"1", "0", "1"}}}) {
        auto intervals = Build(*main, Request(IntervalKind::Hourly, c.value));
        EXPECT_EQ(Column(*intervals, kFrequencyColumn), c.counts) << c.value;
    }
    auto intervals = Build(*main, Request(IntervalKind::Hourly, "A"));
    // The comment names both ends of the interval, and the end is one second before the next
    // start. The last interval runs to its full length, past the last record at 12:05.
    EXPECT_EQ(Comments(*intervals, 1), "2024-03-05 10:00:00 to 2024-03-05 10:59:59");
    EXPECT_EQ(Comments(*intervals, 3), "2024-03-05 12:00:00 to 2024-03-05 12:59:59");
    EXPECT_EQ(intervals->AxisField(), 1);
    EXPECT_EQ(intervals->AnnotatedField1(), 0);
    // Column 6 is Comments, so the interval's span is what annotates a point; 0 leaves the first
    // annotation unset.
    EXPECT_EQ(intervals->AnnotatedField2(), 6);
    EXPECT_EQ(IntervalNavigationCaption("Frequency", vb::Variant("A")), "Frequency [A]");
    EXPECT_EQ(IntervalNavigationCaption("Frequency", vb::Variant("")), "Frequency [Combined Totals]");
}

// The interval repository has six columns whatever is requested. Without a units field its column
// is unnamed, hidden and has 4 decimals; with one it takes over the name, with the underscore
// shown as a space, and the decimals.
TEST_F(IntervalAnalysis, ColumnsOfTheIntervalRepository) {
    auto main = Records({{At(2024, 3, 5, 10, 20), vb::Variant("A"), vb::Variant(2.5), vb::Variant(1.0)}});
    // Colours are set on the source first, so the later comparison is made on a real object.
    main->setApplicationColors(std::make_shared<jxrep::jxChartColors>());
    auto bare = Build(*main, Request(IntervalKind::Hourly, ""));
    const char* names[] = {"DateStart", "DateEnd", "Frequency", "", "", "Comments"};
    ASSERT_EQ(bare->Fields()->Count(), 6);
    for (int32_t c = 1; c <= 6; ++c) EXPECT_EQ(bare->FieldAt(c)->FieldName(), names[c - 1]);
    EXPECT_FALSE(bare->FieldAt(kUnitsColumn)->Visible());
    EXPECT_EQ(bare->FieldAt(kUnitsColumn)->Decimals(), 4);
    EXPECT_EQ(bare->FieldAt(1)->FormatString(), "YYYY-MM-DD HH:MM:SS");
    // A text field lends no mask: the counts keep a numeric column's own.
    EXPECT_EQ(bare->FieldAt(kFrequencyColumn)->FormatString(), "#######0");
    EXPECT_EQ(bare->ApplicationColors(), main->ApplicationColors());
    // The frequency gets a calculated upper limit and a fixed target, while the upper warning and
    // the lower limit stay blank.
    const jxrep::jxChartLimits& limits = *bare->FieldAt(kFrequencyColumn)->Limits();
    EXPECT_EQ(limits.USLType(), jxrep::JXLT_CALCULATED);
    EXPECT_EQ(limits.UWLType(), jxrep::JXLT_BLANK);
    EXPECT_EQ(limits.TGTType(), jxrep::JXLT_FIXED);
    EXPECT_EQ(limits.LSLType(), jxrep::JXLT_BLANK);
    EXPECT_EQ(bare->FieldAt(kFrequencyColumn)->TargetMethod(), jxrep::jxTargetBasedOnCalc);

    IntervalRequest request = Request(IntervalKind::Hourly, "");
    request.AttrUnits = 3;
    request.AttrWeight = 4;
    // With the numeric field 3 as data field, its mask "0.0" carries over to the frequency column.
    request.DataFieldIndex = 3;
    auto full = Build(*main, request);
    EXPECT_EQ(full->FieldAt(kUnitsColumn)->FieldName(), "Scrap Units");
    EXPECT_TRUE(full->FieldAt(kUnitsColumn)->Visible());
    EXPECT_EQ(full->FieldAt(kUnitsColumn)->Decimals(), 1);
    EXPECT_EQ(full->FieldAt(kFrequencyColumn)->FormatString(), "0.0");
    EXPECT_EQ(Text(*full, 1, kUnitsColumn), "2.5");
}

// A date mask would print a count as a date, so a date field, like a text field, leaves the counts
// with the numeric column's own mask.
TEST_F(IntervalAnalysis, DateTimeFieldLendsNoMaskToTheCounts) {
    auto main = Records({{At(2024, 3, 5, 10, 20), vb::Variant("A")}});
    IntervalRequest request = Request(IntervalKind::Hourly, "");
    request.DataFieldIndex = 1;
    auto intervals = Build(*main, request);
    EXPECT_EQ(intervals->FieldAt(kFrequencyColumn)->FormatString(), "#######0");
    EXPECT_EQ(Text(*intervals, 1, kFrequencyColumn), "1");
}

// The day begins 2 hours before midnight. The first start comes from the calendar day of the first
// record, 5 March, and so is 22:00 on 4 March. The record at 23:00 on the 5th already belongs to
// the next interval, which leaves the first one empty and counts both records in the second.
TEST_F(IntervalAnalysis, DailyWithTheDayBeginningTheEveningBefore) {
    auto main = Records({{At(2024, 3, 5, 23), vb::Variant("A")}, {At(2024, 3, 6, 10), vb::Variant("A")}});
    IntervalCalendar calendar;
    calendar.ShiftStart = 2.0 / 24;
    calendar.PlusMinus = -1;
    auto intervals = Build(*main, Request(IntervalKind::Daily, "A", calendar));
    ASSERT_EQ(intervals->RecordCount(), 2);
    EXPECT_EQ(Comments(*intervals, 1), "2024-03-04 22:00:00 to 2024-03-05 21:59:59");
    EXPECT_EQ(Column(*intervals, kFrequencyColumn), (std::vector<std::string>{"", "2"}));
}

// The calendar values are, in order, the day begin as a fraction of a day, its sign, the shift
// length in hours, the first month of the year and the first weekday, with 1 for Sunday and 2 for
// Monday. Each case lists the first start for the time t0 and the starts that follow.
TEST(IntervalStarts, FirstStartsAndSteps) {
    struct Case {
        const char* name;
        IntervalKind kind;
        IntervalCalendar calendar;
        vb::Variant t0;
        std::vector<const char*> starts;
    };
    const double h = 1.0 / 24;
    const Case cases[] = {
        {"quarters from February",
         IntervalKind::Quarterly,
         {0, 1, 8, 2, 0},
         At(2024, 1, 15, 9),
         {"2023-11-01 00:00:00", "2024-02-01 00:00:00", "2024-05-01 00:00:00"}},
        {"quarters from January",
         IntervalKind::Quarterly,
         {0, 1, 8, 1, 0},
         At(2024, 5, 15, 9),
         {"2024-04-01 00:00:00", "2024-07-01 00:00:00"}},
        {"shifts of eight hours from 06:00",
         IntervalKind::Shiftly,
         {6 * h, 1, 8, 1, 0},
         At(2024, 3, 5, 3),
         {"2024-03-04 22:00:00", "2024-03-05 06:00:00", "2024-03-05 14:00:00", "2024-03-05 22:00:00"}},
        {"a day begin later than a shift steps back",
         IntervalKind::Shiftly,
         {6 * h, 1, 4, 1, 0},
         At(2024, 3, 5, 1),
         {"2024-03-04 22:00:00", "2024-03-05 02:00:00"}},
        {"no shift length counts as eight hours",
         IntervalKind::Shiftly,
         {0, 1, 0, 1, 0},
         At(2024, 3, 5, 9),
         {"2024-03-05 08:00:00", "2024-03-05 16:00:00"}},
        {"months keep their first day",
         IntervalKind::Monthly,
         {0, 1, 8, 1, 0},
         At(2024, 1, 31, 9),
         {"2024-01-01 00:00:00", "2024-02-01 00:00:00", "2024-03-01 00:00:00"}},
        {"months with an evening day begin start on month ends",
         IntervalKind::Monthly,
         {2 * h, -1, 8, 1, 0},
         At(2024, 1, 31, 23),
         {"2023-12-31 22:00:00", "2024-01-31 22:00:00", "2024-02-29 22:00:00", "2024-03-31 22:00:00"}},
        {"years from July",
         IntervalKind::Yearly,
         {0, 1, 8, 7, 0},
         At(2024, 3, 1, 0),
         {"2023-07-01 00:00:00", "2024-07-01 00:00:00"}},
        {"weeks from Monday",
         IntervalKind::Weekly,
         {0, 1, 8, 1, 2},
         At(2024, 3, 10, 12),
         {"2024-03-04 00:00:00", "2024-03-11 00:00:00"}},
        {"weeks from Sunday",
         IntervalKind::Weekly,
         {0, 1, 8, 1, 1},
         At(2024, 3, 10, 12),
         {"2024-03-10 00:00:00", "2024-03-17 00:00:00"}},
        {"hours ignore the day begin",
         IntervalKind::Hourly,
         {6 * h, 1, 8, 1, 0},
         At(2024, 3, 5, 10, 59, 59),
         {"2024-03-05 10:00:00", "2024-03-05 11:00:00"}},
        {"a day begin in the morning",
         IntervalKind::Daily,
         {6 * h, 1, 8, 1, 0},
         At(2024, 3, 5, 3),
         {"2024-03-04 06:00:00", "2024-03-05 06:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IntervalStarts starts(c.kind, c.calendar, SecondsOf(vb::CDbl(c.t0)));
        // The first start may not lie after the first record, but it need not be the latest start
        // before it: with months beginning at 22:00 the evening before, 31 January 23:00 still
        // starts from 31 December.
        EXPECT_LE(starts.First(), SecondsOf(vb::CDbl(c.t0)));
        // Start takes a 0-based index. Months are stepped by the calendar and not by a fixed
        // number of days, so the month-end starts are 31 January, 29 February and 31 March.
        for (std::size_t i = 0; i < c.starts.size(); ++i)
            EXPECT_EQ(Serial(starts.Start(int64_t(i))), c.starts[i]);
    }
}

// The estimate counts boundaries between the two times: 10:20 to 12:05 passes 11:00 and 12:00 and
// gives 2. Times within one hour pass none and still give 1.
TEST(IntervalStarts, EstimateCountsBoundaries) {
    const IntervalCalendar calendar;
    auto estimate = [&](IntervalKind kind, const vb::Variant& t0, const vb::Variant& t1) {
        return IntervalStarts(kind, calendar, SecondsOf(vb::CDbl(t0))).Estimate(SecondsOf(vb::CDbl(t1)));
    };
    EXPECT_EQ(estimate(IntervalKind::Hourly, At(2024, 3, 5, 10, 20), At(2024, 3, 5, 12, 5)), 2);
    EXPECT_EQ(estimate(IntervalKind::Hourly, At(2024, 3, 5, 10, 20), At(2024, 3, 5, 10, 25)), 1);
    EXPECT_EQ(estimate(IntervalKind::Daily, At(2024, 3, 5, 1), At(2024, 3, 9, 1)), 4);
    EXPECT_EQ(estimate(IntervalKind::Monthly, At(2024, 1, 5, 1), At(2024, 12, 9, 1)), 11);
    // Shifts are divided and rounded with halves going to the even number, so 3.5 and 4.5 both
    // give 4.
    EXPECT_EQ(estimate(IntervalKind::Shiftly, At(2024, 3, 5, 0), At(2024, 3, 6, 4)), 4);   // 28 h / 8 = 3.5
    EXPECT_EQ(estimate(IntervalKind::Shiftly, At(2024, 3, 5, 0), At(2024, 3, 6, 12)), 4);  // 36 h / 8 = 4.5
    EXPECT_EQ(estimate(IntervalKind::Weekly, At(2024, 3, 6, 1), At(2024, 3, 24, 1)), 3);
    // The kind's name is read regardless of case, and an empty or unknown name falls back to
    // shifts.
    EXPECT_EQ(IntervalKindOf("quarterly"), IntervalKind::Quarterly);
    EXPECT_EQ(IntervalKindOf(""), IntervalKind::Shiftly);
    EXPECT_EQ(IntervalKindOf("Fortnightly"), IntervalKind::Shiftly);
}

// With the year beginning in February, quarters start in February, May, August and November. 15
// January thus belongs to the quarter from 1 November, and 1 March to the one from 1 February.
TEST_F(IntervalAnalysis, QuarterEndsOneSecondBeforeTheNextStart) {
    auto main = Records({{At(2024, 1, 15, 9), vb::Variant("A")}, {At(2024, 3, 1, 9), vb::Variant("A")}});
    IntervalCalendar calendar;
    calendar.YearBegins = 2;
    auto intervals = Build(*main, Request(IntervalKind::Quarterly, "", calendar));
    ASSERT_EQ(intervals->RecordCount(), 2);
    EXPECT_EQ(Comments(*intervals, 1), "2023-11-01 00:00:00 to 2024-01-31 23:59:59");
    EXPECT_EQ(Text(*intervals, 2, kDateStartColumn), "2024-02-01 00:00:00");
}

// 4 March 2024 is a Monday, and weeks start on Monday here, so the record lies exactly on the
// start of its week, day, shift and hour. First and last time are equal, yet every kind has to
// give one interval, with the record counted in it.
TEST_F(IntervalAnalysis, OneRecordAtTheDayBeginIsOneInterval) {
    auto main = Records({{At(2024, 3, 4, 0), vb::Variant("A")}});
    IntervalCalendar calendar;
    calendar.WeekDays = 2;
    for (IntervalKind kind :
         {IntervalKind::Yearly, IntervalKind::Quarterly, IntervalKind::Monthly, IntervalKind::Weekly,
          IntervalKind::Daily, IntervalKind::Shiftly, IntervalKind::Hourly}) {
        auto intervals = Build(*main, Request(kind, "", calendar));
        EXPECT_EQ(intervals->RecordCount(), 1) << int(kind);
        EXPECT_EQ(Text(*intervals, 1, kFrequencyColumn), "1");
    }
}

// An empty value matches every record, and kBlankValue matches a record of spaces. Numbers compare
// by value, so "5" equals "5.00". Texts compare regardless of case with the record's outer spaces
// removed; the chosen value is not trimmed, so " ABC" doesn't match "ABC".
TEST(IntervalMatch, ValuesAgainstRecordValues) {
    struct Case {
        vb::Variant value;
        vb::Variant record;
        bool matches;
    };
    const Case cases[] = {
        {vb::Variant(""), vb::Variant(""), true},
        {vb::Variant(""), vb::Variant("X"), true},
        {vb::Variant(kBlankValue), vb::Variant("  "), true},
        {vb::Variant(kBlankValue), vb::Variant("X"), false},
        {vb::Variant("5"), vb::Variant("5.00"), true},
        {vb::Variant(5), vb::Variant(5.0), true},
        {vb::Variant("ABC"), vb::Variant(" abc "), true},
        {vb::Variant(" ABC"), vb::Variant("ABC"), false},
        {vb::Variant("ABC"), vb::Variant("ABD"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntervalValueMatches(c.value, c.record), c.matches)
            << vb::CStr(c.value) << "|" << vb::CStr(c.record);
}

// An hour whose only record is blank stays empty when "A" is counted, while the hour with "B"
// shows 0 because it has a value that doesn't match. When blanks themselves are counted, those
// hours show 1 and the others 0.
TEST_F(IntervalAnalysis, BlankIntervalsStayEmptyNonMatchingOnesShowZero) {
    auto main = Records({{At(2024, 3, 5, 10, 20), vb::Variant("A")},
                         {At(2024, 3, 5, 11, 20), vb::Variant(" ")},
                         {At(2024, 3, 5, 12, 20), vb::Variant("B")},
                         {At(2024, 3, 5, 13, 20), vb::Variant("")}});
    auto intervals = Build(*main, Request(IntervalKind::Hourly, "A"));
    EXPECT_EQ(Column(*intervals, kFrequencyColumn), (std::vector<std::string>{"1", "", "0", ""}));
    auto blanks = Build(*main, Request(IntervalKind::Hourly, kBlankValue));
    EXPECT_EQ(Column(*blanks, kFrequencyColumn), (std::vector<std::string>{"0", "1", "0", "1"}));
}

// The frequency counts a matching record even if its units are no number. In the first hour "abc"
// adds nothing to 2.5, while the text "3" is numeric and gives 3 + 4 = 7 as weight. At 12:30 the
// record matches without usable numbers, so the count is 1 and both sums are 0.
TEST_F(IntervalAnalysis, UnitsAndWeightAddOnlyNumbers) {
    auto main = Records({{At(2024, 3, 5, 10, 20), vb::Variant("A"), vb::Variant(2.5), vb::Variant("3")},
                         {At(2024, 3, 5, 10, 30), vb::Variant("A"), vb::Variant("abc"), vb::Variant(4.0)},
                         {At(2024, 3, 5, 11, 30), vb::Variant("B"), vb::Variant(9.0), vb::Variant(9.0)},
                         {At(2024, 3, 5, 12, 30), vb::Variant("A"), vb::Variant("abc"), vb::Variant()}});
    IntervalRequest request = Request(IntervalKind::Hourly, "A");
    request.AttrUnits = 3;
    request.AttrWeight = 4;
    auto intervals = Build(*main, request);
    EXPECT_EQ(Column(*intervals, kFrequencyColumn), (std::vector<std::string>{"2", "0", "1"}));
    EXPECT_EQ(Column(*intervals, kUnitsColumn), (std::vector<std::string>{"2.5", "0.0", "0.0"}));
    EXPECT_EQ(Column(*intervals, kWeightColumn), (std::vector<std::string>{"7", "0", "0"}));
}

TEST_F(IntervalAnalysis, OutOfOrderAndTooLateRecords) {
    // The time range ends with the last record in order, 12:40, and not with the latest time,
    // 14:00, so there are three hourly intervals from 10:00.
    auto main = Records({{At(2024, 3, 5, 10, 20), vb::Variant("A")},
                         {At(2024, 3, 5, 12, 10), vb::Variant("A")},
                         {At(2024, 3, 5, 10, 50), vb::Variant("A")},
                         {At(2024, 3, 5, 14, 0), vb::Variant("A")},
                         {At(2024, 3, 5, 12, 40), vb::Variant("A")}});
    auto intervals = Build(*main, Request(IntervalKind::Hourly, ""));
    // 10:50 comes after 12:10 and is counted where the search stands; 14:00 lies past the last
    // record's interval and is not counted.
    EXPECT_EQ(Column(*intervals, kFrequencyColumn), (std::vector<std::string>{"1", "", "3"}));
}

// Ten records lie one hour apart from midnight, and range 2 holds records 3 to 8, which are the
// hours 02:00 to 07:00. Records outside that range neither count nor move the first interval.
TEST_F(IntervalAnalysis, ProgressAndRangeTwo) {
    std::vector<Row> rows;
    for (int i = 0; i < 10; ++i) rows.push_back({At(2024, 3, 5, i), vb::Variant("A")});
    auto main = Records(rows);
    testing::SetRange(*main, 2, 3, 8);
    auto intervals = Build(*main, Request(IntervalKind::Hourly, ""));
    EXPECT_EQ(intervals->RecordCount(), 6);
    EXPECT_EQ(Text(*intervals, 1, kDateStartColumn), "2024-03-05 02:00:00");
    // The first stage runs over the six intervals, numbered from 0, and the second over the record
    // numbers 3 to 8. Each stage reports six positions.
    EXPECT_EQ(progress.stages, (std::vector<std::string>{"Calculating Intervals...Please wait. 0..5",
                                                         "Loading Interval Data...Please wait. 3..8"}));
    EXPECT_EQ(progress.positions, 6 + 6);
    // Range 2 of the new repository spans all its intervals, while range 3 stays unset.
    EXPECT_EQ(testing::Range(*intervals, 2), std::make_pair(1, 6));
    EXPECT_EQ(testing::Range(*intervals, 3), std::make_pair(0, 0));
}

// Bounds of 0 and 0 are read as records 1 and 2 here, so the intervals run from 10:00 to 12:59:59;
// the hour from 11:00 has no record and stays empty.
TEST_F(IntervalAnalysis, UnsetRangeBoundsStandForTheFirstAndLastRecord) {
    auto main =
        Records({{At(2024, 3, 5, 10, 20), vb::Variant("A")}, {At(2024, 3, 5, 12, 5), vb::Variant("A")}});
    testing::SetRange(*main, 2, 0, 0);
    auto intervals = Build(*main, Request(IntervalKind::Hourly, ""));
    EXPECT_EQ(Column(*intervals, kFrequencyColumn), (std::vector<std::string>{"1", "", "1"}));
}

// A single interval leaves the minimum at 0. The hourly counts 1, 2, 1 give a calculated upper
// limit, and the minimum then lies a tenth of that limit below zero.
TEST_F(IntervalAnalysis, MinimumValueBelowTheCapabilityLimit) {
    auto single =
        Build(*Records({{At(2024, 3, 5, 10), vb::Variant("A")}}), Request(IntervalKind::Hourly, ""));
    EXPECT_EQ(single->FieldAt(kFrequencyColumn)->MinimumValue(), 0);

    auto main = Records({{At(2024, 3, 5, 10), vb::Variant("A")},
                         {At(2024, 3, 5, 11), vb::Variant("A")},
                         {At(2024, 3, 5, 11, 30), vb::Variant("A")},
                         {At(2024, 3, 5, 12), vb::Variant("A")}});
    auto intervals = Build(*main, Request(IntervalKind::Hourly, ""));
    const double usl = vb::CDbl(intervals->FieldAt(kFrequencyColumn)
                                    ->Selections()
                                    ->Item(vb::Variant(2))
                                    ->Statistics()
                                    ->Item(jxrep::DST_CALCUSL)
                                    ->Value());
    // Checked with ASSERT, because a missing limit is held as NullValue and the multiplication
    // below would then compare a meaningless number.
    ASSERT_NE(usl, jxrep::NullValue);
    EXPECT_DOUBLE_EQ(intervals->FieldAt(kFrequencyColumn)->MinimumValue(), -0.1 * usl);
}

}  // namespace
}  // namespace viewer
