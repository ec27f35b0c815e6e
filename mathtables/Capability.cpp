#include "mathtables/Capability.h"

#include <algorithm>
#include <cmath>

namespace jxmath {
namespace {

constexpr double kZoneOfTolerance = 0.042;
constexpr double kZoneOfHalfTolerance = 0.084;

std::optional<double> Finite(double x) {
    return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

std::optional<double> SpreadOverTolerance(double spread, double tolerance, VanishingTolerance rule) {
    if (rule == VanishingTolerance::kZeroWithinSmallest) {
        return std::fabs(tolerance) > kSmallestSpread ? std::fabs(spread / tolerance) : 0;
    }
    if (!std::isfinite(spread) || !std::isfinite(tolerance) || tolerance == 0) return std::nullopt;
    return Finite(std::fabs(spread / tolerance));
}

}  // namespace

std::optional<double> CapabilityRatio(double sd, double mean, const SpecLimits& l, VanishingTolerance rule) {
    const double reference = l.tgt.value_or(mean);
    if (l.usl && l.lsl) return SpreadOverTolerance(6 * sd, *l.usl - *l.lsl, rule);
    if (l.usl) return SpreadOverTolerance(3 * sd, *l.usl - reference, rule);
    if (l.lsl) return SpreadOverTolerance(3 * sd, reference - *l.lsl, rule);
    return std::nullopt;
}

std::optional<double> CapabilityIndex(double sd, double mean, const SpecLimits& l) {
    if (std::fabs(sd) <= kSmallestSpread || (!l.usl && !l.lsl)) return std::nullopt;
    const double upper = l.usl ? (*l.usl - mean) / (3 * sd) : INFINITY;
    const double lower = l.lsl ? (mean - *l.lsl) / (3 * sd) : INFINITY;
    if ((l.usl && !std::isfinite(upper)) || (l.lsl && !std::isfinite(lower))) return std::nullopt;
    return std::min(upper, lower);
}

double TargetZ(double sd, double mean, double target) {
    return std::fabs(sd) > kSmallestSpread ? (mean - target) / sd : 0;
}

std::optional<double> TargetZoneHalfWidth(const SpecLimits& l) {
    if (!l.tgt) return std::nullopt;
    if (l.usl && l.lsl) return kZoneOfTolerance * (*l.usl - *l.lsl);
    if (l.usl) return kZoneOfHalfTolerance * (*l.usl - *l.tgt);
    if (l.lsl) return kZoneOfHalfTolerance * (*l.tgt - *l.lsl);
    return std::nullopt;
}

double Zone(double mean, double low, double high) {
    double zone = 0;
    if (mean > high) zone = 1;
    if (mean < low) zone = -1;
    return zone;
}

}  // namespace jxmath
