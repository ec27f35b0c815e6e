// GridModel::AutoSize and WidenToLines: columns fitted to their widest line, a long grid's rows
// measured a block of rows per thread when the caller gives measures for other threads.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/qt/grid/GridStorage.h"
#include "platform/threads/RunAtOnce.h"

namespace jxgrid {

namespace {

// Below this many rows a thread costs more than it saves.
constexpr int64_t kFitRowsPerThread = 4096;
constexpr unsigned kMostFitThreads = 4;

// The widest line of each column col1..col2 over rows row1..row2, the rows split into blocks, each
// block on a thread of its own with a measure of its own; the widest over the blocks is the widest
// over all rows, whatever the split.
std::vector<double> WidestOverBlocks(const GridModel& grid, int row1, int row2, int col1, int col2,
                                     const TextMeasure& measure, const TextMeasureMaker& threadMeasure) {
    const size_t count = static_cast<size_t>(col2 - col1 + 1);
    const int64_t rows = std::max(0, row2 - row1 + 1);
    const size_t blocks = threadMeasure && !grid.DataSource()
                              ? jxthreads::ThreadsFor(rows, kFitRowsPerThread, kMostFitThreads)
                              : 1;
    std::vector<std::vector<double>> widest(blocks, std::vector<double>(count, 0.0));
    if (blocks == 1) {
        grid.WidenToLines(row1, row2, col1, col2, measure, widest[0]);
        return std::move(widest[0]);
    }
    std::vector<TextMeasure> measures(blocks);  // the first block's is the caller's
    for (size_t b = 1; b < blocks; ++b) measures[b] = threadMeasure();
    std::vector<std::exception_ptr> failures(blocks);
    const auto total = static_cast<int64_t>(blocks);
    jxthreads::RunAtOnce(blocks, [&](size_t b) {
        const auto block = static_cast<int64_t>(b);
        const int first = row1 + static_cast<int>(rows * block / total);
        const int last = row1 + static_cast<int>(rows * (block + 1) / total) - 1;
        // A thread's own measure is let go on that thread, with what it took up there.
        const TextMeasure own = std::move(measures[b]);
        try {
            grid.WidenToLines(first, last, col1, col2, b == 0 ? measure : own, widest[b]);
        } catch (...) {
            failures[b] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    for (size_t b = 1; b < blocks; ++b)
        for (size_t k = 0; k < count; ++k) widest[0][k] = std::max(widest[0][k], widest[b][k]);
    return std::move(widest[0]);
}

// Two non-empty texts compared, the last characters first: neighbouring numbers mostly differ
// there, and most texts are told apart without a call to compare their bytes.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && a.back() == b.back() && a == b;
}

}  // namespace

void GridModel::WidenToLines(int row1, int row2, int col1, int col2, const TextMeasure& measure,
                             std::vector<double>& widest) const {
    auto measureLines = [&measure](const std::string& text, bool bold, double& width) {
        bool lineBreak = false;  // no early exit: the compiler tests many characters at once
        for (char c : text) lineBreak |= (c == '\r') | (c == '\n');
        if (!lineBreak) {
            width = std::max(width, measure(text, bold));
            return;
        }
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos) end = text.size();
            if (end > start) width = std::max(width, measure(text.substr(start, end - start), bold));
            start = end + 1;
        }
    };
    if (col1 > col2) return;
    CheckCol(col1);
    CheckCol(col2);
    // Row by row, so that a long grid is walked in the order its cells are stored. A column mostly
    // repeats the text of the row above: the text last measured in each column is not measured again.
    // Stored texts are compared where they lie; a virtual row's texts are kept as they were asked for.
    const size_t count = static_cast<size_t>(col2 - col1 + 1);
    // Neighbouring cells mostly share a format: the face of the last one looked up is kept.
    const CellFormats& formats = storage_->formats;
    CellFormats::Id lastFormat = CellFormats::kNone;
    bool lastFormatBold = false;
    auto bold = [&](CellFormats::Id format) {
        if (format != lastFormat) {
            lastFormat = format;
            lastFormatBold = formats[format].bold;
        }
        return lastFormatBold;
    };
    // Each column's state lies together and apart from the caller's: threads fitting blocks of one
    // grid side by side write only memory of their own. The caller's widths change once all is read.
    struct Fit {
        double widest = 0;
        const std::string* lastText = nullptr;
        char lastBold = -1;
    };
    std::vector<Fit> fits(count);
    for (size_t k = 0; k < count; ++k) fits[k].widest = widest[k];
    std::vector<std::string> virtualTexts(count);
    auto widen = [&](size_t k, const std::string& text, bool bold) {
        Fit& fit = fits[k];
        if (text.empty() || (fit.lastBold == static_cast<char>(bold) && SameText(*fit.lastText, text)))
            return false;
        measureLines(text, bold, fit.widest);
        fit.lastBold = static_cast<char>(bold);
        fit.lastText = &text;
        return true;
    };
    for (int r = row1; r <= row2; ++r) {
        CheckRow(r);
        if (IsVirtualRow(r)) {
            for (int c = col1; c <= col2; ++c) {
                const size_t k = static_cast<size_t>(c - col1);
                std::string text = TextMatrix(r, c);
                if (!widen(k, text, false)) continue;
                virtualTexts[k] = std::move(text);
                fits[k].lastText = &virtualTexts[k];
            }
            continue;
        }
        const Cell* cells = rows_[r].cells;
        for (int c = col1; c <= col2; ++c) {
            const Cell& cell = cells[c];
            widen(static_cast<size_t>(c - col1), cell.text, bold(cell.format));
        }
    }
    for (size_t k = 0; k < count; ++k) widest[k] = fits[k].widest;
}

void GridModel::AutoSize(int col1, int col2, bool includeFixedRows, int extraTwips,
                         const TextMeasure& measure, const TextMeasureMaker& threadMeasure) {
    if (col1 > col2) std::swap(col1, col2);
    CheckCol(col1);
    CheckCol(col2);
    const std::vector<double> widest = WidestOverBlocks(*this, includeFixedRows ? 0 : fixedRows_, Rows() - 1,
                                                        col1, col2, measure, threadMeasure);
    for (int c = col1; c <= col2; ++c) {
        const double width = widest[static_cast<size_t>(c - col1)];
        cols_[c].width = std::max(static_cast<int>(width + 0.5) + extraTwips, cols_[c].minWidth);
    }
    Changed();
}

}  // namespace jxgrid
