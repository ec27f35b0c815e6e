#pragma once
// The two roundings of the system. They are never mixed: half to even for integer conversions
// and coordinates, half away from zero for number masks.
#include <cmath>

namespace vb {

// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline double RoundHalfEven(double x) {
    double f = std::floor(x);
    double d = x - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// 2.5 -> 3, -2.5 -> -3.
inline double RoundHalfAway(double x) {
    return std::round(x);
}

// Rounds to the given number of decimals, half to even (the language's Round()).
double RoundHalfEven(double x, int decimals);
// Rounds to the given number of decimals, half away from zero (number masks).
double RoundHalfAway(double x, int decimals);

}  // namespace vb
