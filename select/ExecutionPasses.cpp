// The two reading passes of an execution: one row per summary interval, or one row per selected
// record, written cell by cell into the repository (into row 1 in export mode).
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/RecordText.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "select/ViewExecution.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

constexpr const char* kSummarizingStep = "Loading Jexline Data - Summarizing - Please Wait...";
constexpr int32_t kFirstLastRecord = 14;
constexpr int32_t kRecordUnits = 9;

// What a summary statistic code reads of the field's statistics, and the divisor of the average
// time between values (0: the value as it is).
struct SummaryReader {
    std::string_view reader;
    double divisor = 0;
};
// The position in this table is the statistic code, so entries must not be moved: 0 is the first
// value, 9 the mean, and 22 to 25 the average time between values with different divisors.
constexpr std::array<SummaryReader, 26> kSummaryReaders = {{
    {"FirstValue"},
    {"LastValue"},
    {"N"},
    {"TDev"},
    {"Sum"},
    {"SD"},
    {"Maximum"},
    {"CalcUSL"},
    {"CalcUCL"},
    {"Mean"},
    {"CalcLCL"},
    {"CalcLSL"},
    {"Minimum"},
    {"OOOLpct"},
    {"OOOLppm"},
    {"COOLpct"},
    {"COOLppm"},
    {"CR"},
    {"TZ"},
    {"CPK"},
    {"CV"},
    {"Range"},
    {"AvgTimeBetween"},
    {"AvgTimeBetween", 60},
    {"AvgTimeBetween", 3600},
    {"AvgTimeBetween", 86400},
}};

}  // namespace

// A string of spaces is not blank here; just the empty string is.
bool IsBlank(const vb::Variant& v) {
    return v.IsEmpty() || v.IsNull() || (v.IsString() && v.get<std::string>().empty());
}

std::string FittedText(const vb::Variant& v, int16_t length) {
    if (v.IsString()) return FittedText(std::string_view(v.get<std::string>()), length);
    const std::string shown = v.IsNull() || v.IsEmpty() ? std::string() : vb::CStr(v);
    return FittedText(std::string_view(shown), length);
}

std::string FittedText(std::string_view text, int16_t length) {
    return std::string(FittedView(text, length));
}

// The result points into the caller's text, which must outlive it. A negative length means no cut.
std::string_view FittedView(std::string_view text, int16_t length) {
    text = jxaccess::TrimBoth(text);
    // The blank added after the text is cut off with it, or trimmed away.
    if (length >= 0 && text.size() >= static_cast<size_t>(length))
        text = jxaccess::TrimBoth(text.substr(0, static_cast<size_t>(length)));
    // "ab cd" at length 3 is cut to "ab " and trimmed to "ab".
    return text;
}

// Deletes from the end, so the numbers of the rows still to be deleted do not shift.
void RemoveSurplusRows(Execution& run, int32_t rows) {
    for (int32_t r = run.repository.RecordCount(); r > rows; --r) run.repository.DeleteRecord(r);
}

// True means that the export event asked to stop. In export mode each row is written over row 1,
// so the record number goes there whatever `row` says.
bool FinishRow(Execution& run, int32_t row, int32_t recordNo) {
    if (!run.fireEvent) {
        run.repository.setRowData(row, recordNo);
        return false;
    }
    run.repository.setRowData(1, recordNo);
    return RaiseExportEvent(ExportEvent::Write);
}

namespace {

vb::Variant CellText(const OutputColumn& c, const vb::Variant& v, int16_t length) {
    // A blank value gives an empty cell instead of being passed to the format. Formatted text is
    // not cut to the length.
    if (!c.Format.empty()) return IsBlank(v) ? std::string() : c.Format.Apply(v);
    return FittedText(v, length);
}

vb::Variant SummaryValue(Execution& run, const OutputColumn& c) {
    // Code -1 reads like 0, the first value; a code outside the table gives empty text.
    const int code = c.Statistic == -1 ? 0 : c.Statistic;
    if (code < 0 || code >= static_cast<int>(kSummaryReaders.size())) return std::string();
    const SummaryReader& r = kSummaryReaders[static_cast<size_t>(code)];
    vb::Variant v = run.selection.Statistic(run.access, c.RawField, r.reader);
    if (r.divisor == 0) return v;
    // Tested before CDbl, so a null average becomes an empty cell. Otherwise 7200 with divisor
    // 3600 gives 2.
    if (v.IsNull()) return std::string();
    return vb::CDbl(v) / r.divisor;
}

// The interval's date and its time from the first two columns' values, as values: a date text is
// read in the engine's "yyyy-mm-dd" and "hh:mm:ss" forms, a number as a date serial.
double IntervalDateTime(const vb::Variant& date, const vb::Variant& time) {
    // A blank value leaves its part at 0. Numbers are split so that nothing counts twice: 45000.75
    // gives the day 45000 as a date and 0.75 as a time.
    double day = 0, clock = 0;
    if (date.IsString())
        day = StampDate(vb::Trim(date.get<std::string>()), "");
    else if (!IsBlank(date))
        day = std::floor(vb::CDate(date));
    if (time.IsString())
        clock = TimeText(vb::Trim(time.get<std::string>()));
    else if (!IsBlank(time)) {
        const double t = vb::CDate(time);
        clock = t - std::floor(t);
    }
    return day + clock;
}

SummarySettings SummaryOf(const ViewState& s) {
    SummarySettings settings;
    // SumBy holds the field number plus 10, so 13 sums by field 3.
    settings.FieldNo = static_cast<int16_t>(s.SumBy - 10);
    settings.Interval = TimeOfDayText(s.Interval);
    settings.IncludeNulls = s.NullIntervals == 1;
    settings.ShiftDuration = s.ShiftDuration;
    settings.DayBegins = TimeOfDayText(s.ShiftStart);
    settings.DayBeginsPlusMinus = s.PlusMinus;
    settings.WeekBegins = s.WeekDays;
    settings.YearBegins = s.YearBegins;
    return settings;
}

// The record numbers to read: a range counted in records, else the date range's records, of the
// records the execution counted.
std::pair<int32_t, int32_t> RecordsToRead(Execution& run) {
    const ViewState& s = run.view;
    const int32_t count = run.records;
    int32_t first = 1, last = count;
    if (const auto counted = CountedRecords(s, count)) std::tie(first, last) = *counted;
    // The date texts are looked at only when the range so far is the whole file; a narrower
    // counted range goes before them.
    if (last == count && first == 1 && !s.BegDateTimeText.empty() && !s.EndDateTimeText.empty()) {
        if (run.access.GetBegEndDateRecords(s.BegDateTimeText, s.EndDateTimeText))
            return {run.access.BegDateRecord(), std::min(run.access.EndDateRecord(), count)};
        // No record lies in the dates: -1 - 0 + 1 makes a total of 0, and ReadRecords stops.
        return {0, -1};
    }
    return {first, last};
}

}  // namespace

// Of 250 records, a backward amount of 100 gives 151 to 250 and a forward amount of 100 gives 1 to
// 100. Without records both give 1 to 0, an empty range. Nothing is returned when the range is not
// counted in records.
std::optional<std::pair<int32_t, int32_t>> CountedRecords(const ViewState& s, int32_t records) {
    if (s.FilterRangeType == -1 && s.ToType == kFirstLastRecord && s.BackwardUnits == kRecordUnits)
        return std::pair{std::max(1, records - s.BackwardAmount + 1), records};
    if (s.FilterRangeType == 1 && s.FromType == kFirstLastRecord && s.ForwardUnits == kRecordUnits)
        return std::pair{1, std::min(s.ForwardAmount, records)};
    return std::nullopt;
}

void ReadSummaryIntervals(Execution& run, bool& cancelled) {
    jxaccess::JXaccess& access = run.access;
    RecordSelection& selection = run.selection;
    run.Status(kSummarizingStep);
    ui::DoEvents();
    access.setCalcStatistics(true);
    // The summary must be set before SortFile, and statistics switched on before both, as the
    // interval loop reads what that pass prepares.
    selection.SetSummary(access, SummaryOf(run.view));
    selection.SortFile(access);
    const int32_t n = access.Sorted()->Count();
    (*run.progress)->SetMaximum(n);
    if (n == 0) return;

    std::vector<int16_t> lengths;
    for (size_t k = 0; k < run.columns.size(); ++k)
        lengths.push_back(run.repository.Fields()->Item(vb::Variant(static_cast<int32_t>(k + 1)))->Length());
    const size_t K = run.columns.size();
    int32_t row = 0;
    while (!selection.SummarizedEOF(access)) {
        selection.GetNextSummarized(access);
        ++row;
        const int32_t beg = selection.SummarizedBegPtr(access), end = selection.SummarizedEndPtr(access);
        run.RecordStatus(row, beg);
        // Kept as values before formatting, because the row's stamp is worked out from them after
        // the loop.
        vb::Variant date, time;
        for (size_t k = 0; k < K; ++k) {
            OutputColumn& c = run.columns[k];
            // Narrows the raw field's statistics to the records with this pivot value, so it must
            // come before SummaryValue reads them.
            if (c.PivotField > 0)
                selection.CalculatePivotStatistics(access, beg, end, c.RawField, c.PivotField, c.PivotValue,
                                                   c.PreviousTime);
            vb::Variant v = SummaryValue(run, c);
            if (k == 0) date = v;
            if (k == 1) time = v;
            run.SetResultCell(row, static_cast<int32_t>(k + 1), CellText(c, v, lengths[k]));
            // Neighbouring columns with the same pivot field form a run. After its last column the
            // statistics are calculated again without a pivot, so that a later column on this raw
            // field reads the whole interval.
            const bool endOfPivotRun = k + 1 == K || run.columns[k + 1].PivotField != c.PivotField;
            if (c.PivotField > 0 && endOfPivotRun)
                selection.CalculatePivotStatistics(access, beg, end, c.RawField, 0, std::string(),
                                                   run.pivotRestoreTime);
        }
        // Both of the first two cells are overwritten with the same date and time number, which
        // needs both values and so waits for the end of the loop.
        const double stamp = IntervalDateTime(date, time);
        for (int32_t k = 1; k <= std::min<int32_t>(2, static_cast<int32_t>(K)); ++k)
            run.SetResultCell(row, k, stamp);
        // Record number 0, since a summary row stands for an interval and not for one record.
        if (FinishRow(run, row, 0)) {
            cancelled = true;
            return;
        }
    }
    RemoveSurplusRows(run, row);
    run.RecordStatus(row, n);
}

void ReadRecords(Execution& run, bool& cancelled) {
    jxaccess::JXaccess& access = run.access;
    access.setCalcStatistics(false);
    auto [first, last] = RecordsToRead(run);
    // Stored before the range is narrowed to appended records, so that these fields tell the
    // view's full range.
    run.firstRecord = first;
    run.lastRecord = last;
    // With a range of 151 to 250 and appendAfter 200, reading starts at 201.
    if (run.appendAfter) first = std::max(first, *run.appendAfter + 1);
    const int32_t total = last - first + 1;
    (*run.progress)->SetMaximum(total);
    TraceExecution("RecordsToProcess=" + std::to_string(total));
    if (total <= 0) return;

    DetailRows rows(run, first, total);
    // Rows that carry counts or times on from the rows before them are made with those rows.
    if (run.appendAfter && !rows.StandAlone()) {
        // Refused before a row is reserved or written, so the caller can still turn to a full
        // execution.
        run.appendRefused = true;
        return;
    }
    const bool reserved = run.ReserveResultRows(total);
    const int32_t scanned = ScanRecords(run, rows, first, last, reserved, cancelled);
    if (cancelled) return;
    // ScanRecords returns the record number to go on from; the rest is read one record at a time.
    // A return of last + 1 leaves nothing to do.
    for (int32_t r = scanned; r <= last; ++r) {
        access.GetRecord(vb::Variant(r));
        // The tests run in this order, so a deleted record is not filtered and a filtered-out one
        // is not written. Write returns true to cancel.
        if (!access.Deleted() && run.selection.Filtered(access) && rows.Write(access.RecBuffer(), r)) {
            cancelled = true;
            return;
        }
        // Skipped records count as progress too, because the maximum is the number of records
        // read, not of rows written.
        rows.Progress(r);
    }
    rows.Finish();
}

}  // namespace jxselect
