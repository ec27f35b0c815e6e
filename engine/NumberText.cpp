#include "engine/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/MemberKinds.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

// The double as 15 significant digits read back, so that the rounding below sees the number as
// written, not its binary neighbour's noise.
double ToFifteenDigits(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

// Decimal notation without exponent, at most 15 significant digits, no trailing zeros.
std::string DecimalText(double value) {
    if (value == 0) return "0";
    char text[400];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string s(text);
    if (s.find_first_of("eE") != std::string::npos) {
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

// "0.5" -> ".5", "-0.25" -> "-.25".
std::string WithoutLeadingZero(std::string s) {
    if (s.starts_with("0.")) return s.substr(1);
    if (s.starts_with("-0.")) return "-" + s.substr(2);
    return s;
}

}  // namespace

std::string PlainNumber(double value) {
    return WithoutLeadingZero(DecimalText(value));
}

std::string BuildMask(int length, int decimals) {
    if (length < 0 || (decimals > 0 && decimals >= length)) {
        throw vb::Error(vb::err::InvalidProcedureCall, std::string(kErrorSource));
    }
    std::string mask(static_cast<size_t>(length), 'Z');
    if (decimals > 0) mask[static_cast<size_t>(length - decimals - 1)] = '.';
    return mask;
}

std::string LimitMask(std::string_view mask, int decimals) {
    return std::string(mask) + (decimals > 0 ? "Z" : ".Z");
}

std::string FixedText(std::string_view mask, double value) {
    const double x = ToFifteenDigits(value);
    const size_t point = mask.find('.');
    if (point == std::string_view::npos) return DecimalText(std::floor(x + 0.5));
    const int decimals = static_cast<int>(mask.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    std::string t = WithoutLeadingZero(DecimalText(std::floor(x * scale + 0.5) / scale));
    size_t at = t.find('.');
    if (at == std::string::npos) {
        t += '.';
        at = t.size() - 1;
    }
    t.resize(at + 1 + static_cast<size_t>(decimals), '0');
    return t;
}

std::string FormatFixed(std::string_view mask, double value) {
    const std::string t = FixedText(mask, value);
    if (t.size() >= mask.size()) return t.substr(t.size() - mask.size());
    return std::string(mask.size() - t.size(), ' ') + t;
}

std::string FormatFixedOrBlank(std::string_view mask, double value) {
    if (ToFifteenDigits(value) == kMissingValue) return std::string(mask.size(), ' ');
    return FormatFixed(mask, value);
}

bool FitsMask(std::string_view mask, double value) {
    return FixedText(mask, value).size() <= mask.size();
}

}  // namespace jxaccess
