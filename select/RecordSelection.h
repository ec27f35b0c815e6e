#pragma once
// What a view execution needs of the data-file engine's record filter, field statistics and
// summary intervals, in the engine's own terms. The engine's own filter, statistics and summaries
// serve by default; tests install others through SetRecordSelection.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FilteredScan.h"
#include "engine/JXaccess.h"
#include "platform/vb/Variant.h"

namespace jxselect {

// One condition of the record filter; FieldNo 0 compares the stamp "yyyy-mm-dd hh:mm:ss".
struct FilterRow {
    int16_t AndOr = 0;
    std::string ParBeg;
    int16_t FieldNo = 0;
    std::string Condition;
    std::string Value;
    std::string ParEnd;
    bool operator==(const FilterRow&) const = default;
};

// The summary settings, in the order the engine is given them.
struct SummarySettings {
    int16_t FieldNo = 0;  // -9 years to -1 seconds, 0 a fixed interval, n > 0 one per value of field n
    std::string Interval;
    bool IncludeNulls = false;
    double ShiftDuration = 0;
    std::string DayBegins;
    int16_t DayBeginsPlusMinus = 1;
    int16_t WeekBegins = 0;
    int16_t YearBegins = 0;
};

class RecordSelection {
public:
    virtual ~RecordSelection() = default;
    // Filter.Clear, then Filter.Add of each row in order.
    virtual void SetFilter(jxaccess::JXaccess& access, const std::vector<FilterRow>& rows) = 0;
    // Filtered: the current record passes the filter.
    virtual bool Filtered(jxaccess::JXaccess& access) = 0;
    // Records `first` to `last` read a window at a time with the filter's verdicts, as Filtered gives
    // them; null when records are tested only one at a time.
    virtual std::unique_ptr<jxaccess::FilteredScan> ScanFiltered(jxaccess::JXaccess& /*access*/,
                                                                 int32_t /*first*/, int32_t /*last*/) {
        return nullptr;
    }
    // SortFile: Sorted gets the records that pass, by the sort keys; with CalcStatistics every
    // field's statistics over them.
    virtual void SortFile(jxaccess::JXaccess& access) = 0;
    // SummarizedFields.Clear and Add, then the summary writers.
    virtual void SetSummary(jxaccess::JXaccess& access, const SummarySettings& settings) = 0;
    virtual bool SummarizedEOF(jxaccess::JXaccess& access) = 0;
    virtual void GetNextSummarized(jxaccess::JXaccess& access) = 0;
    virtual int32_t SummarizedBegPtr(jxaccess::JXaccess& access) = 0;
    virtual int32_t SummarizedEndPtr(jxaccess::JXaccess& access) = 0;
    // Statistics.Item(field) read by its reader's name ("N", "Mean", "AvgTimeBetween", ...).
    virtual vb::Variant Statistic(jxaccess::JXaccess& access, int16_t field, std::string_view reader) = 0;
    virtual void CalculatePivotStatistics(jxaccess::JXaccess& access, int32_t begSortPtr, int32_t endSortPtr,
                                          int16_t rawField, int16_t pivotField, const std::string& pivotValue,
                                          double& prevTime) = 0;
};

// A new selection through the engine's own filter, statistics and summaries.
std::shared_ptr<RecordSelection> EngineRecordSelection();
// The one in use: the engine's unless SetRecordSelection installed another (null restores it).
RecordSelection& Selection();
void SetRecordSelection(std::shared_ptr<RecordSelection> selection);

// The record's stamp as the filter compares it: "yyyy-mm-dd hh:mm:ss".
std::string StampText(jxaccess::JXaccess& access);

}  // namespace jxselect
