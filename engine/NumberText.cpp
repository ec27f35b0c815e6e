#include "engine/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/EngineError.h"
#include "engine/RecordText.h"
#include "engine/TextConventions.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FixedValue.h"
#include "platform/vb/Error.h"

namespace jxaccess {

// The number forms are the formula library's: one rule for templates, records and formulas.
std::string PlainNumber(double value) {
    return formula::PlainNumber(value);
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
    return formula::FixedText(mask, value);
}

std::string FormatFixed(std::string_view mask, double value) {
    return formula::FormatFixed(mask, value);
}

std::string FormatFixedOrBlank(std::string_view mask, double value) {
    return formula::FormatFixedOrBlank(mask, value);
}

namespace {

// A number beyond the doubles at fifteen digits has no text a field can hold.
bool HasDigits(double value) {
    return std::isfinite(formula::FifteenDigits(value));
}

}  // namespace

bool FitsMask(std::string_view mask, double value) {
    return HasDigits(value) && FixedText(mask, value).size() <= mask.size();
}

double StoredNumber(std::string_view shown) {
    // The fixed form ([-]digits[.digits] after blanks) reads directly; anything else, and a zero
    // (whose sign the general reading decides), goes the general way.
    const std::string_view text = shown.substr(std::min(shown.find_first_not_of(' '), shown.size()));
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.", text[0] == '-' ? 1 : 0) ==
                                            std::string_view::npos;
    double number = 0;
    if (plain) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && number != 0) return number;
    }
    return TextToNumber(shown);
}

FieldNumberText FormatFieldNumber(std::string_view mask, double value) {
    // Only a value next to the missing mark can read as it at fifteen digits.
    if (std::fabs(value - formula::kMissing) < 1e-6 && formula::FifteenDigits(value) == formula::kMissing)
        return {std::string(mask.size(), ' '), true};
    std::string text = FixedText(mask, value);
    if (text.size() > mask.size()) return {text.substr(text.size() - mask.size()), false};
    text.insert(0, mask.size() - text.size(), ' ');
    return {std::move(text), HasDigits(value)};
}

std::optional<double> FieldNumberTextValue(std::string_view text, std::string_view mask) {
    // Every decimal of this many digits survives a Double, and rounding it at its own decimals
    // gives its digits again.
    constexpr size_t kExactDigits = 15;
    const size_t maskPoint = mask.find('.');
    const bool pointed = maskPoint != std::string_view::npos;
    const size_t decimals = pointed ? mask.size() - maskPoint - 1 : 0;
    if (text.empty() || text.size() > mask.size() || decimals >= kExactDigits) return std::nullopt;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The digits as one number; it counts only below kExactDigits digits, where it cannot wrap.
    uint64_t mantissa = 0;
    auto take = [&mantissa](char c) { mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0'); };
    const bool negative = text.front() == '-';
    size_t i = negative ? 1 : 0;
    const size_t wholeBegin = i;
    bool wholeNonZero = false, fractionNonZero = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        wholeNonZero = wholeNonZero || text[i] != '0';
        take(text[i]);
    }
    const size_t wholeDigits = i - wholeBegin;
    if (pointed) {
        if (i == text.size() || text[i] != '.' || text.size() - i - 1 != decimals) return std::nullopt;
        for (++i; i < text.size(); ++i) {
            if (!isDigit(text[i])) return std::nullopt;
            fractionNonZero = fractionNonZero || text[i] != '0';
            take(text[i]);
        }
    } else if (i != text.size()) {
        return std::nullopt;
    }
    if (wholeDigits + decimals > kExactDigits) return std::nullopt;
    const double value = PlainDecimalValue(mantissa, static_cast<int>(decimals), negative);
    // 0 is written "0" (with its point and zeros) and unsigned; other numbers without leading zero,
    // those between -1 and 1 with no digit before the point.
    if (!wholeNonZero && !fractionNonZero)
        return !negative && wholeDigits == 1 ? std::optional<double>(value) : std::nullopt;
    if (wholeDigits == 0 ? !pointed : text[wholeBegin] == '0') return std::nullopt;
    // The missing value is written as blanks.
    if (negative && !fractionNonZero && text.substr(wholeBegin, wholeDigits) == "9999") return std::nullopt;
    return value;
}

bool IsFieldNumberText(std::string_view text, std::string_view mask) {
    return FieldNumberTextValue(text, mask).has_value();
}

}  // namespace jxaccess
