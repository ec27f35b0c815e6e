/*
 * Builds the statistics grid's fixed table from the interval repository. Out-of-date statistics of
 * the units and weight columns are recomputed first, because the later reads take whatever the
 * repository holds. Values of the single interval come from record `current`, while totals and the
 * charted column's statistics come from selection 2. Rows are filled by fixed index, so moving one
 * means changing every place that names its position.
 */
#include "viewer/screens/IntervalStatsRows.h"

#include <tuple>
#include <utility>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/screens/IntervalRepository.h"

namespace viewer {
namespace {

constexpr const char* kIntervalStatsRowsCombinedTotals = "Combined Totals";
constexpr const char* kStatistics = "Statistics";

std::string NameOf(jxrep::JxRepository& intervals, int32_t column) {
    return vb::Replace(intervals.FieldAt(column)->FieldName(), "_", " ");
}

// Reads selection 2 without checking that its statistics are valid, so any recalculation has to
// happen before this call.
std::string StatisticText(jxrep::JxRepository& intervals, int32_t column,
                          jxrep::jxDataStatTypeConstants code) {
    return vb::CStr(intervals.FieldAt(column)
                        ->Selections()
                        ->Item(vb::Variant(2))
                        ->Statistics()
                        ->Item(code)
                        ->FormattedValue());
}

// Tests selections 1 and 2 separately and recalculates just those marked invalid, which spares the
// work when the grid is refreshed with nothing changed.
void CalculateWhereInvalid(jxrep::JxRepository& intervals, int32_t column) {
    jxrep::jxDataField& field = *intervals.FieldAt(column);
    for (int16_t selection : {1, 2})
        if (field.Selections()->Item(vb::Variant(selection))->Statistics()->StatsInvalid())
            intervals.CalcStatistics(static_cast<int16_t>(column), selection);
}

IntervalStatsRow Cells(std::string label, std::string value, bool hidden = false) {
    IntervalStatsRow row;
    row.Label = std::move(label);
    row.Value = std::move(value);
    row.Hidden = hidden;
    return row;
}

IntervalStatsRow Heading(const char* text, bool hidden) {
    IntervalStatsRow row = Cells(text, text, hidden);
    row.Heading = true;
    return row;
}

}  // namespace

IntervalStatsTable IntervalStatsRowsOf(jxrep::JxRepository& intervals, int32_t current, int32_t chartedColumn,
                                       const std::string& IntervalType, const std::string& AttrNormalDesc) {
    // The frequency column and the charted column are not refreshed here; their statistics must be
    // current when this function is called.
    for (int32_t column : {kUnitsColumn, kWeightColumn})
        if (intervals.FieldAt(column)->Visible() && column != chartedColumn)
            CalculateWhereInvalid(intervals, column);

    // Each row starts visible with empty texts, so a row that should not show has to be hidden
    // explicitly.
    IntervalStatsTable rows;
    rows[0].Hidden = true;
    rows[1] = Cells("Interval Duration >>", IntervalType);
    rows[1].ValueData = kEditableCellData;
    rows[2] = Cells("Frequency", intervals.GetFormattedData(current, kFrequencyColumn));
    rows[2].LabelData = NameOf(intervals, kFrequencyColumn);
    // Hidden rows such as this one still occupy their index, which keeps the positions of the rows
    // after them fixed.
    rows[5] = Cells("Production - " + AttrNormalDesc, "", true);
    rows[6] = Heading(kIntervalStatsRowsCombinedTotals, false);
    rows[7] = Cells("Total Frequency", StatisticText(intervals, kFrequencyColumn, jxrep::DST_SUM));
    // The units and weight rows stay empty while their column is hidden.
    for (const auto& [column, row, total] :
         {std::tuple{kUnitsColumn, 3, 8}, std::tuple{kWeightColumn, 4, 9}}) {
        const bool shown = intervals.FieldAt(column)->Visible();
        // An interval value and its total share one visibility: units use rows 3 and 8, weight
        // rows 4 and 9.
        rows[row].Hidden = rows[total].Hidden = !shown;
        if (!shown) continue;
        rows[row].Label = NameOf(intervals, column);
        rows[row].Value = intervals.GetFormattedData(current, column);
        rows[total].Label = "Total " + NameOf(intervals, column);
        rows[total].Value = StatisticText(intervals, column, jxrep::DST_SUM);
    }
    rows[10] = Heading(kStatistics, true);
    const jxrep::jxStatProps& definitions = *intervals.StatProps();
    const jxrep::jxDataStatTypeConstants statistics[] = {jxrep::DST_POPSD,   jxrep::DST_CALCUSL,
                                                         jxrep::DST_CALCUCL, jxrep::DST_AVERAGE,
                                                         jxrep::DST_CALCLCL, jxrep::DST_CALCLSL};
    // Rows 11 to 16 are all filled, but only the first, DST_POPSD, is left visible. The order of
    // the array therefore decides which statistic the user sees.
    for (int32_t i = 0; i < 6; ++i) {
        IntervalStatsRow& row = rows[11 + i];
        row.Label = definitions.Item(statistics[i])->Description();
        row.Value = StatisticText(intervals, chartedColumn, statistics[i]);
        row.Hidden = i > 0;
    }
    rows[17] = Cells("Total Production", "", true);
    rows[18] = Cells("Total Scheduled Downtime", "", true);
    return rows;
}

}  // namespace viewer
