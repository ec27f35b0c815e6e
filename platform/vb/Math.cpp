/*
 * Computes rounding, absolute value, sign and base conversion on Variants. The functions that
 * return a number of the argument's own type hand a double operation to one shared template, which
 * unpacks the value, applies the operation and packs the result again. Results that would not fit
 * the type are caught before that step.
 */
#include "platform/vb/Math.h"

#include <cmath>
#include <cstdint>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace vb {
namespace {

// Applies `op` to the number, keeping the argument's numeric type where it has one.
template <class Op>
Variant KeepType(const Variant& value, Op op) {
    // Empty gives Integer 0 without calling op, a Boolean counts as -1 or 0 and comes back as an
    // Integer, and texts go through CDbl and come back as Doubles.
    if (value.IsNull()) return value;
    switch (value.Type()) {
        case VarType::Integer:
            return Variant(static_cast<int16_t>(op(static_cast<double>(value.get<int16_t>()))));
        case VarType::Long:
            return Variant(static_cast<int32_t>(op(static_cast<double>(value.get<int32_t>()))));
        case VarType::Byte:
            return Variant(static_cast<uint8_t>(op(static_cast<double>(value.get<uint8_t>()))));
        case VarType::Single: return Variant(static_cast<float>(op(static_cast<double>(value.get<float>()))));
        case VarType::Currency: {
            // op sees whole units, not ten-thousandths: Int of -2.5 goes from scaled -25000 to
            // -2.5, is floored to -3 and stored as -30000.
            double units = static_cast<double>(value.get<Currency>().scaled) / 10000.0;
            return Variant(Currency{static_cast<int64_t>(std::llround(op(units) * 10000.0))});
        }
        case VarType::Date: return Variant::FromDate(op(value.get<Date>().serial));
        case VarType::Empty: return Variant(int16_t{0});
        case VarType::Boolean: return Variant(static_cast<int16_t>(op(value.get<bool>() ? -1.0 : 0.0)));
        default: return Variant(op(CDbl(value)));
    }
}

std::string InBase(const Variant& value, unsigned base) {
    uint32_t bits;
    if (value.Type() == VarType::Integer || value.Type() == VarType::Byte ||
        value.Type() == VarType::Boolean) {
        // The 16-bit cast keeps a negative Integer at four hex digits: -1 gives FFFF, while a Long
        // -1 gives FFFFFFFF.
        bits = static_cast<uint16_t>(CInt(value));
    } else {
        bits = static_cast<uint32_t>(CLng(value));
    }
    // The loop below would leave zero as an empty text.
    if (bits == 0) return "0";
    const char* digits = "0123456789ABCDEF";
    std::string out;
    // Digits come out lowest first, so each goes in front: 26 in base 16 gives "A", then "1A".
    for (; bits; bits /= base) out.insert(out.begin(), digits[bits % base]);
    return out;
}

}  // namespace

Variant Int(const Variant& value) {
    return KeepType(value, [](double x) { return std::floor(x); });
}

Variant Fix(const Variant& value) {
    return KeepType(value, [](double x) { return std::trunc(x); });
}

Variant Abs(const Variant& value) {
    // The lowest Integer and the lowest Long have no positive counterpart in their own type, so
    // they must not reach the cast in KeepType.
    if (value.Type() == VarType::Integer && value.get<int16_t>() == INT16_MIN) return Variant(32768);
    if (value.Type() == VarType::Long && value.get<int32_t>() == INT32_MIN) return Variant(2147483648.0);
    return KeepType(value, [](double x) { return std::fabs(x); });
}

Variant Sgn(const Variant& value) {
    if (value.IsNull()) return value;
    double x = CDbl(value);
    return Variant(static_cast<int16_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
}

Variant Hex(const Variant& value) {
    if (value.IsNull()) return value;
    return Variant(InBase(value, 16));
}

Variant Oct(const Variant& value) {
    if (value.IsNull()) return value;
    return Variant(InBase(value, 8));
}

Variant Round(const Variant& value, int decimals) {
    // Tested before Null, so negative decimals raise even for a Null value.
    if (decimals < 0) throw Error(err::InvalidProcedureCall);
    if (value.IsNull()) return value;
    return KeepType(value, [decimals](double x) { return RoundHalfEven(x, decimals); });
}

}  // namespace vb
