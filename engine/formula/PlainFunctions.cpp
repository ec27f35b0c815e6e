// Arithmetic, list, limit and out-of-limit functions: they read the current record only.
#include <cmath>
#include <string_view>

#include "engine/EngineError.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FunctionFamilies.h"
#include "platform/vb/Error.h"

namespace formula::functions {
namespace {

// An exact comparison is enough because the missing value is assigned, not calculated. A real
// reading of -9999 counts as missing as well.
bool Missing(double x) {
    return x == kMissing;
}

// Turns an infinite or undefined result into an overflow error, so that it never reaches the
// result text.
double Checked(double x) {
    if (!std::isfinite(x)) throw vb::Error(vb::err::Overflow, std::string(jxaccess::kErrorSource));
    return x;
}

// Applies f to the first argument and passes a missing one through, so f never sees the missing
// value as a number.
template <typename F>
double OfFirst(const FunctionCall& call, F f) {
    const double x = call.Value(0);
    return Missing(x) ? kMissing : f(x);
}

// Every argument as a value, missing ones left out.
ValueList Values(const FunctionCall& call) {
    // Sized for all arguments but not initialised; the resize below cuts off the part that was not
    // kept.
    ValueList values(call.Count(), boost::container::default_init);
    size_t count = 0;
    for (size_t i = 0; i < call.Count(); ++i) {
        const double x = call.Value(i);
        // Each value is written to the next free place, and the place is kept only if the value is
        // present. A missing one is overwritten by its successor: 4, missing, 6 ends as 4, 6.
        values[count] = x;
        count += Missing(x) ? 0 : 1;
    }
    values.resize(count);
    return values;
}

// Running bounds start far outside any value, as the language has always done.
constexpr double kRunningMin = 9.9E+19;
constexpr double kRunningMax = -9.9E+19;

// An empty list would return the starting bound itself, so callers check for that first.
double Smallest(const ValueList& values) {
    double m = kRunningMin;
    for (double x : values) m = x < m ? x : m;
    return m;
}

double Largest(const ValueList& values) {
    double m = kRunningMax;
    for (double x : values) m = x > m ? x : m;
    return m;
}

// In order from the first, as the sum has always been taken.
double Total(const ValueList& values) {
    double sum = 0;
    for (double x : values) sum += x;
    return sum;
}

// Any name other than the four tested gives the lower specification limit.
const LimitFacts& LimitOf(const VariableFacts& v, std::string_view name) {
    if (name == "USL") return v.USL;
    if (name == "UCL") return v.UCL;
    if (name == "TGT") return v.TGT;
    if (name == "LCL") return v.LCL;
    return v.LSL;
}

// A first argument that is no reference and a limit that is not fixed both give the missing value.
double Limit(const FunctionCall& call, std::string_view name) {
    const int n = call.Reference(0);
    if (n == 0) return kMissing;
    const LimitFacts& limit = LimitOf(call.context.Variable(n), name);
    return limit.Fixed() ? limit.value : kMissing;
}

// The tallies from which both percentages are made: out counts values beyond a limit, eligible the
// variables with at least one fixed limit, and present those eligible variables that also have a
// value.
struct OutOfLimitCounts {
    int out = 0;
    int eligible = 0;
    int present = 0;
};

// Walks the arguments once, using specification or control limits as asked. Arguments that are no
// variable reference are skipped, and a variable named twice counts twice.
OutOfLimitCounts CountOutOfLimits(const FunctionCall& call, bool specLimits, bool numericOnly) {
    OutOfLimitCounts counts;
    for (size_t i = 0; i < call.Count(); ++i) {
        const int n = call.Reference(i);
        if (n == 0) continue;
        const VariableFacts& v = call.context.Variable(n);
        // With numericOnly set, field types outside these letters do not enter any of the tallies.
        if (numericOnly && std::string_view("NARC").find(v.FieldType) == std::string_view::npos) continue;
        const LimitFacts& upper = specLimits ? v.USL : v.UCL;
        const LimitFacts& lower = specLimits ? v.LSL : v.LCL;
        const double x = call.Value(i);
        // The comparison is strict, so a value equal to its limit is within it.
        if (upper.Fixed() && !Missing(x) && x > upper.value) ++counts.out;
        if (lower.Fixed() && !Missing(x) && x < lower.value) ++counts.out;
        // Eligibility depends on the limits alone, so a variable with a missing value still
        // enlarges the denominator.
        if (upper.Fixed() || lower.Fixed()) {
            ++counts.eligible;
            if (!Missing(x)) ++counts.present;
        }
    }
    return counts;
}

// Four eligible variables with one out give 25, even if another of them is missing.
double OutPercent(const OutOfLimitCounts& c) {
    return c.out == 0 || c.eligible == 0 ? 0 : c.out * 100.0 / c.eligible;
}

// Missing values count against compliance: of four eligible variables, three present and one out
// give (3 - 1) * 100 / 4 = 50. The two percentages therefore need not add up to 100.
double CompliancePercent(const OutOfLimitCounts& c) {
    return c.present == 0 || c.eligible == 0 ? 0 : (c.present - c.out) * 100.0 / c.eligible;
}

}  // namespace

double Abs(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return std::fabs(x); });
}
double Int(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return std::floor(x); });
}
double Sgn(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; });
}
// The result follows the sign of the divisor because the quotient is floored: -7 and 3 give -7 - 3
// * -3 = 2.
double Mod(const FunctionCall& call) {
    const double a = call.Value(0);
    // A missing second argument becomes 0, which the next line turns into the missing value before
    // any division.
    const double b = call.Count() > 1 ? call.Value(1) : 0;
    if (Missing(a) || Missing(b) || b == 0) return kMissing;
    // The quotient is checked separately, since a large value over a tiny divisor can overflow
    // before the floor is taken.
    return Checked(a - b * std::floor(Checked(a / b)));
}
// Zero and negative values come back unchanged, so the root is never taken of a negative number.
double Sqrt(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return x > 0 ? std::sqrt(x) : x; });
}
// Base 10, by way of the natural logarithm. As in Sqrt, values of 0 or below are returned as they
// are.
double Log(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return x > 0 ? std::log(x) / std::log(10.0) : x; });
}
double Ln(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return x > 0 ? std::log(x) : x; });
}
double Exp(const FunctionCall& call) {
    // The exponential leaves the range of a double a little above 709, which raises the overflow
    // error.
    return OfFirst(call, [](double x) { return Checked(std::exp(x)); });
}
double Sin(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return std::sin(x); });
}
double Cos(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return std::cos(x); });
}
double Tan(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return std::tan(x); });
}
double Atan(const FunctionCall& call) {
    return OfFirst(call, [](double x) { return std::atan(x); });
}
// Takes no arguments and has seven decimals; using more digits would change the results of
// existing formulas.
double Pi(const FunctionCall&) {
    return 3.1415926;
}

double Sum(const FunctionCall& call) {
    const ValueList values = Values(call);
    return values.empty() ? kMissing : Total(values);
}
// Counts the present values only, so the result is 0 when all are missing.
double Count(const FunctionCall& call) {
    return static_cast<double>(Values(call).size());
}
double Min(const FunctionCall& call) {
    const ValueList values = Values(call);
    return values.empty() ? kMissing : Smallest(values);
}
double Max(const FunctionCall& call) {
    const ValueList values = Values(call);
    return values.empty() ? kMissing : Largest(values);
}
double Average(const FunctionCall& call) {
    const ValueList values = Values(call);
    return values.empty() ? kMissing : Total(values) / static_cast<double>(values.size());
}
// Needs two present values, as does Sd, however many arguments were given.
double Range(const FunctionCall& call) {
    const ValueList values = Values(call);
    return values.size() < 2 ? kMissing : Largest(values) - Smallest(values);
}
// Divides by one less than the number of present values, like the moving version, but over the
// arguments of the current record.
double Sd(const FunctionCall& call) {
    const ValueList values = Values(call);
    if (values.size() < 2) return kMissing;
    const double mean = Total(values) / static_cast<double>(values.size());
    double squares = 0;
    for (double x : values) squares += (x - mean) * (x - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

double Usl(const FunctionCall& call) {
    return Limit(call, "USL");
}
double Ucl(const FunctionCall& call) {
    return Limit(call, "UCL");
}
double Target(const FunctionCall& call) {
    return Limit(call, "TGT");
}
double Lcl(const FunctionCall& call) {
    return Limit(call, "LCL");
}
double Lsl(const FunctionCall& call) {
    return Limit(call, "LSL");
}

// A count, so it is 0 and not missing when no variable has a limit.
double OutOfSpec(const FunctionCall& call) {
    return CountOutOfLimits(call, true, true).out;
}
double OutOfSpecPercent(const FunctionCall& call) {
    return OutPercent(CountOutOfLimits(call, true, true));
}
double OutOfControl(const FunctionCall& call) {
    return CountOutOfLimits(call, false, true).out;
}
double OutOfControlPercent(const FunctionCall& call) {
    return OutPercent(CountOutOfLimits(call, false, true));
}
// Unlike the out-of-limit functions, the compliance ones take variables of every field type.
double ComplySpecPercent(const FunctionCall& call) {
    return CompliancePercent(CountOutOfLimits(call, true, false));
}
double ComplyControlPercent(const FunctionCall& call) {
    return CompliancePercent(CountOutOfLimits(call, false, false));
}

}  // namespace formula::functions
