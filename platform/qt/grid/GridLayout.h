#pragma once
// Where the rows and columns in view lie, in pixels. Rows and columns scroll by whole cells (the
// top row and the left column), so laying out a page costs what the page holds, whatever the count.
#include <vector>

#include "platform/qt/grid/GridModel.h"

namespace jxgrid {

struct Band {
    int index = 0;
    int pos = 0;   // pixels from the viewport's edge
    int size = 0;  // pixels
    int End() const { return pos + size; }
};

struct GridLayout {
    std::vector<Band> rows;  // fixed, frozen, then scrolling rows from the top row
    std::vector<Band> cols;
    int frozenHeight = 0;  // pixels taken by the fixed and frozen rows
    int frozenWidth = 0;
    // The area the bands fill: the last row or column in view may reach past it, and nothing of
    // a cell is painted outside it.
    int width = 0;
    int height = 0;

    const Band* Row(int index) const;
    const Band* Col(int index) const;
    int Bottom() const { return rows.empty() ? 0 : rows.back().End(); }
    int Right() const { return cols.empty() ? 0 : cols.back().End(); }
};

// Pixel sizes of the model's twips at a dpi.
struct PixelScale {
    double dpi = 96;
    int RowHeight(const GridModel& model, int row) const;
    int ColWidth(const GridModel& model, int col) const;
};

// The bands that fill width x height from the given top row and left column; with extendLastCol
// the last column in view reaches the right edge.
GridLayout LayOut(const GridModel& model, const PixelScale& scale, int width, int height, int topRow,
                  int leftCol, bool extendLastCol);

// The first scrolling row and column (after the fixed and frozen ones).
int FirstScrollRow(const GridModel& model);
int FirstScrollCol(const GridModel& model);
// The largest top row (left column) that still fills the view: scrolled there, the last row
// (column) is fully in view.
int MaxTopRow(const GridModel& model, const PixelScale& scale, int height);
int MaxLeftCol(const GridModel& model, const PixelScale& scale, int width);

}  // namespace jxgrid
