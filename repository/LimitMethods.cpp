// The limits of the statistics calculation: the +-kS statistics around the average, the current
// deviation and average of the field's limit method, the calculated limits around the target, and
// the control-chart limits of an X-bar field.
#include <algorithm>
#include <cmath>

#include "repository/CalculationSteps.h"
#include "repository/StatisticsCalculation.h"
#include "repository/stats/ControlChartConstants.h"

namespace jxrep {
namespace {

// The moving-range estimate divides by d2 of subgroups of two for every field, also for X-bar
// fields with larger subgroups: deliberate.
constexpr double MovingRangeD2 = 1.128;
constexpr double SmallestSigma = 0.0001;

// Filled by position with three values of one type, so the order spec, control, warning matters.
struct Multipliers {
    double spec, control, warning;
};

// Places the limits symmetrically about t. With t 10, sigma 2 and multipliers 4, 3 and 1.5, the
// upper limits are 18, 16 and 13 and the lower ones 7, 4 and 2.
void SetLimits(jxChartLimits& limits, double t, double sigma, const Multipliers& k) {
    limits.setUSL(sigma * k.spec + t);
    limits.setUCL(sigma * k.control + t);
    limits.setUWL(sigma * k.warning + t);
    limits.setTGT(t);
    limits.setLWL(t - sigma * k.warning);
    limits.setLCL(t - sigma * k.control);
    limits.setLSL(t - sigma * k.spec);
}

}  // namespace

// Needs DST_POPSD and DST_AVERAGE stored beforehand. If either is the no-value mark, all six
// limits get the mark, and the products computed from it are discarded.
void StatisticsCalculation::CalcDeviationLimits() {
    const double s = Number(DST_POPSD);
    const double m = Number(DST_AVERAGE);
    const bool known = s != NullValue && m != NullValue;
    const Multipliers k{repository_.SpecLimitMultiplier(), repository_.ControlLimitMultiplier(),
                        repository_.WarningLimitMultiplier()};
    const std::pair<jxDataStatTypeConstants, double> limits[] = {
        {DST_CALCUSL, s * k.spec + m},    {DST_CALCUCL, s * k.control + m}, {DST_CALCUWL, s * k.warning + m},
        {DST_CALCLWL, m - s * k.warning}, {DST_CALCLCL, m - s * k.control}, {DST_CALCLSL, m - s * k.spec},
    };
    for (const auto& [code, value] : limits) Store(code, known ? value : NullValue, fineFormat_);
}

// Picks a deviation and an average by the field's method, stores both as statistics, then derives
// the selection's limits from them. The statistics it reads through Number must already be stored.
void StatisticsCalculation::CalcLimitMethod() {
    const jxLimitMethodConstants method = field_->LimitMethod();
    double sd = NullValue;
    double average = NullValue;
    switch (method) {
        case jxLimitsBasedOnPopulation:
            sd = Number(DST_POPSD);
            average = Number(DST_AVERAGE);
            break;
        case jxLimitsBasedOnLowVariation:
        case jxLimitsBasedOnHighVariation:
        case jxLimitsBasedOnLowAverage:
        // Only these methods work on a window of rows, so only they write the selection's method
        // bounds.
        case jxLimitsBasedOnHighAverage: {
            MethodWindow window = CalcMethodWindow(repository_, fieldIndex_, start_, end_, method);
            sd = window.sd;
            average = window.average;
            selection_->setMethodStart(window.first);
            selection_->setMethodEnd(window.last);
            break;
        }
        // Every method not named above uses the average range: 2.256 / 1.128 gives a deviation of
        // 2.
        default: {
            double rangeAverage = Number(DST_RANGEAVG);
            // Dividing the mark would give a number that no longer equals NullValue and would pass
            // for a real deviation.
            sd = rangeAverage == NullValue ? NullValue : rangeAverage / MovingRangeD2;
            average = Number(DST_AVERAGE);
        }
    }
    Store(DST_SDMETHOD, sd, fineFormat_);
    Store(DST_AVGMETHOD, average, fineFormat_);

    // Replaces a zero or no-value deviation for the limits only; DST_SDMETHOD already holds the
    // unreplaced figure. With t 10 and a multiplier of 4, the outer limits are then 10.0004 and
    // 9.9996.
    const double sigma = sd > 0 ? sd : SmallestSigma;
    const jxChartLimits& own = *field_->Limits();
    double t = average;
    const JxLimitType targetType = own.TGTType();
    // The field's own target counts only when its type is neither blank nor calculated and its
    // method is not the calculated one. With an average of 10 and an own target of 12, the limits
    // centre on 12 while DST_AVGMETHOD stays 10.
    if (targetType != JXLT_BLANK && targetType != JXLT_CALCULATED &&
        field_->TargetMethod() != jxTargetBasedOnCalc)
        t = own.TGT();
    // Covers a missing average as well as an own target holding the mark.
    if (t == NullValue) t = 0;

    const Multipliers k{repository_.SpecLimitMultiplier(), repository_.ControlLimitMultiplier(),
                        repository_.WarningLimitMultiplier()};
    jxChartLimits& calculated = *selection_->CalculatedLimits();
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (calculated.*set)(JXLT_CALCULATED);
    SetLimits(calculated, t, sigma, k);

    if (field_->CalculationType() != jxCalcTypeXBar) return;
    jxChartLimits& control = *selection_->ControlChartLimits();
    control.setUSLType(JXLT_BLANK);
    for (auto set : {&jxChartLimits::setUCLType, &jxChartLimits::setUWLType, &jxChartLimits::setTGTType,
                     &jxChartLimits::setLWLType, &jxChartLimits::setLCLType})
        (control.*set)(JXLT_CALCULATED);
    control.setLSLType(JXLT_BLANK);
    // Cleared before the average is checked, so the early return below leaves no numbers from an
    // earlier calculation.
    for (auto set :
         {&jxChartLimits::setUSL, &jxChartLimits::setUCL, &jxChartLimits::setUWL, &jxChartLimits::setTGT,
          &jxChartLimits::setLWL, &jxChartLimits::setLCL, &jxChartLimits::setLSL})
        (control.*set)(NullValue);
    const double m = Number(DST_AVERAGE);
    if (m == NullValue) return;
    // Larger subgroups use the factor of the largest size allowed for.
    int32_t n = std::min(field_->PopVarsOrEmpty().Count(), stats::kLargestSubgroup);
    // The factor is single precision on purpose; it widens to double here.
    const double a2 = stats::TableXR(n).A2;
    const double rangeAverage = Number(DST_RANGEAVG);
    // Each control limit is set before its warning limit, which is read back from it and does not
    // use the warning multiplier. With average 10, average range 2 and a factor of 0.5, the
    // control limits are 11 and 9.
    control.setUCL(rangeAverage * a2 + m);
    control.setUWL(stats::Midpoint(m, control.UCL()));
    control.setTGT(m);
    control.setLCL(m - rangeAverage * a2);
    control.setLWL(stats::Midpoint(m, control.LCL()));
}

}  // namespace jxrep
