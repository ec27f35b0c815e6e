// Merging: adjacent cells with the same non-empty text show as one cell in the rows and columns
// marked for it. Fixed and scrolling cells never merge with each other.
#include "platform/qt/grid/GridModel.h"
#include "platform/qt/grid/GridStorage.h"

namespace jxgrid {

bool GridModel::EqualForMerge(int row1, int col1, int row2, int col2) const {
    if (row2 < 0 || col2 < 0 || row2 >= Rows() || col2 >= Cols()) return false;
    if ((row1 < fixedRows_) != (row2 < fixedRows_) || (col1 < fixedCols_) != (col2 < fixedCols_))
        return false;
    const std::string text = TextMatrix(row1, col1);
    return !text.empty() && text == TextMatrix(row2, col2);
}

CellRange GridModel::MergedRange(int row, int col) const {
    CheckCell(row, col);
    CellRange range{row, col, row, col};
    if (mergeRule_ == gridMergeNever) return range;
    const bool restrictRows = mergeRule_ == gridMergeRestrictRows || mergeRule_ == gridMergeRestrictAll;
    const bool restrictCols = mergeRule_ == gridMergeRestrictColumns || mergeRule_ == gridMergeRestrictAll;

    // Across a row: with restricted rows, two cells merge only where the cells above them merged.
    auto joinsAcross = [&](int c1, int c2) {
        if (!EqualForMerge(row, c1, row, c2)) return false;
        return !restrictRows || row == 0 || !MergeRow(row - 1) || EqualForMerge(row - 1, c1, row - 1, c2);
    };
    if (MergeRow(row)) {
        while (joinsAcross(range.col1, range.col1 - 1)) --range.col1;
        while (joinsAcross(range.col2, range.col2 + 1)) ++range.col2;
        if (range.col1 != range.col2) return range;
    }
    // Down a column: with restricted columns, only where the cells on the left merged too.
    auto joinsDown = [&](int r1, int r2) {
        if (!EqualForMerge(r1, col, r2, col)) return false;
        return !restrictCols || col == 0 || !MergeCol(col - 1) || EqualForMerge(r1, col - 1, r2, col - 1);
    };
    if (MergeCol(col)) {
        while (joinsDown(range.row1, range.row1 - 1)) --range.row1;
        while (joinsDown(range.row2, range.row2 + 1)) ++range.row2;
    }
    return range;
}

}  // namespace jxgrid
