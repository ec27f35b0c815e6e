/*
 * Computes summary intervals in whole seconds, with both ends included. FirstInterval finds a
 * starting interval from a stamp and the settings, and NextInterval begins one second after the
 * current end, so consecutive intervals leave no gap. Kinds of fixed length add seconds, while
 * months, quarters and years go through calendar dates because their lengths vary.
 */
#include "engine/SummaryIntervals.h"

#include <cmath>

#include "engine/Summarized.h"
#include "platform/vb/DateTime.h"

namespace jxaccess {
namespace {

constexpr Seconds kMinute = 60, kHour = 3600, kWeek = 7 * kSecondsPerDay;

// Integer division cuts towards zero, so times before the origin are shifted first: -1 with unit
// 60 gives -60, not 0.
Seconds FloorTo(Seconds t, Seconds unit) {
    return (t >= 0 ? t : t - (unit - 1)) / unit * unit;
}

Seconds DayOf(Seconds t) {
    return FloorTo(t, kSecondsPerDay);
}

// Callers pass months and days outside the calendar, such as month 0 or 13, and count on
// DateSerial to carry them into the neighbouring year or month.
Seconds CalendarDate(int year, int month, int day) {
    return static_cast<Seconds>(std::llround(vb::DateSerial(year, month, day))) * kSecondsPerDay;
}

struct Calendar {
    int year, month, day;
};

Calendar CalendarOf(Seconds t) {
    const double day = static_cast<double>(DayOf(t) / kSecondsPerDay);
    return {vb::Year(day), vb::Month(day), vb::Day(day)};
}

// At least one second, so that every interval moves on.
Seconds Step(Seconds length) {
    return length > 0 ? length : 1;
}

// Laid from `start` in steps of `step`: the interval holding t, or the one ending just before t when
// t falls on a step.
Seconds LaidFrom(Seconds start, Seconds step, Seconds t) {
    while (t < start) start -= step;
    while (t > start + step) start += step;
    return start;
}

// Gives 1 for the day the week begins on: with `weekBegins` 1 (Monday), a Wednesday gives 3. The
// double modulo brings negative settings into 0 to 6 too.
int WeekdayFrom(Seconds day, int weekBegins) {
    const int first = ((weekBegins % 7) + 7) % 7;
    return vb::Weekday(static_cast<double>(day / kSecondsPerDay), first + vb::vbSunday);
}

}  // namespace

Seconds ToSeconds(double date) {
    // Rounded, because a date held as a fraction of a day can lie slightly below the second it
    // means.
    return static_cast<Seconds>(std::llround(date * kSecondsPerDay));
}

double ToDate(Seconds seconds) {
    return static_cast<double>(seconds) / kSecondsPerDay;
}

Interval FirstInterval(const IntervalSettings& s, Seconds t, Interval current) {
    const Seconds d = DayOf(t), o = s.dayBegins;
    const Calendar c = CalendarOf(d);
    Seconds b = t;
    Seconds e = current.end;
    // The end of a calendar interval is counted from its start without the day-begins offset.
    auto calendarEnd = [&](int addYears, int addMonths) {
        // Reads `b` by reference, so `b` must be final before the call. With a day that begins two
        // hours before midnight, March starts on the last day of February at 22:00; taking the
        // offset off gives 1 March to count from.
        const Calendar from = CalendarOf(b - o);
        return CalendarDate(from.year + addYears, from.month + addMonths, from.day) + o - 1;
    };
    switch (s.kind) {
        case ByInterval:
            b = LaidFrom(d + s.anchor, Step(s.length), t);
            e = b + Step(s.length) - 1;
            break;
        case BySecond: e = b = t; break;
        case ByMinute:
            b = FloorTo(t, kMinute);
            e = b + kMinute - 1;
            break;
        case ByHour:
            b = FloorTo(t, kHour);
            e = b + kHour - 1;
            break;
        case ByShift:
            b = LaidFrom(d + o, Step(s.shift), t);
            e = b + Step(s.shift) - 1;
            break;
        case ByDay:
            b = d + o;
            // With days beginning at 06:00, a stamp at 03:00 belongs to the day that began the
            // morning before.
            if (t < b) b -= kSecondsPerDay;
            e = b + kSecondsPerDay - 1;
            break;
        case ByWeek:
            // The day may come out below 1: Wednesday the 2nd in weeks from Monday gives 2 - 3 + 1
            // = 0, the last day of the previous month.
            b = CalendarDate(c.year, c.month, c.day - WeekdayFrom(d, s.weekBegins) + 1) + o;
            if (t < b) b -= kWeek;
            e = b + kWeek - 1;
            break;
        case ByMonth:
            b = CalendarDate(c.year, c.month, 1) + o;
            if (t < b) b = CalendarDate(c.year, c.month - 1, 1) + o;
            e = calendarEnd(0, 1);
            break;
        case ByQuarter: {
            // For a year beginning in February, June gives 3 + 1 + 1 = 5, the quarter from May.
            // April gives 5 as well, which lies after the stamp, so the next step goes back to 2.
            const int q = (c.month - 1) / 3 * 3 + (s.yearBegins - 1) % 3 + 1;
            b = CalendarDate(c.year, q, 1) + o;
            if (t < b) b = CalendarDate(c.year, q - 3, 1) + o;
            e = calendarEnd(0, 3);
            break;
        }
        case ByYear:
            b = CalendarDate(c.year, s.yearBegins, 1) + o;
            if (t < b) b = CalendarDate(c.year - 1, s.yearBegins, 1) + o;
            e = calendarEnd(1, 0);
            break;
        default: break;
    }
    return {b, e};
}

Interval NextInterval(const IntervalSettings& s, Interval current) {
    const Seconds b = current.end + 1, o = s.dayBegins;
    // The offset is taken off so that the end is counted from the month the interval belongs to,
    // even where it starts on the day before.
    const Calendar from = CalendarOf(b - o);
    auto calendarEnd = [&](int year, int month) { return CalendarDate(year, month, 1) + o - 1; };
    switch (s.kind) {
        case ByInterval: return {b, b + Step(s.length) - 1};
        case BySecond: return {b, b};
        case ByMinute: return {b, b + kMinute - 1};
        case ByHour: return {b, b + kHour - 1};
        case ByShift: return {b, b + Step(s.shift) - 1};
        case ByDay: return {b, b + kSecondsPerDay - 1};
        case ByWeek: return {b, b + kWeek - 1};
        case ByMonth: return {b, calendarEnd(from.year, from.month + 1)};
        case ByQuarter: return {b, calendarEnd(from.year, from.month + 3)};
        case ByYear: return {b, calendarEnd(from.year + 1, s.yearBegins)};
        default: return current;
    }
}

}  // namespace jxaccess
