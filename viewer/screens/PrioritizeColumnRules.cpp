/*
 * Checks and rewrites the statistic columns of the Prioritize list. Both functions stop at the
 * smaller of ColumnCount and the collection's own count, so that no column beyond either is
 * addressed.
 */
#include "viewer/screens/PrioritizeColumnRules.h"

#include <algorithm>

#include "charts/prioritize/PrioritizeColumns.h"
#include "repository/JxRepository.h"
#include "viewer/screens/AddScreenFlow.h"

namespace viewer {

bool HasHatChartColumns(const jxcharts::PrioritizeColumns& columns, int32_t ColumnCount) {
    bool cr = false;
    bool tz = false;
    for (int32_t i = 1; i <= std::min(ColumnCount, columns.Count()); ++i) {
        // The two statistics may stand in any order and need not be adjacent.
        const int32_t statistic = columns.Item(vb::Variant(i))->Statistic();
        cr = cr || statistic == jxrep::DST_CR;
        tz = tz || statistic == jxrep::DST_TZ;
    }
    return cr && tz;
}

void ApplyStatisticChoice(jxcharts::PrioritizeColumns& columns, int32_t ColumnCount,
                          const jxrep::JxRepository& repository) {
    if (RuleStatisticVisible(repository)) return;
    int32_t column = 1;
    for (const jxrep::jxStatPropPtr& definition : *repository.StatProps()) {
        // A hidden definition uses up no column: visible, hidden, visible fill columns 1 and 2.
        if (!definition->Visible()) continue;
        if (column > ColumnCount || column > columns.Count()) break;
        const jxcharts::PrioritizeColumnPtr target = columns.Item(vb::Variant(column));
        target->setColumnType(jxcharts::PCT_PARETO);
        target->setStatistic(definition->StatType());
        ++column;
    }
}

}  // namespace viewer
