#include "platform/vb/Rounding.h"

#include <charconv>
#include <cstdint>
#include <string>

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
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, kDigits - 1);
    std::string text(buf, res.ptr);
    // text is "d.dddddddddddddde±XX"
    std::string digits = text.substr(0, 1) + text.substr(2, kDigits - 1);
    int exponent = std::stoi(text.substr(text.find('e') + 1));

    // Digits to keep: those down to 10^-decimals.
    int keep = exponent + 1 + decimals;
    if (keep >= kDigits) return x;
    if (keep < 0) return std::copysign(0.0, x);

    int64_t kept = keep == 0 ? 0 : std::stoll(digits.substr(0, keep));
    int next = digits[keep] - '0';
    bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    bool up = next > 5 || (next == 5 && (restNonZero || halves == Halves::AwayFromZero || kept % 2 == 1));
    if (up) ++kept;

    std::string scaled = std::to_string(kept) + "e" + std::to_string(-decimals);
    double result = 0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), result);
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
