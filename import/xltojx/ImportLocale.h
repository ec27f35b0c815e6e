#pragma once
// The user's locale as the importer sees it: the decimal symbol, the short date form, and the
// texts it makes of cell values. The program takes it from the desktop; tests pin it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace xltojx {

struct ImportLocale {
    std::string DecimalString = ".";
    // The short date form in Format's date notation ("yyyy-mm-dd", "dd.mm.yyyy", "m/d/yy").
    std::string ShortDate = "yyyy-mm-dd";
};

// The numeric-text test: blanks around, one sign, digits with at most one decimal separator of
// the locale, at least one digit, an optional exponent.
bool IsNumberText(std::string_view text, const ImportLocale& locale);
std::optional<double> NumberOfText(std::string_view text, const ImportLocale& locale);

// A value as the user sees it: numbers in CStr form with the locale's decimal separator and no
// grouping, dates in the short date form (with the time when the value has one), "True"/"False",
// an empty cell or an error value as empty text.
std::string CellText(const vb::Variant& value, const ImportLocale& locale);

// A text that reads as a date: the forms every locale knows and the locale's short date form.
std::optional<double> DateOfText(std::string_view text, const ImportLocale& locale);

}  // namespace xltojx
