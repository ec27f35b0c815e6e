// The From and To choices and the amounts, against a fixed reference moment.
#include <gtest/gtest.h>

#include "platform/vb/DateTime.h"
#include "select/DateRange.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

// A moment is a count of days with the time as its fraction, so date and time are simply added.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return vb::DateSerial(y, mo, d) + vb::TimeSerial(h, mi, s);
}

// One choice and the moment it must give. dayBegins is a fraction of a day and may be negative for
// a day that begins before midnight; yearStart counts the months after January, so 1 is a February
// year and 3 an April year.
struct ChoiceCase {
    const char* what;
    double now;
    double dayBegins;
    int yearStart;
    bool from;
    int index;
    const char* want;
};

TEST(DateRangeTest, ChoicesResolveAgainstTheReference) {
    const double monday = At(2024, 3, 4, 10);
    const double six = 0.25, two = 2.0 / 24;
    // Both lists use one numbering: 0 to 6 are the previous year, quarter, month, week, day, shift
    // and hour, 7 to 13 the current ones, 14 the first or last record and 15 a specific moment.
    // Weeks begin on Sunday, and an end is the last second before the next period. With the day
    // beginning at six, Sunday 3 March at 05:00 still belongs to Saturday, so its week began on 25
    // February at 06:00. Shifts count from the day's begin: 06:00, 14:00 and 22:00, so 03:00 falls
    // in the one from 22:00.
    const std::vector<ChoiceCase> cases = {
        {"beg current week", monday, 0, 0, true, 10, "2024-03-03 00:00:00"},
        {"end previous week", monday, 0, 0, false, 3, "2024-03-02 23:59:59"},
        {"beg previous week", monday, 0, 0, true, 3, "2024-02-25 00:00:00"},
        {"week, day at six, beg current", At(2024, 3, 3, 5), six, 0, true, 10, "2024-02-25 06:00:00"},
        {"week, day at six, beg previous", At(2024, 3, 3, 5), six, 0, true, 3, "2024-02-18 06:00:00"},
        {"week, day at six, end previous", At(2024, 3, 3, 5), six, 0, false, 3, "2024-02-25 05:59:59"},
        {"week, day at six, end current", At(2024, 3, 3, 5), six, 0, false, 10, "2024-03-03 05:59:59"},
        {"day at six, beg current day", At(2024, 3, 4, 3), six, 0, true, 11, "2024-03-03 06:00:00"},
        {"day at six, end previous day", At(2024, 3, 4, 3), six, 0, false, 4, "2024-03-03 05:59:59"},
        {"day at six, end current day", At(2024, 3, 4, 3), six, 0, false, 11, "2024-03-04 05:59:59"},
        {"day at six, beg current shift", At(2024, 3, 4, 3), six, 0, true, 12, "2024-03-03 22:00:00"},
        {"day at six, beg previous shift", At(2024, 3, 4, 3), six, 0, true, 5, "2024-03-03 14:00:00"},
        {"day at six, end previous shift", At(2024, 3, 4, 3), six, 0, false, 5, "2024-03-03 21:59:59"},
        {"day at six, end current shift", At(2024, 3, 4, 3), six, 0, false, 12, "2024-03-04 05:59:59"},
        {"day two hours before midnight", monday, -two, 0, true, 11, "2024-03-03 22:00:00"},
        {"end previous month", At(2024, 3, 1, 3), six, 0, false, 2, "2024-02-01 05:59:59"},
        {"end current month", At(2024, 3, 1, 3), six, 0, false, 9, "2024-03-01 05:59:59"},
        {"beg current month", monday, 0, 0, true, 9, "2024-03-01 00:00:00"},
        {"beg previous month", monday, 0, 0, true, 2, "2024-02-01 00:00:00"},
        {"beg previous quarter", At(2024, 2, 10), 0, 0, true, 1, "2023-10-01 00:00:00"},
        {"end previous quarter", At(2024, 2, 10), 0, 0, false, 1, "2023-12-31 23:59:59"},
        {"February year, beg current quarter", At(2024, 4, 15), 0, 1, true, 8, "2024-02-01 00:00:00"},
        {"February year, beg previous quarter", At(2024, 4, 15), 0, 1, true, 1, "2023-11-01 00:00:00"},
        {"February year, end previous quarter", At(2024, 4, 15), 0, 1, false, 1, "2024-01-31 23:59:59"},
        {"February year, end current quarter", At(2024, 4, 15), 0, 1, false, 8, "2024-04-30 23:59:59"},
        {"April year, beg current year", At(2024, 2, 10), 0, 3, true, 7, "2023-04-01 00:00:00"},
        {"April year, beg previous year", At(2024, 2, 10), 0, 3, true, 0, "2022-04-01 00:00:00"},
        {"April year, end current year", At(2024, 2, 10), 0, 3, false, 7, "2024-03-31 23:59:59"},
        {"April year, end previous year", At(2024, 2, 10), 0, 3, false, 0, "2023-03-31 23:59:59"},
        {"beg current hour", monday, 0, 0, true, 13, "2024-03-04 10:00:00"},
        {"end current hour", monday, 0, 0, false, 13, "2024-03-04 10:59:59"},
        {"beg previous hour after midnight", At(2024, 3, 4, 0, 30), 0, 0, true, 6, "2024-03-03 23:00:00"},
        {"end previous hour after midnight", At(2024, 3, 4, 0, 30), 0, 0, false, 6, "2024-03-03 23:59:59"},
        {"first record", monday, 0, 0, true, 14, "2024-01-01 08:00:00"},
        {"last record", monday, 0, 0, false, 14, "2024-03-04 09:00:00"},
        {"specific from", monday, 0, 0, true, 15, "2000-01-01 00:00:00"},
        {"specific to", monday, 0, 0, false, 15, "2000-01-01 00:00:00"},
    };
    // Choice 14 takes the first of these as a From and the second as a To.
    const RangeEnds ends{At(2024, 1, 1, 8), At(2024, 3, 4, 9)};
    for (const ChoiceCase& c : cases) {
        // A new calendar for each case keeps the defaults, among them the shift length, for
        // whatever the case does not set.
        Calendar calendar;
        calendar.dayBegins = c.dayBegins;
        calendar.yearStart = c.yearStart;
        // The value choice 15 must hand back unchanged, far from the other expected moments so
        // that it cannot be mistaken for one.
        const double current = At(2000, 1, 1);
        const double value = c.from ? FromChoiceValue(c.index, c.now, calendar, ends, current)
                                    : ToChoiceValue(c.index, c.now, calendar, ends, current);
        // Compared as text to the second, since sums of day fractions need not be equal to the
        // last bit.
        EXPECT_EQ(DateTimeText(value), c.want) << c.what;
    }
}

TEST(DateRangeTest, ShiftChoicesNeedAPositiveLength) {
    Calendar calendar;
    calendar.shiftHours = 0;
    // A shift of no length cannot divide the day, so the choice leaves the current value, here
    // 7.5, as it was.
    EXPECT_EQ(FromChoiceValue(12, At(2024, 3, 4, 10), calendar, {}, 7.5), 7.5);
}

TEST(DateRangeTest, Amounts) {
    struct Case {
        const char* what;
        bool forward;
        int unit;
        double n;
        double from;
        const char* want;
    };
    // Units 0 to 8 run from year, quarter, month, week, day, shift, hour and minute to second.
    // Both ends of a range belong to it, so a forward end is one second short of the full amount
    // and a backward begin one second past it. A month from 31 January 2024 at 08:00 runs over
    // into 2 March, less one second: 07:59:59. Thirty seconds back from midnight begins at
    // 23:59:31.
    const std::vector<Case> cases = {
        {"month into March", true, 2, 1, At(2024, 1, 31, 8), "2024-03-02 07:59:59"},
        {"month back", false, 2, 1, At(2024, 3, 31, 23, 59, 59), "2024-03-03 00:00:00"},
        {"two hours", true, 6, 2, At(2024, 3, 4, 23, 30, 15), "2024-03-05 01:30:14"},
        {"one day", true, 4, 1, At(2024, 3, 4), "2024-03-04 23:59:59"},
        {"one day back", false, 4, 1, At(2024, 3, 4, 23, 59, 59), "2024-03-04 00:00:00"},
        {"a week", true, 3, 1, At(2024, 3, 4), "2024-03-10 23:59:59"},
        {"two shifts", true, 5, 2, At(2024, 3, 4), "2024-03-04 15:59:59"},
        {"a year", true, 0, 1, At(2024, 3, 4), "2025-03-03 23:59:59"},
        {"a quarter back", false, 1, 1, At(2024, 3, 31, 23, 59, 59), "2024-01-01 00:00:00"},
        {"90 minutes", true, 7, 90, At(2024, 3, 4), "2024-03-04 01:29:59"},
        {"30 seconds back", false, 8, 30, At(2024, 3, 4), "2024-03-03 23:59:31"},
        {"2.5 days rounds to 2", true, 4, 2.5, At(2024, 3, 4), "2024-03-05 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto value = c.forward ? ForwardEnd(c.unit, c.n, c.from, Calendar{})
                                     : BackwardBegin(c.unit, c.n, c.from, Calendar{});
        // Stops here when there is no moment, as reading an empty result below would be undefined.
        ASSERT_TRUE(value) << c.what;
        EXPECT_EQ(DateTimeText(*value), c.want) << c.what;
    }
    // Unit 9 counts records, which no calendar sum can turn into a moment.
    EXPECT_FALSE(ForwardEnd(9, 3, At(2024, 3, 4), Calendar{}));
    // Nine thousand years from 2024 passes year 9999, the last a date can hold, so the result is
    // empty instead of an error.
    EXPECT_FALSE(ForwardEnd(0, 9000, At(2024, 3, 4), Calendar{}));
}

}  // namespace
}  // namespace jxselect
