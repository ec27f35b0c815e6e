#pragma once
// The time intervals of summaries. Times are whole seconds from the date origin (1899-12-30), so that
// interval bounds, stepped many times, stay on the second.
#include <cstdint>

namespace jxaccess {

using Seconds = int64_t;

inline constexpr Seconds kSecondsPerDay = 86400;

Seconds ToSeconds(double date);
double ToDate(Seconds seconds);

struct IntervalSettings {
    int kind = 0;           // a FieldNoType time kind
    Seconds anchor = 0;     // ByInterval: the time of day the intervals are laid from
    Seconds length = 0;     // ByInterval: the interval length
    Seconds dayBegins = 0;  // signed: after (or before) midnight
    Seconds shift = 0;      // ByShift: the shift length
    int weekBegins = 0;     // 0 Sunday to 6 Saturday
    int yearBegins = 1;     // the month the year (and its quarters) begin in
};

// Start and end of an interval; the end is its last second.
struct Interval {
    Seconds start = 0;
    Seconds end = 0;
};

// The interval the first record's stamp `t` starts in. An unknown kind leaves `current` as it is,
// with `t` as its start.
Interval FirstInterval(const IntervalSettings& settings, Seconds t, Interval current);
// The interval after `current`; an unknown kind leaves it as it is.
Interval NextInterval(const IntervalSettings& settings, Interval current);

}  // namespace jxaccess
