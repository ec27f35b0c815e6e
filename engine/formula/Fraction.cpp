/*
 * Reads a number, a fraction or a mixed number by splitting the text at its first blank and then
 * at the slash. NumberOf gives none for a part it cannot read, and ParseFraction turns that into
 * -9999.
 */
#include "engine/formula/Fraction.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/formula/FixedNumber.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

std::optional<double> NumberOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        return vb::ParseNumber(text);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

}  // namespace

double ParseFraction(std::string_view input) {
    std::string text = vb::Trim(input);
    if (text.empty()) return kMissing;
    double sign = 1;
    if (text.front() == '-') {
        sign = -1;
        text.erase(0, 1);
    }
    std::string whole;
    std::string fraction;
    if (const size_t space = text.find(' '); space != std::string::npos) {
        whole = vb::Trim(text.substr(0, space));
        fraction = vb::Trim(text.substr(space + 1));
    } else if (text.find('/') != std::string::npos) {
        // A bare fraction gets a whole part of 0, so "3/4" is worked out as 0 + 3 / 4.
        whole = "0";
        fraction = text;
    } else {
        // Taken from the input with its sign, because a plain number returns before the sign is
        // applied.
        whole = vb::Trim(input);
    }
    const std::optional<double> w = NumberOf(whole);
    if (!w) return kMissing;
    const size_t slash = fraction.find('/');
    if (slash == std::string::npos) return *w;
    const std::optional<double> numerator = NumberOf(vb::Trim(fraction.substr(0, slash)));
    const std::optional<double> denominator = NumberOf(vb::Trim(fraction.substr(slash + 1)));
    if (!numerator || !denominator || *denominator == 0) return kMissing;
    const double value = *w + *numerator / *denominator;
    // The parts are added unsigned first: "-3 1/4" gives 3.25, then -3.25.
    return sign == 1 ? value : -std::fabs(value);
}

}  // namespace formula
