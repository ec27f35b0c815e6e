#include "repository/stats/Capability.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxrep::stats {
namespace {

constexpr double kSmallest = 0.0001;
// A capability ratio at most this (Cp at least 2) reads the target zones.
constexpr double kCapableRatio = 0.5;
constexpr double kZoneOfTolerance = 0.042;
constexpr double kZoneOfHalfTolerance = 0.084;
constexpr const char* kTzTitle = "GetTz";

// num / den, or kNoValue where the division would raise.
double Ratio(double num, double den) {
    if (!std::isfinite(num) || !std::isfinite(den) || den == 0) return kNoValue;
    double r = num / den;
    return std::isfinite(r) ? r : kNoValue;
}

double AbsRatio(double num, double den) {
    double r = Ratio(num, den);
    return r == kNoValue ? kNoValue : std::abs(r);
}

bool HasNoValue(double s, double a) {
    return s == kNoValue || a == kNoValue;
}

}  // namespace

double GetCr(double s, double a, const FixedLimits& limits, std::string_view reportType) {
    if (HasNoValue(s, a) || !IsVType(reportType)) return kNoValue;
    const auto& usl = limits.USL;
    const auto& lsl = limits.LSL;
    // Against the target when there is one, otherwise against the average.
    double centre = limits.TGT ? *limits.TGT : a;
    if (usl && lsl) return AbsRatio(6 * s, *usl - *lsl);
    if (usl) return AbsRatio(3 * s, *usl - centre);
    if (lsl) return AbsRatio(3 * s, centre - *lsl);
    return kNoValue;
}

double GetCpk(double s, double a, const FixedLimits& limits, std::string_view reportType) {
    if (HasNoValue(s, a) || !IsVType(reportType) || std::abs(s) <= kSmallest) return kNoValue;
    const auto& usl = limits.USL;
    const auto& lsl = limits.LSL;
    double upper = usl ? Ratio(*usl - a, 3 * s) : kNoValue;
    double lower = lsl ? Ratio(a - *lsl, 3 * s) : kNoValue;
    if (usl && lsl) return upper == kNoValue || lower == kNoValue ? kNoValue : std::min(upper, lower);
    return usl ? upper : lower;
}

double GetTz(double s, double a, const FixedLimits& limits, std::string_view reportType) {
    double tz = kNoValue;
    if (HasNoValue(s, a) || !IsVType(reportType)) return tz;
    try {
        if (IsVTType(reportType)) {
            if (!limits.UWL || !limits.LWL) return kNoValue;
            tz = 0;
            if (a > *limits.UWL) tz = 1;
            if (a < *limits.LWL) tz = -1;
        } else if (limits.TGT) {
            tz = std::abs(s) > kSmallest ? CheckedResult((a - *limits.TGT) / s) : 0;
        }
        double c = GetCr(s, a, limits, reportType);
        if (c == kNoValue || c > kCapableRatio || !limits.TGT) return tz;
        const double tgt = *limits.TGT;
        double w;
        if (limits.USL && limits.LSL) {
            w = CheckedResult(kZoneOfTolerance * (*limits.USL - *limits.LSL));
        } else if (limits.USL) {
            w = CheckedResult(kZoneOfHalfTolerance * (*limits.USL - tgt));
        } else if (limits.LSL) {
            w = CheckedResult(kZoneOfHalfTolerance * (tgt - *limits.LSL));
        } else {
            return tz;
        }
        tz = 0;
        if (a > CheckedResult(tgt + w)) tz = 1;
        if (a < CheckedResult(tgt - w)) tz = -1;
    } catch (const vb::Error& e) {
        ui::MsgBox(std::to_string(e.Number()) + "\r\n" + e.Description(), ui::vbOKOnly, kTzTitle);
    }
    return tz;
}

double GetTargetDev(double a, const FixedLimits& limits) {
    if (!limits.TGT || a == kNoValue) return kNoValue;
    return CheckedResult(a - *limits.TGT);
}

}  // namespace jxrep::stats
