#pragma once
// The arithmetic of the capability indices, shared by the statistics file and the repository: the
// capability ratio (spread over tolerance), Cpk, the target z value and the target zones of a
// capable process. Each caller keeps its own report-type tests and missing-value mark; where the two
// differ on an edge, the edge is a named rule passed in.
#include <optional>

namespace jxmath {

// The fixed limits taking part; a limit that is not fixed is empty.
struct SpecLimits {
    std::optional<double> usl{}, tgt{}, lsl{};
};

// The smallest standard deviation, and tolerance, the indices divide by.
inline constexpr double kSmallestSpread = 0.0001;
// A capability ratio at most this (Cp at least 2) reads the target zones.
inline constexpr double kCapableRatio = 0.5;

// What a capability ratio is when its tolerance vanishes.
enum class VanishingTolerance {
    kZeroWithinSmallest,  // 0 whenever |tolerance| <= kSmallestSpread (the statistics file)
    kNoValueOnFailure,    // no value when the division fails or overflows (the repository)
};

// |6 s / (USL - LSL)| with both specification limits, |3 s / (USL - r)| or |3 s / (r - LSL)| with
// one, where r is the target when fixed and the mean otherwise; no value without either limit.
std::optional<double> CapabilityRatio(double sd, double mean, const SpecLimits& limits,
                                      VanishingTolerance rule);

// min((USL - mean) / 3 s, (mean - LSL) / 3 s) over the fixed specification limits, not made
// absolute; no value without either limit, for |s| <= kSmallestSpread or when it overflows.
std::optional<double> CapabilityIndex(double sd, double mean, const SpecLimits& limits);

// (mean - target) / s, or 0 for |s| <= kSmallestSpread.
double TargetZ(double sd, double mean, double target);

// The half-width of the target zone around a fixed target: 0.042 of the tolerance with both
// specification limits, 0.084 of the distance from the target to the one limit; no value without
// a target or without either limit.
std::optional<double> TargetZoneHalfWidth(const SpecLimits& limits);

// 1 above `high`, -1 below `low` (tested last, so it wins when both hold), else 0.
double Zone(double mean, double low, double high);

}  // namespace jxmath
