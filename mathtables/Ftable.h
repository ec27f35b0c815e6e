#pragma once
// The upper 5 per cent points of the F distribution at the usual tabulation points, shared by the
// statistical lookup class and the repository's F test.
#include <array>
#include <cstdint>

namespace jxmath {

// Denominator degrees of freedom of the rows: 1 to 30, 40, 60, 120 and 999 (999 and more).
inline constexpr std::array<int32_t, 34> kFtableDenominators = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 60, 120, 999};
// Numerator degrees of freedom of the columns; the last one holds the limit for infinitely many.
inline constexpr int32_t kFtableInfinite = 999;
inline constexpr std::array<int32_t, 19> kFtableNumerators = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 24, 30, 40, 60, 120, kFtableInfinite};

// The cell for denominator df1 and numerator df2, each taken down to the largest tabulated value
// not above it; 0 when either is below 1. Never interpolates.
double Ftable(int32_t df1, int32_t df2);

}  // namespace jxmath
