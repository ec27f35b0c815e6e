/*
 * Tests a variable's latest values against the global rules and derives figures from a standard
 * deviation, a mean and limits that the caller passes in. The functions keep no state; MovingTZ
 * alone builds on another of them, MovingCR. Whether a limit counts is decided by its flag in the
 * variable's definition, and kMissing is the result where a figure does not apply. Values, limits
 * and results are mostly single precision, and the order of casts and rounding affects the
 * outcome.
 */
#include "engine/formula/RuleTests.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/formula/FixedNumber.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

// The single-precision value nearest 0.0001, against which every divisor is tested.
const double kTiny = static_cast<double>(0.0001f);

// Null for "PREV" and for unknown names; the match is exact, so the caller trims the zone first.
const LimitFacts* ZoneLimit(const VariableFacts& v, std::string_view zone) {
    if (zone == "USL") return &v.USL;
    if (zone == "UCL") return &v.UCL;
    if (zone == "UWL") return &v.UWL;
    if (zone == "TARG") return &v.TGT;
    if (zone == "LWL") return &v.LWL;
    if (zone == "LCL") return &v.LCL;
    if (zone == "LSL") return &v.LSL;
    return nullptr;
}

bool AllWithoutLimits(const VariableFacts& v) {
    for (const LimitFacts* l : {&v.USL, &v.UCL, &v.UWL, &v.TGT, &v.LWL, &v.LCL, &v.LSL}) {
        if (l->flag != "B") return false;
    }
    return true;
}

// Both sides are singles, so "=" holds for a value and a limit that were rounded the same way. An
// unknown condition is never broken.
bool Breaks(std::string_view cond, float value, float limit) {
    if (cond == ">") return value > limit;
    if (cond == ">=") return value >= limit;
    if (cond == "=") return value == limit;
    if (cond == "<") return value < limit;
    if (cond == "<=") return value <= limit;
    return false;
}

// Trailing spaces do not count, but the rest must match in full: "VT" is not "V".
bool Reports(const VariableFacts& v, std::string_view code) {
    return vb::RTrim(v.ReportType) == code;
}

float Rounded(double value, int decimals) {
    return static_cast<float>(vb::RoundHalfEven(value, decimals));
}

}  // namespace

// Returns the number of the first broken rule, so lower numbers win, or 0 for none.
int TestFieldRules(const VariableFacts& f, int fieldNo, const std::vector<RuleFacts>& rules,
                   const LookBackBuffer& buffer, int rows) {
    if (std::string_view("NARC").find(f.FieldType) == std::string_view::npos) return 0;
    if (AllWithoutLimits(f)) return 0;
    // A record without its own value breaks nothing, whatever the values before it did.
    if (buffer.ValueAt(rows, fieldNo) == kMissing) return 0;
    std::vector<float> values(1);  // values[1] is the oldest
    for (int row = 1; row <= rows; ++row) {
        const double v = buffer.ValueAt(row, fieldNo);
        // Missing values are closed up, so the rule windows below count values and not records.
        if (v != kMissing) values.push_back(static_cast<float>(v));
    }
    const int n = static_cast<int>(values.size()) - 1;
    for (int w = 1; w < static_cast<int>(rules.size()) && w <= 26; ++w) {
        const RuleFacts& rule = rules[static_cast<size_t>(w)];
        // Rule 1 is letter A and rule 26 letter Z, hence the bound of the loop.
        if (f.Rules.find(static_cast<char>('A' + w - 1)) == std::string::npos) continue;
        const bool previous = rule.Zone == "PREV";
        // A comparison with the previous value needs one value more than Min.
        if (previous ? rule.Min >= n : rule.Min > n) continue;
        // The window is the newest Max values: with 10 values and Max 3 it starts at 8.
        const int s = std::max(n - rule.Max + 1, 1);
        const std::string zone = vb::Trim(rule.Zone);
        bool hasLimit = false;
        float limit = 0;
        if (const LimitFacts* l = ZoneLimit(f, zone)) {
            // Flag "B" drops the rule at once; any other flag but "F" goes on without a limit, and
            // then nothing can break.
            if (l->flag == "B") continue;
            hasLimit = l->Fixed();
            limit = static_cast<float>(l->value);
        } else if (zone == "PREV") {
            // The window must have a value before it to compare its first value with.
            if (s < 2) continue;
            hasLimit = true;
            limit = values[static_cast<size_t>(s - 1)];
        }
        if (hasLimit && limit == static_cast<float>(kMissing)) hasLimit = false;
        const std::string cond = vb::Trim(rule.Cond);
        int count = 0;
        int broken = 0;
        for (int k = s; k <= n; ++k) {
            const float value = values[static_cast<size_t>(k)];
            const bool breaks = hasLimit && Breaks(cond, value, limit);
            ++count;
            if (breaks) ++broken;
            // The count reaches Max only at the newest value, so that value must break the
            // condition itself. With Min 2 and Max 3, it and at least one of the two before it
            // must break; fewer than Max values never report.
            if (count == rule.Max && breaks && broken >= rule.Min) return w;
            // Each value becomes the limit of the next, so ">" asks for a rise from value to
            // value.
            if (previous) limit = value;
        }
    }
    return 0;
}

// The share of the tolerance that the spread takes up: sd 1 with limits 90 and 102 gives 6 / 12 =
// 0.5. With one fixed limit it is 3 sd over the distance from that limit to the fixed target, or
// to the mean without one.
float MovingCR(const VariableFacts& f, float sd, float mean, float lsl, float usl) {
    if (!f.ReportType.starts_with('V')) return static_cast<float>(kMissing);
    const double centre = f.TGT.Fixed() ? f.TGT.value : mean;
    double divisor = 0;
    double result = kMissing;
    if (f.USL.Fixed() && f.LSL.Fixed()) {
        divisor = static_cast<double>(usl) - lsl;
        result = std::fabs(6.0 * sd / divisor);
    } else if (f.USL.Fixed()) {
        divisor = usl - centre;
        result = std::fabs(3.0 * sd / divisor);
    } else if (f.LSL.Fixed()) {
        divisor = centre - lsl;
        result = std::fabs(3.0 * sd / divisor);
    } else {
        return static_cast<float>(kMissing);
    }
    // The division has already run, so a divisor near 0 may have given infinity or NaN; this
    // replaces it before the rounding.
    if (std::fabs(divisor) <= kTiny) result = 0;
    return Rounded(result, 2);
}

// The distance from the mean to the nearer fixed limit in units of 3 sd: mean 11, sd 1 and limits
// 5 and 14 give the smaller of 2 and 1. It turns negative when the mean lies outside that limit.
float MovingCPK(const VariableFacts& f, float sd, float mean, float lsl, float usl) {
    if (!f.ReportType.starts_with('V') || std::fabs(sd) <= kTiny) return static_cast<float>(kMissing);
    const double upper = (static_cast<double>(usl) - mean) / (3.0 * sd);
    const double lower = (static_cast<double>(mean) - lsl) / (3.0 * sd);
    double result = 0;
    if (f.USL.Fixed() && f.LSL.Fixed()) {
        result = std::min(upper, lower);
    } else if (f.USL.Fixed()) {
        result = upper;
    } else if (f.LSL.Fixed()) {
        result = lower;
    } else {
        return static_cast<float>(kMissing);
    }
    return Rounded(result, 2);
}

// Up to three results are worked out in turn and the last that applies stands: the distance from
// target in sd, the side of the caller's band, then the side of a narrow band around the target.
float MovingTZ(const VariableFacts& f, float sd, float mean, float lsl, float usl, float lowBand,
               float highBand) {
    double r = kMissing;
    if (Reports(f, "V") && f.TGT.Fixed()) {
        r = std::fabs(sd) > kTiny ? (mean - f.TGT.value) / sd : 0;
    }
    if (Reports(f, "VT")) {
        r = 0;
        if (mean > highBand) r = 1;
        if (mean < lowBand) r = -1;
    }
    const float ratio = MovingCR(f, sd, mean, lsl, usl);
    // Only a spread of at most half the tolerance uses the target band, which then replaces
    // whatever was found above.
    if (ratio != static_cast<float>(kMissing) && ratio <= 0.5f && f.TGT.Fixed()) {
        double half = 0;
        bool found = true;
        if (f.USL.Fixed() && f.LSL.Fixed()) {
            // Limits 90 and 110 with target 100 give a half width of 0.84, so a mean of 101 yields
            // 1. The one-sided factor is double because it multiplies only half the tolerance.
            half = 0.042 * (f.USL.value - f.LSL.value);
        } else if (f.USL.Fixed()) {
            half = 0.084 * (f.USL.value - f.TGT.value);
        } else if (f.LSL.Fixed()) {
            half = 0.084 * (f.TGT.value - f.LSL.value);
        } else {
            found = false;
        }
        if (found) {
            const float upper = static_cast<float>(f.TGT.value + half);
            const float lower = static_cast<float>(f.TGT.value - half);
            r = 0;
            if (mean > upper) r = 1;
            if (mean < lower) r = -1;
        }
    }
    return Rounded(r, 1);
}

// The percentage expected beyond the fixed limits, adding the tails of both sides; at least one
// fixed limit is needed.
float MovingCOOL(const VariableFacts& f, float sd, float mean, float lsl, float usl) {
    if (!f.ReportType.starts_with('V') || std::fabs(sd) < kTiny || (!f.USL.Fixed() && !f.LSL.Fixed())) {
        return static_cast<float>(kMissing);
    }
    // A side without a fixed limit keeps z and p at 0 and so adds nothing to the sum.
    float zU = 0;
    double pU = 0;
    if (f.USL.Fixed()) {
        zU = static_cast<float>((static_cast<double>(usl) - mean) / sd);
        pU = NormalTailAt(zU);
    }
    float zL = 0;
    double pL = 0;
    if (f.LSL.Fixed()) {
        zL = static_cast<float>((static_cast<double>(mean) - lsl) / sd);
        pL = NormalTailAt(zL);
    }
    // A negative z means that the mean is already past the limit; the larger part then counts, so
    // p 0.1 adds 0.9.
    return static_cast<float>(((zL >= 0 ? pL : 1 - pL) + (zU >= 0 ? pU : 1 - pU)) * 100);
}

}  // namespace formula
