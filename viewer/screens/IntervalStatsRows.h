#pragma once
// What the interval statistics grid beside the interval chart shows: 19 rows of a label and a
// value for the interval under the chart's cursor, the totals and one statistic of the charted
// column. The grid itself only lays these rows out.
#include <array>
#include <cstdint>
#include <string>

namespace jxrep {
class JxRepository;
}

namespace viewer {

inline constexpr int32_t kIntervalStatsRows = 19;
// The one cell the user may edit (the interval kind) carries this as its data.
inline constexpr const char* kEditableCellData = "*";

struct IntervalStatsRow {
    std::string Label;
    std::string Value;
    std::string LabelData;  // the cell's tooltip text
    std::string ValueData;
    bool Hidden = false;
    bool Heading = false;  // centred and merged across the grid
};
using IntervalStatsTable = std::array<IntervalStatsRow, kIntervalStatsRows>;

// The rows for interval `current` of the interval repository while the chart shows column
// `chartedColumn`. Statistics of a shown units or weight column that the chart does not show are
// computed first where they are out of date.
IntervalStatsTable IntervalStatsRowsOf(jxrep::JxRepository& intervals, int32_t current, int32_t chartedColumn,
                                       const std::string& IntervalType, const std::string& AttrNormalDesc);

}  // namespace viewer
