/*
 * Keeps the grid settings as plain values, without drawing anything.
 */
#include "viewer/shell/FrameControls.h"

#include <algorithm>

namespace viewer {

void StandInControls::setGridBackColor(int32_t color) {
    VSFlexGrid1.backColor = VSFlexGrid1.backColorAlternate = color;
}

void StandInControls::FormatGridHeader(int32_t backColor, int32_t alignment,
                                       const std::vector<std::string>& texts) {
    VSFlexGrid1.row0BackColor = backColor;
    VSFlexGrid1.row0Alignment = alignment;
    // Cells beyond the given texts keep what they held before.
    for (size_t i = 0; i < texts.size(); ++i) VSFlexGrid1.row0Cells[static_cast<int32_t>(i)] = texts[i];
}

void StandInControls::ClearGrid() {
    // Colours, selection, hidden rows and frozen columns stay as they were.
    VSFlexGrid1.rows = VSFlexGrid1.cols = 0;
    VSFlexGrid1.row0Cells.clear();
}

int32_t StandInControls::GridSelectionLastCol() const {
    // A selection may run leftwards: col 5 with colSel 2 gives 5.
    return std::max(VSFlexGrid1.col, VSFlexGrid1.colSel);
}

}  // namespace viewer
