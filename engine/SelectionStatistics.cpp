// The statistics of a selection: the collection rebuilt for a new selection, a run over Sorted
// positions, and the statistics of one variable for one pivot value.
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/RecordFilter.h"
#include "engine/RecordWindow.h"
#include "engine/StatisticsRun.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

std::string PositionsText(int32_t first, int32_t last) {
    return std::to_string(first) + "," + std::to_string(last);
}

}  // namespace

// Tests whatever record recBuffer_ holds, so the record must be loaded first. The filter is built
// anew on each call.
bool JXaccess::IsRecordInFilter() {
    RecordFilter filter(*Filter(), fieldLayout_, *Fields());
    return filter.Passes(recBuffer_);
}

void JXaccess::InitializeStatistics() {
    Trace("InitializeStatistics");
    Statistics()->Clear();
    const int32_t count = Fields()->Count();
    // Fields count from 1, and adding them in order lets the other methods ask for a statistic by
    // its field number.
    for (int32_t i = 1; i <= count; ++i) {
        const std::optional<vb::Variant> variableNo{vb::Variant(static_cast<int16_t>(i))};
        Statistics()->Add(std::span(&variableNo, 1));
    }
}

// Needs one statistic per field, so InitializeStatistics has to run first, as it does in SortFile.
void JXaccess::ClearStatistics() {
    Trace("ClearStatistics");
    const std::shared_ptr<jxaccess::Statistics> statistics = Statistics();
    const int32_t count = Fields()->Count();
    for (int32_t i = 1; i <= count; ++i)
        ResetStatistic(*statistics->Item(vb::Variant(i)), vb::Variant(std::string()));
}

// Both positions count from 1 and are included. An empty selection arrives as 1, 0: no record is
// taken, but the run is still finished.
void JXaccess::CalculateStatistics(int32_t first, int32_t last) {
    Trace("CalculateStatistics", PositionsText(first, last));
    EndAppendRun();
    // statPrevTime_ outlives this run; SortFile zeroes it afterwards so that the next run does not
    // measure from this one's last record.
    StatisticsRun run(*Statistics(), *Fields(), fieldLayout_, statPrevTime_);
    RecordWindow window(dataFile_, recordLen_);
    const std::shared_ptr<jxaccess::Sorted> sorted = Sorted();
    for (int32_t p = first; p <= last; ++p) {
        if (LoadScanned(window, sorted->RecordNoAt(p))) run.Take(recBuffer_);
    }
    run.Finish();
}

// Recomputes the statistic of rawField alone, from the records in the Sorted range whose pivot
// field matches pivotValue.
void JXaccess::CalculatePivotStatistics(int32_t begSortPtr, int32_t endSortPtr, int16_t rawField,
                                        int16_t pivotField, const std::string& pivotValue, double& prevTime) {
    Trace("CalculatePivotStatistics", PositionsText(begSortPtr, endSortPtr));
    const StatisticPtr statistic = Statistics()->Item(vb::Variant(rawField));
    ResetStatistic(*statistic, vb::Variant::Null());
    const StatisticPlan plan = MakeStatisticPlan(*Fields(), fieldLayout_, rawField);
    const FieldLayoutEntry* pivot = nullptr;
    // Field 0 means no pivot: pivot stays null and every record that loads is counted.
    if (pivotField != 0) {
        pivot = LayoutOf(pivotField);
        if (!pivot) throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kErrorSource));
    }
    const FieldLayoutEntry* date = LayoutOf(1);
    const FieldLayoutEntry* time = LayoutOf(2);
    // Prepared once, since each record's text is upper-cased and trimmed the same way below; " ab
    // " thus matches a stored "AB".
    const std::string wanted = vb::UCase(vb::Trim(pivotValue));

    StatisticTotals totals;
    std::string text;
    EndAppendRun();
    RecordWindow window(dataFile_, recordLen_);
    const std::shared_ptr<jxaccess::Sorted> sorted = Sorted();
    for (int32_t p = begSortPtr; p <= endSortPtr; ++p) {
        if (!LoadScanned(window, sorted->RecordNoAt(p))) continue;
        if (pivot) {
            text.clear();
            AppendFieldText(text, recBuffer_, *pivot, pivotField);
            UpperInPlace(text);
            if (TrimBoth(text) != wanted) continue;
        }
        // Reached only by matching records, so those of other pivot values cannot affect prevTime,
        // which belongs to the caller and carries over between calls. Without a date or time field
        // the stamp is 0.
        TakeRecord(plan, totals, recBuffer_, prevTime,
                   [&] { return date && time ? StampDate(recBuffer_, *date, *time) : 0.0; });
    }
    WriteStatistic(*statistic, plan, totals, true);
}

}  // namespace jxaccess
