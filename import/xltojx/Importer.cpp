/*
 * Holds the storage behind the importer's two grids and a few lookups on its state. Sheet values
 * and layout texts each lie row by row in one flat vector, the former counted from 1 and the
 * latter from 0. Reads outside either grid give a shared empty value, while writes go straight to
 * the computed index, so a grid must be sized before it is written.
 */
#include "import/xltojx/Importer.h"

#include "platform/vb/Strings.h"

namespace xltojx {

void SheetValues::Assign(const xlsx::Sheet& sheet, int32_t rows, int32_t cols) {
    rows_ = rows;
    cols_ = cols;
    values_.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), vb::Variant());
    for (int32_t r = 1; r <= rows && static_cast<size_t>(r) <= sheet.cells.size(); ++r) {
        const auto& cells = sheet.cells[static_cast<size_t>(r) - 1];
        // Stored rows may be shorter or longer than the block: missing cells stay Empty, surplus
        // ones are cut.
        const size_t n = std::min(cells.size(), static_cast<size_t>(cols));
        std::copy(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(n),
                  values_.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<size_t>(r - 1) * static_cast<size_t>(cols)));
    }
}

const vb::Variant& SheetValues::operator()(int32_t row, int32_t col) const {
    // Static because the caller receives a reference that must outlive this call.
    static const vb::Variant empty;
    if (row < 1 || row > rows_ || col < 1 || col > cols_) return empty;
    return values_[static_cast<size_t>(row - 1) * static_cast<size_t>(cols_) + static_cast<size_t>(col - 1)];
}

// No range check here: row and column must lie inside the block given to Assign.
vb::Variant& SheetValues::At(int32_t row, int32_t col) {
    return values_[static_cast<size_t>(row - 1) * static_cast<size_t>(cols_) + static_cast<size_t>(col - 1)];
}

void LayoutTable::Reset(int32_t lines, int32_t columns) {
    lines_ = lines;
    columns_ = columns;
    texts_.assign(static_cast<size_t>(lines) * static_cast<size_t>(columns), std::string());
    hidden_.assign(static_cast<size_t>(lines), false);
}

const std::string& LayoutTable::Text(int32_t line, int32_t column) const {
    static const std::string empty;
    if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return empty;
    return texts_[static_cast<size_t>(line) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

void LayoutTable::SetText(int32_t line, int32_t column, std::string text) {
    texts_[static_cast<size_t>(line) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] =
        std::move(text);
}

// The order must match kLimitNames, since both are used with the same index. The pointers lead
// into this very object.
Importer::Importer() : limitRows_{&mLSLrow, &mLCLrow, &mLWLrow, &mTGTrow, &mUWLrow, &mUCLrow, &mUSLrow} {}

std::string Importer::LimitCell(int32_t row, int32_t col) const {
    return vb::UCase(CellText(xData(row, col), Locale));
}

// A row outside HiddenRows counts as visible.
bool Importer::RowHidden(int32_t row) const {
    return row >= 1 && static_cast<size_t>(row) <= HiddenRows.size() &&
           HiddenRows[static_cast<size_t>(row) - 1];
}

}  // namespace xltojx
