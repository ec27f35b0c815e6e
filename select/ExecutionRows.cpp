// The rows of a reading by record, and the reading of the selected records a window at a time: rows
// that stand alone are written on the scan's readers, apart from the repository, which then takes them.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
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

// The rows of the windows a scan's readers made apart, each window's by its first record, until
// the scanning thread takes them.
class WindowsMade {
public:
    void Make(const DetailRows& rows, const jxaccess::FilteredScan::Window& window, size_t columns) {
        auto made = std::make_unique<RowsApart>();
        made->cells.resize(window.places * columns);
        made->records.resize(window.places);
        jxaccess::FilteredScan::Window own = window;
        own.before = 0;
        rows.Format(own, *made);
        std::sort(made->longTexts.begin(), made->longTexts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::lock_guard lock(mutex_);
        windows_[window.first] = std::move(made);
    }
    // Nothing for a window that was not made apart.
    std::unique_ptr<RowsApart> Take(int32_t first) {
        const std::lock_guard lock(mutex_);
        const auto found = windows_.find(first);
        if (found == windows_.end()) return nullptr;
        std::unique_ptr<RowsApart> made = std::move(found->second);
        windows_.erase(found);
        return made;
    }

private:
    std::mutex mutex_;
    std::map<int32_t, std::unique_ptr<RowsApart>> windows_;
};

}  // namespace

DetailRows::DetailRows(Execution& run, int32_t first, int32_t total)
    : run_(run), first_(first), total_(total), step_(ProgressStep(total)) {
    const jxaccess::FieldLayout& layout = run.access.Layout();
    const int count = run.access.Fields()->Count();
    date_ = jxaccess::LayoutEntry(layout, count, 1);
    time_ = jxaccess::LayoutEntry(layout, count, 2);
    bool counting = false;
    for (size_t k = 0; k < run.columns.size(); ++k) {
        const OutputColumn& c = run.columns[k];
        Column column;
        column.field = jxaccess::LayoutEntry(layout, count, c.RawField);
        if (column.field && c.RawField > 1)
            column.read = jxaccess::IsNumericType(column.field->Type) ? Read::Number : Read::Text;
        if (c.Format.empty() && column.read == Read::Text) column.shown = Shown::FittedText;
        if (!c.Format.empty() && column.read == Read::Number) column.shown = Shown::FormattedDecimal;
        column.pivoted = c.PivotField > 0;
        if (column.pivoted) column.pivot = jxaccess::LayoutEntry(layout, count, c.PivotField);
        column.pivotValue = vb::UCase(vb::Trim(c.PivotValue));
        column.length = run.repository.Fields()->Item(vb::Variant(static_cast<int32_t>(k + 1)))->Length();
        // Variable 0 is the stamp as a number, which the record in the buffer gives.
        if (k >= 2 && c.RawField == 0) bytesOnly_ = false;
        if (k >= 2 && c.Statistic != 0) counting = true;
        prepared_.push_back(std::move(column));
    }
    standAlone_ = bytesOnly_ && !counting && !run.columns.empty();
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

double DetailRows::TextStamp(jxaccess::RecordBytes record) const {
    const vb::Variant d = jxaccess::TypedFieldValue(record, date_, 1);
    const vb::Variant t = jxaccess::TypedFieldValue(record, time_, 2);
    std::string dateText, timeText;
    return StampDate(vb::Trim(TextOf(d, dateText)), vb::Trim(TextOf(t, timeText)));
}

double DetailRows::Stamp(jxaccess::RecordBytes record) const {
    return PlainStamp(record, date_, time_) ? jxaccess::StampDate(record, *date_, *time_) : TextStamp(record);
}

bool DetailRows::PivotMatches(jxaccess::RecordBytes record, size_t k, std::string& scratch) const {
    const Column& column = prepared_[k];
    if (!column.pivoted) return true;
    const vb::Variant pivot = jxaccess::TypedFieldValue(record, column.pivot, run_.columns[k].PivotField);
    return column.pivotValue == vb::UCase(vb::Trim(TextOf(pivot, scratch)));
}

std::string_view DetailRows::CellText(jxaccess::RecordBytes record, size_t k, std::string& scratch) const {
    const Column& column = prepared_[k];
    if (column.pivoted && !PivotMatches(record, k, scratch)) return {};
    const OutputColumn& c = run_.columns[k];
    switch (column.shown) {
        // A plain column's cell is always a text.
        case Shown::FittedText: return FittedView(jxaccess::FieldBytes(record, *column.field), column.length);
        case Shown::FormattedDecimal: {
            const std::string_view text = jxaccess::TrimBoth(jxaccess::FieldBytes(record, *column.field));
            if (text.empty()) return {};
            if (const std::optional<std::string_view> shown = c.Format.ApplyToDecimal(text, scratch))
                return *shown;
            break;
        }
        case Shown::FromValue: break;
    }
    const vb::Variant v = ValueOf(record, c, column);
    if (c.Format.empty()) {
        scratch = FittedText(v, column.length);
    } else if (v.IsNull()) {
        return {};
    } else {
        scratch = c.Format.Apply(v);
    }
    return scratch;
}

bool DetailRows::Write(jxaccess::RecordBytes record, int32_t recNo) {
    ++row_;
    const double stamp = Stamp(record);
    const size_t K = run_.columns.size();
    for (int32_t k = 1; k <= std::min<int32_t>(2, static_cast<int32_t>(K)); ++k)
        run_.SetResultNumber(row_, k, stamp);
    for (size_t k = 2; k < K; ++k) {
        OutputColumn& c = run_.columns[k];
        const auto out = static_cast<int32_t>(k + 1);
        if (c.Statistic != 0 && PivotMatches(record, k, scratch_)) {
            std::optional<vb::Variant> cell = StatisticValue(c, ValueOf(record, c, prepared_[k]), stamp);
            if (cell) run_.SetResultCell(row_, out, std::move(*cell));
            continue;
        }
        run_.SetResultText(row_, out, CellText(record, k, scratch_));
    }
    return Finished(record, recNo);
}

bool DetailRows::WriteMade(const RowsApart& rows, size_t place, size_t& longText,
                           jxaccess::RecordBytes record, int32_t recNo) {
    ++row_;
    const size_t K = run_.columns.size();
    run_.SetResultCells(row_, std::span(rows.cells).subspan(place * K, K));
    for (; longText < rows.longTexts.size() && rows.longTexts[longText].first / K == place; ++longText) {
        const auto& [index, text] = rows.longTexts[longText];
        run_.SetResultText(row_, static_cast<int32_t>(index % K) + 1, text);
    }
    return Finished(record, recNo);
}

bool DetailRows::Finished(jxaccess::RecordBytes record, int32_t recNo) {
    // The host's handler reads the row's record through the engine, which a window's records are
    // not read into: the scan's bytes of the record are handed to it.
    if (run_.fireEvent && run_.access.RecordNo() != recNo) run_.access.SetCurrentRecord(record, recNo);
    return FinishRow(run_, row_, recNo);
}

size_t DetailRows::RowsOf(const jxaccess::FilteredScan::Window& window) {
    size_t rows = 0;
    for (size_t i = 0; i < window.run.count; ++i)
        rows += window.passing[i] && !jxaccess::IsDeletedRecord(window.run.Record(i)) ? 1 : 0;
    return rows;
}

void DetailRows::Format(const jxaccess::FilteredScan::Window& window, RowsApart& rows) const {
    const size_t K = run_.columns.size();
    std::vector<jxaccess::RecordBytes> records;
    records.reserve(window.places);
    for (size_t i = 0, row = window.before; i < window.run.count; ++i) {
        const jxaccess::RecordBytes record = window.run.Record(i);
        if (!window.passing[i] || jxaccess::IsDeletedRecord(record)) continue;
        records.push_back(record);
        rows.records[row++] = window.first + static_cast<int32_t>(i);
    }
    jxrep::PackedCell* const cells = rows.cells.data() + window.before * K;
    for (size_t row = 0; row < records.size(); ++row) {
        const jxrep::PackedCell stamp = jxrep::CellBlock::NumberCell(Stamp(records[row]));
        for (size_t k = 0; k < std::min<size_t>(2, K); ++k) cells[row * K + k] = stamp;
    }
    // A column at a time over a stretch of rows whose cells stay in the cache: every record takes
    // the same way through a column's cell.
    constexpr size_t kStretch = 128;
    std::string scratch;
    for (size_t begin = 0; begin < records.size(); begin += kStretch) {
        const size_t end = std::min(records.size(), begin + kStretch);
        for (size_t k = 2; k < K; ++k) {
            for (size_t row = begin, index = begin * K + k; row < end; ++row, index += K) {
                const std::string_view text = CellText(records[row], k, scratch);
                if (text.size() <= jxrep::CellBlock::kCellText) {
                    cells[index] = jxrep::CellBlock::TextCell(text);
                    continue;
                }
                cells[index] = jxrep::CellBlock::EmptyTextCell();
                const std::lock_guard lock(rows.longTextsMutex);
                rows.longTexts.emplace_back(window.before * K + index, text);
            }
        }
    }
}

void DetailRows::Handed(const jxaccess::FilteredScan::Window& window) {
    // The row count is stored at the progress steps only: the readers read the columns beside it.
    int32_t row = row_;
    for (size_t i = 0; i < window.run.count; ++i) {
        if (window.passing[i] && !jxaccess::IsDeletedRecord(window.run.Record(i))) ++row;
        const int32_t recNo = window.first + static_cast<int32_t>(i);
        if ((recNo - first_ + 1) % step_ == 0) {
            row_ = row;
            Progress(recNo);
        }
    }
    row_ = row;
}

void DetailRows::Adopt(RowsApart& rows, size_t count) {
    const size_t K = run_.columns.size();
    rows.cells.resize(count * K);
    rows.records.resize(count);
    run_.repository.AdoptRows(std::move(rows.cells), std::move(rows.records));
    for (const auto& [index, text] : rows.longTexts)
        if (index < count * K)
            run_.repository.SetText(static_cast<int32_t>(index / K) + 1, static_cast<int32_t>(index % K) + 1,
                                    text);
}

void DetailRows::Finish() {
    RemoveSurplusRows(run_, row_);
    run_.RecordStatus(row_, total_);
}

int32_t ScanRecords(Execution& run, DetailRows& rows, int32_t first, int32_t last, bool reserved,
                    bool& cancelled) {
    // The engine's trace lines come record by record.
    if (trace::Active() || !rows.ReadsBytesOnly()) return first;
    // Outlive the scan, whose readers write into them.
    RowsApart apart;
    WindowsMade made;
    std::unique_ptr<jxaccess::FilteredScan> scan = run.selection.ScanFiltered(run.access, first, last);
    if (!scan) return first;
    // Not when a hook stored rows before the reading: the reading writes over them in place.
    const bool writeApart = reserved && rows.StandAlone() && run.repository.RecordCount() == 0;
    if (writeApart) {
        apart.cells = run.repository.TakeRowStorage(last - first + 1);
        apart.records.resize(static_cast<size_t>(last - first + 1));
        scan->SetWindowWork(DetailRows::RowsOf, [&](const jxaccess::FilteredScan::Window& window) {
            rows.Format(window, apart);
        });
    } else if (run.fireEvent && rows.StandAlone()) {
        // The host takes the rows one by one; the readers make each window's rows ahead of it.
        scan->SetWindowWork(DetailRows::RowsOf, [&](const jxaccess::FilteredScan::Window& window) {
            made.Make(rows, window, run.columns.size());
        });
    }
    int32_t next = first;
    size_t handed = 0;
    for (;;) {
        jxaccess::FilteredScan::Window window;
        try {
            window = scan->Next();
        } catch (const vb::Error&) {
            break;  // read one at a time from this window on, the filter raises at the record it fails on
        }
        if (window.run.count == 0) break;
        if (writeApart) {
            rows.Handed(window);
            handed = window.before + window.places;
        } else {
            const std::unique_ptr<RowsApart> windowRows = made.Take(window.first);
            size_t place = 0, longText = 0;
            int32_t r = window.first;
            try {
                for (size_t i = 0; i < window.run.count; ++i, ++r) {
                    const jxaccess::RecordBytes record = window.run.Record(i);
                    if (window.passing[i] && !jxaccess::IsDeletedRecord(record) &&
                        (windowRows ? rows.WriteMade(*windowRows, place++, longText, record, r)
                                    : rows.Write(record, r))) {
                        cancelled = true;
                        break;
                    }
                    rows.Progress(r);
                }
            } catch (...) {
                // The record the error came at is the current one, as when reading one at a time.
                run.access.GetRecord(vb::Variant(r));
                throw;
            }
            if (cancelled) {
                next = r + 1;
                break;
            }
        }
        next = window.first + static_cast<int32_t>(window.run.count);
    }
    if (writeApart) {
        scan.reset();  // no reader writes any more
        rows.Adopt(apart, handed);
    }
    // The last record read is the current record, as after reading one at a time.
    if (next > first) run.access.GetRecord(vb::Variant(next - 1));
    return next;
}

}  // namespace jxselect
