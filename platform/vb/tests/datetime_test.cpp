/*
 * Tests date arithmetic, splitting, parsing and printing on serials, which count days from
 * 1899-12-30 with the time of day as the fraction. Many cases lie before that origin, where the
 * sign belongs to the day alone: -1.25 is day -1 at 06:00, not 18:00 two days before the origin.
 * Expected serials are built from day fractions or with DateSerial, whose own results are checked
 * against plain numbers first. The clock tests replace the current time and put the system clock
 * back afterwards.
 */
#include "platform/vb/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/vb/DateParts.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/tests/vb_test_util.h"

namespace vb {
namespace {

using testing::ErrorOf;

// Parts of a day, the unit of a serial.
constexpr double kHour = 1.0 / 24;
constexpr double kMinute = kHour / 60;
constexpr double kSecond = kMinute / 60;
// In days, so about 0.09 milliseconds: enough for the rounding of summed fractions, far too little
// to hide a wrong second.
constexpr double kTolerance = 1e-9;

// 2001-01-05, a Friday.
constexpr double kFriday = 36896;

struct SerialCase {
    int year, month, day;
    double serial;
};

// Months and days outside their range carry over: month 13 of 2001 is January 2002, month -1 is
// November 2000, and day 0 is the last day of the month before. February 30 of 2000 becomes March
// 1. Short years are completed, 99 to 1999 and 5 to 2005, while 100 is taken as it stands.
TEST(DateSerialTest, CountsFromTheOriginAndCarriesOutOfRangeParts) {
    const SerialCase cases[] = {
        {1899, 12, 30, 0},    {1899, 12, 29, -1},   {1900, 1, 1, 2},         {2000, 1, 1, 36526},
        {1800, 1, 1, -36522}, {2001, 13, 1, 37257}, {2001, 3, 0, 36950},     {2001, -1, 15, 36845},
        {2000, 2, 30, 36586}, {2001, 0, 1, 36861},  {2001, 1, 0, 36891},     {99, 1, 1, 36161},
        {5, 1, 1, 38353},     {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateSerial(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Year 100 is the lowest, so day 0 of its January falls just before the range.
TEST(DateSerialTest, RaisesOutsideTheDateRange) {
    EXPECT_EQ(ErrorOf([] { DateSerial(10000, 1, 1); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { DateSerial(100, 1, 0); }), err::InvalidProcedureCall);
}

// Parts that are too large or negative carry: 90 minutes are 1.5 hours and 25 hours reach the next
// day. One hour before the origin is 23:00 on day -1, written as -1 - 23/24, because the time is
// added away from zero.
TEST(TimeSerialTest, CarriesIntoDaysBothWays) {
    const struct {
        int h, m, s;
        double serial;
    } cases[] = {
        {0, 0, 0, 0},
        {13, 4, 5, 13 * kHour + 4 * kMinute + 5 * kSecond},
        {25, 0, 0, 1 + kHour},
        {0, 90, 0, 1.5 * kHour},
        {0, 0, -1, -1 - (1 - kSecond)},  // one second before the origin: 1899-12-29 23:59:59
        {-1, 0, 0, -1 - 23 * kHour},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TimeSerial(c.h, c.m, c.s), c.serial, kTolerance) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST(DatePartsTest, SplitsPositiveAndNegativeSerials) {
    const struct {
        double serial;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {0, 1899, 12, 30, 0, 0, 0},
        {kFriday + 13 * kHour + 4 * kMinute + 5 * kSecond, 2001, 1, 5, 13, 4, 5},
        // Before the origin the fraction is still the time of day.
        {-1.25, 1899, 12, 29, 6, 0, 0},
        {-0.5, 1899, 12, 30, 12, 0, 0},
        {-36522.75, 1800, 1, 1, 18, 0, 0},
        // A time that rounds to midnight belongs to the next day.
        {kFriday + 1 - 0.1 * kSecond, 2001, 1, 6, 0, 0, 0},
        {2958465.5, 9999, 12, 31, 12, 0, 0},
        {DateSerial(2000, 2, 29), 2000, 2, 29, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(Year(c.serial), c.year);
        EXPECT_EQ(Month(c.serial), c.month);
        EXPECT_EQ(Day(c.serial), c.day);
        EXPECT_EQ(Hour(c.serial), c.hour);
        EXPECT_EQ(Minute(c.serial), c.minute);
        EXPECT_EQ(Second(c.serial), c.second);
        // The combined split must match the single functions for the same serial.
        const DateParts parts = PartsOf(c.serial);
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(parts.hour, c.hour);
        EXPECT_EQ(parts.minute, c.minute);
        EXPECT_EQ(parts.second, c.second);
    }
    // Values outside the date range must raise, as must NaN and infinity, which compare or convert
    // in no useful way.
    for (const double far : {1e9, -1e9, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(ErrorOf([far] { Year(far); }), err::Overflow);
        EXPECT_EQ(ErrorOf([far] { PartsOf(far); }), err::Overflow);
    }
}

// The result runs from 1 to 7, counted from the given first day: a Friday is 6 from Sunday, 5 from
// Monday and 1 from Friday. For -1.25 the day is -1, a Friday; rounding down to -2 would wrongly
// give Thursday.
TEST(WeekdayTest, CountsFromTheFirstDayOfTheWeek) {
    const struct {
        double serial;
        int firstDay;
        int weekday;
    } cases[] = {
        {kFriday, vbSunday, 6},
        {kFriday, vbMonday, 5},
        {kFriday, vbFriday, 1},
        {kFriday, vbSaturday, 7},
        {kFriday, vbUseSystemDayOfWeek, 6},
        {0, vbSunday, 7},  // the origin was a Saturday
        {-1.25, vbSunday, 6},
        {-7, vbSunday, 7},
        {kFriday + 0.9, vbMonday, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Weekday(c.serial, c.firstDay), c.weekday) << c.serial << " first " << c.firstDay;
    }
    EXPECT_EQ(ErrorOf([] { Weekday(kFriday, 8); }), err::InvalidProcedureCall);
}

// Month steps keep the day where they can and otherwise take the month's last day: January 31 plus
// one month is February 28, or 29 in a leap year. The time of day is kept. Quarters and years
// follow the same rule, and the intervals d, y and w all step by days. Steps across the origin
// need care: 0.25 less one day is -1.25, 06:00 of the day before, while plain subtraction gives
// -0.75, which means 18:00 on the origin day.
TEST(DateAddTest, StepsEveryIntervalAndClampsToMonthEnd) {
    const double noon = 0.5;
    const struct {
        const char* interval;
        double number;
        double serial;
        double expected;
    } cases[] = {
        {"m", 1, DateSerial(2001, 1, 31), DateSerial(2001, 2, 28)},
        {"m", 1, DateSerial(2000, 1, 31), DateSerial(2000, 2, 29)},
        {"m", -1, DateSerial(2001, 3, 31), DateSerial(2001, 2, 28)},
        {"m", 1, DateSerial(2001, 1, 31) + noon, DateSerial(2001, 2, 28) + noon},
        {"m", 14, DateSerial(2001, 1, 15), DateSerial(2002, 3, 15)},
        {"M", 1.9, DateSerial(2001, 1, 15), DateSerial(2001, 2, 15)},  // the count is truncated
        {"yyyy", 1, DateSerial(2000, 2, 29), DateSerial(2001, 2, 28)},
        {"yyyy", -101, DateSerial(2000, 6, 1), DateSerial(1899, 6, 1)},
        {"q", 1, DateSerial(2001, 11, 30), DateSerial(2002, 2, 28)},
        {"d", 1, DateSerial(2001, 12, 31), DateSerial(2002, 1, 1)},
        {"d", 1, -1.25, 0.25},
        {"d", -1, 0.25, -1.25},
        {"y", 2, kFriday, kFriday + 2},
        {"w", 3, kFriday, kFriday + 3},
        {"ww", 2, kFriday, kFriday + 14},
        {"h", 25, 0, 1 + kHour},
        {"h", -6, kFriday, kFriday - 0.25},  // 2001-01-04 18:00
        {"n", -1, 0, -1 - (1 - kMinute)},
        {"s", 86400, kFriday, kFriday + 1},
        {"m", -1, -0.25, DateSerial(1899, 11, 30) - 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DateAdd(c.interval, c.number, c.serial), c.expected, kTolerance)
            << c.interval << " " << c.number << " " << c.serial;
    }
}

TEST(DateAddTest, RaisesForUnknownIntervalAndOutOfRangeResult) {
    EXPECT_EQ(ErrorOf([] { DateAdd("x", 1, kFriday); }), err::InvalidProcedureCall);
    // This lands in the year 10001. The next line steps one day past 9999-12-31.
    EXPECT_EQ(ErrorOf([] { DateAdd("yyyy", 8000, kFriday); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { DateAdd("d", 1, 2958465); }), err::InvalidProcedureCall);
}

// Counts the calendar boundaries passed, not the time elapsed: December 31 to January 1 is one
// year, and 01:59 to 02:01 is one hour. The interval w differs and counts full spans of seven
// days, so 13 days give 1 and 14 give 2. The interval ww counts how often the first day of the
// week is reached: Saturday to Sunday is 1 when weeks start on Sunday and 0 when they start on
// Monday. From -1.25 to 0.25 is 24 hours, although the serials differ by 1.5.
TEST(DateDiffTest, CountsBoundariesCrossed) {
    const double jan6 = DateSerial(2001, 1, 6);  // Saturday
    const double jan7 = DateSerial(2001, 1, 7);  // Sunday
    const struct {
        const char* interval;
        double from, to;
        int firstDay;
        int64_t expected;
    } cases[] = {
        {"yyyy", DateSerial(2000, 12, 31), DateSerial(2001, 1, 1), vbSunday, 1},
        {"yyyy", DateSerial(2001, 1, 1), DateSerial(2001, 12, 31), vbSunday, 0},
        {"q", DateSerial(2001, 3, 31), DateSerial(2001, 4, 1), vbSunday, 1},
        {"m", DateSerial(2001, 1, 31), DateSerial(2001, 2, 1), vbSunday, 1},
        {"m", DateSerial(2001, 3, 1), DateSerial(2000, 1, 31), vbSunday, -14},
        {"d", kFriday + 23 * kHour, kFriday + 1 + kHour, vbSunday, 1},
        {"y", kFriday, kFriday - 10, vbSunday, -10},
        {"d", -1.25, 0.25, vbSunday, 1},
        {"w", kFriday, kFriday + 13, vbSunday, 1},
        {"w", kFriday, kFriday + 14, vbSunday, 2},
        {"ww", jan6, jan7, vbSunday, 1},
        {"ww", jan6, jan7, vbMonday, 0},
        {"ww", jan7, jan7 + 14, vbSunday, 2},
        {"ww", jan7, jan6 + 14, vbSunday, 1},
        {"h", 1 * kHour + 59 * kMinute, 2 * kHour + 1 * kMinute, vbSunday, 1},
        {"h", -1.25, 0.25, vbSunday, 24},
        {"n", kFriday + 59 * kSecond, kFriday + 61 * kSecond, vbSunday, 1},
        {"s", kFriday, kFriday + 1, vbSunday, 86400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateDiff(c.interval, c.from, c.to, c.firstDay), c.expected)
            << c.interval << " " << c.from << " " << c.to;
    }
}

// The week number depends on both rules. 2001-01-01 is a Monday, so with weeks starting on Sunday,
// January 7 opens week 2, while with Monday it still closes week 1. When the first week must be a
// full one, January 6 belongs to week 53 of the year before and January 7 opens week 1. 2004-01-01
// is a Thursday, which leaves exactly four days up to Sunday and is just enough for
// vbFirstFourDays.
TEST(DatePartTest, ReturnsEachPartWithWeekRules) {
    const double timeOfDay = 13 * kHour + 4 * kMinute + 5 * kSecond;
    const struct {
        const char* interval;
        double serial;
        int firstDay, firstWeek;
        int expected;
    } cases[] = {
        {"yyyy", kFriday, vbSunday, vbFirstJan1, 2001},
        {"q", DateSerial(2001, 5, 1), vbSunday, vbFirstJan1, 2},
        {"m", kFriday, vbSunday, vbFirstJan1, 1},
        {"y", DateSerial(2000, 12, 31), vbSunday, vbFirstJan1, 366},
        {"d", kFriday, vbSunday, vbFirstJan1, 5},
        {"w", kFriday, vbMonday, vbFirstJan1, 5},
        {"h", kFriday + timeOfDay, vbSunday, vbFirstJan1, 13},
        {"n", kFriday + timeOfDay, vbSunday, vbFirstJan1, 4},
        {"s", kFriday + timeOfDay, vbSunday, vbFirstJan1, 5},
        {"ww", DateSerial(2001, 1, 1), vbSunday, vbFirstJan1, 1},
        {"ww", DateSerial(2001, 1, 7), vbSunday, vbFirstJan1, 2},
        {"ww", DateSerial(2001, 1, 7), vbMonday, vbFirstJan1, 1},
        {"ww", DateSerial(2001, 12, 31), vbSunday, vbFirstJan1, 53},
        // 2005-01-01 is a Saturday of the last week of 2004 when a week needs four days.
        {"ww", DateSerial(2005, 1, 1), vbMonday, vbFirstFourDays, 53},
        {"ww", DateSerial(2005, 1, 3), vbMonday, vbFirstFourDays, 1},
        {"ww", DateSerial(2004, 1, 1), vbMonday, vbFirstFourDays, 1},
        {"ww", DateSerial(2001, 1, 6), vbSunday, vbFirstFullWeek, 53},
        {"ww", DateSerial(2001, 1, 7), vbSunday, vbFirstFullWeek, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatePart(c.interval, c.serial, c.firstDay, c.firstWeek), c.expected)
            << c.interval << " " << c.serial << " first day " << c.firstDay << " first week " << c.firstWeek;
    }
}

// The replaced clock outlives a single test, so it is reset after each one, even when an assertion
// ended the test early.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { ResetClockForTesting(); }
};

TEST_F(ClockTest, SetClockFreezesEveryReading) {
    // Three quarters of a day has an exact binary form, so Now() can be compared without a
    // tolerance; Timer then gives 18 * 3600 = 64800 seconds.
    SetClockForTesting(kFriday + 0.75);
    EXPECT_EQ(Now(), kFriday + 0.75);
    EXPECT_EQ(CurrentDate(), kFriday);
    EXPECT_DOUBLE_EQ(Time(), 0.75);
    EXPECT_DOUBLE_EQ(Timer(), 18 * 3600);
}

// Now names the second that has begun, never the next one; Timer keeps the fraction, and the parts
// and formats of a value with a fraction keep rounding it to the nearest second.
TEST_F(ClockTest, NowDropsTheFractionOfTheSecond) {
    const double morning = kFriday + TimeSerial(7, 58, 25);
    const double lastSecond = kFriday + TimeSerial(23, 59, 59);
    // Day -1 at 06:00, so -1.25. Before the origin a later time of day makes the serial smaller,
    // which is why the table subtracts its 0.6 seconds here.
    const double beforeOrigin = DateSerial(1899, 12, 29) - TimeSerial(6, 0, 0);
    // Near the end of the range neighbouring Doubles lie about 40 microseconds apart, so this is
    // where cutting off the fraction is most easily upset by rounding.
    const double farEnd = DateSerial(9999, 12, 31) + TimeSerial(23, 59, 58);
    const struct {
        const char* what;
        double clock;
        double now;
    } cases[] = {
        {"whole second", morning, morning},
        {"six tenths past", morning + 0.6 * kSecond, morning},
        {"just before the next second", morning + 0.999 * kSecond, morning},
        {"last second of the day", lastSecond + 0.6 * kSecond, lastSecond},
        {"before the origin", beforeOrigin - 0.6 * kSecond, beforeOrigin},
        {"far end of the range", farEnd, farEnd},
        {"far end with a fraction", farEnd + 0.6 * kSecond, farEnd},
    };
    for (const auto& c : cases) {
        SetClockForTesting(c.clock);
        EXPECT_NEAR(Now(), c.now, kTolerance) << c.what;
        // Truncation goes towards zero, which keeps the right day before the origin: -1.25 gives
        // -1.
        EXPECT_EQ(CurrentDate(), std::trunc(c.now)) << c.what;
        // Nearness alone is not enough: a value a hair below or above must still split into the
        // expected second.
        EXPECT_EQ(Second(Now()), Second(c.now)) << c.what;
    }
    // At 07:58:25.6, Now stops at second 25 and Timer reports 25.6, while splitting or formatting
    // the raw value rounds to 26.
    SetClockForTesting(morning + 0.6 * kSecond);
    EXPECT_NEAR(Timer(), 7 * 3600 + 58 * 60 + 25.6, 1e-3);
    EXPECT_EQ(Second(morning + 0.6 * kSecond), 26);
    EXPECT_EQ(Format(Variant::FromDate(morning + 0.6 * kSecond), "hh:mm:ss"), "07:58:26");
    // Rounding reaches midnight, so the text is the next day without a time.
    EXPECT_EQ(DateToString(lastSecond + 0.6 * kSecond), "2001-01-06");
}

TEST_F(ClockTest, SystemNowHasWholeSeconds) {
    const double now = Now();
    // Removes the days and turns the rest into seconds, which should then be whole up to rounding
    // noise.
    const double seconds = (now - std::trunc(now)) * 86400;
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
}

TEST_F(ClockTest, ResetReturnsToTheSystemClock) {
    // A clock left at 0 would read 1899-12-30, so a date after 2020 shows that the reset worked.
    SetClockForTesting(0);
    ResetClockForTesting();
    EXPECT_GT(Now(), DateSerial(2020, 1, 1));
    EXPECT_GE(Timer(), 0);
    EXPECT_LT(Timer(), 86400);
}

// With slashes or dashes and the year last, the month comes first, unless the first number cannot
// be a month, as in 13/01/2001. Two-digit years are completed: 01 is 2001 and 99 is 1999. A time
// alone gives just the fraction, on the origin day. 12:30 AM is half past midnight and 12:00 PM is
// noon. With a date before the origin the time is subtracted, so 06:00 on 1899-12-29 is -1.25.
TEST(TryParseDateTest, ReadsTheFormsOfTheSystemsFiles) {
    const double t130405 = 13 * kHour + 4 * kMinute + 5 * kSecond;
    const struct {
        const char* text;
        double serial;
    } cases[] = {
        {"2001-01-05", kFriday},
        {"2001-01-05 13:04:05", kFriday + t130405},
        {"  2001-1-5   13:04:05 ", kFriday + t130405},
        {"2001/01/05 13:04:05", kFriday + t130405},
        {"13:04:05", t130405},
        {"13:04", 13 * kHour + 4 * kMinute},
        {"01/05/2001", kFriday},
        {"1/5/01", kFriday},
        {"12/31/99", DateSerial(1999, 12, 31)},
        {"01-05-2001", kFriday},
        {"13/01/2001", DateSerial(2001, 1, 13)},  // no month 13: day first
        {"05-Jan-2001", kFriday},
        {"5-JANUARY-01", kFriday},
        {"5 January 2001", kFriday},
        {"January 5, 2001", kFriday},
        {"jan 5 2001 1:04 pm", kFriday + 13 * kHour + 4 * kMinute},
        {"1:04 PM", 13 * kHour + 4 * kMinute},
        {"12:30 AM", 30 * kMinute},
        {"12:00 PM", 0.5},
        {"01:02:03p", 13 * kHour + 2 * kMinute + 3 * kSecond},
        {"5 AM", 5 * kHour},
        {"1899-12-29 06:00:00", -1.25},
        {"1800-01-01 18:00", -36522.75},
    };
    for (const auto& c : cases) {
        double serial = -999;
        // Asserted, so a refused text does not go on to compare the placeholder value.
        ASSERT_TRUE(TryParseDate(c.text, serial)) << c.text;
        EXPECT_NEAR(serial, c.serial, kTolerance) << c.text;
    }
}

// Refused are days and times that do not exist, a month without a day, bare numbers, text left
// over after the date, and the T between date and time.
TEST(TryParseDateTest, RefusesWhatIsNoDate) {
    const char* cases[] = {"",
                           " ",
                           "abc",
                           "12",
                           "2001-02-30",
                           "2001-13-01",
                           "13:61:00",
                           "25:00",
                           "13 PM",
                           "1/2/3/4",
                           "2001-01-05 extra",
                           "2001-01-05 12",
                           "Jan 2001",
                           "1.5",
                           "2001-01-05T10:00:00",
                           "99999-01-01",
                           "12/31/99 25:00",
                           "-5"};
    for (const char* text : cases) {
        double serial = 42;
        EXPECT_FALSE(TryParseDate(text, serial)) << text;
        // A refusal must leave the caller's variable untouched.
        EXPECT_EQ(serial, 42) << text;
    }
}

// A serial at midnight prints the date alone, one on the origin day prints the time alone, and
// others print both. Serial 0 is both at once and prints as a time. Years are padded to four
// digits.
TEST(DateToStringTest, ChoosesTheGeneralFormAndReadsBack) {
    const struct {
        double serial;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {0.5, "12:00:00"},
        {kFriday, "2001-01-05"},
        {kFriday + 13 * kHour + 4 * kMinute + 5 * kSecond, "2001-01-05 13:04:05"},
        {-1.25, "1899-12-29 06:00:00"},
        {-1, "1899-12-29"},
        {DateSerial(100, 1, 1), "0100-01-01"},
        {kFriday + 1 - 0.1 * kSecond, "2001-01-06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateToString(c.serial), c.text) << c.serial;
        double back = 0;
        ASSERT_TRUE(TryParseDate(c.text, back)) << c.text;
        // The texts are compared, not the serials, because printing rounds to whole seconds and
        // the last case cannot return to its exact value.
        EXPECT_EQ(DateToString(back), c.text);
    }
}

TEST(IsDateTest, AcceptsDatesAndDateTextsOnly) {
    EXPECT_TRUE(IsDate(Variant::FromDate(kFriday)));
    EXPECT_TRUE(IsDate(Variant("2001-01-05 13:04:05")));
    EXPECT_FALSE(IsDate(Variant("abc")));
    // A plain number is no date here, although CDate would convert the same value.
    EXPECT_FALSE(IsDate(Variant(kFriday)));
    EXPECT_FALSE(IsDate(Variant()));
    EXPECT_FALSE(IsDate(Variant::Null()));
}

TEST(DateValueTest, SplitsDateAndTime) {
    EXPECT_EQ(DateValue("2001-01-05 18:00:00"), kFriday);
    EXPECT_DOUBLE_EQ(TimeValue("2001-01-05 18:00:00"), 0.75);
    // The serial is -1.25: its day part is -1, and the time comes back as a positive 0.25.
    EXPECT_EQ(DateValue("1899-12-29 06:00"), -1);
    EXPECT_DOUBLE_EQ(TimeValue("1899-12-29 06:00"), 0.25);
    // A time without a date belongs to the origin day, 0.
    EXPECT_EQ(DateValue("13:00"), 0);
    EXPECT_EQ(ErrorOf([] { DateValue("abc"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { TimeValue(""); }), err::TypeMismatch);
}

TEST(NamesTest, MonthAndWeekdayNames) {
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(2, true), "Feb");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(7, true), "Sat");
    // The number is a position in the week: with Monday first, 1 is Monday and 7 is Sunday.
    // Without a first day given, the count starts on Sunday.
    EXPECT_EQ(WeekdayName(1, true, vbMonday), "Mon");
    EXPECT_EQ(WeekdayName(7, false, vbMonday), "Sunday");
    EXPECT_EQ(ErrorOf([] { MonthName(13); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { WeekdayName(0); }), err::InvalidProcedureCall);
}

}  // namespace
}  // namespace vb
