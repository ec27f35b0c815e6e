#pragma once
// Where the parts of an owner-drawn list cell go, apart from any drawing: the Pareto bar, its
// label and the slots of a strip of rule symbols. Rectangles are left, top, right, bottom.
#include <cstdint>
#include <optional>
#include <vector>

#include "charts/surface/Geometry.h"
#include "platform/vb/Variant.h"

namespace jxcharts {

// A rule symbol is drawn in a cell of this size; symbols sit side by side.
inline constexpr int32_t kSymbolWidth = 16;
inline constexpr int32_t kSymbolHeight = 15;

// The bar of Value / MaxStat in cell, or none when nothing is drawn (an empty, non-numeric,
// zero or negative value, or MaxStat not above 0). A full bar ends 2 pixels inside the right
// edge; the shortest is 1 pixel wide.
std::optional<Rect> PercentBarRect(const vb::Variant& Value, double MaxStat, const Rect& cell);

// The label of a bar of width labelWidth: on the bar, right-aligned at its end, when it fits
// there; else behind the bar's end, cut at the cell's right edge.
struct BarLabelPlace {
    Rect rect;
    bool onBar = true;
};
BarLabelPlace BarLabelRect(double Value, double MaxStat, int32_t labelWidth, const Rect& cell);

struct SymbolSlot {
    Point at;  // the top-left of the symbol's cell
    int16_t code = 0;
    bool highlighted = false;
};
// The symbols of codes drawn from the cell's right edge leftwards, the last code rightmost; the
// first HighlightCount non-zero codes from the end are highlighted. A code of 0 keeps its slot
// empty; codes that do not fit at the left are left out, but the last one is always placed.
std::vector<SymbolSlot> RuleSymbolSlots(const std::vector<int16_t>& codes, int16_t HighlightCount,
                                        const Rect& cell);

}  // namespace jxcharts
