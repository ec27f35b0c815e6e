/*
 * Turns the text of an @-function call into the text of its result. EvaluateFunction looks the
 * name up through FindFunction, wraps the argument text in a FunctionCall, runs the handler and
 * formats the double it returns. The name table is the only state; it is built on first use and
 * never changed afterwards.
 */
#include "engine/formula/Functions.h"

#include <unordered_map>

#include "engine/formula/FixedNumber.h"
#include "engine/formula/FunctionFamilies.h"

namespace formula {
namespace {

using namespace functions;

// The keys are upper case and include the "[", so a lookup must use the same spelling. They view
// string literals, which live as long as the program; a key made from a temporary string would
// dangle. A moving or rule function added here also needs its name in the look-back list of
// MaxBack.cpp, or its window does not count towards the depth.
const std::unordered_map<std::string_view, Handler>& Library() {
    static const std::unordered_map<std::string_view, Handler> library{
        {"@ABS[", Abs},
        {"@INT[", Int},
        {"@SGN[", Sgn},
        {"@MOD[", Mod},
        {"@SQRT[", Sqrt},
        {"@LOG[", Log},
        {"@LN[", Ln},
        {"@EXP[", Exp},
        {"@SIN[", Sin},
        {"@COS[", Cos},
        {"@TAN[", Tan},
        {"@ATAN[", Atan},
        {"@PI[", Pi},
        {"@SUM[", Sum},
        {"@COUNT[", Count},
        {"@MIN[", Min},
        {"@MAX[", Max},
        {"@AVG[", Average},
        {"@POP[", Average},
        {"@XBAR[", Average},
        {"@MAVG[", MovingAverage},
        {"@RANGE[", Range},
        {"@MRANGE[", MovingRange},
        {"@TIMEDIFF[", TimeDiff},
        {"@USL[", Usl},
        {"@UCL[", Ucl},
        {"@TARGET[", Target},
        {"@LCL[", Lcl},
        {"@LSL[", Lsl},
        {"@OSPEC[", OutOfSpec},
        {"@OSPEC%[", OutOfSpecPercent},
        {"@OCTRL[", OutOfControl},
        {"@OCTRL%[", OutOfControlPercent},
        {"@IF[", If},
        {"@CHOOSE[", Choose},
        {"@NA[", Na},
        {"@ISNA[", IsNa},
        {"@MSD[", MovingSd},
        {"@SD[", Sd},
        {"@MTZ[", MovingTargetZ},
        {"@MCR[", MovingCapabilityRatio},
        {"@MCPK[", MovingCpk},
        {"@MCOUNT[", MovingCount},
        {"@MO%OOL[", MovingObservedOutOfLimits},
        {"@MC%OOL[", MovingCalculatedOutOfLimits},
        {"@MMIN[", MovingMin},
        {"@MMAX[", MovingMax},
        {"@MSUM[", MovingSum},
        {"@MPREV[", MovingPrevious},
        {"@RULE[", RuleCount},
        {"@RULE%[", RulePercent},
        {"@YEAR[", Year},
        {"@MONTH[", Month},
        {"@DAY[", Day},
        {"@HOUR[", Hour},
        {"@MINUTE[", Minute},
        {"@SECOND[", Second},
        {"@DOW[", DayOfWeek},
        {"@JULIAN[", Julian},
        {"@CASE[", Case},
        {"@COMPLYSL%[", ComplySpecPercent},
        {"@COMPLYCL%[", ComplyControlPercent},
        {"@FRACTION[", Fraction},
    };
    return library;
}

}  // namespace

std::string EvaluateFunction(const FormulaContext& context, std::string_view token,
                             std::string_view arguments) {
    // The pointer is tested before the call because an unknown name gives null. Errors thrown by a
    // handler, such as an overflow in @EXP, pass through to the caller.
    const Handler handler = FindFunction(token);
    if (!handler) return ResultText(kMissing);
    return ResultText(handler(FunctionCall(context, arguments)));
}

// Matches the whole token: "@AVG[" is found, "@AVG" and "@avg[" are not.
Handler FindFunction(std::string_view token) {
    const auto found = Library().find(token);
    return found == Library().end() ? nullptr : found->second;
}

}  // namespace formula
