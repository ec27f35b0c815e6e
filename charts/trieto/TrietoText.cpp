/*
 * Turns the numbers of the breakdown into cell texts and bar lengths. Amounts arrive as counts of
 * ten-thousandths and are printed as integers or through VB's Currency, which has the same scale,
 * or brought to a double by AmountNumber for shares and bars.
 */
#include "charts/trieto/TrietoText.h"

#include <cmath>
#include <cstdint>

#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

namespace {
constexpr double kTrietoTextMinutesPerDay = 1440;
constexpr double kMinutesPerHour = 60;
}  // namespace

std::string DisplayName(const std::string& Name) {
    return vb::Replace(Name, "_", " ");
}

std::string FormatPercent(double Part, double Total, const std::string& FormatText) {
    return vb::Format(vb::Variant(Total != 0 ? Part * 100 / Total : 0.0), FormatText);
}

double GetBarPercent(double Part, double Maximum) {
    const double x = Part * 100 / Maximum;
    // Written as x >= 0 so that the NaN of 0 / 0 gives 0 as well.
    return x >= 0 ? x : 0;
}

std::string FormatMinutes(double Minutes) {
    if (Minutes < 0) return "-" + FormatMinutes(-Minutes);
    // Cuts, not rounds: 1565.9 becomes 1565, which is 1 day, 2 hours and 5 minutes, so 1d02h05m.
    const double whole = std::floor(Minutes);
    const double days = std::floor(whole / kTrietoTextMinutesPerDay);
    const double rest = whole - days * kTrietoTextMinutesPerDay;
    const double hours = std::floor(rest / kMinutesPerHour);
    const double mins = rest - hours * kMinutesPerHour;
    // Whole non-negative numbers: all digits, or two with a leading zero.
    auto digits = [](double value) { return std::to_string(static_cast<int64_t>(value)); };
    auto two = [&](double value) { return (value < 10 ? "0" : "") + digits(value); };
    if (days > 0) return digits(days) + "d" + two(hours) + "h" + two(mins) + "m";
    if (hours > 0) return digits(hours) + "h" + two(mins) + "m";
    return digits(mins) + "m";
}

std::string PlainAmount(ParetoAmount amount) {
    // 120000 is whole and gives 12; 125000 goes through Currency and gives 12.5.
    if (amount % kParetoAmountScale == 0) return std::to_string(amount / kParetoAmountScale);
    return vb::CStr(vb::Variant(vb::Currency{amount}));
}

std::string FormattedAmount(ParetoAmount amount, const std::string& format) {
    if (format.empty()) return PlainAmount(amount);
    return vb::Format(vb::Variant(vb::Currency{amount}), format);
}

double AmountNumber(ParetoAmount amount) {
    return static_cast<double>(amount) / kParetoAmountScale;
}

}  // namespace jxcharts
