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

// The columns whose cells the average range takes: every pooled column only for subgroups.
ColumnSpan RangeColumns(const jxDataField& field, int32_t fieldIndex) {
    const ColumnSpan columns = ColumnsOf(field, fieldIndex);
    return field.CalculationType() == jxCalcTypeXBar ? columns : ColumnSpan{fieldIndex, fieldIndex};
}

// Puts the gap marker in place of non-numeric cells, in a copy made only when there are such
// cells, then averages subgroup ranges or moving ranges. When no average comes out, result keeps
// what the caller put there.
void AverageRangeOf(const jxDataField& field, ColumnSpan read, const CellNumbers& block, double& result) {
    std::span<const double> cells = block.numbers;
    // Declared outside the branch because cells may point into it until the average is taken.
    std::vector<double> withGaps;
    if (std::find(block.numeric.begin(), block.numeric.end(), 0) != block.numeric.end()) {
        withGaps = block.numbers;
        for (size_t i = 0; i < withGaps.size(); ++i)
            if (!block.numeric[i]) withGaps[i] = stats::kGap;
        cells = withGaps;
    }
    std::optional<double> average = field.CalculationType() == jxCalcTypeXBar
                                        ? stats::AvgSubgroupRange(cells, static_cast<size_t>(read.Width()))
                                        : stats::AvgMovingRange(cells);
    if (average) result = *average;
}

void CheckRangeRows(const JxRepository& repository, int32_t first, int32_t last) {
    for (int32_t row : {first, last})
        if (row < 1 || row > repository.RecordCount())
            RaiseDataRecordsError(DataRecordsError::InvalidRowIndex);
}

}  // namespace

// Result is both input and output: without an average it keeps the caller's value.
void JxRepository::AvgRange(int32_t FieldIndex, int32_t First, int32_t Last, double& Result) {
    jxDataFieldPtr field = FieldAt(FieldIndex);
    CheckRangeRows(*this, First, Last);
    // Worked out for every pooled field, also when it then takes moving ranges.
    const ColumnSpan read = RangeColumns(*field, FieldIndex);
    AverageRangeOf(*field, read, ReadCells(*this, read, First, Last), Result);
}

void JxRepository::CalcRangeStats(int16_t FieldIndex, int16_t SelectionIndex) {
    CalcRangeStatistics(*this, FieldIndex, SelectionIndex, nullptr);
}

// Clears the range statistics and limits, then fills them from the average range of the
// selection's rows. The point count must already be among the selection's statistics. Both known
// and range may be null; they only save reading or averaging again.
void CalcRangeStatistics(JxRepository& repository, int16_t FieldIndex, int16_t SelectionIndex,
                         const ColumnCells* known, const KnownRange* range) {
    jxDataFieldPtr field = repository.FieldAt(FieldIndex);
    jxSelectionPtr selection = repository.SelectionAt(*field, SelectionIndex);
    StatisticsByCode stats(*selection->Statistics());
    // Clearing comes before every return and error below, so a selection that gets no range chart
    // does not keep the numbers of an earlier calculation.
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
    auto [start, end] = repository.RangeBounds(SelectionIndex);
    if (start == 0) RaiseDataRecordsError(DataRecordsError::InvalidSelectionStartIndex);
    if (end == 0) RaiseDataRecordsError(DataRecordsError::InvalidSelectionEndIndex);
    // Tested after the bounds, so a selection without a start or end raises its error whatever the
    // field holds.
    if (!HasNumberStatistics(*field)) return;

    // Stays 0 when no average can be formed; the centre line and the limits are then 0 too, not
    // NullValue.
    double rangeAverage = 0;
    // As AvgRange, on the cells already read when they are the same.
    CheckRangeRows(repository, start, end);
    const ColumnSpan read = RangeColumns(*field, FieldIndex);
    const bool ownColumn = field->CalculationType() != jxCalcTypeXBar;
    // A ready average serves only moving ranges over exactly the same rows; subgroup ranges depend
    // on other columns as well. An empty one counts as 0.
    if (range && ownColumn && range->start == start && range->end == end) {
        rangeAverage = range->average.value_or(0);
    } else {
        // Both column ends must match, not just the rows: the width of the block sets the subgroup
        // size.
        const bool same = known && known->columns.first == read.first && known->columns.last == read.last &&
                          known->start == start && known->end == end;
        // Must outlive the pointer below, which refers either to it or to the caller's cells
        // without copying them.
        CellNumbers readHere;
        const CellNumbers* cells = same ? &known->cells : nullptr;
        if (!cells) {
            readHere = ReadCells(repository, read, start, end);
            cells = &readHere;
        }
        AverageRangeOf(*field, read, *cells, rangeAverage);
    }
    const std::string mask = StatisticsMask(*field, 1);
    // The subgroup size that selects the factors: 0 pooled variables give 2, 5 give 5, and a count
    // above kLargestSubgroup is cut down to it.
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
    // D4 times the average range lies three sigmas above the average, so a third of that distance
    // is one sigma. With an average of 2 and D4 = 3.267 this is (6.534 - 2) / 3 = 1.511, and a
    // control multiplier of 3 gives back UCL = 6.534.
    const double sigmaR = (d4 * rangeAverage - rangeAverage) / 3;
    limits.setUCL(rangeAverage + repository.ControlLimitMultiplier() * sigmaR);
    limits.setUWL(rangeAverage + repository.WarningLimitMultiplier() * sigmaR);
    limits.setTGT(rangeAverage);
    limits.setLWL(rangeAverage - repository.WarningLimitMultiplier() * sigmaR);
    // Comes straight from D3, so unlike UCL it does not move with the control limit multiplier.
    limits.setLCL(d3 * rangeAverage);
    store(DST_RANGESD, sigmaR);
    // Read back from the limits, so the statistics show the same numbers as the chart lines.
    store(DST_RANGEUCL, limits.UCL());
    store(DST_RANGEUWL, limits.UWL());
    store(DST_RANGELWL, limits.LWL());
}

}  // namespace jxrep
