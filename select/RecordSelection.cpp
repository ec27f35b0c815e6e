#include "select/RecordSelection.h"

#include "engine/Filter.h"
#include "engine/Statistics.h"
#include "engine/Summarized.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxselect {
namespace {

constexpr const char* kSource = "JXSelect";

// The data-file engine's own filter, sort, statistics and summary intervals.
class EngineSelection : public RecordSelection {
public:
    void SetFilter(jxaccess::JXaccess& access, const std::vector<FilterRow>& rows) override {
        std::shared_ptr<jxaccess::Filter> filter = access.Filter();
        filter->Clear();
        for (const FilterRow& r : rows)
            filter->Add(r.AndOr, r.ParBeg, r.FieldNo, r.Condition, r.Value, r.ParEnd);
    }
    bool Filtered(jxaccess::JXaccess& access) override { return access.Filtered(); }
    std::unique_ptr<jxaccess::FilteredScan> ScanFiltered(jxaccess::JXaccess& access, int32_t first,
                                                         int32_t last) override {
        return access.ScanFiltered(first, last);
    }
    void SortFile(jxaccess::JXaccess& access) override { access.SortFile(); }
    void SetSummary(jxaccess::JXaccess& access, const SummarySettings& settings) override {
        std::shared_ptr<jxaccess::SummarizedFields> fields = access.SummarizedFields();
        fields->Clear();
        fields->Add(settings.FieldNo);
        access.setSummarizedInterval(settings.Interval);
        access.setSummarizedIncludeNulls(settings.IncludeNulls);
        access.setSummarizedShiftDuration(settings.ShiftDuration);
        access.setSummarizedDayBegins(settings.DayBegins);
        access.setSummarizedDayBeginsPlusMinus(settings.DayBeginsPlusMinus);
        access.setSummarizedWeekBegins(settings.WeekBegins);
        access.setSummarizedYearBegins(settings.YearBegins);
    }
    bool SummarizedEOF(jxaccess::JXaccess& access) override { return access.SummarizedEOF(); }
    void GetNextSummarized(jxaccess::JXaccess& access) override { access.GetNextSummarized(); }
    int32_t SummarizedBegPtr(jxaccess::JXaccess& access) override { return access.SummarizedBegPtr(); }
    int32_t SummarizedEndPtr(jxaccess::JXaccess& access) override { return access.SummarizedEndPtr(); }
    vb::Variant Statistic(jxaccess::JXaccess& access, int16_t field, std::string_view reader) override {
        jxaccess::StatisticPtr statistic =
            access.Statistics()->Item(vb::Variant(static_cast<int32_t>(field)));
        for (const auto& property : jxaccess::Statistic::Properties())
            if (files::EqualsIgnoreCase(property.name, reader)) return property.get(*statistic);
        throw vb::Error(vb::err::ObjectDoesntSupportMember, kSource);
    }
    void CalculatePivotStatistics(jxaccess::JXaccess& access, int32_t begSortPtr, int32_t endSortPtr,
                                  int16_t rawField, int16_t pivotField, const std::string& pivotValue,
                                  double& prevTime) override {
        access.CalculatePivotStatistics(begSortPtr, endSortPtr, rawField, pivotField, pivotValue, prevTime);
    }
};

std::shared_ptr<RecordSelection>& Installed() {
    thread_local std::shared_ptr<RecordSelection> selection;
    return selection;
}

}  // namespace

std::shared_ptr<RecordSelection> EngineRecordSelection() {
    return std::make_shared<EngineSelection>();
}

RecordSelection& Selection() {
    std::shared_ptr<RecordSelection>& s = Installed();
    if (!s) s = EngineRecordSelection();
    return *s;
}

void SetRecordSelection(std::shared_ptr<RecordSelection> selection) {
    Installed() = std::move(selection);
}

std::string StampText(jxaccess::JXaccess& access) {
    return vb::CStr(access.GetTypedValue(1)) + " " + vb::CStr(access.GetTypedValue(2));
}

}  // namespace jxselect
