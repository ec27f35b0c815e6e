#pragma once
// The language's operators on Variants. Each picks its result subtype as the language does (Integer
// arithmetic that overflows becomes Long, Long becomes Double), propagates Null, and raises 13 for
// operands that are no numbers, 6 for results out of range and 11 for division by zero.
#include "platform/vb/Variant.h"

namespace vb {

// String + String concatenates; a String with a number adds numerically when the text is a number.
Variant Add(const Variant& a, const Variant& b);
Variant Sub(const Variant& a, const Variant& b);
Variant Mul(const Variant& a, const Variant& b);
// Always a Double (a Single for Single operands); 0 / 0 is an overflow (6).
Variant Div(const Variant& a, const Variant& b);
// Operands are rounded half to even to Byte, Integer or Long first.
Variant IntDiv(const Variant& a, const Variant& b);
Variant Mod(const Variant& a, const Variant& b);
Variant Pow(const Variant& a, const Variant& b);
Variant Neg(const Variant& a);
// Null is Null only when both sides are; otherwise it counts as "".
Variant Concat(const Variant& a, const Variant& b);

// Logical on Booleans, bitwise on integers, with the language's three-valued Null rules
// (Null And False is False, Null Or True is True).
Variant Not(const Variant& a);
Variant And(const Variant& a, const Variant& b);
Variant Or(const Variant& a, const Variant& b);
Variant Xor(const Variant& a, const Variant& b);
Variant Eqv(const Variant& a, const Variant& b);
Variant Imp(const Variant& a, const Variant& b);

// Boolean results, Null when either side is Null. Texts compare by byte code. A number and a text
// compare as numbers when the text is a number, as a typed String does in compiled code; otherwise the
// number is the smaller.
Variant Eq(const Variant& a, const Variant& b);
Variant Ne(const Variant& a, const Variant& b);
Variant Lt(const Variant& a, const Variant& b);
Variant Le(const Variant& a, const Variant& b);
Variant Gt(const Variant& a, const Variant& b);
Variant Ge(const Variant& a, const Variant& b);

// The same comparisons where both sides are Variants, as every value of script code is: a number and
// a text never convert, the number is the smaller ("100" > 1000). Empty still counts as 0 against a
// number and as "" against a text.
Variant EqAsVariants(const Variant& a, const Variant& b);
Variant NeAsVariants(const Variant& a, const Variant& b);
Variant LtAsVariants(const Variant& a, const Variant& b);
Variant LeAsVariants(const Variant& a, const Variant& b);
Variant GtAsVariants(const Variant& a, const Variant& b);
Variant GeAsVariants(const Variant& a, const Variant& b);

// The truth of a condition (If, While): Null and Empty are false; 13 for values with no truth.
bool IsTrue(const Variant& value);

// A total order for sorting (-1, 0, 1) that never raises: Null, then Empty, then numbers and dates by
// value, then texts (by byte code, or ignoring ASCII case with textCompare), then everything else.
int CompareVariants(const Variant& a, const Variant& b, bool textCompare = false);

}  // namespace vb
