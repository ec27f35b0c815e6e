#pragma once
// The data-file engine's own record selection, offering its windowed scan or not, counting the
// records it tests one at a time: without the scan, view execution and the export pass read
// record by record, the reference the windowed reading is compared with.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "select/RecordSelection.h"

namespace jxselect::testing {

class EngineByRecord : public RecordSelection {
public:
    explicit EngineByRecord(bool scans) : scans_(scans) {}
    int filtered = 0;

    void SetFilter(jxaccess::JXaccess& a, const std::vector<FilterRow>& rows) override {
        engine_->SetFilter(a, rows);
    }
    bool Filtered(jxaccess::JXaccess& a) override {
        ++filtered;
        return engine_->Filtered(a);
    }
    std::unique_ptr<jxaccess::FilteredScan> ScanFiltered(jxaccess::JXaccess& a, int32_t first,
                                                         int32_t last) override {
        return scans_ ? engine_->ScanFiltered(a, first, last) : nullptr;
    }
    void SortFile(jxaccess::JXaccess& a) override { engine_->SortFile(a); }
    void SetSummary(jxaccess::JXaccess& a, const SummarySettings& s) override { engine_->SetSummary(a, s); }
    bool SummarizedEOF(jxaccess::JXaccess& a) override { return engine_->SummarizedEOF(a); }
    void GetNextSummarized(jxaccess::JXaccess& a) override { engine_->GetNextSummarized(a); }
    int32_t SummarizedBegPtr(jxaccess::JXaccess& a) override { return engine_->SummarizedBegPtr(a); }
    int32_t SummarizedEndPtr(jxaccess::JXaccess& a) override { return engine_->SummarizedEndPtr(a); }
    vb::Variant Statistic(jxaccess::JXaccess& a, int16_t field, std::string_view reader) override {
        return engine_->Statistic(a, field, reader);
    }
    void CalculatePivotStatistics(jxaccess::JXaccess& a, int32_t beg, int32_t end, int16_t raw, int16_t pivot,
                                  const std::string& value, double& prevTime) override {
        engine_->CalculatePivotStatistics(a, beg, end, raw, pivot, value, prevTime);
    }

private:
    bool scans_;
    std::shared_ptr<RecordSelection> engine_ = EngineRecordSelection();
};

}  // namespace jxselect::testing
