/*
 * Keeps the grid's texts, colours and current cell in plain containers, so code written against
 * GridCells can run on it and tests can look at the result directly. A separate helper fills one
 * row that tests can place in the table.
 */
#pragma once
// A Grid View without a window: a table of texts with its colours and current cell.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "setup/appl/GridCells.h"
#include "setup/appl/GridColumns.h"

namespace jxappl::test {

class GridTable : public GridCells {
public:
    // One row more than the variables: GridTable(3) has rows 0 to 3, all cells empty.
    explicit GridTable(int variables) : cells(static_cast<size_t>(variables) + 1, Row(kGridColumns)) {}

    int Rows() const override { return static_cast<int>(cells.size()); }
    // at() throws std::out_of_range on a bad index; a negative one turns into a huge size_t and
    // throws as well.
    std::string TextMatrix(int row, int col) const override { return cells.at(At(row)).at(At(col)); }
    void SetTextMatrix(int row, int col, const std::string& text) override {
        cells.at(At(row)).at(At(col)) = text;
    }
    void SetCellBackColor(int row, int col, uint32_t color) override {
        // Colour 0 means no colour, so the map holds coloured cells only and Color() returns 0 for
        // the rest.
        if (color == 0)
            colors.erase({row, col});
        else
            colors[{row, col}] = color;
    }
    void SetCurrentCell(int row, int col) override { current = {row, col}; }

    uint32_t Color(int row, int col) const {
        const auto it = colors.find({row, col});
        return it == colors.end() ? 0 : it->second;
    }

    using Row = std::vector<std::string>;
    std::vector<Row> cells;
    std::map<std::pair<int, int>, uint32_t> colors;
    std::pair<int, int> current{0, 0};

private:
    static size_t At(int index) { return static_cast<size_t>(index); }
};

// A numeric row that passes every check: length 5, 2 decimals, no range, every limit calculated.
inline GridTable::Row ValidNumericRow() {
    GridTable::Row row(kGridColumns);
    row[colName] = "Width";
    row[colType] = "N";
    row[colLength] = "5";
    row[colDecimal] = "2";
    row[colReportType] = "V";
    row[colSample] = "0";
    row[colRequired] = "N";
    row[colLimitMethod] = "P";
    row[colTargetMethod] = "F";
    // Columns not set here or above stay empty.
    for (int flag : kLimitFlagColumns) row[static_cast<size_t>(flag)] = "C";
    return row;
}

}  // namespace jxappl::test
