/*
 * Works out range ends as date serials, where the whole part is the day and the fraction the time.
 * The From and To choices locate the current period, shift or hour around `now` and step to the
 * neighbour they need; those To values lie one second before the next start, so adjoining ranges
 * do not share a moment. ForwardEnd and BackwardBegin instead move single date or time fields of a
 * given moment and put the untouched half back. A result that cannot be worked out is `current`
 * for the choices and nothing for the amounts.
 */
#include "select/DateRange.h"

#include <cmath>

#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace jxselect {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

// A calendar date from fields that may lie outside their ranges; nothing when the calendar cannot
// hold it.
std::optional<double> DateOf(double year, double month, double day) {
    // The parts must fit 16 bits, which is checked before they are cast to int.
    for (double part : {year, month, day}) {
        if (part < -32768 || part > 32767) return std::nullopt;
    }
    try {
        const double serial =
            vb::DateSerial(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
        if (vb::Year(serial) > 9999) return std::nullopt;
        return serial;
    } catch (const vb::Error&) {
        return std::nullopt;  // beyond the last date the calendar holds
    }
}

std::optional<double> TimeOf(double hours, double minutes, double seconds) {
    for (double part : {hours, minutes, seconds}) {
        if (part < -32768 || part > 32767) return std::nullopt;
    }
    // The result may be negative or above 1: 25 hours gives more than a day, which carries into
    // the next date once the whole days are added.
    return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

double WholeDays(double serial) {
    return std::floor(serial);
}
double TimeOfDay(double serial) {
    return serial - WholeDays(serial);
}

enum class Period { Year, Quarter, Month, Week, Day };

// The calendar start of the period holding `now`, moved by `k` periods.
double Anchor(Period period, double now, const Calendar& c, int k) {
    const int y = vb::Year(now), m = vb::Month(now), d = vb::Day(now);
    switch (period) {
        // DateSerial carries months outside 1 to 12 into other years. With yearStart 3 and k -1
        // the month is -8, which is April of the year before.
        case Period::Year: return vb::DateSerial(y, c.yearStart + 1 + 12 * k, 1);
        // yearStart % 3 shifts the quarters: with yearStart 1, May gives 3 + 1 + 1 = 5, the first
        // of May. April gives May as well, which CurrentStep then sets back to February.
        case Period::Quarter: return vb::DateSerial(y, 3 * ((m - 1) / 3) + (c.yearStart % 3) + 1 + 3 * k, 1);
        case Period::Month: return vb::DateSerial(y, m + k, 1);
        case Period::Week: {
            // w is 1 on the first day of the week, so d - w + 1 is that day; at 0 or below it
            // falls in the month before.
            const int w = vb::Weekday(now, c.weekStart + 1);
            return vb::DateSerial(y, m, d - w + 1) + 7.0 * k;
        }
        case Period::Day: return vb::DateSerial(y, m, d) + k;
    }
    return now;
}

// The k of the current period: the anchor, stepped back once when it lies after now.
int CurrentStep(Period period, double now, const Calendar& c, double offset) {
    // If days begin at 06:00 and it is 03:00, today's start is still ahead, so the current day is
    // the one that began yesterday.
    return Anchor(period, now, c, 0) + offset > now ? -1 : 0;
}

// Choices 0 to 4 and 7 to 11 are periods; Previous is 0 to 6, Current 7 to 13.
std::optional<Period> PeriodOf(int index) {
    switch (index % 7) {
        case 0: return Period::Year;
        case 1: return Period::Quarter;
        case 2: return Period::Month;
        case 3: return Period::Week;
        case 4: return Period::Day;
        default: return std::nullopt;
    }
}

// The next shift boundary after now.
std::optional<double> NextShiftStart(double now, const Calendar& c) {
    // Without a positive length the division and the stepping below would have no meaning.
    if (!(c.shiftHours > 0)) return std::nullopt;
    const double base = WholeDays(now) + c.dayBegins;
    const double length = c.shiftHours / 24.0;
    // With days beginning at 06:00 and 8-hour shifts, 15:00 is 1.125 shifts in, so k is 2 and the
    // boundary 22:00. Before 06:00 the boundary is 06:00 itself. The loop steps on if rounding
    // left it at or before now.
    double k = base > now ? 0 : std::floor((now - base) / length) + 1;
    while (base + k * length <= now) ++k;
    return base + k * length;
}

double HourAt(double now, int hours, int seconds) {
    // Hours of -1 or 24 are fine: they simply land on the day before or after.
    return WholeDays(now) + (hours * 3600.0 + seconds) / 86400.0;
}

}  // namespace

double FromChoiceValue(int index, double now, const Calendar& c, const RangeEnds& ends, double current) {
    if (index == 14) return ends.firstRecord;
    if (index < 0 || index > 13) return current;
    const bool previous = index < 7;
    if (const auto period = PeriodOf(index)) {
        const int k = CurrentStep(*period, now, c, c.dayBegins) - (previous ? 1 : 0);
        return Anchor(*period, now, c, k) + c.dayBegins;
    }
    if (index % 7 == 5) {
        const auto t = NextShiftStart(now, c);
        if (!t) return current;
        // t is the end of the running shift. For t at 22:00 the current shift starts at 14:00 and
        // the previous one at 06:00.
        return *t - (previous ? 2 : 1) * c.shiftHours / 24.0;
    }
    return HourAt(now, vb::Hour(now) - (previous ? 1 : 0), 0);
}

double ToChoiceValue(int index, double now, const Calendar& c, const RangeEnds& ends, double current) {
    if (index == 14) return ends.lastRecord;
    if (index < 0 || index > 13) return current;
    const bool previous = index < 7;
    if (const auto period = PeriodOf(index)) {
        const int k = CurrentStep(*period, now, c, c.dayBegins - kSecond) + (previous ? 0 : 1);
        // k is one period further than in FromChoiceValue, and the second taken off brings the
        // result back to the end of the wanted period.
        return Anchor(*period, now, c, k) + c.dayBegins - kSecond;
    }
    if (index % 7 == 5) {
        const auto t = NextShiftStart(now, c);
        if (!t) return current;
        return *t - (previous ? c.shiftHours / 24.0 : 0) - kSecond;
    }
    // At 14:20 the current hour ends at 14:59:59 and the previous one at 13:59:59.
    return HourAt(now, vb::Hour(now) + (previous ? 0 : 1), -1);
}

std::optional<double> ForwardEnd(int unit, double n, double from, const Calendar& c) {
    // Calendar and clock fields move by whole numbers, halves going to the even one: 2.5 becomes 2
    // and 3.5 becomes 4. Weeks and shifts use n itself, so 1.5 weeks are 10.5 days.
    const double whole = vb::RoundHalfEven(n);
    const double fd = WholeDays(from), ft = TimeOfDay(from);
    const double y = vb::Year(from), m = vb::Month(from), d = vb::Day(from);
    const double h = vb::Hour(from), mi = vb::Minute(from), s = vb::Second(from);
    std::optional<double> end;
    switch (unit) {
        case 0: end = DateOf(y + whole, m, d); break;
        case 1: end = DateOf(y, m + 3 * whole, d); break;
        // The day is kept as it is, so January 31 plus one month asks for February 31, which
        // DateSerial carries into early March.
        case 2: end = DateOf(y, m + whole, d); break;
        case 3: return from + 7 * n - kSecond;
        case 4: end = DateOf(y, m, d + whole); break;
        case 5: return from + n * c.shiftHours / 24.0 - kSecond;
        case 6: end = TimeOf(h + whole, mi, s); break;
        case 7: end = TimeOf(h, mi + whole, s); break;
        case 8: end = TimeOf(h, mi, s + whole); break;
        default: return std::nullopt;
    }
    if (!end) return std::nullopt;
    // Units up to 4 moved the date and get the time of day back; 6 to 8 moved the time and get the
    // date back. Three hours from 10:00 end at 12:59:59.
    return (unit <= 4 ? *end + ft : fd + *end) - kSecond;
}

// Mirrors ForwardEnd, with the second added instead: one day back from 23:59:59 begins at 00:00:00
// of the same date.
std::optional<double> BackwardBegin(int unit, double n, double to, const Calendar& c) {
    const double whole = vb::RoundHalfEven(n);
    const double td = WholeDays(to), tt = TimeOfDay(to);
    const double y = vb::Year(to), m = vb::Month(to), d = vb::Day(to);
    const double h = vb::Hour(to), mi = vb::Minute(to), s = vb::Second(to);
    std::optional<double> begin;
    switch (unit) {
        case 0: begin = DateOf(y - whole, m, d); break;
        case 1: begin = DateOf(y, m - 3 * whole, d); break;
        case 2: begin = DateOf(y, m - whole, d); break;
        case 3: return to - 7 * n + kSecond;
        case 4: begin = DateOf(y, m, d - whole); break;
        case 5: return to - n * c.shiftHours / 24.0 + kSecond;
        case 6: begin = TimeOf(h - whole, mi, s); break;
        case 7: begin = TimeOf(h, mi - whole, s); break;
        case 8: begin = TimeOf(h, mi, s - whole); break;
        default: return std::nullopt;
    }
    if (!begin) return std::nullopt;
    return (unit <= 4 ? *begin + tt : td + *begin) + kSecond;
}

}  // namespace jxselect
