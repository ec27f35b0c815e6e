#pragma once
// The language's number functions that are more than one <cmath> call: they keep the Variant type
// of their argument, propagate Null and raise the language's errors.
#include <string>

#include "platform/vb/Variant.h"

namespace vb {

// Largest integer not above / the integer part; Null stays Null, the numeric type is kept.
Variant Int(const Variant& value);
Variant Fix(const Variant& value);
Variant Abs(const Variant& value);
// -1, 0 or 1 as an Integer.
Variant Sgn(const Variant& value);
// Upper-case hexadecimal / octal of the value rounded half to even (negative Longs as two's
// complement of 32 bits, Integers of 16); Null gives Null.
Variant Hex(const Variant& value);
Variant Oct(const Variant& value);
// Round(x, decimals): half to even, the language's rounding; decimals must be 0 or more (else 5).
Variant Round(const Variant& value, int decimals = 0);

}  // namespace vb
