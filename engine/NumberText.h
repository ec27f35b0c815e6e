#pragma once
// How numbers are written into templates and fixed-width fields.
#include <optional>
#include <string>
#include <string_view>

namespace jxaccess {

inline constexpr double kMissingValue = -9999;

// Plain decimal form of templates: "." as the point, no leading zero before it (.5, -.25), no
// trailing zeros, at most 15 significant digits; integers without point.
std::string PlainNumber(double value);

// The mask of a numeric field: `length` "Z" with "." at position length - decimals when decimals is
// above 0 (6 and 2 give ZZZ.ZZ). A "." that would fall before the first character, or a negative
// length, is an invalid argument (5).
std::string BuildMask(int length, int decimals);
// A limit keeps one decimal place more than its field: ZZZ.ZZ gives ZZZ.ZZZ, ZZZZ gives ZZZZ.Z.
std::string LimitMask(std::string_view mask, int decimals);

// The value rounded half up at the mask's decimals and written with exactly that many, not aligned
// and never cut.
std::string FixedText(std::string_view mask, double value);
// FixedText right-aligned in the mask's width; a wider text keeps its last characters.
std::string FormatFixed(std::string_view mask, double value);
// As FormatFixed, but blanks for the missing value.
std::string FormatFixedOrBlank(std::string_view mask, double value);
// True when FixedText of the value fits the mask's width.
bool FitsMask(std::string_view mask, double value);

// A numeric field's text: FormatFixedOrBlank, and whether FixedText fits the mask (true for the
// missing value), worked out with one formatting.
struct FieldNumberText {
    std::string shown;
    bool fits;
};
FieldNumberText FormatFieldNumber(std::string_view mask, double value);
// Whether `text` is FormatFieldNumber's text, blanks aside, of the number it reads as: FixedText's
// form for the mask (a sign only before a number that is not 0, no leading zero, "0" alone for 0,
// exactly the mask's decimals) with at most 15 digits, fitting the mask, and not the missing value.
// Such a text can be stored as it is.
bool IsFieldNumberText(std::string_view text, std::string_view mask);
// The number such a text stores, bit for bit what FieldNumber reads, worked out in the same pass
// that checks its form; none for a text IsFieldNumberText refuses.
std::optional<double> FieldNumberTextValue(std::string_view text, std::string_view mask);
// The number a field's shown text stores, as TextToNumber reads it.
double StoredNumber(std::string_view shown);

}  // namespace jxaccess
