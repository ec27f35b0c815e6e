// The rows of a reading by record, and the reading of the selected records a window at a time.
#include <optional>

#include "engine/Field.h"
#include "engine/FilteredScan.h"
#include "engine/TypedValue.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "select/ViewExecution.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

int32_t ProgressStep(int32_t total) {
    return total > 1000 ? 100 : total > 100 ? 50 : 10;
}

const std::string& TextOf(const vb::Variant& v, std::string& scratch) {
    if (v.IsString()) return v.get<std::string>();
    scratch = v.IsNull() || v.IsEmpty() ? std::string() : vb::CStr(v);
    return scratch;
}

// The cell of a counting or timing column for the current record, or nothing for a code that
// writes none.
std::optional<vb::Variant> StatisticValue(OutputColumn& c, const vb::Variant& v, double stamp) {
    switch (c.Statistic) {
        case 1: return IsBlank(v) ? vb::Variant(std::string()) : vb::Variant(int32_t{1});
        case 2:
        case 3:
        case 4:
        case 5: {
            if (IsBlank(v)) return vb::Variant(std::string());
            const double previous = c.PreviousTime;
            c.PreviousTime = stamp;
            if (previous == 0) return vb::Variant(std::string());
            const double days = stamp - previous;
            switch (c.Statistic) {
                case 2: return vb::Variant(vb::RoundHalfEven(days * 86400, 0));
                case 3: return vb::Variant(vb::RoundHalfEven(days * 1440, 2));
                case 4: return vb::Variant(vb::RoundHalfEven(days * 24, 4));
                default: return vb::Variant(vb::RoundHalfEven(days, 4));
            }
        }
        default: return std::nullopt;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "yy-mm-dd" and "hh:mm:ss" with digits where the stamp's parts are read, when the date has its
// century added and the time is text: the record's own stamp number is then the one its texts give.
bool PlainStamp(jxaccess::RecordBytes record, const jxaccess::FieldLayoutEntry* date,
                const jxaccess::FieldLayoutEntry* time) {
    if (!date || !time || date->Length != 8 || time->Length != 8 || jxaccess::IsNumericType(time->Type))
        return false;
    const std::string_view d = jxaccess::FieldBytes(record, *date), t = jxaccess::FieldBytes(record, *time);
    if (d.size() != 8 || t.size() != 8) return false;
    for (size_t i : {0, 1, 3, 4, 6, 7})
        if (!IsDigit(d[i]) || !IsDigit(t[i])) return false;
    return true;
}

}  // namespace

DetailRows::DetailRows(Execution& run, int32_t first, int32_t total)
    : run_(run), first_(first), total_(total), step_(ProgressStep(total)) {
    const jxaccess::FieldLayout& layout = run.access.Layout();
    const int count = run.access.Fields()->Count();
    date_ = jxaccess::LayoutEntry(layout, count, 1);
    time_ = jxaccess::LayoutEntry(layout, count, 2);
    for (size_t k = 0; k < run.columns.size(); ++k) {
        const OutputColumn& c = run.columns[k];
        Column column;
        column.field = jxaccess::LayoutEntry(layout, count, c.RawField);
        if (column.field && c.RawField > 1)
            column.read = jxaccess::IsNumericType(column.field->Type) ? Read::Number : Read::Text;
        if (c.PivotField > 0) column.pivot = jxaccess::LayoutEntry(layout, count, c.PivotField);
        column.pivotValue = vb::UCase(vb::Trim(c.PivotValue));
        column.length = run.repository.Fields()->Item(vb::Variant(static_cast<int32_t>(k + 1)))->Length();
        // Variable 0 is the stamp as a number, which the record in the buffer gives.
        if (k >= 2 && c.RawField == 0) bytesOnly_ = false;
        prepared_.push_back(std::move(column));
    }
}

vb::Variant DetailRows::ValueOf(jxaccess::RecordBytes record, const OutputColumn& c,
                                const Column& column) const {
    switch (column.read) {
        case Read::Number: return jxaccess::NumericFieldValue(record, *column.field);
        case Read::Text: return std::string(jxaccess::TrimBoth(jxaccess::FieldBytes(record, *column.field)));
        case Read::Any: break;
    }
    if (c.RawField == 0) return run_.access.GetTypedValue(0);
    return jxaccess::TypedFieldValue(record, column.field, c.RawField);
}

double DetailRows::TextStamp(jxaccess::RecordBytes record) {
    const vb::Variant d = jxaccess::TypedFieldValue(record, date_, 1);
    const vb::Variant t = jxaccess::TypedFieldValue(record, time_, 2);
    return StampDate(vb::Trim(TextOf(d, dateText_)), vb::Trim(TextOf(t, timeText_)));
}

bool DetailRows::Write(jxaccess::RecordBytes record, int32_t recNo) {
    ++row_;
    const double stamp =
        PlainStamp(record, date_, time_) ? jxaccess::StampDate(record, *date_, *time_) : TextStamp(record);
    const size_t K = run_.columns.size();
    for (int32_t k = 1; k <= std::min<int32_t>(2, static_cast<int32_t>(K)); ++k)
        run_.SetResultNumber(row_, k, stamp);
    for (size_t k = 2; k < K; ++k) {
        OutputColumn& c = run_.columns[k];
        const Column& column = prepared_[k];
        const auto out = static_cast<int32_t>(k + 1);
        if (c.PivotField > 0) {
            const vb::Variant pivot = jxaccess::TypedFieldValue(record, column.pivot, c.PivotField);
            if (column.pivotValue != vb::UCase(vb::Trim(TextOf(pivot, pivotText_)))) {
                run_.SetResultText(row_, out, std::string_view());
                continue;
            }
        }
        if (c.Statistic != 0) {
            std::optional<vb::Variant> cell = StatisticValue(c, ValueOf(record, c, column), stamp);
            if (cell) run_.SetResultCell(row_, out, std::move(*cell));
            continue;
        }
        // A plain column's cell is always a text.
        if (c.Format.empty() && column.read == Read::Text) {
            run_.SetResultText(row_, out,
                               FittedView(jxaccess::FieldBytes(record, *column.field), column.length));
            continue;
        }
        if (column.read == Read::Number && !c.Format.empty()) {
            const std::string_view text = jxaccess::TrimBoth(jxaccess::FieldBytes(record, *column.field));
            if (text.empty()) {
                run_.SetResultText(row_, out, std::string_view());
                continue;
            }
            if (const std::optional<std::string> shown = c.Format.ApplyToDecimal(text)) {
                run_.SetResultText(row_, out, *shown);
                continue;
            }
        }
        const vb::Variant v = ValueOf(record, c, column);
        if (c.Format.empty()) {
            run_.SetResultText(row_, out, FittedText(v, column.length));
        } else if (v.IsNull()) {
            run_.SetResultText(row_, out, std::string_view());
        } else {
            run_.SetResultText(row_, out, c.Format.Apply(v));
        }
    }
    return FinishRow(run_, row_, recNo);
}

void DetailRows::Finish() {
    RemoveSurplusRows(run_, row_);
    run_.RecordStatus(row_, total_);
}

int32_t ScanRecords(Execution& run, DetailRows& rows, int32_t first, int32_t last) {
    // The host's export events and the engine's trace lines come record by record.
    if (run.fireEvent || trace::Active() || !rows.ReadsBytesOnly()) return first;
    const std::unique_ptr<jxaccess::FilteredScan> scan = run.selection.ScanFiltered(run.access, first, last);
    if (!scan) return first;
    int32_t next = first;
    for (;;) {
        jxaccess::FilteredScan::Window window;
        try {
            window = scan->Next();
        } catch (const vb::Error&) {
            break;  // read one at a time from this window on, the filter raises at the record it fails on
        }
        if (window.run.count == 0) break;
        for (size_t i = 0; i < window.run.count; ++i) {
            const int32_t r = window.first + static_cast<int32_t>(i);
            const jxaccess::RecordBytes record = window.run.Record(i);
            if (window.passing[i] && !jxaccess::IsDeletedRecord(record)) rows.Write(record, r);
            rows.Progress(r);
        }
        next = window.first + static_cast<int32_t>(window.run.count);
    }
    // The last record read is the current record, as after reading one at a time.
    if (next > first) run.access.GetRecord(vb::Variant(next - 1));
    return next;
}

}  // namespace jxselect
