#pragma once
// The numbers and texts of FixedNumber without writing and reading the number: the compiled
// formula carries values where the rewriting evaluator carries texts, and must carry the very same
// numbers. Each function takes a shortcut where it is provably exact and the general way otherwise.
#include <optional>
#include <string>
#include <string_view>

namespace formula {

// The double nearest to the value rounded to 15 significant digits, as "%.15g" read back gives.
double FifteenDigits(double value);
// FixedText where the shortcut holds; none elsewhere.
std::optional<std::string> FixedTextShortcut(std::string_view mask, double value);
// FormatFixed where the shortcut holds; none elsewhere.
std::optional<std::string> FormatFixedShortcut(std::string_view mask, double value);
// vb::Val(ResultText(value)).
double ResultTextValue(double value);
// vb::Val of FormatFixedOrBlank(mask, value) trimmed; none when that text is blank.
std::optional<double> FixedOrBlankValue(std::string_view mask, double value);
// vb::Val(text).
double TextValue(std::string_view text);
// The value a field text gives a reference: -9999 when it is blank, else vb::Val of it.
double FieldTextNumber(std::string_view text);

}  // namespace formula
