/*
 * Fills a row's cells on demand in two stages, the text at the first access and the number from
 * that text at the first numeric request. The cache is mutable, so const readers fill it too.
 */
#include "setup/appl/RowCells.h"

#include "setup/appl/LimitFormats.h"

namespace jxappl {

RowCells::Cell& RowCells::At(int col) const {
    Cell& cell = cells_.at(static_cast<size_t>(col));
    if (!cell.read) {
        cell.text = grid_.TextMatrix(row_, col);
        cell.read = true;
    }
    return cell;
}

const std::string& RowCells::Text(int col) const {
    return At(col).text;
}

const std::optional<double>& RowCells::Number(int col) const {
    Cell& cell = At(col);
    // A separate flag is needed because an empty number is also a valid, remembered result.
    if (!cell.numbered) {
        cell.number = NumericValue(cell.text);
        cell.numbered = true;
    }
    return cell.number;
}

std::optional<int16_t> RowCells::Whole16(int col) const {
    const std::optional<double>& number = Number(col);
    if (!number) return std::nullopt;
    return WholeNumber16(*number);
}

void RowCells::Set(int col, const std::string& text) {
    grid_.SetTextMatrix(row_, col, text);
    Cell& cell = cells_.at(static_cast<size_t>(col));
    cell.text = text;
    cell.read = true;
    // The remembered number belongs to the old text and has to be read anew.
    cell.numbered = false;
}

}  // namespace jxappl
