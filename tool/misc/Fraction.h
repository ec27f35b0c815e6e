#pragma once
// Numbers written as a whole number, a fraction or a mixed fraction ("1 3/4", "-3/4", "2.25").
#include "platform/vb/Variant.h"

namespace jxtool {

// The value as a Double, or Null when the text is empty or no such number. A negative whole part
// keeps its sign whether or not a fraction follows ("-1 2" is -1).
vb::Variant Fraction(const vb::Variant& text);

}  // namespace jxtool
