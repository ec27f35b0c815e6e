// Zoom and Filter: reduce the grid in place to rows of record range 2.
#include <optional>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "repository/Errors.h"
#include "repository/JxRepository.h"

namespace jxrep {
namespace {

constexpr int32_t MarkedRange = 2;

[[noreturn]] void Refuse() {
    throw vb::Error(vb::err::SubscriptOutOfRange, DataRecordsSource);
}

// The text a filter compares: the default conversion to text, in upper case.
std::string FilterText(const vb::Variant& value) {
    return vb::UCase(vb::CStr(value));
}

}  // namespace

void JxRepository::Zoom() {
    if (recordCount_ == 0) return;
    const jxTibSelectionPtr& marked = RecordRange(MarkedRange);
    int32_t s = marked->StartIndex();
    int32_t e = marked->EndIndex();
    if (s == 1 && e == recordCount_) return;
    // Nothing sound follows from an empty range or one reaching outside the grid.
    if (s < 1 || e < s || e > recordCount_) Refuse();
    int32_t n = e - s + 1;
    // A span from row 1 only hides the rows after it; their storage comes back when the grid grows.
    if (s > 1) grid_.KeepSpan(s, n);
    recordCount_ = n;
    ResetRanges(RangeReset::WholeGrid);
    InvalidateAllSelections();
}

void JxRepository::Filter(int32_t SourceField, const vb::Variant& SourceValue, bool Include) {
    int32_t columns = FieldCount();
    if (recordCount_ == 0 || columns == 0 || columns != grid_.Columns()) Refuse();
    const jxTibSelectionPtr& marked = RecordRange(MarkedRange);
    int32_t s = marked->StartIndex();
    int32_t e = marked->EndIndex();

    std::optional<std::string> sourceText;
    std::vector<int32_t> staying;
    staying.reserve(recordCount_);
    for (int32_t k = 1; k <= recordCount_; ++k) {
        if (k < s || k > e) {
            staying.push_back(k);
            continue;
        }
        if (!sourceText) sourceText = FilterText(SourceValue);
        bool matches = FilterText(grid_.Value(k, SourceField)) == *sourceText;
        if (matches == Include) staying.push_back(k);
    }
    if (staying.empty()) return;

    auto removed = static_cast<int32_t>(recordCount_ - staying.size());
    grid_.KeepRows(staying);
    recordCount_ = static_cast<int32_t>(staying.size());
    // Only rows of range 2 can leave, so range 2 shrinks by exactly the rows removed.
    for (int32_t i = 1; i <= tibSelections_->Count() && i <= RangeCount; ++i) {
        const jxTibSelectionPtr& range = RecordRange(i);
        if (i == 1) {
            range->setStartIndex(1);
            range->setEndIndex(recordCount_);
        } else if (i == MarkedRange) {
            range->setStartIndex(s);
            range->setEndIndex(e - removed);
        } else {
            range->setStartIndex(0);
            range->setEndIndex(0);
        }
    }
    InvalidateAllSelections();
}

}  // namespace jxrep
