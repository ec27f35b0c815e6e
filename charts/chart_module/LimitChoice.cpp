/*
 * Reads a limit's value or type by name through a table of member function pointers, so that
 * callers can loop over limits. ChosenLimit builds on both lookups to pick between two sets.
 */
#include "charts/chart_module/LimitChoice.h"

namespace jxcharts {

using jxrep::jxChartLimits;

namespace {
struct LimitMembers {
    double (jxChartLimits::*value)() const;
    jxrep::JxLimitType (jxChartLimits::*type)() const;
};
// The rows must follow the order of LimitName, whose value is the index: TGT is 3 and picks the
// fourth row.
constexpr LimitMembers kMembers[] = {
    {&jxChartLimits::USL, &jxChartLimits::USLType}, {&jxChartLimits::UCL, &jxChartLimits::UCLType},
    {&jxChartLimits::UWL, &jxChartLimits::UWLType}, {&jxChartLimits::TGT, &jxChartLimits::TGTType},
    {&jxChartLimits::LWL, &jxChartLimits::LWLType}, {&jxChartLimits::LCL, &jxChartLimits::LCLType},
    {&jxChartLimits::LSL, &jxChartLimits::LSLType},
};
const LimitMembers& Members(LimitName name) {
    return kMembers[static_cast<int>(name)];
}
}  // namespace

double LimitValue(const jxChartLimits& limits, LimitName name) {
    return (limits.*Members(name).value)();
}

jxrep::JxLimitType LimitTypeOf(const jxChartLimits& limits, LimitName name) {
    return (limits.*Members(name).type)();
}

double ChosenLimit(const jxChartLimits& own, const jxChartLimits& calc, LimitName name) {
    // A blank limit counts as not fixed and yields the calculated value; a caller that treats
    // blanks differently must test for them first, as LimitResolver does.
    return LimitTypeOf(own, name) == jxrep::JXLT_FIXED ? LimitValue(own, name) : LimitValue(calc, name);
}

}  // namespace jxcharts
