// Functions over the look-back buffer: moving windows, capability measures and rule tests.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/formula/FixedNumber.h"
#include "engine/formula/FunctionFamilies.h"
#include "engine/formula/RuleTests.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace formula::functions {
namespace {

struct MeanAndSd {
    double mean = 0;
    double sd = 0;
};

// Sample standard deviation, dividing by one less than the count: 2, 4, 6 give mean 4, squares 8
// and sd 2. The data must hold at least two values, which the callers check first; one value would
// divide by zero.
MeanAndSd Spread(const ValueList& data) {
    MeanAndSd m;
    for (double x : data) m.mean += x;
    m.mean /= static_cast<double>(data.size());
    double squares = 0;
    for (double x : data) squares += (x - m.mean) * (x - m.mean);
    m.sd = std::sqrt(squares / static_cast<double>(data.size() - 1));
    return m;
}

// Selects which measure CapabilityOf returns from the same mean, sd and limits.
enum class Capability { TargetZ, Ratio, Cpk, CalculatedOutOfLimits };

// Shared body of the four capability functions. The limits come from the variable named by the
// first argument, while the mean and sd come from the whole window.
double CapabilityOf(const FunctionCall& call, Capability kind) {
    const int f = call.Reference(0);
    if (f == 0) return kMissing;
    const ValueList data = call.WindowData();
    if (data.size() < 2) return kMissing;
    const MeanAndSd m = Spread(data);
    const VariableFacts& v = call.context.Variable(f);
    // The mean and sd are accumulated in double and narrowed to single only here, so the sums do
    // not lose digits on the way.
    const auto sd = static_cast<float>(m.sd);
    const auto mean = static_cast<float>(m.mean);
    const auto lsl = static_cast<float>(v.LSL.value);
    const auto usl = static_cast<float>(v.USL.value);
    switch (kind) {
        case Capability::Ratio: return MovingCR(v, sd, mean, lsl, usl);
        case Capability::Cpk: return MovingCPK(v, sd, mean, lsl, usl);
        case Capability::CalculatedOutOfLimits: return MovingCOOL(v, sd, mean, lsl, usl);
        // Only this measure needs the warning limits worked out below; the others have returned by
        // now.
        case Capability::TargetZ: break;
    }
    double high = 0;
    // Without a fixed upper warning limit, the point halfway from target to upper control limit
    // stands in: target 10 and UCL 16 give 13. If either of those is not fixed too, 0 is passed
    // on.
    if (v.UWL.Fixed()) {
        high = v.UWL.value;
    } else if (v.TGT.Fixed() && v.UCL.Fixed()) {
        high = v.TGT.value + (v.UCL.value - v.TGT.value) / 2;
    }
    double low = 0;
    // The mirror image below the target: target 10 and LCL 4 give 7.
    if (v.LWL.Fixed()) {
        low = v.LWL.value;
    } else if (v.TGT.Fixed() && v.LCL.Fixed()) {
        low = v.TGT.value - (v.TGT.value - v.LCL.value) / 2;
    }
    return MovingTZ(v, sd, mean, lsl, usl, static_cast<float>(low), static_cast<float>(high));
}

// Tests the current record for each variable in the arguments. Arguments that are no reference and
// variables without rules are left out of both counts, so they do not dilute the percentage.
double RuleTest(const FunctionCall& call, bool percent) {
    int tested = 0;
    int violated = 0;
    for (size_t i = 0; i < call.Count(); ++i) {
        const int n = call.Reference(i);
        if (n == 0) continue;
        const VariableFacts& v = call.context.Variable(n);
        if (vb::RTrim(v.Rules).empty()) continue;
        ++tested;
        // Any non-zero answer counts the variable once, however many of its rules are broken.
        if (TestFieldRules(v, n, call.context.rules, call.context.buffer, call.context.currentRow) != 0)
            ++violated;
    }
    if (!percent) return violated;
    // One violation among four tested variables gives 25. With nothing tested the answer is 0, not
    // the missing value.
    return tested == 0 ? 0 : violated * 100.0 / tested;
}

}  // namespace

double MovingAverage(const FunctionCall& call) {
    const ValueList data = call.WindowData();
    if (data.empty()) return kMissing;
    double sum = 0;
    for (double x : data) sum += x;
    return sum / static_cast<double>(data.size());
}
double MovingSum(const FunctionCall& call) {
    const ValueList data = call.WindowData();
    if (data.empty()) return kMissing;
    double sum = 0;
    for (double x : data) sum += x;
    return sum;
}
double MovingCount(const FunctionCall& call) {
    const size_t count = call.WindowData().size();
    // An empty window is reported as missing, never as 0.
    return count == 0 ? kMissing : static_cast<double>(count);
}
double MovingMin(const FunctionCall& call) {
    const ValueList data = call.WindowData();
    if (data.empty()) return kMissing;
    // Starts above any expected reading so that the first value replaces it; the empty window has
    // already returned.
    double m = 9.9E+19;
    for (double x : data) m = x < m ? x : m;
    return m;
}
double MovingMax(const FunctionCall& call) {
    const ValueList data = call.WindowData();
    if (data.empty()) return kMissing;
    double m = -9.9E+19;
    for (double x : data) m = x > m ? x : m;
    return m;
}
double MovingRange(const FunctionCall& call) {
    const ValueList data = call.WindowData();
    // A range needs two values; a single one would always give 0.
    if (data.size() < 2) return kMissing;
    const auto [low, high] = std::minmax_element(data.begin(), data.end());
    return *high - *low;
}
double MovingSd(const FunctionCall& call) {
    const ValueList data = call.WindowData();
    return data.size() < 2 ? kMissing : Spread(data).sd;
}

// The nearest earlier value: rows are walked from the newest back, and within a row the variables
// in the order of the references, stopping at the first one present. The current record itself is
// not looked at.
double MovingPrevious(const FunctionCall& call) {
    int m = ToInteger16(call.Plain(call.Count() - 1));
    if (m == 0) m = 1;
    const int current = call.context.currentRow;
    const ReferenceList refs = call.WindowReferences();
    for (int row = current - 1; row >= std::max(current - m + 1, 1); --row) {
        for (int n : refs) {
            // ValueAt answers missing for a cell outside the buffer, so a variable without a
            // column is skipped instead of read out of bounds.
            const double v = call.context.buffer.ValueAt(row, n);
            if (v != kMissing) return v;
        }
    }
    return kMissing;
}

// Percentage of observations out of limits over the window. Both kinds of variable add to the same
// two totals before the division, so a variable with a large sample size weighs more than one with
// single readings.
double MovingObservedOutOfLimits(const FunctionCall& call) {
    double out = 0;
    double count = 0;
    const int current = call.context.currentRow;
    const ReferenceList refs = call.WindowReferences();
    for (int row = call.FirstWindowRow(); row <= current; ++row) {
        for (int n : refs) {
            const VariableFacts& v = call.context.Variable(n);
            const double x = call.context.buffer.ValueAt(row, n);
            if (x == kMissing) continue;
            // A reading of this type is one observation, compared with the specification limits
            // that are fixed. It still counts in the denominator when neither limit is.
            if (vb::RTrim(v.ReportType) == "V") {
                ++count;
                if (v.USL.Fixed() && x > v.USL.value) ++out;
                if (v.LSL.Fixed() && x < v.LSL.value) ++out;
            } else if (v.ReportType.starts_with('A')) {
                // The digits after the "A" are the sample size and the value is the number out in
                // that sample: "A50" with value 3 adds 3 to out and 50 to count, which alone gives
                // 6 percent. A size of 0 or less adds nothing, so it cannot distort the total.
                const int sampleSize = ToInteger16(vb::Val(std::string_view(v.ReportType).substr(1)));
                if (sampleSize > 0) {
                    out += x;
                    count += sampleSize;
                }
            }
        }
    }
    // Missing when no observation was counted, which also avoids dividing by zero.
    return count == 0 ? kMissing : out * 100 / count;
}

double MovingTargetZ(const FunctionCall& call) {
    return CapabilityOf(call, Capability::TargetZ);
}
double MovingCapabilityRatio(const FunctionCall& call) {
    return CapabilityOf(call, Capability::Ratio);
}
double MovingCpk(const FunctionCall& call) {
    return CapabilityOf(call, Capability::Cpk);
}
double MovingCalculatedOutOfLimits(const FunctionCall& call) {
    return CapabilityOf(call, Capability::CalculatedOutOfLimits);
}

double RuleCount(const FunctionCall& call) {
    return RuleTest(call, false);
}
double RulePercent(const FunctionCall& call) {
    return RuleTest(call, true);
}

}  // namespace formula::functions
