#pragma once
// What the calculations need to know about a field before they read its cells: the member
// variables of a pooled formula, the columns they span, and which of its limits are fixed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "repository/jxChartLimits.h"
#include "repository/jxDataFields.h"
#include "repository/stats/StatValues.h"

namespace jxrep {

// The member names of "@POP[...]" or "@XBAR[...]" ("V2..V4,V7" gives V2, V3, V4, V7); empty for
// any other formula. A range bound that is not a number raises 13, one above 32767 raises 6.
std::vector<std::string> ParsePopVars(std::string_view calculation);

// The grid columns a field's values come from: its own column, or for a pooled field every column
// from its first to its last member, members or not (none when the last lies before the first).
struct ColumnSpan {
    int32_t first = 0;
    int32_t last = -1;
    int32_t Width() const { return last >= first ? last - first + 1 : 0; }
};
// An empty member list of a pooled field raises 9, a member name without a number 13.
ColumnSpan ColumnsOf(const jxDataField& field, int32_t fieldIndex);

stats::FixedLimits FixedLimitsOf(const jxChartLimits& limits);
bool AllLimitsBlank(const jxChartLimits& limits);

}  // namespace jxrep
