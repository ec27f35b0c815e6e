/*
 * Computes rectangles and slots from numbers alone, without touching a surface. PercentBarRect and
 * BarLabelRect share Ratio and BarEnd, which keeps a label lined up with its bar; RuleSymbolSlots
 * walks its codes separately, from the right edge.
 */
#include "charts/cells/CellGeometry.h"

#include "charts/chart_module/Drawing.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {

namespace {

double Ratio(double value, double maxStat) {
    return maxStat > 0 ? value / maxStat : 0;
}

// The end of a bar that starts 2 pixels inside the cell.
int32_t BarEnd(double ratio, const Rect& cell) {
    const int32_t x0 = cell.Left + 2;
    // For a cell from 0 to 100, a ratio of 1 ends at 98 and a ratio of 0.5 at 49.
    return ToPixel(ratio * (cell.Right - x0) + x0 - 2);
}

}  // namespace

std::optional<Rect> PercentBarRect(const vb::Variant& Value, double MaxStat, const Rect& cell) {
    if (Value.IsEmpty() || Value.IsNull() || !vb::IsNumeric(Value) || vb::CStr(Value).empty())
        return std::nullopt;
    const double ratio = Ratio(vb::CDbl(Value), MaxStat);
    // Written as a negation so that a NaN ratio also draws no bar.
    if (!(ratio > 0)) return std::nullopt;
    const int32_t x0 = cell.Left + 2;
    int32_t xr = BarEnd(ratio, cell);
    if (xr <= x0) xr = x0 + 1;
    return Rect{x0, cell.Top + 1, xr, cell.Bottom - 1};
}

BarLabelPlace BarLabelRect(double Value, double MaxStat, int32_t labelWidth, const Rect& cell) {
    const int32_t xl = cell.Left + 2;
    int32_t xr = BarEnd(Ratio(Value, MaxStat), cell);
    if (xr <= xl) xr = xl + 5;
    // With the bar from 2 to 49, a label 40 wide goes on it; one 60 wide starts at 49 and is cut
    // at 100.
    if (labelWidth > xr - xl) {
        const int32_t right = xr + labelWidth < cell.Right ? xr + labelWidth : cell.Right;
        return {{xr, cell.Top + 1, right, cell.Bottom}, false};
    }
    return {{xl, cell.Top + 1, xr, cell.Bottom}, true};
}

std::vector<SymbolSlot> RuleSymbolSlots(const std::vector<int16_t>& codes, int16_t HighlightCount,
                                        const Rect& cell) {
    std::vector<SymbolSlot> slots;
    if (codes.empty()) return slots;
    int32_t x = cell.Right - kSymbolWidth;
    int32_t y = ToPixel((cell.Bottom - cell.Top - kSymbolHeight) / 2.0 + cell.Top);
    if (y < 0) y = cell.Top;
    int16_t highlighted = 0;
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        if (*code != 0) {
            // Zeros never reach this count, so they use up no highlight.
            const bool highlight = HighlightCount > 0 && highlighted < HighlightCount;
            if (highlight) ++highlighted;
            slots.push_back({{x, y}, *code, highlight});
        }
        x -= kSymbolWidth;
        // Tested after placing, so the last code gets its slot even in a narrow cell. In a cell
        // from 0 to 40, codes 101, 0, 105 put 105 at 24, leave 8 empty and drop 101.
        if (x < cell.Left) break;
    }
    return slots;
}

}  // namespace jxcharts
