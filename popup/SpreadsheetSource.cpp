/*
 * Turns rows of text into a sheet as wide as the longest row, marking the hidden rows.
 */
#include "popup/SpreadsheetSource.h"

#include <algorithm>

namespace popup {

xlsx::Sheet SheetOfTexts(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<int>& hiddenRows) {
    xlsx::Sheet sheet;
    for (const auto& row : rows) {
        std::vector<vb::Variant> cells;
        // An empty text becomes an empty cell, not a cell holding a zero-length string.
        for (const auto& text : row) cells.push_back(text.empty() ? vb::Variant() : vb::Variant(text));
        sheet.lastColumn = std::max(sheet.lastColumn, static_cast<int32_t>(cells.size()));
        sheet.cells.push_back(std::move(cells));
    }
    sheet.lastRow = static_cast<int32_t>(rows.size());
    sheet.hiddenRows.assign(rows.size(), false);
    // Row numbers are 1-based: 3 marks entry 2.
    for (const int r : hiddenRows) sheet.hiddenRows[static_cast<size_t>(r) - 1] = true;
    return sheet;
}

}  // namespace popup
