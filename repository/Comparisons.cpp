// CalcCC, GetFandT and GetFandT2: two fields or two selections compared by their values or their
// stored statistics.
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "repository/StatisticsByCode.h"
#include "repository/stats/ComparisonTests.h"
#include "repository/stats/Correlation.h"

namespace jxrep {
namespace {

constexpr const char* CalcCCSource = "JxRep.CalCC";

// Rows start..end of a series from InterpolateData; a row beyond the series raises 9.
std::vector<double> SeriesRows(const vb::Variant& data, int32_t start, int32_t end) {
    // Both ends are included, so start 2 and end 4 give the three values data[2] to data[4], and
    // an end before the start gives an empty series.
    std::vector<double> rows;
    const vb::SafeArray& array = *data.AsArray();
    for (int32_t row = start; row <= end; ++row) {
        if (row < 0 || static_cast<size_t>(row) >= array.data.size())
            throw vb::Error(vb::err::SubscriptOutOfRange);
        const vb::Variant& element = array.data[static_cast<size_t>(row)];
        // An empty element still takes its place, as kGap, so that the two series of a correlation
        // stay paired row for row.
        rows.push_back(element.IsEmpty() ? stats::kGap : vb::CDbl(element));
    }
    return rows;
}

}  // namespace

// The outputs are filled in stages, and an early return leaves some as the caller had them: all of
// them when there are no records, and dblR, dblT and bHighlight when a field has no points.
// bHighlight is only raised here, so a caller that wants a fresh answer must clear it first.
void JxRepository::CalcCC(int32_t xFieldIndex, int32_t yFieldIndex, int16_t SelectionIndex, double& dblR,
                          double& dblT, bool& bHighlight, double& M, double& B, double& Se) {
    try {
        if (recordCount_ == 0) return;
        M = B = Se = 0;
        // Both fields are tested before either series is built, since one field without points is
        // enough to end the call.
        for (int32_t index : {xFieldIndex, yFieldIndex}) {
            jxDataFieldPtr field = FieldAt(index);
            const jxStatistic& count =
                *SelectionAt(*field, SelectionIndex)->Statistics()->Item(DST_NUMPOINTS);
            if (vb::CDbl(count.Value()) == 0) return;
        }
        vb::Variant x, y;
        InterpolateData(xFieldIndex, x);
        InterpolateData(yFieldIndex, y);
        // One pair of bounds cuts both series, so that equal positions in x and y belong to the
        // same row.
        auto [start, end] = RangeBounds(SelectionIndex);
        stats::Correlation c = stats::CalcCC(SeriesRows(x, start, end), SeriesRows(y, start, end));
        M = c.M;
        B = c.B;
        Se = c.Se;
        if (c.Significant) bHighlight = true;
        dblT = c.T;
        dblR = c.R;
    } catch (const vb::Error& error) {
        // The number and description pass through and only the source is replaced, so a 9 raised
        // by SeriesRows still reaches the caller as a 9.
        throw vb::Error(error.Number(), CalcCCSource, error.Description());
    }
}

namespace {

stats::SetStatistics SetOf(const JxRepository& repository, int32_t fieldIndex, int32_t selectionIndex) {
    jxDataFieldPtr field = repository.FieldAt(fieldIndex);
    StatisticsByCode stats(*repository.SelectionAt(*field, selectionIndex)->Statistics());
    // The values go in by position, so their order must match that of the members of
    // SetStatistics.
    return {stats.Number(DST_POPSD), stats.Number(DST_AVERAGE), vb::CLng(stats[DST_NUMPOINTS].Value())};
}

void StoreFandT(const stats::FandT& r, double& fDiff, double& fCalc, double& fTable, double& tDiff,
                double& tCalc, double& tTable) {
    fDiff = r.fDiff;
    fCalc = r.fCalc;
    fTable = r.fTable;
    tDiff = r.tDiff;
    tCalc = r.tCalc;
    tTable = r.tTable;
}

}  // namespace

void JxRepository::GetFandT2(int32_t f1, int32_t s1, int32_t f2, int32_t s2, double& fDiff, double& fCalc,
                             double& fTable, double& tDiff, double& tCalc, double& tTable) {
    // The outputs are reset before the statistics are looked up, so that an error raised by SetOf
    // does not leave numbers of an earlier comparison in them.
    StoreFandT({}, fDiff, fCalc, fTable, tDiff, tCalc, tTable);
    stats::SetStatistics first = SetOf(*this, f1, s1);
    stats::SetStatistics second = SetOf(*this, f2, s2);
    StoreFandT(stats::GetFandT(first, second), fDiff, fCalc, fTable, tDiff, tCalc, tTable);
}

void JxRepository::GetFandT(int32_t FieldIndex, double& fDiff, double& fCalc, double& fTable, double& tDiff,
                            double& tCalc, double& tTable) {
    // The field is compared with itself: selection 3 is the first set and selection 4 the second.
    GetFandT2(FieldIndex, 3, FieldIndex, 4, fDiff, fCalc, fTable, tDiff, tCalc, tTable);
}

}  // namespace jxrep
