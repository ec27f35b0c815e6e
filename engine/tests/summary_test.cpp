#include <gtest/gtest.h>

#include "engine/DateText.h"
#include "engine/SummaryIntervals.h"
#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

Seconds At(std::string text) {
    return ToSeconds(DateTimeKeyToDate(text.erase(10, 1)));
}

std::string Shown(Interval i) {
    return DateTimeText(ToDate(i.start)) + " - " + DateTimeText(ToDate(i.end));
}

IntervalSettings Settings(int kind, Seconds dayBegins = 0) {
    IntervalSettings s;
    s.kind = kind;
    s.length = kSecondsPerDay;
    s.dayBegins = dayBegins;
    s.shift = 8 * 3600;
    return s;
}

constexpr Seconds kHour = 3600;

}  // namespace

TEST(SummaryIntervalsTest, FirstIntervalOfEachKind) {
    struct Case {
        std::string what;
        IntervalSettings settings;
        std::string stamp, interval;
    };
    IntervalSettings week = Settings(ByWeek);
    week.weekBegins = 1;
    IntervalSettings quarter = Settings(ByQuarter);
    quarter.yearBegins = 2;
    IntervalSettings year = Settings(ByYear);
    year.yearBegins = 4;
    IntervalSettings eightHours = Settings(ByInterval);
    eightHours.length = 8 * kHour;
    eightHours.anchor = 6 * kHour;
    const std::vector<Case> cases = {
        {"day", Settings(ByDay), "2005-03-10 05:00:00", "2005-03-10 00:00:00 - 2005-03-10 23:59:59"},
        {"day begins at 06:00", Settings(ByDay, 6 * kHour), "2005-03-10 05:00:00",
         "2005-03-09 06:00:00 - 2005-03-10 05:59:59"},
        {"day begins the evening before: the start only moves back", Settings(ByDay, -6 * kHour),
         "2005-03-09 23:00:00", "2005-03-08 18:00:00 - 2005-03-09 17:59:59"},
        {"shift before the day begins", Settings(ByShift, 6 * kHour), "2005-03-10 05:59:59",
         "2005-03-09 22:00:00 - 2005-03-10 05:59:59"},
        {"shift at the day's beginning", Settings(ByShift, 6 * kHour), "2005-03-10 06:00:00",
         "2005-03-10 06:00:00 - 2005-03-10 13:59:59"},
        {"shift after", Settings(ByShift, 6 * kHour), "2005-03-10 14:00:01",
         "2005-03-10 14:00:00 - 2005-03-10 21:59:59"},
        {"a stamp on a shift's start gets the one before", Settings(ByShift, 6 * kHour),
         "2005-03-10 14:00:00", "2005-03-10 06:00:00 - 2005-03-10 13:59:59"},
        {"week from Monday, a Sunday", week, "2005-03-13 12:00:00",
         "2005-03-07 00:00:00 - 2005-03-13 23:59:59"},
        {"week from Sunday", Settings(ByWeek), "2005-03-13 12:00:00",
         "2005-03-13 00:00:00 - 2005-03-19 23:59:59"},
        {"quarter from February, a January", quarter, "2005-01-15 00:00:00",
         "2004-11-01 00:00:00 - 2005-01-31 23:59:59"},
        {"year from April, a February", year, "2005-02-10 00:00:00",
         "2004-04-01 00:00:00 - 2005-03-31 23:59:59"},
        {"month across the year's end, evening start", Settings(ByMonth, -6 * kHour), "2004-12-31 20:00:00",
         "2004-11-30 18:00:00 - 2004-12-31 17:59:59"},
        {"month, day begins at 06:00 on the 1st", Settings(ByMonth, 6 * kHour), "2005-03-01 03:00:00",
         "2005-02-01 06:00:00 - 2005-03-01 05:59:59"},
        {"leap year month", Settings(ByMonth), "2004-02-29 23:59:59",
         "2004-02-01 00:00:00 - 2004-02-29 23:59:59"},
        {"intervals of 8 hours from 06:00, early", eightHours, "2005-03-10 03:00:00",
         "2005-03-09 22:00:00 - 2005-03-10 05:59:59"},
        {"intervals of 8 hours from 06:00, afternoon", eightHours, "2005-03-10 15:00:00",
         "2005-03-10 14:00:00 - 2005-03-10 21:59:59"},
        {"second", Settings(BySecond), "2005-03-10 15:00:07", "2005-03-10 15:00:07 - 2005-03-10 15:00:07"},
        {"minute ignores the day's beginning", Settings(ByMinute, 6 * kHour), "2005-03-10 15:01:07",
         "2005-03-10 15:01:00 - 2005-03-10 15:01:59"},
        {"hour", Settings(ByHour), "2005-03-10 23:59:59", "2005-03-10 23:00:00 - 2005-03-10 23:59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(FirstInterval(c.settings, At(c.stamp), {})), c.interval) << c.what;
}

TEST(SummaryIntervalsTest, NextIntervalCrossesMonthAndYearEnds) {
    struct Case {
        std::string what;
        IntervalSettings settings;
        std::string from, next;
    };
    IntervalSettings year = Settings(ByYear);
    year.yearBegins = 4;
    const std::vector<Case> cases = {
        {"month after an evening start", Settings(ByMonth, -6 * kHour), "2004-12-31 20:00:00",
         "2004-12-31 18:00:00 - 2005-01-31 17:59:59"},
        {"quarter", Settings(ByQuarter), "2004-12-31 20:00:00", "2005-01-01 00:00:00 - 2005-03-31 23:59:59"},
        {"year from April", year, "2005-02-10 00:00:00", "2005-04-01 00:00:00 - 2006-03-31 23:59:59"},
        {"day across midnight", Settings(ByDay, 6 * kHour), "2005-03-10 05:00:00",
         "2005-03-10 06:00:00 - 2005-03-11 05:59:59"},
        {"week", Settings(ByWeek), "2005-12-30 00:00:00", "2006-01-01 00:00:00 - 2006-01-07 23:59:59"},
    };
    for (const Case& c : cases) {
        const Interval first = FirstInterval(c.settings, At(c.from), {});
        EXPECT_EQ(Shown(NextInterval(c.settings, first)), c.next) << c.what;
    }
}

namespace {

class SummaryTest : public RecordTest {
protected:
    void SetUp() override { Open(a, FileUpdate, LineTemplate()); }
    void Add(const std::string& date, const std::string& time, const std::string& lot, int count) {
        Append(a, date, time, lot);
        a.GetRecord(vb::Variant(a.RecordCount()));
        a.setValue(vb::Variant(5), vb::Variant(count));
        a.PutRecord(vb::Variant(a.RecordCount()));
    }
    // Every run as "first-last" of Sorted positions; stops at SummarizedEOF (or after 20 runs).
    std::vector<std::string> Runs() {
        std::vector<std::string> runs;
        a.SortFile();
        for (int i = 0; i < 20 && (runs.empty() || !a.SummarizedEOF()); ++i) {
            a.GetNextSummarized();
            runs.push_back(std::to_string(a.SummarizedBegPtr()) + "-" + std::to_string(a.SummarizedEndPtr()));
        }
        return runs;
    }
    JXaccess a;
};

}  // namespace

TEST_F(SummaryTest, RunsByTimeWithAndWithoutEmptyIntervals) {
    Add("05-03-01", "10:00:00", "A", 1);
    Add("05-03-01", "23:59:59", "A", 2);
    Add("05-03-03", "00:00:00", "A", 3);
    Add("05-03-03", "12:00:00", "A", 4);
    struct Case {
        std::string what, dayBegins;
        int16_t plusMinus;
        bool includeNulls;
        std::vector<std::string> runs;
    };
    const std::vector<Case> cases = {
        {"calendar days", "00:00:00", 1, false, {"1-2", "3-4"}},
        {"with the empty day", "00:00:00", 1, true, {"1-2", "3-2", "3-4"}},
        {"days from 06:00", "06:00:00", 1, false, {"1-2", "3-3", "4-4"}},
        {"days from 18:00 the evening before", "06:00:00", -1, false, {"1-1", "2-2", "3-4"}},
        {"days from 18:00 with the empty ones", "06:00:00", -1, true, {"1-1", "2-2", "3-4"}},
    };
    a.SummarizedFields()->Add(ByDay);
    for (const Case& c : cases) {
        a.setSummarizedDayBegins(c.dayBegins);
        a.setSummarizedDayBeginsPlusMinus(c.plusMinus);
        a.setSummarizedIncludeNulls(c.includeNulls);
        EXPECT_EQ(Runs(), c.runs) << c.what;
    }
}

TEST_F(SummaryTest, EachRunHasItsStatisticsAndBounds) {
    Add("05-03-01", "10:00:00", "A", 1);
    Add("05-03-01", "23:59:59", "A", 2);
    Add("05-03-03", "00:00:00", "A", 3);
    a.SummarizedFields()->Add(ByDay);
    a.setSummarizedIncludeNulls(true);
    a.SortFile();
    a.setCalcStatistics(true);
    std::vector<std::string> seen;
    while (!a.SummarizedEOF()) {
        a.GetNextSummarized();
        const StatisticPtr date = a.Statistics()->Item(vb::Variant(1)),
                           count = a.Statistics()->Item(vb::Variant(5));
        seen.push_back(vb::CStr(date->FirstValue()) + " " +
                       vb::CStr(a.Statistics()->Item(vb::Variant(2))->LastValue()) + " " + Shown(count->N()) +
                       " " + Shown(count->Sum()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2005-03-01 23:59:59 Long 2 Double 3",
                                              "2005-03-02 23:59:59 Long 0 String ",
                                              "2005-03-03 23:59:59 Long 1 Double 3"}));
}

TEST_F(SummaryTest, RecordsOutOfStampOrderEndTheirRuns) {
    Add("05-03-03", "10:00:00", "A", 1);
    Add("05-03-01", "10:00:00", "A", 2);
    Add("05-03-01", "11:00:00", "A", 3);
    Add("  -  -  ", "  :  :  ", "A", 4);
    Add("05-03-04", "10:00:00", "A", 5);
    a.SummarizedFields()->Add(ByDay);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-1", "2-3", "4-4", "5-5"}));
    a.setSummarizedIncludeNulls(true);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-1", "2-3", "4-4", "5-4", "5-5"}));
}

TEST_F(SummaryTest, AnIntervalThatCannotMoveOnTakesOneRecordARun) {
    Add("05-03-01", "10:00:00", "A", 1);
    Add("05-03-01", "10:01:00", "A", 2);
    a.SummarizedFields()->Add(-10);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-1", "2-2"}));
    a.SummarizedFields()->Clear();
    a.SummarizedFields()->Add(ByInterval);
    a.setSummarizedInterval("nonsense");  // no length: intervals of one second
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-1", "2-2"}));
}

TEST_F(SummaryTest, AFirstIntervalEndingBeforeTheFirstRecordIsPassed) {
    Add("05-03-09", "23:00:00", "A", 1);
    a.SummarizedFields()->Add(ByDay);
    a.setSummarizedDayBegins("06:00:00");
    a.setSummarizedDayBeginsPlusMinus(-1);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-1"}));
    a.setSummarizedIncludeNulls(true);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-0", "1-1"}));
}

TEST_F(SummaryTest, RunsByGroupingVariables) {
    for (const char* lot : {"A", "A", "a", "a", "A"}) Add("05-03-01", "10:00:00", lot, 1);
    a.SummarizedFields()->Add(3);
    a.SummarizedFields()->Add(ByDay);  // a time kind after a variable decides the kind
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-5"}));
    a.SummarizedFields()->Remove(vb::Variant(2));
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-2", "3-4", "5-5"}));
}

TEST_F(SummaryTest, AnEmptySelectionGivesOneEmptyRun) {
    a.SummarizedFields()->Add(ByDay);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"1-0"}));
    a.CloseFile();
    EXPECT_TRUE(a.SummarizedEOF());
    EXPECT_EQ(a.SummarizedFields()->Count(), 0);
}
