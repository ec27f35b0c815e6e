/*
 * Looks up chart factors by subgroup size and derives capability values from the ratio or the
 * standard deviation. A size outside the table raises an error, whereas CalcCp and CalcSigma
 * answer kNoValue for a divisor too close to zero. No function keeps state or depends on another
 * being called first.
 */
#include "repository/stats/ControlChartConstants.h"

#include <array>
#include <cmath>

#include "platform/vb/Error.h"

namespace jxrep::stats {
namespace {

// The published table of factors for X-bar and R charts, to three decimals.
constexpr std::array<XRFactors, kLargestSubgroup> kTableXR = {{
    {0.0f, 0.0f, 0.0f, 0.0f},          // 1
    {1.880f, 1.128f, 0.0f, 3.267f},    // 2
    {1.023f, 1.693f, 0.0f, 2.574f},    // 3
    {0.729f, 2.059f, 0.0f, 2.282f},    // 4
    {0.577f, 2.326f, 0.0f, 2.114f},    // 5
    {0.483f, 2.534f, 0.0f, 2.004f},    // 6
    {0.419f, 2.704f, 0.076f, 1.924f},  // 7
    {0.373f, 2.847f, 0.136f, 1.864f},  // 8
    {0.337f, 2.970f, 0.184f, 1.816f},  // 9
    {0.308f, 3.078f, 0.223f, 1.777f},  // 10
    {0.285f, 3.173f, 0.256f, 1.744f},  // 11
    {0.266f, 3.258f, 0.283f, 1.717f},  // 12
    {0.249f, 3.336f, 0.307f, 1.693f},  // 13
    {0.235f, 3.407f, 0.328f, 1.672f},  // 14
    {0.223f, 3.472f, 0.347f, 1.653f},  // 15
    {0.212f, 3.532f, 0.363f, 1.637f},  // 16
    {0.203f, 3.588f, 0.378f, 1.622f},  // 17
    {0.194f, 3.640f, 0.391f, 1.608f},  // 18
    {0.187f, 3.689f, 0.403f, 1.597f},  // 19
    {0.180f, 3.735f, 0.415f, 1.585f},  // 20
    {0.173f, 3.778f, 0.425f, 1.575f},  // 21
    {0.167f, 3.819f, 0.434f, 1.566f},  // 22
    {0.162f, 3.858f, 0.443f, 1.557f},  // 23
    {0.157f, 3.895f, 0.451f, 1.548f},  // 24
    {0.153f, 3.931f, 0.459f, 1.541f},  // 25
}};

// Compared with magnitudes, so negative divisors pass; exactly 0.0001 still counts as too small.
constexpr double kSmallest = 0.0001;

}  // namespace

const XRFactors& TableXR(int32_t n) {
    if (n < 1 || n > kLargestSubgroup) throw vb::Error(vb::err::SubscriptOutOfRange);
    // Rows start at size 1, so size 5 reads element 4, whose A2 is 0.577.
    return kTableXR[static_cast<size_t>(n - 1)];
}

double Midpoint(double a, double b) {
    // Halves the difference instead of the sum: 10 and 4 give 10 - 3 = 7.
    return CheckedResult(a >= b ? a - (a - b) / 2 : a + (b - a) / 2);
}

double CalcCp(double cr) {
    return cr != kNoValue && std::abs(cr) > kSmallest ? 1 / cr : kNoValue;
}

double CalcSigma(double s, const FixedLimits& limits) {
    if (s == kNoValue || std::abs(s) <= kSmallest) return kNoValue;
    const auto& usl = limits.USL;
    const auto& tgt = limits.TGT;
    const auto& lsl = limits.LSL;
    // Two fixed sides win even when a target is fixed: USL 16, LSL 4 and s 2 give 6.
    if (usl && lsl) return CheckedResult((*usl - *lsl) / s);
    // One side is mirrored about the target: USL 16, TGT 10 and s 2 give 2 x 6 / 2 = 6.
    if (usl && tgt) return CheckedResult(2 * (*usl - *tgt) / s);
    if (lsl && tgt) return CheckedResult(2 * (*tgt - *lsl) / s);
    return kNoValue;
}

}  // namespace jxrep::stats
