#include "platform/vb/Rounding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vb {

namespace {

enum class Halves { ToEven, AwayFromZero };

// Rounds the decimal digits a Double shows (15 significant), not its binary value: 2.675 is stored as
// 2.67499999..., yet a user who typed 2.675 expects 2.68.
double RoundDecimal(double x, int decimals, Halves halves) {
    constexpr int kDigits = 15;
    // Beyond these no digit of a Double is affected (and keep below cannot overflow).
    if (!std::isfinite(x) || x == 0 || decimals > 400) return x;
    if (decimals < -400) return std::copysign(0.0, x);
    // "d.dddddddddddddde±XX": the first digit, the point, then the other 14.
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, kDigits - 1).ptr;
    char digits[kDigits];
    digits[0] = text[0];
    std::copy(text + 2, text + 1 + kDigits, digits + 1);
    const char* const mark = text + 1 + kDigits;
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);

    // Digits to keep: those down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    if (keep >= kDigits) return x;
    if (keep < 0) return std::copysign(0.0, x);

    int64_t kept = 0;
    for (int i = 0; i < keep; ++i) kept = kept * 10 + (digits[i] - '0');
    const int next = digits[keep] - '0';
    const bool restNonZero =
        std::any_of(digits + keep + 1, digits + kDigits, [](char d) { return d != '0'; });
    const bool up =
        next > 5 || (next == 5 && (restNonZero || halves == Halves::AwayFromZero || kept % 2 == 1));
    if (up) ++kept;

    // The kept digits read back as "<kept>e<-decimals>", so the result is the Double nearest to them.
    // At most 15 digits, then "e" and at most four with a sign.
    char scaled[32];
    char* const e = std::to_chars(scaled, scaled + 16, kept).ptr;
    *e = 'e';
    const char* const scaledEnd = std::to_chars(e + 1, scaled + sizeof scaled, -decimals).ptr;
    double result = 0;
    std::from_chars(scaled, scaledEnd, result);
    return std::copysign(result, x);
}

}  // namespace

double RoundHalfEven(double x, int decimals) {
    return RoundDecimal(x, decimals, Halves::ToEven);
}

double RoundHalfAway(double x, int decimals) {
    return RoundDecimal(x, decimals, Halves::AwayFromZero);
}

}  // namespace vb
