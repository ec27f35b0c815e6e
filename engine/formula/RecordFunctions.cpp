// Functions of the current record's stamp and texts: date parts, time difference, fractions.
#include <cmath>
#include <string>

#include "engine/formula/FixedNumber.h"
#include "engine/formula/Fraction.h"
#include "engine/formula/FunctionFamilies.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula::functions {
namespace {

constexpr double kSecondsPerDay = 86400;

// Cuts from the date text "yyyy-mm-dd", counting from 1: the month starts at 6, the day at 9.
double DatePart(const FunctionCall& call, size_t start, size_t length) {
    return vb::Val(vb::Mid(call.context.host.GetFieldText(1), start, length));
}

// Field 2 has hours at 1, minutes at 4 and seconds at 7; an empty part counts as 0.
double TimePart(const FunctionCall& call, size_t start, size_t length) {
    return vb::Val(vb::Mid(call.context.host.GetFieldText(2), start, length));
}

// Two-digit years 50 to 99 are 19xx, the rest 20xx.
double FullYear(const FunctionCall& call) {
    const double yy = DatePart(call, 3, 2);
    return (yy >= 50 ? 1900 : 2000) + yy;
}

// The day number uses the year from FullYear, not the century in the text.
double RecordDay(const FunctionCall& call) {
    return vb::DateSerial(static_cast<int>(FullYear(call)), static_cast<int>(DatePart(call, 6, 2)),
                          static_cast<int>(DatePart(call, 9, 2)));
}

// A clock time held as hours with the minutes in the first two decimals (8.3 is 8:30).
double ClockSeconds(double v) {
    const double h = std::floor(v);
    // Rounding removes the binary error of the decimals: 8.3 leaves about 0.3, so 30 minutes, and
    // gives 28800 + 1800 = 30600.
    return h * 3600 + vb::RoundHalfEven((v - h) * 100) * 60;
}

// A negative difference is taken to have passed midnight once: 23:30 to 0:15 is -83700, which
// becomes 2700.
double AcrossMidnight(double seconds) {
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

// Reads the look-back row, so results already worked out for this record count.
double CurrentValue(const FunctionCall& call, int n) {
    return call.context.buffer.ValueAt(call.context.currentRow, n);
}

}  // namespace

double Year(const FunctionCall& call) {
    return FullYear(call);
}
double Month(const FunctionCall& call) {
    return DatePart(call, 6, 2);
}
double Day(const FunctionCall& call) {
    return DatePart(call, 9, 2);
}
double Hour(const FunctionCall& call) {
    return TimePart(call, 1, 2);
}
double Minute(const FunctionCall& call) {
    return TimePart(call, 4, 2);
}
double Second(const FunctionCall& call) {
    return TimePart(call, 7, 2);
}
double DayOfWeek(const FunctionCall& call) {
    return vb::Weekday(RecordDay(call));
}
double Julian(const FunctionCall& call) {
    // The added 1 makes 1 January day 1.
    return RecordDay(call) - vb::DateSerial(static_cast<int>(FullYear(call)), 1, 1) + 1;
}

// A single missing argument asks for the seconds since the preceding row, one reference for those
// from the record's time to that clock time, two references for those from the first to the
// second.
double TimeDiff(const FunctionCall& call) {
    const FormulaContext& c = call.context;
    if (call.Count() == 1 && call.Plain(0) == kMissing) {
        const double previous = c.buffer.ValueAt(c.currentRow - 1, 0);
        if (c.currentRow <= 1 || previous == 0) return kMissing;
        return (c.buffer.ValueAt(c.currentRow, 0) - previous) * kSecondsPerDay;
    }
    // A missing clock time has no seconds; the difference then has no value either.
    if (call.Count() == 1) {
        const int n = call.Reference(0);
        if (n == 0 || CurrentValue(call, n) == kMissing) return kMissing;
        // The seconds of the record's time are left out, as clock times hold only hours and
        // minutes.
        const double recordSeconds = TimePart(call, 1, 2) * 3600 + TimePart(call, 4, 2) * 60;
        return AcrossMidnight(ClockSeconds(CurrentValue(call, n)) - recordSeconds);
    }
    if (!call.StartsWithV(1)) return kMissing;
    const int first = call.Reference(0);
    const int second = call.Reference(1);
    // A reference that names no variable counts as midnight here, not as missing.
    const double from = first ? CurrentValue(call, first) : 0;
    const double to = second ? CurrentValue(call, second) : 0;
    if (from == kMissing || to == kMissing) return kMissing;
    return AcrossMidnight(ClockSeconds(to) - ClockSeconds(from));
}

double Fraction(const FunctionCall& call) {
    const int n = call.Reference(0);
    if (n == 0) return kMissing;
    // Needs the text from the host, because the look-back buffer holds numbers only.
    return ParseFraction(call.context.host.GetFieldText(n));
}

}  // namespace formula::functions
