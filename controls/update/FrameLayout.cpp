/*
 * Computes the positions and sizes of both panes' controls in place, from the pane sizes and from
 * the margins, button sizes and row heights already in the geometry. The steps depend on their
 * order: a grid is sized first, and the buttons below it are then placed from its new edges.
 */
#include "controls/update/FrameLayout.h"

#include <initializer_list>

namespace jxupdate {
namespace {

// Stores a size only when it is not negative: that step of the layout is then skipped.
void SetSize(int32_t& target, int64_t value) {
    // A skipped step leaves the old size, and later steps go on computing with it. The 64-bit
    // value keeps the callers' sums and differences from overflowing before this test.
    if (value >= 0) target = static_cast<int32_t>(value);
}

}  // namespace

void ResizePanes(FrameGeometry& g, PaneSize pane0, PaneSize pane1, int32_t twipsPerPixelY) {
    const int32_t margin = g.Grid.left;
    SetSize(g.Grid.width, int64_t{pane0.width} - 2 * margin);
    // One margin separates the grid from the buttons and the other lies below them.
    SetSize(g.Grid.height, int64_t{pane0.height} - g.Grid.top - g.cmdSave.height - 2 * margin);
    // The first two columns may take half the grid. With a width of 4800 and columns of 1500 and
    // 2000, the second shrinks to 900.
    if (int64_t{g.gridColumn0} + g.gridColumn1 > g.Grid.width / 2)
        SetSize(g.gridColumn1, int64_t{g.Grid.width / 2} - g.gridColumn0);
    const int32_t buttonTop = g.Grid.top + g.Grid.height + margin;
    g.cmdCancel.top = g.cmdSave.top = g.cmdPrevValue.top = buttonTop;
    g.cmdCancel.left = g.Grid.left;
    g.cmdSave.left = g.Grid.left + g.Grid.width - g.cmdSave.width;
    // Halfway between the left edges of the other two buttons, so both must be placed first.
    g.cmdPrevValue.left = g.cmdCancel.left + (g.cmdSave.left - g.cmdCancel.left) / 2;

    SetSize(g.GridInfo.width, int64_t{pane1.width} - 2 * g.GridInfo.left);
    SetSize(g.GridInfo.height, int64_t{4} * g.gridInfoRowHeight);
    for (TwipsRect* box : {&g.PopupControl1, &g.txtTextEntry}) {
        SetSize(box->width, int64_t{pane1.width} - 2 * box->left);
        // The left offset serves as the bottom margin too.
        SetSize(box->height, int64_t{pane1.height} - box->top - box->left);
    }
    SetSize(g.GridLimits.height, int64_t{10} * g.gridLimitsRowHeight + 4 * int64_t{twipsPerPixelY});
    const int32_t limitsMargin = g.GridLimits.left;
    g.AvgGrid.left = 2 * limitsMargin + g.GridLimits.width;
    // The three margins lie left of the limits grid, between the two grids and right of the
    // averaging grid.
    SetSize(g.AvgGrid.width, int64_t{pane1.width} - g.GridLimits.width - 3 * limitsMargin);
    SetSize(g.AvgGrid.height, int64_t{pane1.height} - g.AvgGrid.top - g.cmdAvgOk.height - 2 * limitsMargin);
    g.cmdAvgCancel.top = g.cmdAvgOk.top = g.AvgGrid.top + g.AvgGrid.height + limitsMargin;
    g.cmdAvgCancel.left = g.AvgGrid.left;
    g.cmdAvgOk.left = g.AvgGrid.left + g.AvgGrid.width - g.cmdAvgOk.width;
}

int32_t PaneMinimumWidth(const FrameGeometry& g) {
    return 2 * (g.cmdCancel.left + g.cmdCancel.width);
}

}  // namespace jxupdate
