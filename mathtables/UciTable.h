#pragma once
// The confidence-bound table: sample sizes 2 to 1001 by z = 0.00 to 6.00 in steps of 0.01.
#include <cstdint>

namespace jxmath {

inline constexpr int32_t kUciFirstSize = 2;
inline constexpr int32_t kUciLastSize = 1001;
inline constexpr int32_t kUciLastIndex = 600;

// Entry (n, index) rounded to 15 significant digits; n in 2..1001 and index in 0..600.
// Each entry is worked out when first read and kept for the rest of the process.
double UciEntry(int32_t n, int32_t index);

}  // namespace jxmath
