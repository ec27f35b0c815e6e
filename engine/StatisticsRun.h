#pragma once
// One run of the field statistics: every Statistic over the records handed to it, one by one.
#include <vector>

#include "engine/FieldStatistics.h"
#include "engine/Fields.h"
#include "engine/Statistics.h"

namespace jxaccess {

class StatisticsRun {
public:
    // `prevTimes` holds, per variable, the stamp of the last value counted in an earlier run; it
    // grows to the statistics' count. 9 when a statistic names no variable.
    StatisticsRun(const Statistics& statistics, const Fields& fields, const FieldLayout& layout,
                  std::vector<double>& prevTimes);

    void Take(RecordBytes record);
    void Finish();

private:
    std::vector<StatisticPtr> items_;
    std::vector<StatisticPlan> plans_;
    std::vector<StatisticTotals> totals_;
    std::vector<double>& prevTimes_;
    const FieldLayoutEntry* date_ = nullptr;
    const FieldLayoutEntry* time_ = nullptr;
};

}  // namespace jxaccess
