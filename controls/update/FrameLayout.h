#pragma once
// The layout of the record entry control's two panes, in twips, as a function the widget
// applies: the entry grid with its three buttons in pane 0, the information, limits and
// averaging grids with their buttons in pane 1. A step whose result would be negative is
// skipped and the next one runs, so a very small control never fails its layout.
#include <cstdint>

namespace jxupdate {

struct TwipsRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct FrameGeometry {
    // Pane 0 (`fraEditWindow`).
    TwipsRect Grid, cmdCancel, cmdPrevValue, cmdSave;
    int32_t gridColumn0 = 0, gridColumn1 = 0;  // fitted to their contents before the layout
    // Pane 1 (`fraNumeric`, `fraText`, `fraPopup`).
    TwipsRect GridInfo, PopupControl1, txtTextEntry, GridLimits, AvgGrid, cmdAvgCancel, cmdAvgOk;
    int32_t gridInfoRowHeight = 0, gridLimitsRowHeight = 0;
};

struct PaneSize {
    int32_t width = 0, height = 0;
};

// Steps 1 to 10 over both panes; `twipsPerPixelY` turns the limits grid's 4 pixels into twips.
void ResizePanes(FrameGeometry& g, PaneSize pane0, PaneSize pane1, int32_t twipsPerPixelY);

// The least width of each pane: twice the Cancel button's right edge.
int32_t PaneMinimumWidth(const FrameGeometry& g);

}  // namespace jxupdate
