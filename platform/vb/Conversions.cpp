/*
 * Turns the subtype stored in a Variant into another and raises the language's error numbers when
 * that cannot be done. Numeric text is first scanned into mantissa and exponent and then made a
 * Double; ParseNumber demands that the whole text fits, while Val takes what it can from the
 * front. The numeric conversions build on the Double that NumberOf yields, but stored integers and
 * Currency have exact paths that skip it. Numbers become text through NumberToString, which picks
 * fixed or scientific notation, or through integer arithmetic for Currency. Nothing is remembered
 * between calls.
 */
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace vb {

namespace {

// Being noreturn, it can stand as the whole body of a visitor overload that must otherwise return
// a value.
[[noreturn]] void ConversionsRaise(int32_t number) {
    throw Error(number);
}

// A line feed is not a blank here, so ParseNumber rejects "12\n" although Val, which has its own
// list, skips it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The 99 for a character that is no digit exceeds both radixes in use, so callers need a single
// test, d >= radix, for "not a digit" and "digit too large".
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 99;
}

// "&H" / "&O" literals. Up to 16 bits they are Integers, up to 32 bits Longs, so "&HFFFF" is -1.
std::optional<double> ParseRadix(std::string_view digits, int radix, bool stopAtInvalid) {
    // The limit is tested after each digit, so value is at most 0xFFFFFFFF before the next
    // multiplication and the 64-bit product cannot wrap.
    uint64_t value = 0;
    size_t used = 0;
    for (char c : digits) {
        int d = DigitValue(c);
        if (d >= radix) {
            // Val reads a prefix, so "&H1G" is 1 there; ParseNumber wants the whole text and gets
            // nothing.
            if (stopAtInvalid) break;
            return std::nullopt;
        }
        value = value * radix + d;
        if (value > 0xFFFFFFFFu) ConversionsRaise(err::Overflow);
        ++used;
    }
    // With stopAtInvalid the result is never empty, which is what lets Val dereference it
    // untested: a bare "&H" is 0 for Val and no number for ParseNumber.
    if (used == 0) return stopAtInvalid ? std::optional<double>(0.0) : std::nullopt;
    // The size of the value decides the width, not the count of digits typed: "&H8000" is -32768,
    // "&H10000" is 65536 and "&HFFFFFFFF" is -1.
    if (value <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(value));
    return static_cast<double>(static_cast<int32_t>(value));
}

// A mantissa of at most 15 digits is a whole number a Double holds exactly, and so is 10^k up to
// k = 22: their quotient is the correctly rounded value, the one the full conversion gives. Most
// texts read as numbers are this short.
std::optional<double> ShortDecimal(std::string_view mantissa) {
    constexpr size_t kMostDigits = 15;
    constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t whole = 0;
    size_t digits = 0;
    size_t fractionDigits = 0;
    bool point = false;
    // The mantissa must already be validated: whatever is not "." is taken for a digit. Leading
    // zeros count towards the 15, so a long run of them merely sends the text to the full
    // conversion.
    for (char c : mantissa) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (++digits > kMostDigits) return std::nullopt;
        whole = whole * 10 + static_cast<uint64_t>(c - '0');
        if (point) ++fractionDigits;
    }
    // "12.50" arrives here as 1250 with two fraction digits, and 1250 / 100 is 12.5. At most 15
    // fraction digits get this far, well inside the table.
    return static_cast<double>(whole) / kPowersOfTen[fractionDigits];
}

// Converts a validated decimal literal: sign, digits with at most one ".", optional exponent.
double DecimalToDouble(std::string_view mantissa, std::string_view exponent, bool negative) {
    if (exponent.empty())
        if (const std::optional<double> value = ShortDecimal(mantissa)) return negative ? -*value : *value;
    std::string text;
    // The literal is put together again with "e" because from_chars does not know the "D" exponent
    // letter: "1D+5" is read as "1e+5".
    if (!exponent.empty()) text.append(mantissa).append("e").append(exponent);
    const std::string_view literal = exponent.empty() ? mantissa : std::string_view(text);
    double value = 0;
    auto res = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    // On this result from_chars leaves value untouched and does not say whether the number was
    // huge or tiny, yet the first must raise and the second becomes 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small: tell them apart by the decimal exponent of the first significant digit.
        int exp10 = 0;
        // from_chars for integers accepts "-" but not "+", so a leading plus is stepped over.
        if (!exponent.empty()) std::from_chars(exponent.data() + (exponent[0] == '+'), exponent.end(), exp10);
        size_t point = mantissa.find('.');
        std::string_view whole = mantissa.substr(0, point);
        size_t firstWhole = whole.find_first_not_of('0');
        if (firstWhole != std::string_view::npos) {
            // "123e400" gives 400 + 3 = 403, which is positive and overflows; "0.001e-400" takes
            // the other branch, gives -400 - 2 = -402 and ends as 0.
            exp10 += static_cast<int>(whole.size() - firstWhole);
        } else if (point != std::string_view::npos) {
            std::string_view fraction = mantissa.substr(point + 1);
            exp10 -= static_cast<int>(fraction.find_first_not_of('0'));
        }
        if (exp10 > 0) ConversionsRaise(err::Overflow);
        value = 0;
    }
    return negative ? -value : value;
}

// The views point into the scanned text, so that text has to outlive this struct.
struct Scanned {
    std::string_view mantissa;  // digits and "."
    std::string_view exponent;  // sign and digits, or empty
    bool negative = false;
    size_t end = 0;  // characters consumed
    bool anyDigit = false;
};

// Reads the longest decimal number at the start of s.
Scanned ScanDecimal(std::string_view s) {
    Scanned r;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        r.negative = s[i] == '-';
        ++i;
    }
    size_t start = i;
    bool point = false;
    // A second "." ends the number: "1.2.3" yields "1.2" with end at 3, which Val accepts and
    // ParseNumber refuses.
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !point))) {
        if (s[i] == '.') {
            point = true;
        } else {
            r.anyDigit = true;
        }
        ++i;
    }
    r.mantissa = s.substr(start, i - start);
    r.end = i;
    if (r.anyDigit && i < s.size() && (Lower(s[i]) == 'e' || Lower(s[i]) == 'd')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t digitsStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // The letter belongs to the number only if digits follow. In "12d" end stays at 2, so Val
        // gives 12 and ParseNumber nothing.
        if (j > digitsStart) {
            r.exponent = s.substr(i + 1, j - i - 1);
            r.end = j;
        }
    }
    return r;
}

double ScannedValue(const Scanned& s) {
    // Text such as "-" or "abc" has no digit to convert and counts as 0 for Val; ParseNumber has
    // turned it away earlier.
    if (!s.anyDigit) return 0;
    return DecimalToDouble(s.mantissa, s.exponent, s.negative);
}

// The number a Variant holds, for the numeric conversions.
double NumberOf(const Variant& value) {
    struct Visitor {
        double operator()(std::monostate) const { return 0; }
        double operator()(NullValue) const { ConversionsRaise(err::InvalidUseOfNull); }
        double operator()(int16_t v) const { return v; }
        double operator()(int32_t v) const { return v; }
        double operator()(float v) const { return v; }
        double operator()(double v) const { return v; }
        double operator()(Currency v) const { return static_cast<double>(v.scaled) / 10000.0; }
        double operator()(Date v) const { return v.serial; }
        double operator()(const std::string& v) const {
            // Text that is no number is a type mismatch, while an overflow raised inside
            // ParseNumber passes through unchanged.
            auto n = ParseNumber(v);
            if (!n) ConversionsRaise(err::TypeMismatch);
            return *n;
        }
        // True is -1 in this language, so CInt of True is -1 and CByte of True overflows.
        double operator()(bool v) const { return v ? -1 : 0; }
        double operator()(uint8_t v) const { return v; }
        double operator()(const ObjectPtr&) const { ConversionsRaise(err::TypeMismatch); }
        double operator()(ErrorValue) const { ConversionsRaise(err::TypeMismatch); }
        double operator()(const Variant::Bytes&) const { ConversionsRaise(err::TypeMismatch); }
        double operator()(const Variant::ArrayPtr&) const { ConversionsRaise(err::TypeMismatch); }
    };
    return std::visit(Visitor{}, value.storage());
}

// Currency rounds to whole units half to even in exact integer arithmetic.
int64_t RoundCurrencyToUnits(Currency c) {
    // Division truncates towards zero and r keeps the sign of the amount, so at most one of the
    // two corrections applies. 2.5 is 25000: q is 2, even, and stays. 3.5 has q 3, odd, and
    // becomes 4; -3.5 becomes -4.
    int64_t q = c.scaled / 10000;
    int64_t r = c.scaled % 10000;
    if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
    if (r < -5000 || (r == -5000 && q % 2 != 0)) --q;
    return q;
}

// Stored integers, Boolean and Currency are checked as int64_t without passing through a Double;
// the rest is rounded as a Double first and checked afterwards, so CInt("32767.5") rounds to 32768
// and overflows.
template <class T>
T ToInteger(const Variant& value) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    auto check = [&](int64_t n) {
        if (n < lo || n > hi) ConversionsRaise(err::Overflow);
        return static_cast<T>(n);
    };
    const auto& s = value.storage();
    if (auto v = std::get_if<int16_t>(&s)) return check(*v);
    if (auto v = std::get_if<int32_t>(&s)) return check(*v);
    if (auto v = std::get_if<uint8_t>(&s)) return check(*v);
    if (auto v = std::get_if<bool>(&s)) return check(*v ? -1 : 0);
    if (auto v = std::get_if<Currency>(&s)) return check(RoundCurrencyToUnits(*v));
    double d = RoundHalfEven(NumberOf(value));
    // The negated form also catches NaN, for which both comparisons are false and the cast below
    // would be undefined.
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) ConversionsRaise(err::Overflow);
    return static_cast<T>(d);
}

std::string CurrencyToString(Currency c) {
    bool negative = c.scaled < 0;
    // Negating as unsigned also works for the lowest int64_t, whose positive counterpart does not
    // fit the signed type.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(c.scaled) : static_cast<uint64_t>(c.scaled);
    std::string text = std::to_string(magnitude / 10000);
    // Adding 10000 keeps the leading zeros of the fraction: for 10500 the rest is 500, "10500"
    // loses its first character, "0500" is stripped to "05", and the text is "1.05".
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return negative ? "-" + text : text;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    // The prefix must come first after the blanks. A signed "-&H10" goes to the decimal scanner,
    // which finds no digit.
    if (s.size() >= 2 && s[0] == '&') {
        char kind = Lower(s[1]);
        if (kind == 'h') return ParseRadix(s.substr(2), 16, false);
        if (kind == 'o') return ParseRadix(s.substr(2), 8, false);
        return std::nullopt;
    }
    Scanned scanned = ScanDecimal(s);
    if (!scanned.anyDigit || scanned.end != s.size()) return std::nullopt;
    return ScannedValue(scanned);
}

std::string NumberToString(double number, int significantDigits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Negative zero also compares equal to 0 and so loses its sign here.
    if (number == 0) return "0";
    // Built in fixed buffers: this runs for every number shown as text.
    char buf[400];
    // Scientific format has one digit before the point, so the precision is one less than the
    // digits wanted. This step does all the rounding; what follows moves digits around. The clamp
    // keeps the result within the buffer.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(number), std::chars_format::scientific,
                                   std::clamp(significantDigits, 1, 100) - 1);
    const char* e = std::find(buf, res.ptr, 'e');
    int exponent = 0;
    const char* p = e + 1;
    const bool negativeExponent = p < res.ptr && *p == '-';
    if (p < res.ptr && (*p == '-' || *p == '+')) ++p;
    std::from_chars(p, res.ptr, exponent);
    if (negativeExponent) exponent = -exponent;
    std::string digits(1, buf[0]);
    // buf[1] is the point when there are more digits; with a single digit "e" stands there instead
    // and nothing is appended.
    if (e > buf + 2) digits.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (number < 0) out += '-';
    // With 15 digits, 0.0001 stays fixed but 0.00001 is "1E-05", and 1E+15 is the first power of
    // ten written with an exponent.
    if (exponent < -4 || exponent >= significantDigits) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        char expDigits[8];
        out.append(expDigits, std::to_chars(expDigits, expDigits + sizeof expDigits, magnitude).ptr);
    } else if (exponent < 0) {
        // 0.00125 has digits "125" and exponent -3, so two zeros follow the point.
        out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        // 1200 has digits "12" and exponent 3: four places are needed, so two zeros are added
        // back.
        out.append(digits).append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        out.append(digits, 0, whole).append(".").append(digits, whole);
    }
    return out;
}

double CDbl(const Variant& value) {
    return NumberOf(value);
}

float CSng(const Variant& value) {
    double d = NumberOf(value);
    float f = static_cast<float>(d);
    // Raises when the narrowing itself produced the infinity; a Double that was already infinite
    // passes through.
    if (std::isinf(f) && !std::isinf(d)) ConversionsRaise(err::Overflow);
    return f;
}

int32_t CLng(const Variant& value) {
    return ToInteger<int32_t>(value);
}
int16_t CInt(const Variant& value) {
    return ToInteger<int16_t>(value);
}
uint8_t CByte(const Variant& value) {
    return ToInteger<uint8_t>(value);
}

Currency CCur(const Variant& value) {
    const auto& s = value.storage();
    // Returned as it is, since a large scaled amount has more digits than a Double can hold.
    if (auto c = std::get_if<Currency>(&s)) return *c;
    // Rounding the shown decimals first keeps 1.23455 from becoming 1.2345 through its binary form.
    double scaled = RoundHalfEven(RoundHalfEven(NumberOf(value), 4) * 10000.0);
    // The upper bound is exclusive because 2^63 itself does not fit int64_t, whereas -2^63 does.
    // NaN fails the test as well.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        ConversionsRaise(err::Overflow);
    return Currency{static_cast<int64_t>(scaled)};
}

bool CBool(const Variant& value) {
    // The two words are tried before the numeric reading, which would reject them. Other text must
    // be a number: "0" is False and "abc" raises 13.
    if (auto s = std::get_if<std::string>(&value.storage())) {
        if (StrComp(*s, "True", vbTextCompare) == 0) return true;
        if (StrComp(*s, "False", vbTextCompare) == 0) return false;
    }
    if (auto c = std::get_if<Currency>(&value.storage())) return c->scaled != 0;
    return NumberOf(value) != 0;
}

std::string CStr(const Variant& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(NullValue) const { ConversionsRaise(err::InvalidUseOfNull); }
        std::string operator()(int16_t v) const { return std::to_string(v); }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        // Seven digits hide what widening to Double brings out: a Single 0.1 would show as
        // 0.100000001490116 with 15.
        std::string operator()(float v) const { return NumberToString(v, 7); }
        std::string operator()(double v) const { return NumberToString(v, 15); }
        std::string operator()(Currency v) const { return CurrencyToString(v); }
        std::string operator()(Date v) const { return DateToString(v.serial); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(uint8_t v) const { return std::to_string(v); }
        std::string operator()(const ObjectPtr&) const { ConversionsRaise(err::TypeMismatch); }
        std::string operator()(ErrorValue) const { ConversionsRaise(err::TypeMismatch); }
        // A byte array holds single-byte text.
        std::string operator()(const Variant::Bytes& v) const { return std::string(v.begin(), v.end()); }
        std::string operator()(const Variant::ArrayPtr&) const { ConversionsRaise(err::TypeMismatch); }
    };
    return std::visit(Visitor{}, value.storage());
}

double CDate(const Variant& value) {
    double serial = 0;
    if (auto d = std::get_if<Date>(&value.storage())) {
        serial = d->serial;
    } else if (auto s = std::get_if<std::string>(&value.storage())) {
        // The date reading goes first; a text such as "36526" is no date or time and is then taken
        // as a serial.
        if (!TryParseDate(*s, serial)) serial = NumberOf(value);
    } else {
        serial = NumberOf(value);
    }
    // This applies to a stored Date too, and NaN is refused with the rest.
    if (!(serial >= kFirstDateSerial && serial < kEndDateSerial)) ConversionsRaise(err::Overflow);
    return serial;
}

double Val(std::string_view text) {
    // Blanks are removed before scanning, so "1 2" reads as 12. The views below point into packed,
    // which therefore has to live until the value is computed.
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    }
    std::string_view s = packed;
    if (s.size() >= 2 && s[0] == '&') {
        char kind = Lower(s[1]);
        if (kind == 'h') return *ParseRadix(s.substr(2), 16, true);
        if (kind == 'o') return *ParseRadix(s.substr(2), 8, true);
        return 0;
    }
    return ScannedValue(ScanDecimal(s));
}

std::string Str(double number) {
    std::string text = NumberToString(number, 15);
    return number < 0 && text != "0" ? text : " " + text;
}

bool IsNumeric(const Variant& value) {
    if (value.IsEmpty() || value.IsNumericType()) return true;
    if (auto s = std::get_if<std::string>(&value.storage())) {
        try {
            // ParseNumber raises for a number too large for a Double; that counts as not numeric
            // here, which keeps NumberOrNull from raising.
            return ParseNumber(*s).has_value();
        } catch (const Error&) {
            return false;
        }
    }
    return false;
}

double NumberOrZero(const Variant& value) {
    Variant n = NumberOrNull(value);
    return n.IsNull() ? 0 : n.get<double>();
}

Variant NumberOrNull(const Variant& value) {
    // Empty is ruled out separately because IsNumeric says yes to it. Text that gets past this
    // line has been parsed once, so CDbl can read it again.
    if (value.IsEmpty() || !IsNumeric(value)) return Variant::Null();
    return Variant(CDbl(value));
}

std::string TypeName(const Variant& value) {
    // Objects are handled first because their name comes from the object itself, and an empty
    // reference is "Nothing".
    if (value.IsObject()) {
        ObjectPtr object = value.AsObject();
        return object ? object->TypeName() : "Nothing";
    }
    switch (value.Type()) {
        case VarType::Empty: return "Empty";
        case VarType::Null: return "Null";
        case VarType::Integer: return "Integer";
        case VarType::Long: return "Long";
        case VarType::Single: return "Single";
        case VarType::Double: return "Double";
        case VarType::Currency: return "Currency";
        case VarType::Date: return "Date";
        case VarType::String: return "String";
        case VarType::Error: return "Error";
        case VarType::Boolean: return "Boolean";
        case VarType::Byte: return "Byte";
        default: return value.holds<Variant::Bytes>() ? "Byte()" : "Variant()";
    }
}

int VarTypeOf(const Variant& value) {
    return static_cast<int>(value.Type());
}

}  // namespace vb
