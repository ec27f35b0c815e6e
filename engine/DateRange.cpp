// GetBegEndDateRecords: the first and last active records whose stamps lie in a date range, found by
// binary search in a file kept in stamp order.
#include <algorithm>

#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

std::string TextOf(const vb::Variant& value) {
    return value.IsNull() ? std::string() : vb::CStr(value);
}

}  // namespace

// The record's date with its century, a blank and its time, cut to `length` characters.
std::string JXaccess::CompareText(int32_t recNo, size_t length) {
    GetRecord(vb::Variant(recNo));
    std::string text = TextOf(GetTypedValue(1)) + " " + TextOf(GetTypedValue(2));
    if (text.size() > length) text.resize(length);
    return text;
}

bool JXaccess::GetBegEndDateRecords(const std::string& begDate, const std::string& endDate) {
    BegDateRecord_ = EndDateRecord_ = 0;
    Trace("GetBegEndDateRecords", begDate + " -> " + endDate);
    EndAppendRun();
    const int32_t n = StoredRecordCount();
    if (n == 0 || endDate < begDate) return false;
    const size_t length = begDate.size();

    // Binary search; when the text is not met, the place it would go (`atLow`) or the one before it.
    auto search = [&](const std::string& wanted, int32_t lo, int32_t hi, bool atLow) {
        while (true) {
            const int32_t m = (lo + hi) / 2;
            const std::string c = CompareText(m, length);
            if (c == wanted) return m;
            if (c < wanted) {
                lo = m + 1;
            } else {
                hi = m - 1;
            }
            if (lo > hi) return atLow ? std::min(lo, n) : std::max(hi, 1);
        }
    };

    const int32_t mb = search(begDate, 1, n, true);
    int32_t b = 0;
    bool middleDeleted = false;
    for (int32_t j = mb; j >= 1; --j) {
        const std::string c = CompareText(j, length);
        if (j == mb) middleDeleted = Deleted_;
        if (Deleted_) continue;
        if (c < begDate) break;
        b = j;
    }
    if (b == 0 && middleDeleted) {
        for (int32_t j = mb; j <= n && b == 0; ++j) {
            if (CompareText(j, length) >= begDate && !Deleted_) b = j;
        }
    }
    if (b == 0) return false;
    BegDateRecord_ = b;
    Trace("GetBegEndDateRecords", "BegRecord: " + std::to_string(b));

    const int32_t me = search(endDate, b, n, false);
    int32_t e = 0;
    middleDeleted = false;
    for (int32_t j = me; j <= n; ++j) {
        const std::string c = CompareText(j, length);
        if (j == me) middleDeleted = Deleted_;
        if (Deleted_) continue;
        if (c > endDate) break;
        e = j;
    }
    if (e == 0 && middleDeleted) {
        for (int32_t j = me; j >= 1 && e == 0; --j) {
            if (CompareText(j, length) <= endDate && !Deleted_) e = j;
        }
    }
    // An end before the beginning is an empty range, not a found one.
    if (e == 0 || e < b) {
        BegDateRecord_ = EndDateRecord_ = 0;
        Trace("GetBegEndDateRecords", "False");
        return false;
    }
    EndDateRecord_ = e;
    Trace("GetBegEndDateRecords", "EndRecord: " + std::to_string(e));
    return true;
}

}  // namespace jxaccess
