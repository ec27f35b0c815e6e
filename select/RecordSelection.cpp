#include "select/RecordSelection.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxselect {
namespace {

constexpr const char* kSource = "JXSelect";
constexpr const char* kNoFilterRows = "Filter rows need the record filter of the data-file engine";
constexpr const char* kNoSummaries = "Summaries need the summary intervals of the data-file engine";
constexpr const char* kNoStatistic = "Statistics other than N need the data-file engine's statistics";

[[noreturn]] void NotAvailable(const char* text) {
    throw vb::Error(vb::err::InvalidProcedureCall, kSource, text);
}

// The date range the execution always puts first, and value counts for leaving out empty columns.
class DateRangeSelection : public RecordSelection {
public:
    void SetFilter(jxaccess::JXaccess&, const std::vector<FilterRow>& rows) override {
        begin_.clear();
        end_.clear();
        ranged_ = false;
        if (rows.empty()) return;
        if (rows.size() != 2 || rows[0].FieldNo != 0 || rows[1].FieldNo != 0 || rows[0].Condition != ">=" ||
            rows[1].Condition != "<=")
            NotAvailable(kNoFilterRows);
        begin_ = rows[0].Value;
        end_ = rows[1].Value;
        ranged_ = true;
    }
    bool Filtered(jxaccess::JXaccess& access) override {
        if (!ranged_) return true;
        const std::string stamp = StampText(access);
        return stamp >= begin_ && stamp <= end_;
    }
    void SortFile(jxaccess::JXaccess& access) override {
        access.SortFile();
        const std::shared_ptr<jxaccess::Sorted> sorted = access.Sorted();
        std::vector<int32_t> kept;
        kept.reserve(sorted->Numbers().size());
        for (int32_t recNo : sorted->Numbers()) {
            access.GetRecord(vb::Variant(recNo));
            if (Filtered(access)) kept.push_back(recNo);
        }
        counts_.assign(static_cast<size_t>(access.Fields()->Count()) + 1, 0);
        if (access.CalcStatistics()) {
            for (int32_t recNo : kept) {
                access.GetRecord(vb::Variant(recNo));
                for (size_t f = 1; f < counts_.size(); ++f) {
                    const vb::Variant v = access.GetTypedValue(static_cast<int>(f));
                    if (!v.IsNull() && !v.IsEmpty() && !vb::CStr(v).empty()) ++counts_[f];
                }
            }
        }
        sorted->Assign(std::move(kept));
    }
    void SetSummary(jxaccess::JXaccess&, const SummarySettings&) override { NotAvailable(kNoSummaries); }
    bool SummarizedEOF(jxaccess::JXaccess&) override { return true; }
    void GetNextSummarized(jxaccess::JXaccess&) override { NotAvailable(kNoSummaries); }
    int32_t SummarizedBegPtr(jxaccess::JXaccess&) override { return 0; }
    int32_t SummarizedEndPtr(jxaccess::JXaccess&) override { return 0; }
    vb::Variant Statistic(jxaccess::JXaccess&, int16_t field, std::string_view reader) override {
        if (reader != "N") NotAvailable(kNoStatistic);
        return field >= 0 && static_cast<size_t>(field) < counts_.size() ? counts_[static_cast<size_t>(field)]
                                                                         : 0;
    }
    void CalculatePivotStatistics(jxaccess::JXaccess&, int32_t, int32_t, int16_t, int16_t, const std::string&,
                                  double&) override {
        NotAvailable(kNoSummaries);
    }

private:
    bool ranged_ = false;
    std::string begin_, end_;
    std::vector<int32_t> counts_;
};

std::shared_ptr<RecordSelection>& Installed() {
    thread_local std::shared_ptr<RecordSelection> selection;
    return selection;
}

}  // namespace

RecordSelection& Selection() {
    std::shared_ptr<RecordSelection>& s = Installed();
    if (!s) s = std::make_shared<DateRangeSelection>();
    return *s;
}

void SetRecordSelection(std::shared_ptr<RecordSelection> selection) {
    Installed() = std::move(selection);
}

std::string StampText(jxaccess::JXaccess& access) {
    return vb::CStr(access.GetTypedValue(1)) + " " + vb::CStr(access.GetTypedValue(2));
}

}  // namespace jxselect
