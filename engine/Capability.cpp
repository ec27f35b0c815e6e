#include "engine/Capability.h"

#include <cmath>

#include "engine/NumberText.h"
#include "engine/formula/RuleTests.h"
#include "mathtables/Capability.h"

namespace jxaccess {
namespace {

using jxmath::kSmallestSpread;

bool IsVariables(const Field& f) {
    return f.ReportType().starts_with("V");
}

std::optional<double> FixedLimit(const std::string& flag, double value) {
    return IsFixed(flag) ? std::optional<double>(value) : std::nullopt;
}

jxmath::SpecLimits SpecLimitsOf(const Field& f) {
    return {.usl = FixedLimit(f.USLflag(), f.USL()),
            .tgt = FixedLimit(f.TGTflag(), f.TGT()),
            .lsl = FixedLimit(f.LSLflag(), f.LSL())};
}

// The tail beyond one limit at distance z, taken from the far side when the mean lies beyond it.
double TailBeyond(double z) {
    const double p = formula::NormalTailAt(z);
    return z >= 0 ? p : 1 - p;
}

}  // namespace

bool IsFixed(const std::string& flag) {
    return flag == "F";
}

double CalculateCOOL(double sd, double mean, const Field& f) {
    const bool usl = IsFixed(f.USLflag()), lsl = IsFixed(f.LSLflag());
    if (!IsVariables(f) || std::fabs(sd) < kSmallestSpread || (!usl && !lsl)) return kMissingValue;
    const double upper = usl ? TailBeyond((f.USL() - mean) / sd) : 0;
    const double lower = lsl ? TailBeyond((mean - f.LSL()) / sd) : 0;
    return (lower + upper) * 100;
}

double CalculateCR(double sd, double mean, const Field& f) {
    if (!IsVariables(f)) return kMissingValue;
    return jxmath::CapabilityRatio(sd, mean, SpecLimitsOf(f), jxmath::VanishingTolerance::kZeroWithinSmallest)
        .value_or(kMissingValue);
}

double CalculateTZ(double sd, double mean, const Field& f) {
    double z = kMissingValue;
    const jxmath::SpecLimits limits = SpecLimitsOf(f);
    if (f.ReportType() == "V" && limits.tgt) z = jxmath::TargetZ(sd, mean, *limits.tgt);
    if (f.ReportType() == "VT" && IsFixed(f.UWLflag()) && IsFixed(f.LWLflag()))
        z = jxmath::Zone(mean, f.LWL(), f.UWL());
    // A ratio of 0 stops here; one that cannot be computed does not.
    const double cr = CalculateCR(sd, mean, f);
    if (cr == 0 || cr > jxmath::kCapableRatio) return z;
    const auto halfWidth = jxmath::TargetZoneHalfWidth(limits);
    if (!halfWidth) return z;
    return jxmath::Zone(mean, *limits.tgt - *halfWidth, *limits.tgt + *halfWidth);
}

double CalculateCPK(double sd, double mean, const Field& f) {
    if (!IsVariables(f)) return kMissingValue;
    return jxmath::CapabilityIndex(sd, mean, SpecLimitsOf(f)).value_or(kMissingValue);
}

}  // namespace jxaccess
