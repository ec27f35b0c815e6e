// SortFile: the active records that pass the filter, ordered by the sort keys into Sorted.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <optional>
#include <unordered_set>

#include "engine/DateText.h"
#include "engine/EngineTrace.h"
#include "engine/FilteredScan.h"
#include "engine/JXaccess.h"
#include "engine/RecordFilter.h"
#include "engine/StatisticsRun.h"
#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

// Every key of a run in one text, its parts upper-cased (keys compare without regard to case), by offsets.
struct KeyTable {
    std::string text;
    std::vector<size_t> starts{0};

    std::string_view Key(size_t i) const {
        return std::string_view(text).substr(starts[i], starts[i + 1] - starts[i]);
    }
    size_t Count() const { return starts.size() - 1; }
    void DropLast() {
        starts.pop_back();
        text.resize(starts.back());
    }
};

// Codes compared as unsigned, so that inverted (descending) parts above 127 order in exact reverse.
bool KeyLess(std::string_view a, std::string_view b) {
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return c != 0 ? c < 0 : a.size() < b.size();
}

std::string Ordinal(size_t n) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%08zu", n);
    return digits;
}

}  // namespace

void JXaccess::AppendSortKey(std::string& key, int fieldNo) const {
    if (fieldNo == 0) {
        key += vb::CStr(GetFieldText(0));
        return;
    }
    const FieldLayoutEntry* field = LayoutOf(fieldNo);
    if (!field) throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kErrorSource));
    if (fieldNo == 1) {
        key += AddCentury(BufferText(field->Pos, field->Length));
    } else if (field->Pos >= 1 && static_cast<size_t>(field->Pos - 1 + field->Length) <= recBuffer_.size()) {
        key.append(reinterpret_cast<const char*>(recBuffer_.data()) + field->Pos - 1,
                   static_cast<size_t>(field->Length));
    }
}

void JXaccess::SortFile() {
    EndAppendRun();
    // One count for the whole scan: a record added meanwhile (in the same second as the last one
    // counted, so that it passes the view's end) is none of the selection's.
    const int32_t count = PathExists(PathOf(".jxd")) ? StoredRecordCount() : 0;
    Trace("SortFile");
    Sorted()->Clear();
    InitializeStatistics();
    ClearStatistics();
    const int intervalKind = InitializeSummarized();
    recordCount_ = count;
    FindFirstLastRecords(count);
    if (count == 0 || firstActiveRecord_ == 0) return;

    const std::shared_ptr<jxaccess::SortFields> sortFields = SortFields();
    const bool keyed = sortFields->Count() > 0;
    bool distinct = false;
    for (const SortFieldPtr& f : *sortFields) distinct = distinct || f->SortSeq() == Sort_DISTINCT;
    const int16_t lastSeq = keyed ? sortFields->Item(sortFields->Count())->SortSeq() : 0;

    KeyTable keys;
    std::vector<int32_t> numbers;
    numbers.reserve(static_cast<size_t>(count));
    auto hashKey = [&](size_t i) { return std::hash<std::string_view>{}(keys.Key(i)); };
    auto sameKey = [&](size_t a, size_t b) { return keys.Key(a) == keys.Key(b); };
    std::unordered_set<size_t, decltype(hashKey), decltype(sameKey)> seen(16, hashKey, sameKey);
    std::string part;

    // The record in the buffer, number `n` of the selection, gets its key; a repeated distinct key
    // drops it.
    auto addKey = [&](size_t n) {
        for (const SortFieldPtr& f : *sortFields) {
            part.clear();
            AppendSortKey(part, f->FieldNo());
            // Folded before inverting, so that descending parts order as the exact reverse of ascending ones.
            UpperInPlace(part);
            if (f->SortSeq() == Sort_DESC) part = InvertText(part);
            if (f->SortSeq() == Sort_ASC || f->SortSeq() == Sort_DISTINCT || f->SortSeq() == Sort_DESC)
                keys.text += part;
        }
        if (lastSeq == Sort_ASC) keys.text += Ordinal(n);
        if (lastSeq == Sort_DESC) keys.text += InvertText(Ordinal(n));
        keys.starts.push_back(keys.text.size());
        // The first record in file order of each key stays.
        if (distinct && !seen.insert(keys.Count() - 1).second) {
            keys.DropLast();
            numbers.pop_back();
        }
    };
    // Without sort keys the selection keeps file order, so its statistics are taken during the scan.
    std::optional<StatisticsRun> scanStatistics;
    if (CalcStatistics_ && !keyed)
        scanStatistics.emplace(*Statistics(), *Fields(), fieldLayout_, statPrevTime_);
    FilteredScan scan(dataFile_, recordLen_, firstActiveRecord_, lastActiveRecord_,
                      [&] { return std::make_unique<RecordFilter>(*Filter(), fieldLayout_, *Fields()); });
    for (;;) {
        const FilteredScan::Window window = scan.Next();
        if (window.run.count == 0) break;
        for (size_t i = 0; i < window.run.count; ++i) {
            const RecordBytes record = window.run.Record(i);
            if (!window.passing[i] || IsDeletedRecord(record)) continue;
            numbers.push_back(window.first + static_cast<int32_t>(i));
            if (scanStatistics) scanStatistics->Take(record);
            if (!keyed) continue;
            recBuffer_.assign(record.begin(), record.end());  // the sort keys read the buffer
            addKey(numbers.size());
        }
    }
    if (scan.Shortened()) TraceOutOfRange("GetRecord");  // the file was shortened under the scan
    Deleted_ = false;

    if (keyed) {
        std::vector<size_t> order(numbers.size());
        std::iota(order.begin(), order.end(), size_t{0});
        // Keys are unique but for sort sequences that add nothing; equal ones keep file order.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return KeyLess(keys.Key(a), keys.Key(b)); });
        std::vector<int32_t> ordered(numbers.size());
        for (size_t i = 0; i < order.size(); ++i) ordered[i] = numbers[order[i]];
        numbers = std::move(ordered);
    }
    Sorted()->Assign(std::move(numbers));

    SeekFirst();
    const int32_t selected = Sorted()->Count();
    if (scanStatistics) {
        Trace("CalculateStatistics", "1," + std::to_string(selected));
        scanStatistics->Finish();
    } else if (CalcStatistics_) {
        CalculateStatistics(1, selected);
    }
    // The whole selection's run leaves the last record's stamps behind; the first summary interval
    // measures its first gap from its own first record.
    std::fill(statPrevTime_.begin(), statPrevTime_.end(), 0);
    if (selected > 0) {
        GetRecord(vb::Variant(Sorted()->RecordNoAt(1)));
        if (intervalKind < 1) {
            const std::string key = vb::CStr(GetFieldText(1)) + vb::CStr(GetFieldText(2));
            GetFirstSummarizedInterval(intervalKind, DateTimeKeyToDate(key));
        }
    }
    Trace("SortFile", "Records: " + std::to_string(selected));
}

}  // namespace jxaccess
