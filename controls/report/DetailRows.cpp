#include "controls/report/DetailRows.h"

#include <algorithm>
#include <string_view>

#include "controls/report/FormattedField.h"
#include "controls/report/ReportText.h"
#include "platform/threads/RunAtOnce.h"
#include "platform/vb/Conversions.h"

namespace jxreport {

namespace {

// Records a thread takes at least: starting one costs more than making fewer rows.
constexpr int64_t kRecordsPerThread = 4096;

}  // namespace

void DetailText(const jxrep::JxRepository& rep, int32_t row, int32_t field, std::string& text) {
    if (row < 1 || row > rep.RecordCount()) {
        text.clear();
        return;
    }
    // A stored text as it lies; any other value alone, without the flags a full cell read copies:
    // this runs for every detail cell.
    std::string_view stored;
    if (rep.Grid().StoredText(row, field, stored)) {
        text.assign(stored);
        return;
    }
    const vb::Variant value = rep.Grid().Value(row, field);
    text = value.IsEmpty() || value.IsNull() ? std::string() : vb::CStr(value);
}

DetailRows::DetailRows(jxrep::JxRepository& rep, std::span<const int32_t> variables, int32_t first,
                       int32_t last)
    : rep_(rep), variables_(variables), width_(2 + variables.size()) {
    rep.Fields();  // made here if it is not yet, rather than on first read on a thread
    const int32_t records = std::max(0, last - first + 1);
    const auto threads =
        static_cast<int64_t>(jxthreads::ThreadsFor(records, kRecordsPerThread, kMostReportThreads));
    runs_.resize(static_cast<size_t>(threads));
    for (int64_t t = 0; t < threads; ++t) {
        Run& run = runs_[static_cast<size_t>(t)];
        run.first = first + static_cast<int32_t>(records * t / threads);
        run.last = first + static_cast<int32_t>(records * (t + 1) / threads) - 1;
    }
    jxthreads::RunAtOnce(runs_.size(), [this](size_t r) { Make(runs_[r]); });
}

void DetailRows::Make(Run& run) const {
    size_t rowStart = 0;
    try {
        FormattedField dates(rep_, 1), times(rep_, 2);
        run.texts.reserve(static_cast<size_t>(std::max(0, run.last - run.first + 1)) * width_);
        for (int32_t r = run.first; r <= run.last; ++r) {
            rowStart = run.texts.size();
            std::string date = dates.Text(r), time = times.Text(r);
            run.texts.push_back(std::move(date));
            run.texts.push_back(std::move(time));
            for (int32_t field : variables_) DetailText(rep_, r, field, run.texts.emplace_back());
        }
    } catch (...) {
        run.error = std::current_exception();
        run.texts.resize(rowStart);  // the failing record's row is not written
    }
}

void DetailRows::MoveInto(jxgrid::GridModel& grid, int gridRow) {
    for (Run& run : runs_) {
        const std::span<std::string> texts(run.texts);
        for (size_t at = 0; at < texts.size(); at += width_)
            grid.SetRowTexts(gridRow++, 0, texts.subspan(at, width_));
        if (run.error) std::rethrow_exception(run.error);
    }
}

}  // namespace jxreport
