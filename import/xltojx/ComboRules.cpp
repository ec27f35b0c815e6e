/*
 * Fills the choice lists from the importer's current data block and works out where the block
 * begins after a choice. The functions only read the state; applying a result is left to the
 * caller.
 */
#include "import/xltojx/ComboRules.h"

#include <cmath>
#include <limits>

#include "engine/TextConventions.h"
#include "import/xltojx/ColumnLetters.h"

namespace xltojx {
namespace {

std::vector<std::string> Rows(int32_t first, int32_t last) {
    std::vector<std::string> list;
    for (int32_t r = first; r <= last; ++r) list.push_back(std::to_string(r));
    return list;
}

std::vector<std::string> Columns(int32_t first, int32_t last) {
    std::vector<std::string> list;
    for (int32_t c = first; c <= last; ++c) list.push_back(ColumnLetters(c));
    return list;
}

}  // namespace

std::vector<std::string> HeaderList(int32_t rows) {
    std::vector<std::string> list{kNoneEntry};
    list.reserve(static_cast<size_t>(std::max(rows, 0)) + 1);
    for (int32_t r = 1; r <= rows; ++r) list.push_back(std::to_string(r));
    return list;
}

std::vector<std::string> ColumnList(int32_t cols) {
    std::vector<std::string> list{kNoneEntry};
    for (const auto& letters : Columns(1, cols)) list.push_back(letters);
    return list;
}

std::vector<std::string> DataBoxList(const Importer& state, DataBox box) {
    switch (box) {
        // The begin lists stop at the block's end and the end lists start at its beginning, so no
        // entry turns the block around.
        case DataBox::BegCol: return Columns(1, state.mDataEndCol);
        case DataBox::BegRow: return Rows(1, state.mDataEndRow);
        case DataBox::EndCol: return Columns(state.mDataBegCol, state.mDataCols);
        case DataBox::EndRow: return Rows(state.mDataBegRow, state.mDataRows);
    }
    return {};
}

// Compares with the old header row, so call it before storing h. With header 1 and data from row
// 2, choosing 4 gives row 5; with data from row 6, choosing 3 moves nothing.
std::optional<int32_t> DataBeginRowAfterHeader(const Importer& state, int32_t h) {
    if (h >= state.mDataBegRow || state.mDataBegRow == state.mHeaderRow + 1)
        return std::min(h + 1, state.mDataRows);
    return std::nullopt;
}

std::optional<int32_t> DataBeginColAfterColumns(const Importer& state, int32_t date, int32_t time) {
    // The column further right counts. No choice is 0, so clearing both can bring the beginning
    // back to column 1.
    const int32_t m = MaxOf(date, time);
    if (m >= state.mDataBegCol || state.mDataBegCol == MaxOf(state.mDateCol, state.mTimeCol) + 1)
        return std::min(m + 1, state.mDataCols);
    return std::nullopt;
}

int32_t LeadingWholeNumber(std::string_view text) {
    const double number = std::nearbyint(jxaccess::TextToNumber(text));
    // The negated test also catches NaN, and the range is checked before the cast, which is
    // undefined beyond it.
    if (!(number > 0) || number > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(number);
}

}  // namespace xltojx
