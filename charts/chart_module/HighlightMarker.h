#pragma once
// The mark drawn around a highlighted value: circle, square or apex-up triangle, hollow or filled.
#include <cstdint>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

struct DataHighlightMarker {
    int32_t style = 0;  // jxDataHighlightStyle; DHS_NONE or an unknown style draws nothing
    int16_t halfWidth = 4;
    Color outline = 0;
    Color fill = 0;  // shows in the filled styles only
};

void DrawHighlight(DrawSurface& dc, const DataHighlightMarker& marker, float X, float Y);

}  // namespace jxcharts
