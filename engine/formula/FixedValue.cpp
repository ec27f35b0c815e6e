#include "engine/formula/FixedValue.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/formula/FixedNumber.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^e as the nearest double, for the decimal exponents that the scaling handles.
constexpr int kLowestDecade = -4;
constexpr std::array<double, 20> kDecades{1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                                          1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double FifteenDigitsByText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

// a * b as hi + lo exactly, hi the rounded product (Dekker's product; no fused multiply-add needed).
std::pair<double, double> ExactProduct(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double ca = kSplitter * a;
    const double aHigh = ca - (ca - a);
    const double aLow = a - aHigh;
    const double cb = kSplitter * b;
    const double bHigh = cb - (cb - b);
    const double bLow = b - bHigh;
    const double hi = a * b;
    const double lo = ((aHigh * bHigh - hi) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {hi, lo};
}

// |value| scaled by 10^p lies in [1e14, 1e15] exactly as hi + lo; rounded half to even there, as
// the formatting rounds the exact binary value, and divided back, as reading the text rounds.
std::optional<double> FifteenDigitsByScaling(double magnitude) {
    // log10(2) times the binary exponent is the decimal one or one below; the loop settles it.
    const int binary = static_cast<int>((std::bit_cast<uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int e = static_cast<int>(std::floor(binary * 0.30102999566398120));
    // Settled at once nearly always; the loop mends a guess the inexact decade got wrong.
    if (e + 1 >= kLowestDecade && e + 1 < kLowestDecade + static_cast<int>(kDecades.size()) &&
        magnitude >= kDecades[static_cast<size_t>(e + 1 - kLowestDecade)]) {
        ++e;
    }
    for (int tries = 0; tries < 3; ++tries) {
        const int p = 14 - e;
        if (p < 0 || p >= static_cast<int>(kPowersOfTen.size())) return std::nullopt;
        const double scale = kPowersOfTen[static_cast<size_t>(p)];
        const auto [hi, lo] = ExactProduct(magnitude, scale);
        if (hi < 1e14 || (hi == 1e14 && lo < 0)) {
            --e;
            continue;
        }
        if (hi > 1e15 || (hi == 1e15 && lo >= 0)) {
            ++e;
            continue;
        }
        const double whole = std::floor(hi);
        const double above = (hi - whole) - 0.5;  // both steps exact: hi carries few fraction bits
        double rounded = whole;
        if (above > -lo || (above == -lo && (static_cast<int64_t>(whole) & 1) != 0)) rounded = whole + 1;
        return rounded / scale;
    }
    return std::nullopt;
}

// A value rounded at a mask's decimals as FixedText rounds it, where the text shows exactly that
// number: below 10^15 in the last decimal, the 15 digits that the text is written with hold it all.
struct MaskRounding {
    double scaled = 0;  // the value times 10^decimals, a whole number
    double value = 0;   // scaled / 10^decimals
    size_t decimals = 0;
    bool point = false;
};

// `x` is FifteenDigits of the value; `decimals` is 0 without a point.
std::optional<MaskRounding> RoundAtDecimals(bool point, size_t decimals, double x) {
    MaskRounding r;
    r.point = point;
    r.decimals = decimals;
    if (r.decimals >= 15 || !std::isfinite(x)) return std::nullopt;
    const double scale = kPowersOfTen[r.decimals];
    r.scaled = r.point ? std::floor(x * scale + 0.5) : std::floor(x + 0.5);
    if (!(std::fabs(r.scaled) < 1e15)) return std::nullopt;
    r.value = r.point ? r.scaled / scale : r.scaled;
    return r;
}

// Whether rounding `value` half up at `decimals` gives what rounding FifteenDigits(value) gives:
// the two differ by less than 6e-15 of the value, so where value * 10^decimals + 0.5 lies further
// than that (and the products' own errors) from a whole number, both fall to the same whole number.
bool RoundsAsFifteenDigits(bool point, size_t decimals, double value) {
    if (decimals >= kPowersOfTen.size()) return false;
    const double t = (point ? value * kPowersOfTen[decimals] : value) + 0.5;
    const double margin = 1e-14 * (std::fabs(t) + 1);
    const double fraction = t - std::floor(t);
    return fraction > margin && fraction < 1 - margin;
}

// RoundAtDecimals of FifteenDigits(value).
std::optional<MaskRounding> RoundValueAtDecimals(bool point, size_t decimals, double value) {
    const double x = RoundsAsFifteenDigits(point, decimals, value) ? value : FifteenDigits(value);
    return RoundAtDecimals(point, decimals, x);
}

// `value` rounded at the mask's decimals as FixedText rounds it.
std::optional<MaskRounding> RoundAtMask(std::string_view mask, double value) {
    const size_t point = mask.find('.');
    if (point == std::string_view::npos) return RoundValueAtDecimals(false, 0, value);
    return RoundValueAtDecimals(true, mask.size() - point - 1, value);
}

// Whether FifteenDigits(value) is the missing value.
bool FifteenDigitsMissing(double value) {
    if (std::fabs(value - kMissing) > 1e-9) return false;
    return FifteenDigits(value) == kMissing;
}

// 10^e for e from 0 to 19, every one that 64 bits hold.
constexpr std::array<uint64_t, 20> kWholePowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t p = 1;
    for (uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

size_t DigitCount(uint64_t n) {
    // The bit width times 1233 / 4096 (about log10(2)) is the digit count or one less; n | 1 counts 0
    // as one digit and moves no other number across a power of ten, which is even.
    const auto guess = static_cast<size_t>((std::bit_width(n | 1) * 1233) >> 12);
    return guess + ((n | 1) >= kWholePowersOfTen[guess] ? 1 : 0);
}

// The length of TextOf(r).
size_t TextLength(const MaskRounding& r) {
    const auto scaled = static_cast<uint64_t>(std::fabs(r.scaled));
    const size_t sign = r.scaled < 0 ? 1 : 0;
    const size_t digits = DigitCount(scaled);
    if (!r.point) return sign + digits;
    // The digits before the point: none for a number between -1 and 1, but "0." for 0 itself.
    const size_t whole = digits > r.decimals ? digits - r.decimals : scaled == 0 ? 1 : 0;
    return sign + whole + 1 + r.decimals;
}

// Writes the text of r so that it ends just before `end`, from the last digit back, and returns
// where it starts: at most 15 digits, the point, its zeros and the sign, so 40 characters hold it.
constexpr size_t kLongestText = 40;
char* WriteText(const MaskRounding& r, char* const end) {
    char* at = end;
    auto digits = [&at](uint64_t n) {
        do {
            *--at = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
    };
    uint64_t n = static_cast<uint64_t>(std::fabs(r.scaled));
    if (!r.point) {
        digits(n);
    } else {
        for (size_t d = 0; d < r.decimals; ++d, n /= 10) *--at = static_cast<char>('0' + n % 10);
        *--at = '.';
        // No digit before the point of a number between -1 and 1, but "0." for 0 itself.
        if (n != 0 || r.scaled == 0) digits(n);
    }
    if (r.scaled < 0) *--at = '-';
    return at;
}

std::string TextOf(const MaskRounding& r) {
    char text[kLongestText];
    char* const end = text + sizeof text;
    return std::string(WriteText(r, end), end);
}

// The value of a decimal text (a sign, digits, a point) of up to 15 significant digits, blanks around
// it, as the number reading gives it: such digits over a power of ten up to 10^22 is one correctly
// rounded division. None for any other text.
std::optional<double> ShortDecimalValue(std::string_view text) {
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end && *at == ' ') ++at;
    while (end > at && end[-1] == ' ') --end;
    const bool negative = at < end && *at == '-';
    if (negative) ++at;
    // A mantissa of more than 15 significant digits is at least 10^15.
    constexpr uint64_t kSixteenDigits = 1'000'000'000'000'000;
    uint64_t mantissa = 0;
    const auto digits = [&]() -> size_t {
        const char* const first = at;
        for (; at < end && static_cast<unsigned>(*at - '0') < 10; ++at) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
            if (mantissa >= kSixteenDigits) return std::string_view::npos;
        }
        return static_cast<size_t>(at - first);
    };
    const size_t whole = digits();
    if (whole == std::string_view::npos) return std::nullopt;
    size_t decimals = 0;
    if (at < end && *at == '.') {
        ++at;
        decimals = digits();
        if (decimals == std::string_view::npos) return std::nullopt;
    }
    if (at != end || whole + decimals == 0 || decimals >= kPowersOfTen.size()) return std::nullopt;
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

}  // namespace

double FifteenDigits(double value) {
    const double magnitude = std::fabs(value);
    if (value == 0) return value;
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        if (const std::optional<double> x = FifteenDigitsByScaling(magnitude)) return value < 0 ? -*x : *x;
    }
    return FifteenDigitsByText(value);
}

std::optional<std::string> FixedTextShortcut(std::string_view mask, double value) {
    const std::optional<MaskRounding> r = RoundAtMask(mask, value);
    if (!r) return std::nullopt;
    return TextOf(*r);
}

std::optional<std::string> FormatFixedShortcut(std::string_view mask, double value) {
    const std::optional<MaskRounding> r = RoundAtMask(mask, value);
    if (!r) return std::nullopt;
    char text[kLongestText];
    char* const end = text + sizeof text;
    const char* const at = WriteText(*r, end);
    return AlignedInMask(mask, std::string_view(at, static_cast<size_t>(end - at)));
}

double ResultTextValue(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return value + 0.0;
    // Below 1e4 the 15 digits move the value by at most 0.05 in the tenth decimal, and the product and
    // the added half err by less than 0.01 each: a value within 0.4 of a tenth-decimal step rounds to
    // that step either way.
    if (std::fabs(value) < 1e4) {
        const double scaled = value * 1e10;
        const double step = std::floor(scaled + 0.5);
        if (std::fabs(scaled - step) < 0.4) return step / 1e10 + 0.0;
    }
    // Ten decimals: a result below 1e5 fits the result mask and reads back as the rounded value.
    if (const std::optional<MaskRounding> r = RoundValueAtDecimals(true, 10, value)) {
        return r->value + 0.0;
    }
    return vb::Val(ResultText(value));
}

std::optional<double> FixedOrBlankValue(std::string_view mask, double value) {
    if (!mask.empty() && !FifteenDigitsMissing(value)) {
        if (const std::optional<MaskRounding> r = RoundAtMask(mask, value)) {
            // The mask keeps only the last characters of a wider text, which is another number.
            if (TextLength(*r) <= mask.size()) return r->value + 0.0;
        }
    }
    const std::string text = FormatFixedOrBlank(mask, value);
    if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return vb::Val(vb::Trim(text));
}

double TextValue(std::string_view text) {
    if (const std::optional<double> value = ShortDecimalValue(text)) return *value;
    return vb::Val(text);
}

double FieldTextNumber(std::string_view text) {
    if (const std::optional<double> value = ShortDecimalValue(text)) return *value;
    if (text.find_first_not_of(' ') == std::string_view::npos) return kMissing;
    return vb::Val(text);
}

}  // namespace formula
