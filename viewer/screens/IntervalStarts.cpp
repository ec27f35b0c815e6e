/*
 * Turns the time of the first record into a series of interval starts, held in whole seconds. The
 * constructor settles on one of two forms: a month count with a month-start serial for the yearly,
 * quarterly and monthly kinds, or a fixed step in seconds for the rest. Start tells them apart by
 * whether months_ is zero. Estimate works from calendar differences instead of the starts, so its
 * count is approximate.
 */
#include "viewer/screens/IntervalStarts.h"

#include <algorithm>
#include <limits>

#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace viewer {
namespace {

constexpr Seconds kHour = 3600;
// The engine's own shift length, for a view that stores none.
constexpr double kDefaultShiftHours = 8;

// The second modulo keeps the remainder positive for negative times, because % takes the sign of
// its left operand: -1 gives 86399, so midnight is -86400.
Seconds Midnight(Seconds t) {
    return t - ((t % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
}

}  // namespace

IntervalKind IntervalKindOf(std::string_view IntervalType) {
    const std::string kind = vb::UCase(IntervalType);
    if (kind == "YEARLY") return IntervalKind::Yearly;
    if (kind == "QUARTERLY") return IntervalKind::Quarterly;
    if (kind == "MONTHLY") return IntervalKind::Monthly;
    if (kind == "WEEKLY") return IntervalKind::Weekly;
    if (kind == "DAILY") return IntervalKind::Daily;
    if (kind == "HOURLY") return IntervalKind::Hourly;
    return IntervalKind::Shiftly;
}

Seconds SecondsOf(double serial) {
    return static_cast<Seconds>(vb::RoundHalfEven(serial * static_cast<double>(kSecondsPerDay)));
}

double SerialOf(Seconds seconds) {
    return static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay);
}

IntervalStarts::IntervalStarts(IntervalKind kind, const IntervalCalendar& calendar, Seconds t0)
    : kind_(kind) {
    // A ShiftStart of 0.25 with PlusMinus -1 gives -21600, a day that begins at 18:00 the evening
    // before.
    dayBegin_ = SecondsOf(calendar.ShiftStart) * calendar.PlusMinus;
    // A zero or negative duration would keep the shift search below from advancing.
    shiftHours_ = calendar.ShiftDuration > 0 ? calendar.ShiftDuration : kDefaultShiftHours;
    const double t0Serial = SerialOf(t0);
    const int year = vb::Year(t0Serial);
    const int month = vb::Month(t0Serial);
    // The calendar kinds start on day 1 of a month (plus the day begin), stepping back one
    // interval when that is later than the first record.
    auto calendarStart = [&](double candidate, int months) {
        months_ = months;
        // With YearBegins 4 and a first record in February 2020, 1 April 2020 lies too late and
        // becomes 1 April 2019.
        if (SecondsOf(candidate) + dayBegin_ > t0) candidate = vb::DateAdd("m", -months, candidate);
        monthStart_ = candidate;
        first_ = SecondsOf(candidate) + dayBegin_;
    };
    auto exactStart = [&](Seconds candidate, Seconds step) {
        step_ = step;
        if (candidate + dayBegin_ > t0) candidate -= step;
        first_ = candidate + dayBegin_;
    };
    switch (kind) {
        case IntervalKind::Yearly: calendarStart(vb::DateSerial(year, calendar.YearBegins, 1), 12); break;
        case IntervalKind::Quarterly: {
            // The quarter's first month is shifted by the year begin's place within a quarter: May
            // with YearBegins 2 gives 3 + 1 + 1 = 5. April also gives 5, which calendarStart then
            // moves back to February.
            const int first = ((month - 1) / 3) * 3 + ((calendar.YearBegins - 1) % 3) + 1;
            calendarStart(vb::DateSerial(year, first, 1), 3);
            break;
        }
        case IntervalKind::Monthly: calendarStart(vb::DateSerial(year, month, 1), 1); break;
        case IntervalKind::Weekly: {
            const int weekday = vb::Weekday(t0Serial, calendar.WeekDays);
            // Weekday counts from 1, so the first day of the week steps back no days.
            exactStart(Midnight(t0) - (weekday - 1) * kSecondsPerDay, 7 * kSecondsPerDay);
            break;
        }
        case IntervalKind::Daily: exactStart(Midnight(t0), kSecondsPerDay); break;
        case IntervalKind::Hourly:
            // Hours start on the full hour; the day begin plays no part.
            step_ = kHour;
            first_ = t0 - ((t0 % kHour) + kHour) % kHour;
            break;
        case IntervalKind::Shiftly: {
            step_ = SecondsOf(shiftHours_ / 24);
            Seconds s = Midnight(t0) + dayBegin_;
            while (s <= t0) s += step_;
            // The loop stopped at the first start after t0. With a begin of 06:00, 8-hour shifts
            // and t0 at 15:00 it reaches 22:00, and this step returns to 14:00.
            s -= step_;
            // A day begin more than a shift after midnight leaves s after t0: back by whole shifts.
            while (s > t0) s -= step_;
            first_ = s;
            break;
        }
    }
}

Seconds IntervalStarts::Start(int64_t index) const {
    if (months_ == 0) return first_ + index * step_;
    // Counting from monthStart_ keeps each start on day 1 whatever the month lengths; the day
    // begin is added last so that it cannot disturb the month arithmetic.
    return SecondsOf(vb::DateAdd("m", static_cast<double>(index * months_), monthStart_)) + dayBegin_;
}

int32_t IntervalStarts::Estimate(Seconds t1) const {
    const double s0 = SerialOf(first_);
    const double last = SerialOf(t1);
    int64_t n = 0;
    switch (kind_) {
        case IntervalKind::Yearly: n = vb::DateDiff("yyyy", s0, last); break;
        case IntervalKind::Quarterly: n = vb::DateDiff("q", s0, last); break;
        case IntervalKind::Monthly: n = vb::DateDiff("m", s0, last); break;
        case IntervalKind::Weekly: n = vb::DateDiff("ww", s0, last, vb::vbSunday); break;
        case IntervalKind::Daily: n = vb::DateDiff("d", s0, last); break;
        case IntervalKind::Hourly: n = vb::DateDiff("h", s0, last); break;
        case IntervalKind::Shiftly:
            // DateDiff counts the hour boundaries crossed; 20 hours in 8-hour shifts give 2.5,
            // which rounds to the even 2.
            n = static_cast<int64_t>(
                vb::RoundHalfEven(static_cast<double>(vb::DateDiff("h", s0, last)) / shiftHours_));
            break;
    }
    // Clamping comes before the cast, so that a huge count cannot overflow int32_t.
    return static_cast<int32_t>(std::clamp<int64_t>(n, 1, std::numeric_limits<int32_t>::max()));
}

}  // namespace viewer
