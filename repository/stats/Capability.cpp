/*
 * Screens the inputs for the capability calculations in jxmath and turns their empty results into
 * kNoValue. The ratio, index and zone accept V report types only, while GetTargetDev takes any.
 * GetTz calls GetCr to decide whether its first result stands or gives way to a zone around the
 * target.
 */
#include "repository/stats/Capability.h"

#include <string>

#include "mathtables/Capability.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxrep::stats {
namespace {

constexpr const char* kTzTitle = "GetTz";

bool HasNoValue(double s, double a) {
    return s == kNoValue || a == kNoValue;
}

jxmath::SpecLimits SpecLimitsOf(const FixedLimits& limits) {
    return {.usl = limits.USL, .tgt = limits.TGT, .lsl = limits.LSL};
}

}  // namespace

double GetCr(double s, double a, const FixedLimits& limits, std::string_view reportType) {
    if (HasNoValue(s, a) || !IsVType(reportType)) return kNoValue;
    return jxmath::CapabilityRatio(s, a, SpecLimitsOf(limits), jxmath::VanishingTolerance::kNoValueOnFailure)
        .value_or(kNoValue);
}

double GetCpk(double s, double a, const FixedLimits& limits, std::string_view reportType) {
    if (HasNoValue(s, a) || !IsVType(reportType)) return kNoValue;
    return jxmath::CapabilityIndex(s, a, SpecLimitsOf(limits)).value_or(kNoValue);
}

double GetTz(double s, double a, const FixedLimits& limits, std::string_view reportType) {
    double tz = kNoValue;
    if (HasNoValue(s, a) || !IsVType(reportType)) return tz;
    try {
        // Whatever this step sets is provisional: the capability ratio below may still replace it
        // with a zone.
        if (IsVTType(reportType)) {
            if (!limits.UWL || !limits.LWL) return kNoValue;
            tz = jxmath::Zone(a, *limits.LWL, *limits.UWL);
        } else if (limits.TGT) {
            tz = CheckedResult(jxmath::TargetZ(s, a, *limits.TGT));
        }
        double c = GetCr(s, a, limits, reportType);
        // Without a ratio, or with one above kCapableRatio, the first result stands.
        if (c == kNoValue || c > jxmath::kCapableRatio) return tz;
        const auto halfWidth = jxmath::TargetZoneHalfWidth(SpecLimitsOf(limits));
        if (!halfWidth) return tz;
        // Step by step, so that an overflow leaves the zone reached so far.
        const double w = CheckedResult(*halfWidth);
        // Zone 0 covers the target plus or minus w, edges included: with TGT 10 and w 0.5, an
        // average of 10.7 gives 1, 9.4 gives -1 and 10.5 gives 0.
        tz = 0;
        if (a > CheckedResult(*limits.TGT + w)) tz = 1;
        if (a < CheckedResult(*limits.TGT - w)) tz = -1;
    } catch (const vb::Error& e) {
        // After the message, control falls through to the return with tz as last set.
        ui::MsgBox(std::to_string(e.Number()) + "\r\n" + e.Description(), ui::vbOKOnly, kTzTitle);
    }
    return tz;
}

double GetTargetDev(double a, const FixedLimits& limits) {
    if (!limits.TGT || a == kNoValue) return kNoValue;
    return CheckedResult(a - *limits.TGT);
}

}  // namespace jxrep::stats
