#pragma once
// The 95 per cent upper confidence bound of the fraction of a normal population beyond a limit
// that lies z sample standard deviations from the sample mean of n observations.
#include <cstdint>

namespace jxmath {

// P(T <= t) and its slope in delta for a noncentral t variable T with nu degrees of freedom and
// noncentrality delta; t must be 0 or more.
struct NoncentralTCdf {
    double probability = 0;
    double slope = 0;
};
NoncentralTCdf NoncentralTDistribution(double t, int32_t nu, double delta);

// Phi(-deltaL / sqrt(n)), deltaL the noncentrality at which P(T <= z sqrt(n)) = 0.95 with n - 1
// degrees of freedom. n >= 2, z >= 0. Full double precision, not rounded.
double UpperConfidenceFraction(int32_t n, double z);

}  // namespace jxmath
