#pragma once
// The two roundings of the system. They are never mixed: half to even for integer conversions
// and coordinates, half away from zero for number masks.
#include <cmath>

namespace vb {

// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2: the processor's own rounding, which nothing here changes, in
// one step (a chart rounds every coordinate of every point).
// A negative value that rounds to zero gives +0, as the language's rounding does.
inline double RoundHalfEven(double x) {
    const double rounded = std::nearbyint(x);
    return rounded == 0 && x != 0 ? 0.0 : rounded;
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
