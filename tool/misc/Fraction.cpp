#include "tool/misc/Fraction.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

std::optional<double> NumberOf(const std::string& text) {
    if (text.empty() || !vb::IsNumeric(vb::Variant(text))) return std::nullopt;
    return vb::CDbl(vb::Variant(text));
}

}  // namespace

vb::Variant Fraction(const vb::Variant& text) {
    if (text.IsNull() || text.IsEmpty()) return vb::Variant::Null();
    const std::string whole = vb::Trim(vb::CStr(text));
    std::string s = whole;
    if (s.empty()) return vb::Variant::Null();
    const bool negative = s.front() == '-';
    if (negative) s.erase(0, 1);

    std::string w = whole;
    const size_t blank = s.find(' ');
    if (blank != std::string::npos) {
        w = vb::Trim(s.substr(0, blank));
        s = vb::Trim(s.substr(blank));
    } else if (s.find('/') != std::string::npos) {
        w = "0";
    }
    const std::optional<double> a = NumberOf(w);
    if (!a) return vb::Variant::Null();

    const size_t slash = s.find('/');
    if (slash == std::string::npos) return vb::Variant(negative ? -std::abs(*a) : *a);
    const std::optional<double> numerator = NumberOf(vb::Trim(s.substr(0, slash)));
    const std::optional<double> denominator = NumberOf(vb::Trim(s.substr(slash + 1)));
    if (!numerator || !denominator || *denominator == 0) return vb::Variant::Null();
    const double r = *numerator / *denominator;
    return vb::Variant(negative ? -(r + std::abs(*a)) : r + *a);
}

}  // namespace jxtool
