/*
 * Computes the statistics in one pass: the constructor makes a plan and totals for each statistic,
 * Take adds a record to the totals, and Finish writes the results into the Statistic objects
 * shared with the collection. Plans, totals and statistics match by index, while the caller's
 * prevTimes, which must outlive the run, is shifted by one.
 */
#include "engine/StatisticsRun.h"

namespace jxaccess {

StatisticsRun::StatisticsRun(const Statistics& statistics, const Fields& fields, const FieldLayout& layout,
                             std::vector<double>& prevTimes)
    : prevTimes_(prevTimes) {
    date_ = LayoutEntry(layout, fields.Count(), 1);
    time_ = LayoutEntry(layout, fields.Count(), 2);
    for (const StatisticPtr& s : statistics) items_.push_back(s);
    for (size_t u = 1; u <= items_.size(); ++u)
        plans_.push_back(MakeStatisticPlan(fields, layout, static_cast<int>(u)));
    totals_.resize(items_.size());
    // Slot 0 is unused, so 3 statistics need 4 slots. Stamps already there are kept.
    if (prevTimes_.size() < items_.size() + 1) prevTimes_.resize(items_.size() + 1, 0);
}

void StatisticsRun::Take(RecordBytes record) {
    double stamp = 0;
    bool stamped = false;
    // Works out the stamp on the first call and reuses it for the record's other variables.
    auto stampOnce = [&] {
        if (!stamped) stamp = date_ && time_ ? StampDate(record, *date_, *time_) : 0;
        stamped = true;
        return stamp;
    };
    for (size_t i = 0; i < plans_.size(); ++i)
        TakeRecord(plans_[i], totals_[i], record, prevTimes_[i + 1], stampOnce);
}

void StatisticsRun::Finish() {
    for (size_t i = 0; i < items_.size(); ++i) WriteStatistic(*items_[i], plans_[i], totals_[i], false);
}

}  // namespace jxaccess
