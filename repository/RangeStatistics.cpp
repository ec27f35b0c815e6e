// The range chart of a selection and the average range it rests on.
#include <algorithm>

#include "platform/vb/Format.h"
#include "repository/CalculationSteps.h"
#include "repository/Errors.h"
#include "repository/StatisticsByCode.h"
#include "repository/basConstants.h"
#include "repository/stats/ControlChartConstants.h"
#include "repository/stats/Dispersion.h"

namespace jxrep {
namespace {

bool IsNumericKind(int32_t type) {
    return type < jxDateTime || type > jxLookup;
}

}  // namespace

void JxRepository::AvgRange(int32_t FieldIndex, int32_t First, int32_t Last, double& Result) {
    jxDataFieldPtr field = FieldAt(FieldIndex);
    if (First < 1 || First > recordCount_) RaiseDataRecordsError(DataRecordsError::InvalidRowIndex);
    if (Last < 1 || Last > recordCount_) RaiseDataRecordsError(DataRecordsError::InvalidRowIndex);
    // Worked out for every pooled field, also when it then takes moving ranges.
    const ColumnSpan columns = ColumnsOf(*field, FieldIndex);
    const bool subgroups = field->CalculationType() == jxCalcTypeXBar;
    const ColumnSpan read = subgroups ? columns : ColumnSpan{FieldIndex, FieldIndex};
    const size_t width = static_cast<size_t>(read.Width());
    std::vector<double> cells;
    if (Last >= First) cells.reserve(static_cast<size_t>(Last - First + 1) * width);
    double number = 0;
    for (int32_t row = First; row <= Last; ++row)
        for (int32_t column = read.first; column <= read.last; ++column)
            cells.push_back(NumericCell(row, column, number) ? number : stats::kGap);
    std::optional<double> average =
        subgroups ? stats::AvgSubgroupRange(cells, width) : stats::AvgMovingRange(cells);
    if (average) Result = *average;
}

void JxRepository::CalcRangeStats(int16_t FieldIndex, int16_t SelectionIndex) {
    jxDataFieldPtr field = FieldAt(FieldIndex);
    jxSelectionPtr selection = SelectionAt(*field, SelectionIndex);
    StatisticsByCode stats(*selection->Statistics());
    for (auto code : {DST_RANGESD, DST_RANGEAVG, DST_RANGEUCL, DST_RANGEUWL, DST_RANGELWL}) {
        stats[code].setValue(vb::Variant(jxrep::NullValue));
        stats[code].setFormattedValue(vb::Variant(""));
    }
    jxChartLimits& limits = *selection->RangeLimits();
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (limits.*set)(JXLT_BLANK);
    for (auto set :
         {&jxChartLimits::setUCL, &jxChartLimits::setUWL, &jxChartLimits::setLWL, &jxChartLimits::setTGT})
        (limits.*set)(jxrep::NullValue);

    if (stats.Number(DST_NUMPOINTS) == 0) return;
    auto [start, end] = RangeBounds(SelectionIndex);
    if (start == 0) RaiseDataRecordsError(DataRecordsError::InvalidSelectionStartIndex);
    if (end == 0) RaiseDataRecordsError(DataRecordsError::InvalidSelectionEndIndex);
    if (!IsNumericKind(field->FieldType()) || AllLimitsBlank(*field->Limits())) return;

    double rangeAverage = 0;
    AvgRange(FieldIndex, start, end, rangeAverage);
    const std::string mask = StatisticsMask(*field, 1);
    int32_t n = field->PopVarsOrEmpty().Count();
    if (n == 0) n = 2;
    n = std::min(n, stats::kLargestSubgroup);
    // The factors are single precision on purpose; they widen to double here.
    const stats::XRFactors& factors = stats::TableXR(n);
    const double d3 = factors.D3;
    const double d4 = factors.D4;

    auto store = [&](jxDataStatTypeConstants code, double value) {
        stats[code].setValue(vb::Variant(value));
        stats[code].setFormattedValue(vb::Variant(vb::Format(vb::Variant(value), mask)));
    };
    store(DST_RANGEAVG, rangeAverage);
    limits.setUCLType(JXLT_CALCULATED);
    limits.setUWLType(JXLT_CALCULATED);
    limits.setTGTType(JXLT_CALCULATED);
    limits.setLWLType(JXLT_CALCULATED);
    limits.setLCLType(JXLT_CALCULATED);
    const double sigmaR = (d4 * rangeAverage - rangeAverage) / 3;
    limits.setUCL(rangeAverage + ControlLimitMultiplier() * sigmaR);
    limits.setUWL(rangeAverage + WarningLimitMultiplier() * sigmaR);
    limits.setTGT(rangeAverage);
    limits.setLWL(rangeAverage - WarningLimitMultiplier() * sigmaR);
    limits.setLCL(d3 * rangeAverage);
    store(DST_RANGESD, sigmaR);
    store(DST_RANGEUCL, limits.UCL());
    store(DST_RANGEUWL, limits.UWL());
    store(DST_RANGELWL, limits.LWL());
}

}  // namespace jxrep
