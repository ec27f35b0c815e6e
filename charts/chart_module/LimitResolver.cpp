/*
 * Settles a band's value by a fixed precedence: forced calculated limits first, then the field's
 * blank mark, then the choice between fixed and calculated.
 */
#include "charts/chart_module/LimitResolver.h"

namespace jxcharts {

double LimitResolver::Resolve(LimitName name, double current) const {
    if (showCalculatedLimits) return LimitValue(calcSet, name);
    if (LimitTypeOf(fieldSet, name) == jxrep::JXLT_BLANK) return current;
    return ChosenLimit(fieldSet, calcSet, name);
}

double LimitResolver::Target(double current) const {
    // A target based on calculation skips the blank test, so current is not used.
    if (targetMethod == jxrep::jxTargetBasedOnCalc) return LimitValue(calcSet, LimitName::TGT);
    return Resolve(LimitName::TGT, current);
}

}  // namespace jxcharts
