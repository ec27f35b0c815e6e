/*
 * Writes doubles as the fixed-decimal texts that formula steps pass along, and reads such texts
 * back as numbers. FixedText and FormatFixed try a shortcut first and fall back on
 * FixedTextByFormatting, so both routes must give the same characters. FormatFixed also aligns the
 * text in the mask's width; ResultText builds on it and strips the padding again. No function
 * keeps state between calls.
 */
#include "engine/formula/FixedNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/formula/FixedValue.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

constexpr std::string_view kResultMask = "####################.##########";

// The double as 15 significant digits read back, so the rounding sees the number as written.
double ToFifteenDigits(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

// Decimal notation without exponent, at most 15 significant digits, no trailing zeros.
std::string DecimalText(double value) {
    if (value == 0) return "0";
    // The largest double has 309 digits before the point and the smallest needs about 340
    // characters in all, so 400 hold either.
    char text[400];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string s(text);
    if (s.find_first_of("eE") != std::string::npos) {
        // "%.15g" turns to an exponent below 1e-4 and from 1e15 up. For 0.000025 the exponent is
        // -5, so 19 decimals are written, which keeps 15 significant digits, and the zeros are
        // then trimmed.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        const int decimals = exponent < 0 ? 14 - exponent : 0;
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        s = text;
        if (s.find('.') != std::string::npos) {
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
        }
    }
    return s;
}

std::string WithoutLeadingZero(std::string s) {
    if (s.starts_with("0.")) return s.substr(1);
    if (s.starts_with("-0.")) return "-" + s.substr(2);
    return s;
}

}  // namespace

std::string PlainNumber(double value) {
    return WithoutLeadingZero(DecimalText(value));
}

std::string FixedText(std::string_view mask, double value) {
    // The shortcut declines when the mask has 15 or more decimals or the scaled number reaches
    // 1e15; with 10 decimals that is from 100000 up.
    if (std::optional<std::string> text = FixedTextShortcut(mask, value)) return std::move(*text);
    return FixedTextByFormatting(mask, value);
}

std::string FixedTextByFormatting(std::string_view mask, double value) {
    const double x = ToFifteenDigits(value);
    const size_t point = mask.find('.');
    // Adding 0.5 before floor sends halves upwards for both signs: 2.5 gives 3, -2.5 gives -2.
    if (point == std::string_view::npos) return DecimalText(std::floor(x + 0.5));
    const int decimals = static_cast<int>(mask.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // A number too large to scale has no decimals to round: it is a whole number already.
    const double scaled = x * scale;
    std::string t =
        WithoutLeadingZero(DecimalText(std::isfinite(scaled) ? std::floor(scaled + 0.5) / scale : x));
    size_t at = t.find('.');
    // A whole number comes without a point; it is added so that the padding below lands behind it:
    // 5 at two decimals becomes "5." and then "5.00".
    if (at == std::string::npos) {
        t += '.';
        at = t.size() - 1;
    }
    t.resize(at + 1 + static_cast<size_t>(decimals), '0');
    return t;
}

std::string FormatFixed(std::string_view mask, double value) {
    if (std::optional<std::string> text = FormatFixedShortcut(mask, value)) return std::move(*text);
    return AlignedInMask(mask, FixedTextByFormatting(mask, value));
}

std::string AlignedInMask(std::string_view mask, std::string_view text) {
    // In a mask four wide, "1234.5" becomes "34.5".
    if (text.size() >= mask.size()) return std::string(text.substr(text.size() - mask.size()));
    std::string aligned(mask.size(), ' ');
    text.copy(aligned.data() + (mask.size() - text.size()), text.size());
    return aligned;
}

std::string FormatFixedOrBlank(std::string_view mask, double value) {
    if (FifteenDigits(value) == kMissing) return std::string(mask.size(), ' ');
    return FormatFixed(mask, value);
}

std::string ResultText(double value) {
    // Whole numbers are the common case and need no formatting pass.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f.", value);
        // Negative zero prints as "-0.", and no other whole number starts that way, so the sign is
        // dropped here.
        return text[0] == '-' && text[1] == '0' ? std::string("0.") : std::string(text);
    }
    std::string t = FormatFixed(kResultMask, value);
    t.erase(0, t.find_first_not_of(' '));
    // The point stops the removal of zeros: 99.99999999999 rounds to "100.0000000000" and ends as
    // "100.", not "1".
    const size_t last = t.find_last_not_of('0');
    t.erase(last == std::string::npos ? 0 : last + 1);
    return t;
}

double GetResultValue(std::string_view result) {
    // Trimming lets a padded text read as its number, while a blank between digits is outside the
    // allowed set and gives -9999.
    const std::string t = vb::Trim(result);
    if (t.empty() || t.find_first_not_of("-.0123456789") != std::string::npos) return kMissing;
    return vb::Val(t);
}

}  // namespace formula
