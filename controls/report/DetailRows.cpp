#include "controls/report/DetailRows.h"

#include <memory>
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
    jxrep::CellBlock::TextRoom room;
    if (rep.Grid().StoredText(row, field, stored, room)) {
        text.clear();
        text.append(stored);  // cheaper than assign for a short text in a string's own room
        return;
    }
    const vb::Variant value = rep.Grid().Value(row, field);
    text = value.IsEmpty() || value.IsNull() ? std::string() : vb::CStr(value);
}

void WriteDetailRows(jxrep::JxRepository& rep, std::span<const int32_t> variables, int32_t first,
                     int32_t last, jxgrid::GridModel& grid, int gridRow,
                     std::span<const jxgrid::CellFormat> formats, const std::function<void()>& meanwhile) {
    if (last < first) {
        if (meanwhile) meanwhile();
        return;
    }
    rep.Fields();  // made here if it is not yet, rather than on first read on a thread
    const size_t runs = jxthreads::ThreadsFor(last - first + 1, kRecordsPerThread, kMostReportThreads);
    grid.FillRows(
        gridRow, gridRow + (last - first), 0, formats, runs,
        [&rep, variables, first, gridRow] {
            auto dates = std::make_shared<FormattedField>(rep, 1);
            auto times = std::make_shared<FormattedField>(rep, 2);
            return [&rep, variables, dates, times, record = first - gridRow](
                       int row, const jxgrid::GridModel::RowTexts& texts) {
                const int32_t r = record + row;
                texts[0].append(dates->Text(r));  // each text is empty before
                texts[1].append(times->Text(r));
                for (size_t v = 0; v < variables.size(); ++v) DetailText(rep, r, variables[v], texts[2 + v]);
            };
        },
        meanwhile);
}

}  // namespace jxreport
