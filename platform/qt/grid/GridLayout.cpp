/*
 * Turns a model's rows and columns into the pixel bands a page shows, and finds how far the page
 * can scroll. Both axes work alike: the fixed and frozen bands are laid from the edge first, and
 * the scrolling ones follow where those end. Hidden rows and columns take no band and no room. A
 * layout is a snapshot, so it goes stale when the model, the dpi or the view's size changes.
 */
#include "platform/qt/grid/GridLayout.h"

#include <algorithm>

#include "platform/qt/Units.h"

namespace jxgrid {

namespace {

// A hidden index or one outside the page has no band and gives nullptr. The result points into the
// vector, so it lasts only while the layout stays unchanged.
const Band* Find(const std::vector<Band>& bands, int index) {
    for (const Band& band : bands)
        if (band.index == index) return &band;
    return nullptr;
}

// Adds the shown bands from `first` up to `end` (exclusive) while they start before `limit`.
template <class Size, class Shown>
int AddBands(std::vector<Band>& bands, int pos, int first, int end, int limit, const Size& size,
             const Shown& shown) {
    for (int i = first; i < end && pos < limit; ++i) {
        if (!shown(i)) continue;
        const int s = size(i);
        bands.push_back({i, pos, s});
        pos += s;
    }
    return pos;
}

// Adds sizes back from the last index until they overflow. With ten shown items of 20 pixels and
// 50 available, 9 and 8 make 40 and 7 would make 60, so the start is 8.
template <class Size, class Shown>
int MaxStart(int first, int count, int available, const Size& size, const Shown& shown) {
    int start = count, used = 0;
    for (int i = count - 1; i >= first; --i) {
        if (!shown(i)) continue;
        used += size(i);
        if (used > available) break;
        start = i;
    }
    // When not even the last shown item fits, start is still count and is cut to the last index.
    // When nothing scrolls, first is past that index and wins.
    return std::max(first, std::min(start, count - 1));
}

}  // namespace

const Band* GridLayout::Row(int index) const {
    return Find(rows, index);
}

const Band* GridLayout::Col(int index) const {
    return Find(cols, index);
}

int PixelScale::RowHeight(const GridModel& model, int row) const {
    return jxqt::TwipsToPixels(model.RowHeight(row), dpi);
}

int PixelScale::ColWidth(const GridModel& model, int col) const {
    return jxqt::TwipsToPixels(model.ColWidth(col), dpi);
}

int FirstScrollRow(const GridModel& model) {
    return model.FixedRows() + model.FrozenRows();
}

int FirstScrollCol(const GridModel& model) {
    return model.FixedCols() + model.FrozenCols();
}

GridLayout LayOut(const GridModel& model, const PixelScale& scale, int width, int height, int topRow,
                  int leftCol, bool extendLastCol) {
    GridLayout layout;
    layout.width = width;
    layout.height = height;
    auto rowSize = [&](int r) { return scale.RowHeight(model, r); };
    auto rowShown = [&](int r) { return model.RowShown(r); };
    auto colSize = [&](int c) { return scale.ColWidth(model, c); };
    auto colShown = [&](int c) { return model.ColShown(c); };
    const int firstRow = FirstScrollRow(model), firstCol = FirstScrollCol(model);
    int y = AddBands(layout.rows, 0, 0, firstRow, height, rowSize, rowShown);
    layout.frozenHeight = y;
    // A top row that lies among the fixed or frozen rows is raised to the first scrolling one, or
    // those rows would get a second band.
    AddBands(layout.rows, y, std::max(topRow, firstRow), model.Rows(), height, rowSize, rowShown);
    int x = AddBands(layout.cols, 0, 0, firstCol, width, colSize, colShown);
    layout.frozenWidth = x;
    AddBands(layout.cols, x, std::max(leftCol, firstCol), model.Cols(), width, colSize, colShown);
    if (extendLastCol && !layout.cols.empty()) {
        Band& last = layout.cols.back();
        // Only the model's last column is stretched; a page that ends on an earlier column keeps
        // its widths.
        if (last.index == model.Cols() - 1 && last.End() < width) last.size = width - last.pos;
    }
    return layout;
}

int MaxTopRow(const GridModel& model, const PixelScale& scale, int height) {
    int fixed = 0;
    for (int r = 0; r < FirstScrollRow(model); ++r)
        if (model.RowShown(r)) fixed += scale.RowHeight(model, r);
    return MaxStart(
        FirstScrollRow(model), model.Rows(), height - fixed, [&](int r) { return scale.RowHeight(model, r); },
        [&](int r) { return model.RowShown(r); });
}

int MaxLeftCol(const GridModel& model, const PixelScale& scale, int width) {
    int fixed = 0;
    for (int c = 0; c < FirstScrollCol(model); ++c)
        if (model.ColShown(c)) fixed += scale.ColWidth(model, c);
    return MaxStart(
        FirstScrollCol(model), model.Cols(), width - fixed, [&](int c) { return scale.ColWidth(model, c); },
        [&](int c) { return model.ColShown(c); });
}

}  // namespace jxgrid
