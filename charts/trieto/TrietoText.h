#pragma once
// The texts of the Trieto breakdown's cells: names, amounts, shares, bars and durations.
#include <string>

#include "charts/trieto/Pareto.h"

namespace jxcharts {

// The field name with every "_" a blank.
std::string DisplayName(const std::string& Name);
// Part × 100 / Total in the number format; 0 in that format when Total is 0.
std::string FormatPercent(double Part, double Total, const std::string& FormatText);
// Part × 100 / Maximum, 0 when negative.
double GetBarPercent(double Part, double Maximum);
// Whole days, hours and minutes ("1d02h05m", "2h00m", "59m"); a negative duration is "-" before
// the text of its magnitude.
std::string FormatMinutes(double Minutes);
// The shortest decimal text of an amount, at most four decimals.
std::string PlainAmount(ParetoAmount amount);
// In the field's number format, or as plain text when it has none.
std::string FormattedAmount(ParetoAmount amount, const std::string& format);
double AmountNumber(ParetoAmount amount);

}  // namespace jxcharts
