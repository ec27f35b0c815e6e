/*
 * Computes the correlation of paired values, the line fitted through them, its standard error and
 * a t value. One pass gathers the sums that feed them all; R is clamped before T and Significant
 * are derived from it.
 */
#include "repository/stats/Correlation.h"

#include <algorithm>
#include <cmath>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {
namespace {

constexpr double kDegenerate = 0.0001;
constexpr double kSignificantT = 1.96;

}  // namespace

Correlation CalcCC(std::span<const double> x, std::span<const double> y) {
    double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        // A gap on either side drops the whole pair, so all sums cover the same n rows.
        if (IsGap(x[i]) || IsGap(y[i])) continue;
        n += 1;
        sx += x[i];
        sy += y[i];
        sxy += x[i] * y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
    }
    Correlation c;
    c.Pairs = static_cast<int32_t>(n);
    if (n >= 1) {
        double a = n * sxy - sx * sy;
        double dx = n * sxx - sx * sx;
        double dy = n * syy - sy * sy;
        // The thresholds apply to the unscaled sums, so they depend on the units: deliberate.
        if (std::abs(a) > kDegenerate && std::abs(dx) > kDegenerate && std::abs(dy) > kDegenerate) {
            c.R = a / (std::sqrt(std::abs(dy)) * std::sqrt(std::abs(dx)));
        }
        double qx = sxx - n * (sx / n) * (sx / n);
        if (qx != 0) {
            c.M = (sxy - n * (sx / n) * (sy / n)) / qx;
            c.B = sy / n - (sx / n) * c.M;
        }
        if (n > 2) {
            double v = (syy - c.B * sy - c.M * sxy) / (n - 2);
            // Rounding can bring v just below zero when the fit is nearly perfect.
            c.Se = v >= 0 ? std::sqrt(v) : 0;
        }
    }
    c.R = std::clamp(c.R, -1.0, 1.0);
    if (n > 2) {
        double q = (1 - c.R * c.R) / (n - 2);
        // R 0.5 from 27 pairs gives q 0.03 and T about 2.89. When q is too small to divide by, as
        // for R 1, the fixed 2 still exceeds kSignificantT.
        c.T = q > kDegenerate ? c.R / std::sqrt(q) : 2;
    }
    c.Significant = std::abs(c.T) > kSignificantT;
    return c;
}

}  // namespace jxrep::stats
