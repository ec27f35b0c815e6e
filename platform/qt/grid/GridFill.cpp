// GridModel::FillRows: many rows filled a run of rows per thread, straight into their cells.
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/qt/grid/GridStorage.h"
#include "platform/threads/RunAtOnce.h"
#include "platform/vb/Error.h"

namespace jxgrid {

namespace {

// What one run did: the formats its cells let go of, counted, and where it stopped.
struct FillRun {
    int first = 0, last = -1;
    int filled = 0;  // rows filled, from `first` on
    std::exception_ptr error;
    std::vector<std::pair<CellFormats::Id, uint32_t>> given;

    void Give(CellFormats::Id id) {
        if (id == CellFormats::kNone) return;
        if (given.empty() || given.back().first != id) {
            const auto known =
                std::find_if(given.begin(), given.end(), [id](const auto& g) { return g.first == id; });
            if (known == given.end()) {
                given.emplace_back(id, 1);
                return;
            }
            std::swap(*known, given.back());
        }
        ++given.back().second;
    }
};

}  // namespace

std::string& GridModel::RowTexts::operator[](size_t i) const {
    return cells_[i].text;
}

void GridModel::FillRows(int row1, int row2, int col, std::span<const CellFormat> formats, size_t runs,
                         const std::function<RowTextMaker()>& newMaker,
                         const std::function<void()>& meanwhile) {
    if (row1 > row2 || formats.empty()) return;
    const int lastCol = col + static_cast<int>(formats.size()) - 1;
    CheckCell(row1, col);
    CheckCell(row2, lastCol);
    if (IsVirtualRow(row2)) throw vb::Error(vb::err::InvalidProcedureCall);

    // Each column's format is held once here and counted for the cells that took it afterwards.
    CellFormats& table = storage_->formats;
    std::vector<CellFormats::Id> ids;
    for (const CellFormat& format : formats) ids.push_back(table.Hold(format));

    const int64_t rows = row2 - row1 + 1;
    runs = std::clamp<size_t>(runs, 1, static_cast<size_t>(rows));
    std::vector<FillRun> parts(runs);
    for (size_t i = 0; i < runs; ++i) {
        parts[i].first = row1 + static_cast<int>(rows * static_cast<int64_t>(i) / static_cast<int64_t>(runs));
        parts[i].last =
            row1 + static_cast<int>(rows * static_cast<int64_t>(i + 1) / static_cast<int64_t>(runs)) - 1;
    }
    const size_t width = formats.size();
    std::exception_ptr meanwhileError;
    const size_t beside = meanwhile ? 1 : 0;
    jxthreads::RunAtOnce(runs + beside, [&](size_t at) {
        if (at < beside) {
            try {
                meanwhile();
            } catch (...) {
                meanwhileError = std::current_exception();
            }
            return;
        }
        FillRun& run = parts[at - beside];
        try {
            const RowTextMaker make = newMaker();
            for (int r = run.first; r <= run.last; ++r, ++run.filled) {
                Cell* cells = rows_[static_cast<size_t>(r)].cells + col;
                for (size_t c = 0; c < width; ++c) cells[c].text.clear();
                make(r, RowTexts(cells, width));
                // A row takes its formats once it is made: a failing row keeps the ones it had.
                for (size_t c = 0; c < width; ++c) {
                    run.Give(cells[c].format);
                    cells[c].format = ids[c];
                }
            }
        } catch (...) {
            run.error = std::current_exception();
        }
    });

    int filled = 0;
    for (const FillRun& run : parts) filled += run.filled;
    for (const CellFormats::Id id : ids) {
        table.Pass(CellFormats::kNone, id, static_cast<uint32_t>(filled));
        table.Release(id);
    }
    for (const FillRun& run : parts)
        for (const auto& [id, count] : run.given) table.Pass(id, CellFormats::kNone, count);

    const auto failed =
        std::find_if(parts.begin(), parts.end(), [](const FillRun& run) { return run.error != nullptr; });
    // What runs meanwhile comes first: when it fails, no row counts as filled.
    const int emptiedFrom = meanwhileError          ? row1
                            : failed != parts.end() ? failed->first + failed->filled
                                                    : row2 + 1;
    for (int r = emptiedFrom; r <= row2; ++r) {
        Cell* cells = rows_[static_cast<size_t>(r)].cells;
        for (int c = col; c <= lastCol; ++c) {
            cells[c].text = std::string();
            table.Release(cells[c].format);
            cells[c].format = CellFormats::kNone;
        }
    }
    Changed();
    if (meanwhileError) std::rethrow_exception(meanwhileError);
    if (failed != parts.end()) std::rethrow_exception(failed->error);
}

}  // namespace jxgrid
