#pragma once
// Factors for X-bar and range charts, and the capability values derived from the capability
// ratio and the standard deviation.
#include <cstdint>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {

// One row of the factor table. The factors are single precision on purpose: results carry the
// float value of each factor widened to double (1.88 becomes 1.8799999952316284).
struct XRFactors {
    float A2 = 0;
    float d2 = 0;
    float D3 = 0;
    float D4 = 0;
};

inline constexpr int32_t kLargestSubgroup = 25;

// The factors for subgroup size n, 1 to 25 (row 1 holds zeros); error 9 outside that range.
const XRFactors& TableXR(int32_t n);

// Halfway between a and b, computed from the larger side as the warning limits expect.
double Midpoint(double a, double b);

// DST_CP from DST_CR: 1 / cr, or no value when cr has none or |cr| <= 0.0001.
double CalcCp(double cr);

// DST_SIGMA: the tolerance width in standard deviations s, from the fixed USL and LSL, else
// twice a fixed side around a fixed TGT; no value when s has none or |s| <= 0.0001.
double CalcSigma(double s, const FixedLimits& limits);

}  // namespace jxrep::stats
