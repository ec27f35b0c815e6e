// Summary runs: the sorted records walked in groups of one time interval or of equal grouping
// variables, each group's statistics computed as it is walked.
#include <cmath>
#include <optional>

#include "engine/DateText.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/RecordWindow.h"
#include "engine/StatisticsRun.h"
#include "platform/vb/Strings.h"

namespace jxaccess {

// Puts the walk before the first entry: with the end pointer at 0, the next GetNextSummarized
// begins at 1. The start time, interval length and day beginning are parsed here only, so changing
// them later has no effect until this runs again; the shift, week and year settings are read at
// each use.
int JXaccess::InitializeSummarized() {
    statPrevTime_.assign(static_cast<size_t>(Fields()->Count()) + 1, 0);
    Trace("InitializeSummarized");
    SeekFirst();
    SummarizedBegPtr_ = 1;
    SummarizedEndPtr_ = 0;
    SummarizedEOF_ = false;
    summaryAnchor_ = ToSeconds(ParseTimeText(SummarizedStartTime_));
    summaryLength_ = ToSeconds(ParseTimeText(SummarizedInterval_));
    summaryDayBegins_ = SummarizedDayBeginsPlusMinus_ * ToSeconds(ParseTimeText(SummarizedDayBegins_));
    // The first field number below 1 decides the kind. Fields 3, -5, -7 give -5, so the walk goes
    // by day; with no such number it groups by variables.
    summaryKind_ = EnterFieldNo;
    for (const SummarizedFieldPtr& f : *SummarizedFields()) {
        if (f->FieldNo() < 1) {
            summaryKind_ = f->FieldNo();
            break;
        }
    }
    return summaryKind_;
}

IntervalSettings JXaccess::SummarySettings() const {
    IntervalSettings s;
    s.kind = summaryKind_;
    s.anchor = summaryAnchor_;
    s.length = summaryLength_;
    s.dayBegins = summaryDayBegins_;
    // The duration is in hours: 7.5 becomes 27000 seconds.
    s.shift = static_cast<Seconds>(std::llround(SummarizedShiftDuration_ * 3600));
    s.weekBegins = SummarizedWeekBegins_;
    s.yearBegins = SummarizedYearBegins_;
    return s;
}

// The walk compares stamps with the text keys but steps from `interval_`, so the three must change
// together.
void JXaccess::SetInterval(Interval interval) {
    interval_ = interval;
    intervalStartKey_ = GetDateTimeKey(ToDate(interval.start));
    intervalEndKey_ = GetDateTimeKey(ToDate(interval.end));
}

void JXaccess::GetFirstSummarizedInterval(int kind, double firstDate) {
    Trace("GetFirstSummarizedInterval");
    summaryKind_ = kind;
    SetInterval(FirstInterval(SummarySettings(), ToSeconds(firstDate), interval_));
}

void JXaccess::GetNextSummarizedInterval() {
    Trace("GetNextSummarizedInterval");
    SetInterval(NextInterval(SummarySettings(), interval_));
}

void JXaccess::GetNextSummarized() {
    Trace("GetNextSummarized");
    ClearStatistics();
    // The end pointer stays one below the start until an entry is taken, which is how an empty run
    // is recognised.
    SummarizedBegPtr_ = SummarizedEndPtr_ + 1;
    const bool byTime = summaryKind_ < 1;
    std::vector<const FieldLayoutEntry*> groupFields;
    std::vector<int> groupNumbers;
    for (const SummarizedFieldPtr& f : *SummarizedFields()) {
        if (f->FieldNo() <= 0) continue;
        const FieldLayoutEntry* entry = LayoutOf(f->FieldNo());
        if (!entry) throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kErrorSource));
        groupFields.push_back(entry);
        groupNumbers.push_back(f->FieldNo());
    }
    const FieldLayoutEntry* date = LayoutOf(1);
    const FieldLayoutEntry* time = LayoutOf(2);

    std::optional<StatisticsRun> statistics;
    // The earlier stamps in `statPrevTime_` carry over from one group to the next until
    // InitializeSummarized sets them to 0.
    if (CalcStatistics_) statistics.emplace(*Statistics(), *Fields(), fieldLayout_, statPrevTime_);
    const std::shared_ptr<jxaccess::Sorted> sorted = Sorted();
    const int32_t count = sorted->Count();
    EndAppendRun();
    RecordWindow window(dataFile_, recordLen_);
    std::string key, group, firstGroup;
    int32_t lastRead = 0;

    for (int32_t k = SummarizedBegPtr_; k <= count; ++k) {
        const int32_t recNo = sorted->RecordNoAt(k);
        // Remembers which record was last loaded, as the walk usually reads one entry past the
        // group before it stops.
        if (LoadScanned(window, recNo)) lastRead = recNo;
        if (!byTime) {
            group.clear();
            for (size_t i = 0; i < groupFields.size(); ++i)
                AppendFieldText(group, recBuffer_, *groupFields[i], groupNumbers[i]);
            if (k == SummarizedBegPtr_) firstGroup = group;
        }
        const bool runEmpty = SummarizedEndPtr_ < SummarizedBegPtr_;
        bool belongs = false, alone = false;
        if (byTime) {
            key.clear();
            if (date && time) AppendStamp(key, recBuffer_, *date, *time, "");
            // Tries the entry against the current interval. If the run already has entries, a
            // stamp outside ends it; if it is still empty, the interval moves forward until it
            // holds the stamp or one of the exits below applies.
            for (;;) {
                if (intervalStartKey_ <= key && key <= intervalEndKey_) {
                    belongs = true;
                    break;
                }
                if (!runEmpty) break;
                if (key < intervalStartKey_) {
                    // Out of stamp order: the intervals would never come back to it, so it starts an
                    // interval of its own. A stamp that no interval holds (blank, unreadable) is a run
                    // on its own and leaves the intervals where they were.
                    Trace("GetNextSummarized", "Out of order: " + std::to_string(recNo));
                    const Interval before = interval_;
                    SetInterval(
                        FirstInterval(SummarySettings(), ToSeconds(DateTimeKeyToDate(key)), interval_));
                    belongs = true;
                    alone = !(intervalStartKey_ <= key && key <= intervalEndKey_);
                    if (alone) SetInterval(before);
                    break;
                }
                const Interval next = NextInterval(SummarySettings(), interval_);
                // NextInterval returns an unknown kind unchanged, and without this test the loop
                // would never end.
                if (next.end <= interval_.end) {
                    belongs = alone = true;  // an interval that cannot move on
                    break;
                }
                // Leaves the run empty so that the interval without records is reported. With the
                // start at 5 the end stays 4, and the next call tries entry 5 again in the
                // following interval. When the setting is off, such intervals are passed over.
                if (SummarizedIncludeNulls_) break;
                GetNextSummarizedInterval();
            }
        } else {
            belongs = group == firstGroup;
        }
        // The entry that doesn't belong is not counted; the next call starts with it.
        if (!belongs) break;
        SummarizedEndPtr_ = k;
        if (statistics) statistics->Take(recBuffer_);
        if (alone) break;
    }

    if (statistics) {
        Trace("CalculateStatistics",
              std::to_string(SummarizedBegPtr_) + "," + std::to_string(SummarizedEndPtr_));
        statistics->Finish();
        // The run's statistics leave its last record loaded.
        if (SummarizedEndPtr_ >= SummarizedBegPtr_ && sorted->RecordNoAt(SummarizedEndPtr_) != lastRead)
            LoadScanned(window, sorted->RecordNoAt(SummarizedEndPtr_));
    }
    // Done after Finish, so the interval's bounds are what remains in the first two statistics:
    // characters 1 to 10 of a key are the date, 11 to 18 the time.
    if (byTime) {
        const std::shared_ptr<jxaccess::Statistics> all = Statistics();
        if (all->Count() >= 2) {
            all->Item(vb::Variant(1))->setFirstValue(vb::Mid(intervalStartKey_, 1, 10));
            all->Item(vb::Variant(2))->setFirstValue(vb::Mid(intervalStartKey_, 11, 8));
            all->Item(vb::Variant(1))->setLastValue(vb::Mid(intervalEndKey_, 1, 10));
            all->Item(vb::Variant(2))->setLastValue(vb::Mid(intervalEndKey_, 11, 8));
        }
        // Moves on only after the bounds are written, so on return `interval_` is already the one
        // for the next call.
        GetNextSummarizedInterval();
    }
    // An empty selection ends at once, as both sides are 0.
    SummarizedEOF_ = SummarizedEndPtr_ == count;
}

}  // namespace jxaccess
