/*
 * Fits a linear or exponential trend to a field, measures how closely the field's values follow
 * the target limits, and rates a goal against one record's target. The trend step must come first,
 * since the correlation reads the target limits of the records after that step has set them.
 * Results travel in one ForecastResults structure that the trend step clears and fills. The goal
 * calculation stands apart and needs the MRBar value handed to it.
 */
#include "charts/forecast/ForecastTrend.h"

#include <cmath>
#include <vector>

#include "charts/chart_module/Trend.h"
#include "charts/forecast/ForecastEnums.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"

namespace jxcharts {

using namespace jxrep;

namespace {
constexpr std::string_view kCalCCTitle = "Forecast.CalCC";
// Magnitudes up to this count as zero before a division.
constexpr double kTiny = 0.0001;
constexpr double kForecastTrendD2 = 1.128;
constexpr double kSignificantT = 1.96;
// Table entries end before five sigma.
constexpr int32_t kTableLimit = 500;

// Pairs each numeric value in selection 2 with its record's target limit and computes r and t.
// Results are written at the very end, so an early return or an error leaves them as the caller
// set them.
void Correlate(JxRepository& repository, int32_t fieldIndex, ForecastResults& results) {
    if (repository.RecordCount() == 0) return;
    double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    jxDataField& field = *repository.Fields()->Item(vb::Variant(fieldIndex));
    const double counted =
        vb::CDbl(field.Selections()->ItemRef(vb::Variant(2)).Statistics()->Item(DST_NUMPOINTS)->Value());
    // The stored count merely decides whether to read the records; n is the number of pairs
    // actually collected.
    if (counted > 0) {
        const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(2));
        std::vector<double> x, y;
        // An end before the start would give a negative size, which becomes huge as size_t, hence
        // the floor of 0.
        x.reserve(static_cast<size_t>(std::max(0, range->EndIndex() - range->StartIndex() + 1)));
        y.reserve(x.capacity());
        for (int32_t i = range->StartIndex(); i <= range->EndIndex(); ++i) {
            DataValueType cell;
            repository.GetValue(i, fieldIndex, cell);
            if (cell.Value.IsEmpty() || !vb::IsNumeric(cell.Value)) continue;
            DataValueLimits limits;
            repository.GetValueLimits(i, fieldIndex, limits);
            x.push_back(vb::CDbl(cell.Value));
            y.push_back(limits.TGT);
        }
        n = static_cast<double>(x.size());
        for (size_t k = 0; k < x.size(); ++k) {
            sx += x[k];
            sy += y[k];
            sxy += x[k] * y[k];
            sxx += x[k] * x[k];
            syy += y[k] * y[k];
        }
    }
    double r = 0;
    if (n >= 1) {
        // Values 1, 2, 3 with targets 2, 4, 6 give num 12, dx 6 and dy 24, so r = 12 / (sqrt(24) *
        // sqrt(6)) = 1. If all values or all targets are equal, r stays 0.
        const double num = n * sxy - sx * sy, dx = n * sxx - sx * sx, dy = n * syy - sy * sy;
        if (std::fabs(num) > kTiny && std::fabs(dx) > kTiny && std::fabs(dy) > kTiny)
            r = num / (std::sqrt(std::fabs(dy)) * std::sqrt(std::fabs(dx)));
    }
    if (r > 1) r = 1;
    // Written as a negation so that a NaN, which fails every comparison, also becomes -1.
    if (!(r >= -1)) r = -1;
    double t = 0;
    if (n > 2) {
        const double d = (1 - r * r) / (n - 2);
        // For a nearly perfect fit d approaches 0 and the division would blow up. The substitute 2
        // lies just above kSignificantT, so such a fit is highlighted.
        t = d > kTiny ? r / std::sqrt(d) : 2;
    }
    // The flag is set but not cleared here; RunTrendStep resets it beforehand.
    if (std::fabs(t) > kSignificantT) results.ValueHighlight = true;
    results.ValueT = t;
    results.ValueR = r;
    results.ValueRSqr = r * r;
}
}  // namespace

void CalCC(JxRepository& Repository, int32_t FieldIndex, ForecastResults& Results) {
    try {
        Correlate(Repository, FieldIndex, Results);
    } catch (const vb::Error& e) {
        // The error ends in a message box and is not passed on, so the caller continues with the
        // results it had before the call.
        ui::MsgBox(std::to_string(e.Number()) + ": " + e.Description(), ui::vbOKOnly,
                   std::string(kCalCCTitle));
    }
}

// Any type other than linear is treated as exponential.
void RunTrendStep(JxRepository& Repository, int32_t FieldIndex, int32_t ForecastType,
                  ForecastResults& Results) {
    Results.ValueM = Results.ValueB = Results.ValueMRBar = 0;
    if (ForecastType == ForecastType_Linear) {
        CalcLinearStats(Repository, FieldIndex, Results.ValueM, Results.ValueB, Results.ValueMRBar);
        SetLinearLimits(Repository, FieldIndex, Results.ValueM, Results.ValueB, Results.ValueMRBar);
    } else {
        CalcExponentialStats(Repository, FieldIndex, Results.ValueM, Results.ValueB, Results.ValueMRBar);
        SetExponentialLimits(Repository, FieldIndex, Results.ValueM, Results.ValueB, Results.ValueMRBar);
    }
    // Cleared before CalCC because it may leave without writing, and values from an earlier run
    // would otherwise remain.
    Results.ValueR = Results.ValueT = Results.ValueRSqr = 0;
    Results.ValueHighlight = false;
    CalCC(Repository, FieldIndex, Results);
}

// Returns no value for a record or field out of range or when there is no goal. Goal types other
// than upper and none count as lower. A sigma of 0 yields 0 percent.
std::optional<double> GoalPercentage(JxRepository& Repository, int32_t CurrentRecord, int32_t FieldIndex,
                                     int32_t GoalType, double Goal, double MRBar) {
    if (CurrentRecord < 1 || CurrentRecord > Repository.RecordCount()) return std::nullopt;
    if (FieldIndex < 1 || FieldIndex > Repository.Fields()->Count() || GoalType == ForecastGoal_None)
        return std::nullopt;
    DataValueLimits limits;
    Repository.GetValueLimits(CurrentRecord, FieldIndex, limits);
    const double target = limits.TGT;
    const double sigma = MRBar / kForecastTrendD2;
    double p = 0;
    if (sigma != 0) {
        const bool upper = GoalType == ForecastGoal_Upper;
        const double z = upper ? (Goal - target) / sigma : (target - Goal) / sigma;
        // The table is addressed in hundredths of sigma. With MRBar 1.128, target 10 and an upper
        // goal of 12, sigma is 1, z is 2 and k is 200.
        const double k = vb::RoundHalfEven(std::fabs(z * 100));
        if (k < kTableLimit) p = Repository.GetTableZ(static_cast<int16_t>(k));
        // The table is read with the absolute distance, so a target already past the goal takes
        // the complement. From 500 on p stays 0, which ends as 0 or 100 percent.
        if (upper ? target > Goal : target < Goal) p = 1 - p;
    }
    return p * 100;
}

}  // namespace jxcharts
