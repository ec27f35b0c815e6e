/*
 * Carries out the language's arithmetic, logical, text and comparison operators on Variants.
 * Arithmetic unpacks both sides into operands with a kind, picks the result kind from the two,
 * computes in a wider type and lets a result helper narrow, widen or raise. Logical operators work
 * on sign-extended integers in the same way, and comparisons reduce to a three-way result that a
 * small test turns into a Boolean. Null is dealt with before any operand is unpacked, since the
 * conversions underneath expect a value.
 */
#include "platform/vb/Operators.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace vb {

namespace {

[[noreturn]] void Raise(int32_t number) {
    throw Error(number);
}

// The numeric subtypes in the order the arithmetic widens them. Booleans take part as Integers and
// Empty as the narrowest type.
enum class Kind { Empty, Byte, Integer, Long, Single, Double, Currency, Date };

// An operand ready for arithmetic: its kind and its value (Currency scaled by 10,000).
struct Operand {
    // number is filled for each kind, Currency included, so code that works in doubles need not
    // look at the kind. scaled keeps the exact Currency amount, which a double cannot always hold.
    Kind kind;
    double number = 0;
    int64_t scaled = 0;  // Currency only
};

// True becomes -1, as in the language. A text counts as a Double, so "5" + 1 is computed as a
// Double. Callers test for Null first.
Operand OperandOf(const Variant& v) {
    const auto& s = v.storage();
    if (v.IsEmpty()) return {Kind::Empty, 0};
    if (auto x = std::get_if<bool>(&s)) return {Kind::Integer, *x ? -1.0 : 0.0};
    if (auto x = std::get_if<uint8_t>(&s)) return {Kind::Byte, static_cast<double>(*x)};
    if (auto x = std::get_if<int16_t>(&s)) return {Kind::Integer, static_cast<double>(*x)};
    if (auto x = std::get_if<int32_t>(&s)) return {Kind::Long, static_cast<double>(*x)};
    if (auto x = std::get_if<float>(&s)) return {Kind::Single, static_cast<double>(*x)};
    if (auto x = std::get_if<Currency>(&s))
        return {Kind::Currency, static_cast<double>(x->scaled) / 10000.0, x->scaled};
    if (auto x = std::get_if<Date>(&s)) return {Kind::Date, x->serial};
    // Texts and Doubles; everything else raises here.
    return {Kind::Double, CDbl(v)};
}

// Brings the other side of a Currency operation to ten-thousandths, so 2 becomes 20000. CCur does
// the rounding and range check.
int64_t ScaledOf(const Operand& o) {
    return o.kind == Kind::Currency ? o.scaled : CCur(Variant(o.number)).scaled;
}

Variant DateResult(double serial) {
    // Written as a negated range so that NaN, which fails both comparisons, raises too. The end
    // serial itself is already out of range.
    if (!(serial >= kFirstDateSerial && serial < kEndDateSerial)) Raise(err::Overflow);
    return Variant(Date{serial});
}

Variant DoubleResult(double d) {
    // Infinity and NaN never leave as a value; both raise Overflow.
    if (!std::isfinite(d)) Raise(err::Overflow);
    return Variant(d);
}

// An integer result in the narrowest of Byte, Integer, Long at or above kind; beyond Long, a Double.
Variant IntegerResult(int64_t n, Kind kind) {
    if (kind == Kind::Byte && n >= 0 && n <= 255) return Variant(static_cast<uint8_t>(n));
    if (kind <= Kind::Integer && n >= INT16_MIN && n <= INT16_MAX) return Variant(static_cast<int16_t>(n));
    if (n >= INT32_MIN && n <= INT32_MAX) return Variant(static_cast<int32_t>(n));
    return Variant(static_cast<double>(n));
}

Variant SingleResult(double d) {
    float f = static_cast<float>(d);
    // A result too large for a Single becomes a Double, as 1E+38 * 10 does; only one beyond Double
    // raises.
    if (std::isinf(f)) return DoubleResult(d);
    return Variant(f);
}

// Takes 128 bits so that sums, products and negations of 64-bit amounts arrive whole and the range
// is tested before the cast.
Variant CurrencyResult(__int128 scaled) {
    if (scaled < std::numeric_limits<int64_t>::min() || scaled > std::numeric_limits<int64_t>::max()) {
        Raise(err::Overflow);
    }
    return Variant(Currency{static_cast<int64_t>(scaled)});
}

// Relies on Empty, Byte, Integer and Long being the first four kinds.
bool IsIntegerKind(Kind k) {
    return k <= Kind::Long;
}

enum class ArithOp { Add, Sub, Mul };

double Apply(ArithOp op, double x, double y) {
    switch (op) {
        case ArithOp::Add: return x + y;
        case ArithOp::Sub: return x - y;
        default: return x * y;
    }
}

Variant Arithmetic(ArithOp op, const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    Operand x = OperandOf(a);
    Operand y = OperandOf(b);

    // Dates leave here, before the kinds are ranked. A date plus or minus a number is a date
    // checked against the calendar's range; a product is a plain Double.
    if (x.kind == Kind::Date || y.kind == Kind::Date) {
        double r = Apply(op, x.number, y.number);
        if (op == ArithOp::Mul) return DoubleResult(r);
        // The difference of two dates is a number of days.
        if (op == ArithOp::Sub && x.kind == Kind::Date && y.kind == Kind::Date) return DoubleResult(r);
        return DateResult(r);
    }

    // By enum order Currency outranks Double, which is right for sums; the next test corrects it
    // for products.
    Kind kind = std::max(x.kind, y.kind);
    // Multiplication ranks Currency below Double; addition and subtraction above it.
    if (op == ArithOp::Mul && kind == Kind::Currency && (x.kind == Kind::Double || y.kind == Kind::Double)) {
        kind = Kind::Double;
    }
    // A Single cannot hold every Long.
    if (kind == Kind::Single && (x.kind == Kind::Long || y.kind == Kind::Long)) kind = Kind::Double;

    if (IsIntegerKind(kind)) {
        // Integer kinds convert from double without loss, and the product of two Longs is at most
        // 2 to the 62nd, so 64 bits cannot overflow.
        auto i = static_cast<int64_t>(x.number);
        auto j = static_cast<int64_t>(y.number);
        int64_t r = op == ArithOp::Add ? i + j : op == ArithOp::Sub ? i - j : i * j;
        // Two Empty operands give Integer 0, not a Byte.
        return IntegerResult(r, kind == Kind::Empty ? Kind::Integer : kind);
    }
    if (kind == Kind::Currency) {
        __int128 i = ScaledOf(x);
        __int128 j = ScaledOf(y);
        if (op == ArithOp::Add) return CurrencyResult(i + j);
        if (op == ArithOp::Sub) return CurrencyResult(i - j);
        // A non-Currency side was scaled too, so one scale divides out, halves to even.
        __int128 p = i * j;
        __int128 q = p / 10000;
        __int128 r = p % 10000;
        if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
        if (r < -5000 || (r == -5000 && q % 2 != 0)) --q;
        return CurrencyResult(q);
    }
    double r = Apply(op, x.number, y.number);
    if (kind == Kind::Single) return SingleResult(r);
    return DoubleResult(r);
}

// Operands of \ and Mod, rounded to Byte, Integer or Long.
struct IntegerOperand {
    Kind kind;
    int64_t value;
};

// Empty and Booleans count as Integers. Wider kinds, texts and dates are rounded by CLng and count
// as Longs, so the rounding happens before the division.
IntegerOperand IntegerOperandOf(const Variant& v) {
    Operand o = OperandOf(v);
    if (o.kind == Kind::Byte) return {Kind::Byte, static_cast<int64_t>(o.number)};
    if (o.kind <= Kind::Integer) return {Kind::Integer, static_cast<int64_t>(o.number)};
    return {Kind::Long, CLng(v)};
}

// Bitwise operands: Booleans stay Booleans so that True And False is a Boolean.
struct LogicalOperand {
    bool isBoolean;
    Kind kind;
    int64_t value;
};

LogicalOperand LogicalOperandOf(const Variant& v) {
    if (auto x = std::get_if<bool>(&v.storage())) return {true, Kind::Integer, *x ? -1 : 0};
    IntegerOperand i = IntegerOperandOf(v);
    return {false, i.kind, i.value};
}

// The value with every bit set as this operand holds it: 255 for a Byte, -1 for the signed kinds
// and for True.
int64_t AllOnes(const LogicalOperand& o) {
    return o.kind == Kind::Byte ? 0xFF : -1;
}

Variant LogicalResult(int64_t value, bool isBoolean, Kind kind) {
    if (isBoolean) return Variant(value != 0);
    // Complementing a Byte sets the bits above it as well, so they are masked off: Not 5 gives -6,
    // then 250.
    if (kind == Kind::Byte) return Variant(static_cast<uint8_t>(value & 0xFF));
    if (kind == Kind::Integer) return Variant(static_cast<int16_t>(value));
    return Variant(static_cast<int32_t>(value));
}

Variant LogicalResult(int64_t value, const LogicalOperand& like) {
    return LogicalResult(value, like.isBoolean, like.kind);
}

enum class LogicOp { And, Or, Xor, Eqv, Imp };

Variant Logical(LogicOp op, const Variant& a, const Variant& b) {
    // Without this test the branch below would unpack a Null as the known side.
    if (a.IsNull() && b.IsNull()) return Variant::Null();
    if (a.IsNull() || b.IsNull()) {
        // The result is known only when the other side decides every bit.
        LogicalOperand o = LogicalOperandOf(a.IsNull() ? b : a);
        bool nullFirst = a.IsNull();
        switch (op) {
            case LogicOp::And:
                // Zero And anything is zero, so False And Null is False, while True And Null stays
                // Null.
                if (o.value == 0) return LogicalResult(0, o);
                break;
            case LogicOp::Or:
                if (o.value == AllOnes(o)) return LogicalResult(o.value, o);
                break;
            // Imp is (Not a) Or b: an all-ones right side or a zero left side settles the result
            // whatever the Null stands for.
            case LogicOp::Imp:
                if (nullFirst && o.value == AllOnes(o)) return LogicalResult(o.value, o);
                if (!nullFirst && o.value == 0) return LogicalResult(AllOnes(o), o);
                break;
            // Xor and Eqv depend on both sides in every bit, so one Null always gives Null.
            default: break;
        }
        return Variant::Null();
    }
    LogicalOperand x = LogicalOperandOf(a);
    LogicalOperand y = LogicalOperandOf(b);
    bool isBoolean = x.isBoolean && y.isBoolean;
    // A Byte with an Integer gives an Integer; the Byte's upper bits are zero.
    Kind kind = std::max(x.kind, y.kind);
    int64_t r = 0;
    switch (op) {
        case LogicOp::And: r = x.value & y.value; break;
        case LogicOp::Or: r = x.value | y.value; break;
        case LogicOp::Xor: r = x.value ^ y.value; break;
        case LogicOp::Eqv: r = ~(x.value ^ y.value); break;
        case LogicOp::Imp: r = ~x.value | y.value; break;
    }
    return LogicalResult(r, isBoolean, kind);
}

int Sign(double d) {
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

bool IsComparableNumber(const Variant& v) {
    return v.IsEmpty() || v.IsNumericType() || v.holds<Date>();
}

int CompareNumbers(const Variant& a, const Variant& b) {
    // Compared as integers because neighbouring large amounts can fall on the same double:
    // 9007199254740993 and 9007199254740992 would look equal.
    if (a.holds<Currency>() && b.holds<Currency>()) {
        int64_t x = a.get<Currency>().scaled, y = b.get<Currency>().scaled;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return Sign(OperandOf(a).number - OperandOf(b).number);
}

// A number against a text: as numbers when the text is one (or a date against a date text); otherwise
// the number is the smaller.
int CompareNumberWithText(const Variant& number, const std::string& text) {
    double serial = 0;
    // The date reading is tried first; a text that is no date can still compare with the serial as
    // a number.
    if (number.holds<Date>() && TryParseDate(text, serial)) return Sign(number.get<Date>().serial - serial);
    std::optional<double> n;
    try {
        n = ParseNumber(text);
    } catch (const Error&) {
        // Too large for a Double: larger than any number.
        return -1;
    }
    // A text that is no number makes the number the smaller side, without raising a type mismatch.
    if (!n) return -1;
    return Sign(OperandOf(number).number - *n);
}

// How a number meets a text: converted when the text is typed (compiled code), never when both are
// Variants (script code), where the number is the smaller.
enum class TextRule { Typed, Variants };

// Gives -1, 0 or 1 as StrComp does for texts, or nullopt when either side is Null. Operands that
// are neither text, number, date nor Empty raise TypeMismatch.
std::optional<int> Compare(const Variant& a, const Variant& b, TextRule rule) {
    if (a.IsNull() || b.IsNull()) return std::nullopt;
    bool aText = a.IsString(), bText = b.IsString();
    if (!(aText || IsComparableNumber(a)) || !(bText || IsComparableNumber(b))) Raise(err::TypeMismatch);
    if (aText && bText) return StrComp(a.get<std::string>(), b.get<std::string>());
    // Empty counts as "" against a text under both rules, so it has to be settled before the
    // Variants rule makes a text the larger.
    if (aText && b.IsEmpty()) return StrComp(a.get<std::string>(), "");
    if (bText && a.IsEmpty()) return StrComp("", b.get<std::string>());
    // This is where the rules part: a number 10 and the text "10" are equal under Typed, while
    // under Variants the text is the greater.
    if (rule == TextRule::Variants && (aText || bText)) return aText ? 1 : -1;
    // The helper takes the number first, so its answer is negated when the text is on the left.
    if (aText) return -CompareNumberWithText(b, a.get<std::string>());
    if (bText) return CompareNumberWithText(a, b.get<std::string>());
    return CompareNumbers(a, b);
}

template <TextRule Rule, class Test>
Variant Comparison(const Variant& a, const Variant& b, Test test) {
    std::optional<int> c = Compare(a, b, Rule);
    if (!c) return Variant::Null();
    return Variant(test(*c));
}

constexpr auto kEqual = [](int c) { return c == 0; };
constexpr auto kUnequal = [](int c) { return c != 0; };
constexpr auto kLess = [](int c) { return c < 0; };
constexpr auto kLessOrEqual = [](int c) { return c <= 0; };
constexpr auto kGreater = [](int c) { return c > 0; };
constexpr auto kGreaterOrEqual = [](int c) { return c >= 0; };

}  // namespace

// Joins two texts, or a text and Empty; any other pair is added as numbers. So "1" + "2" is "12",
// but "1" + 2 is 3, and a text that CDbl cannot read raises.
Variant Add(const Variant& a, const Variant& b) {
    if (!a.IsNull() && !b.IsNull()) {
        if (a.IsString() && (b.IsString() || b.IsEmpty())) return Variant(a.get<std::string>() + CStr(b));
        if (b.IsString() && a.IsEmpty()) return b;
    }
    return Arithmetic(ArithOp::Add, a, b);
}

Variant Sub(const Variant& a, const Variant& b) {
    return Arithmetic(ArithOp::Sub, a, b);
}

Variant Mul(const Variant& a, const Variant& b) {
    return Arithmetic(ArithOp::Mul, a, b);
}

Variant Div(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    Operand x = OperandOf(a);
    Operand y = OperandOf(b);
    // Zero by zero raises Overflow, any other number by zero DivisionByZero. Empty counts as zero.
    if (y.number == 0) Raise(x.number == 0 ? err::Overflow : err::DivisionByZero);
    double r = x.number / y.number;
    // The quotient is a Single only if one side is a Single and the other is no wider than Integer
    // or Single. Two Integers, or a Long with a Single, give a Double.
    auto small = [](Kind k) { return k <= Kind::Integer || k == Kind::Single; };
    if ((x.kind == Kind::Single || y.kind == Kind::Single) && small(x.kind) && small(y.kind)) {
        return SingleResult(r);
    }
    return DoubleResult(r);
}

Variant IntDiv(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    IntegerOperand x = IntegerOperandOf(a);
    IntegerOperand y = IntegerOperandOf(b);
    // Tested after rounding, so a divisor of 0.4 counts as zero.
    if (y.value == 0) Raise(err::DivisionByZero);
    int64_t q = x.value / y.value;
    if (q > INT32_MAX) Raise(err::Overflow);
    return IntegerResult(q, std::max(x.kind, y.kind));
}

Variant Mod(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    IntegerOperand x = IntegerOperandOf(a);
    IntegerOperand y = IntegerOperandOf(b);
    if (y.value == 0) Raise(err::DivisionByZero);
    // The remainder takes the sign of the left side: -7 Mod 3 is -1 and 7 Mod -3 is 1. The 64-bit
    // operands keep -2147483648 Mod -1 defined.
    return IntegerResult(x.value % y.value, std::max(x.kind, y.kind));
}

Variant Pow(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull()) return Variant::Null();
    double x = OperandOf(a).number;
    double y = OperandOf(b).number;
    // A negative base takes only whole exponents, and zero takes no negative one, so (-8) ^ 0.5
    // and 0 ^ -1 raise. A result too large for a Double raises Overflow instead.
    if ((x < 0 && y != std::floor(y)) || (x == 0 && y < 0)) Raise(err::InvalidProcedureCall);
    return DoubleResult(std::pow(x, y));
}

Variant Neg(const Variant& a) {
    if (a.IsNull()) return Variant::Null();
    Operand x = OperandOf(a);
    switch (x.kind) {
        case Kind::Empty:
        case Kind::Byte:
        // Bytes have no negatives, so they are negated as Integers: Byte 5 gives Integer -5.
        // Integer -32768 widens to Long 32768.
        case Kind::Integer: return IntegerResult(-static_cast<int64_t>(x.number), Kind::Integer);
        case Kind::Long: return IntegerResult(-static_cast<int64_t>(x.number), Kind::Long);
        case Kind::Single: return Variant(static_cast<float>(-x.number));
        // Widened before negating, since the lowest 64-bit amount has no positive counterpart;
        // CurrencyResult then raises Overflow for it.
        case Kind::Currency: return CurrencyResult(-static_cast<__int128>(x.scaled));
        case Kind::Date: return DateResult(-x.number);
        default: return Variant(-x.number);
    }
}

Variant Concat(const Variant& a, const Variant& b) {
    if (a.IsNull() && b.IsNull()) return Variant::Null();
    // A single Null joins as "", unlike in the other operators; only two Nulls give Null.
    std::string left = a.IsNull() ? std::string() : CStr(a);
    std::string right = b.IsNull() ? std::string() : CStr(b);
    return Variant(left + right);
}

Variant Not(const Variant& a) {
    if (a.IsNull()) return Variant::Null();
    LogicalOperand x = LogicalOperandOf(a);
    // True is -1 with all bits set, so its complement is 0, or False; for an Integer 5 the result
    // is -6.
    return LogicalResult(~x.value, x);
}

Variant And(const Variant& a, const Variant& b) {
    return Logical(LogicOp::And, a, b);
}
Variant Or(const Variant& a, const Variant& b) {
    return Logical(LogicOp::Or, a, b);
}
Variant Xor(const Variant& a, const Variant& b) {
    return Logical(LogicOp::Xor, a, b);
}
Variant Eqv(const Variant& a, const Variant& b) {
    return Logical(LogicOp::Eqv, a, b);
}
Variant Imp(const Variant& a, const Variant& b) {
    return Logical(LogicOp::Imp, a, b);
}

Variant Eq(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Typed>(a, b, kEqual);
}
Variant Ne(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Typed>(a, b, kUnequal);
}
Variant Lt(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Typed>(a, b, kLess);
}
Variant Le(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Typed>(a, b, kLessOrEqual);
}
Variant Gt(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Typed>(a, b, kGreater);
}
Variant Ge(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Typed>(a, b, kGreaterOrEqual);
}

Variant EqAsVariants(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Variants>(a, b, kEqual);
}
Variant NeAsVariants(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Variants>(a, b, kUnequal);
}
Variant LtAsVariants(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Variants>(a, b, kLess);
}
Variant LeAsVariants(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Variants>(a, b, kLessOrEqual);
}
Variant GtAsVariants(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Variants>(a, b, kGreater);
}
Variant GeAsVariants(const Variant& a, const Variant& b) {
    return Comparison<TextRule::Variants>(a, b, kGreaterOrEqual);
}

// A Null condition counts as not met, so it never reaches CBool.
bool IsTrue(const Variant& value) {
    if (value.IsNull()) return false;
    return CBool(value);
}

// Orders values of different sorts by rank instead of raising or converting: Null, Empty, numbers
// and dates, texts, then the rest. The number 10 comes before the text "9", and two Nulls are
// equal, unlike under the operators above.
int CompareVariants(const Variant& a, const Variant& b, bool textCompare) {
    auto rank = [](const Variant& v) {
        if (v.IsNull()) return 0;
        if (v.IsEmpty()) return 1;
        if (IsComparableNumber(v)) return 2;
        if (v.IsString()) return 3;
        return 4;
    };
    int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 2) return CompareNumbers(a, b);
    if (ra == 3)
        return StrComp(a.get<std::string>(), b.get<std::string>(),
                       textCompare ? vbTextCompare : vbBinaryCompare);
    // Two Nulls, two Empties or two values of the last rank count as equal; their contents are not
    // compared.
    return 0;
}

}  // namespace vb
