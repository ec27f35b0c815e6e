#pragma once
// Correlation of two data series and the least-squares line of the second on the first.
#include <cstdint>
#include <span>

namespace jxrep::stats {

struct Correlation {
    int32_t Pairs = 0;
    double R = 0;              // within -1 and 1
    double T = 0;              // r sqrt(n - 2) / sqrt(1 - r^2); 2 when r^2 is too close to 1
    bool Significant = false;  // |t| > 1.96
    double M = 0;              // slope
    double B = 0;              // intercept
    double Se = 0;             // standard error of estimate
};

// x and y hold one element per row of the record range; a row counts when both hold a number.
Correlation CalcCC(std::span<const double> x, std::span<const double> y);

}  // namespace jxrep::stats
