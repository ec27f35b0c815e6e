#pragma once
// Numbers as an operator types them under the user's locale. Accepted: blanks around, one sign in
// front (the locale's positive or negative sign, or "+" / "-"), digits with at most one decimal
// separator of the locale, at least one digit. Not accepted: thousands separators, exponents,
// currency signs, signs after the digits, "&H" prefixes.
#include <optional>
#include <string>
#include <string_view>

namespace vb {

struct NumberLocale {
    std::string DecimalSeparator = ".";
    std::string PositiveSign;  // may be empty
    std::string NegativeSign = "-";
};

// The process's locale, or the one set for a test.
NumberLocale CurrentNumberLocale();
// Replaces the locale until called again; nullopt goes back to the process's own.
void SetNumberLocaleForTesting(std::optional<NumberLocale> locale);

bool IsLocaleNumeric(std::string_view text);
// The number of a text that IsLocaleNumeric accepts; nullopt for any other.
std::optional<double> LocaleNumber(std::string_view text);

}  // namespace vb
