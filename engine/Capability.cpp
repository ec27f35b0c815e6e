#include "engine/Capability.h"

#include <algorithm>
#include <cmath>

#include "engine/NumberText.h"
#include "engine/formula/RuleTests.h"

namespace jxaccess {
namespace {

constexpr double kTiny = 0.0001;

bool IsVariables(const Field& f) {
    return f.ReportType().starts_with("V");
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
    if (!IsVariables(f) || std::fabs(sd) < kTiny || (!usl && !lsl)) return kMissingValue;
    const double upper = usl ? TailBeyond((f.USL() - mean) / sd) : 0;
    const double lower = lsl ? TailBeyond((mean - f.LSL()) / sd) : 0;
    return (lower + upper) * 100;
}

double CalculateCR(double sd, double mean, const Field& f) {
    if (!IsVariables(f)) return kMissingValue;
    const bool usl = IsFixed(f.USLflag()), lsl = IsFixed(f.LSLflag());
    const double reference = IsFixed(f.TGTflag()) ? f.TGT() : mean;
    auto ratio = [](double spread, double tolerance) {
        return std::fabs(tolerance) > kTiny ? std::fabs(spread / tolerance) : 0;
    };
    if (usl && lsl) return ratio(6 * sd, f.USL() - f.LSL());
    if (usl) return ratio(3 * sd, f.USL() - reference);
    if (lsl) return ratio(3 * sd, reference - f.LSL());
    return kMissingValue;
}

double CalculateTZ(double sd, double mean, const Field& f) {
    double z = kMissingValue;
    const bool target = IsFixed(f.TGTflag());
    if (f.ReportType() == "V" && target) z = std::fabs(sd) > kTiny ? (mean - f.TGT()) / sd : 0;
    if (f.ReportType() == "VT" && IsFixed(f.UWLflag()) && IsFixed(f.LWLflag()))
        z = mean < f.LWL() ? -1 : mean > f.UWL() ? 1 : 0;
    const double cr = CalculateCR(sd, mean, f);
    if (cr == 0 || cr > 0.5 || !target) return z;
    const bool usl = IsFixed(f.USLflag()), lsl = IsFixed(f.LSLflag());
    double halfWidth = 0;
    if (usl && lsl) {
        halfWidth = 0.042 * (f.USL() - f.LSL());
    } else if (usl) {
        halfWidth = 0.084 * (f.USL() - f.TGT());
    } else if (lsl) {
        halfWidth = 0.084 * (f.TGT() - f.LSL());
    } else {
        return z;
    }
    if (mean < f.TGT() - halfWidth) return -1;
    if (mean > f.TGT() + halfWidth) return 1;
    return 0;
}

double CalculateCPK(double sd, double mean, const Field& f) {
    if (!IsVariables(f) || std::fabs(sd) <= kTiny) return kMissingValue;
    const bool usl = IsFixed(f.USLflag()), lsl = IsFixed(f.LSLflag());
    const double upper = (f.USL() - mean) / (3 * sd), lower = (mean - f.LSL()) / (3 * sd);
    if (usl && lsl) return std::min(upper, lower);
    if (usl) return upper;
    if (lsl) return lower;
    return kMissingValue;
}

}  // namespace jxaccess
