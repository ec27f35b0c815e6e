#pragma once
// When the intervals of the Trieto screen's interval analysis start: the first start at or before
// the first record's time, the start of every later interval, and the estimated interval count.
// Times are whole seconds, so that an interval ends exactly one second before the next starts.
#include <cstdint>
#include <string_view>

namespace viewer {

enum class IntervalKind { Yearly, Quarterly, Monthly, Weekly, Daily, Shiftly, Hourly };
// By name, ignoring case; an empty or unknown name counts as shiftly.
IntervalKind IntervalKindOf(std::string_view IntervalType);

// The view's calendar settings.
struct IntervalCalendar {
    double ShiftStart = 0;     // the day begin, a fraction of a day
    int16_t PlusMinus = 1;     // -1: the day begins before midnight
    double ShiftDuration = 8;  // hours
    int16_t YearBegins = 1;
    int16_t WeekDays = 0;  // first day of the week; 0 the system's
};

using Seconds = int64_t;
inline constexpr Seconds kSecondsPerDay = 86400;
// A serial date-time in whole seconds, rounded half to even.
Seconds SecondsOf(double serial);
double SerialOf(Seconds seconds);

class IntervalStarts {
public:
    // The first start S0 for the first record time t0.
    IntervalStarts(IntervalKind kind, const IntervalCalendar& calendar, Seconds t0);
    Seconds First() const { return first_; }
    // The start of interval `index` counted from 0.
    Seconds Start(int64_t index) const;
    // Intervals from the first start to t1, at least 1 (it sizes the repository ahead).
    int32_t Estimate(Seconds t1) const;

private:
    IntervalKind kind_;
    Seconds step_ = 0;       // exact kinds: the length of an interval
    int32_t months_ = 0;     // calendar kinds: months per interval
    double monthStart_ = 0;  // calendar kinds: midnight of day 1 of the first interval's month
    Seconds dayBegin_ = 0;   // D in seconds
    double shiftHours_ = 8;
    Seconds first_ = 0;
};

}  // namespace viewer
