#pragma once
// The wizard's date range rules: what each From and To choice and each forward or backward amount
// resolves to, against a reference moment and the application's calendar settings.
#include <optional>

namespace jxselect {

struct Calendar {
    double dayBegins = 0;   // S: the day-begins offset as a signed fraction of a day
    double shiftHours = 8;  // H; shift choices need a positive number
    int weekStart = 0;      // 0 Sunday to 6 Saturday
    int yearStart = 0;      // index of the first month, 0 January to 11 December
};

struct RangeEnds {
    double firstRecord = 0;
    double lastRecord = 0;
};

// The value of From choice `index` (0 to 15) at `now`; `current` for "Specific Date/Time -->" and
// wherever a choice cannot be worked out.
double FromChoiceValue(int index, double now, const Calendar& calendar, const RangeEnds& ends,
                       double current);
double ToChoiceValue(int index, double now, const Calendar& calendar, const RangeEnds& ends, double current);

// The To of a forward amount of n `unit`s (0 to 8) from `from`; nothing for records, an unknown unit
// or a date the calendar cannot hold.
std::optional<double> ForwardEnd(int unit, double n, double from, const Calendar& calendar);
// The From of a backward amount of n units ending at `to`.
std::optional<double> BackwardBegin(int unit, double n, double to, const Calendar& calendar);

}  // namespace jxselect
