#pragma once
// The Prioritize screen's rules over the list's statistic columns: whether they call for the
// capability hat chart, and the columns that follow the user's statistic choice.
#include <cstdint>

namespace jxcharts {
class PrioritizeColumns;
}
namespace jxrep {
class JxRepository;
}

namespace viewer {

// DST_CR and DST_TZ both among columns 1..ColumnCount.
bool HasHatChartColumns(const jxcharts::PrioritizeColumns& columns, int32_t ColumnCount);

// With the rule statistic hidden (or not defined), columns 1.. take the visible statistics in
// their definitions' order as Pareto columns, up to ColumnCount; columns not reached keep theirs.
// With it visible nothing changes.
void ApplyStatisticChoice(jxcharts::PrioritizeColumns& columns, int32_t ColumnCount,
                          const jxrep::JxRepository& repository);

}  // namespace viewer
