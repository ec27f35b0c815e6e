/*
 * Paints the cells of owner-drawn lists in two stages: CellGeometry works out where the bar, label
 * or symbols go, and the functions here draw at those places. Bars and labels are separate calls
 * that derive the bar's end from the same value and maximum, so both must be given the same
 * numbers and cell, the bar first. Rule symbols also depend on the thread's shared state in
 * SymbolColors: the colour set and the triangle shapes must be set before DrawRuleSymbols runs.
 */
#include "charts/cells/CellDrawing.h"

#include "charts/cells/CellGeometry.h"
#include "charts/cells/LimitZone.h"
#include "charts/cells/SymbolColors.h"
#include "charts/chart_module/Drawing.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in
// the text from turning into an underline.
constexpr uint32_t kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;  // 0x8824
constexpr uint32_t kBarLabelFormat = kCellTextFormat | DT_RIGHT;                                  // 0x8826
constexpr TextMargins kCellTextMargins{2, 2};
constexpr TextMargins kBarLabelMargins{1, 4};
// Relative to the symbol's cell, with the same extent as the triangles: a slot at (100, 20) gets
// an ellipse from (103, 23) to (113, 32).
constexpr Rect kEllipse{3, 3, 13, 12};

// A rectangle fill without outline, which leaves the right and bottom edges out.
void FillRect(DrawSurface& dc, const Rect& r, Color colour) {
    const Pen pen = dc.SelectPen({PS_NULL, 1, colour});
    const Brush brush = dc.SelectBrush(Brush::Solid(colour));
    dc.Polygon({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
}

std::vector<Point> Placed(const SymbolShape& shape, Point at) {
    std::vector<Point> points;
    for (const Point& p : shape) points.push_back({p.x + at.x, p.y + at.y});
    return points;
}

void DrawSymbol(DrawSurface& dc, const SymbolSlot& slot, Color BackColor, Color highlight) {
    const Rect box{slot.at.x, slot.at.y, slot.at.x + kSymbolWidth, slot.at.y + kSymbolHeight};
    // The brush and pen selected below are not put back one by one; restoring this level returns
    // them together with the clip region.
    const int level = dc.SaveState();
    dc.IntersectClipRect(box);
    FillRect(dc, box, slot.highlighted ? highlight : BackColor);
    // Without a zone brush the symbol keeps a fresh bitmap context's white brush.
    dc.SelectBrush(GetZoneBrush(slot.code).value_or(Brush::Solid(kWhite)));
    dc.SelectPen({PS_SOLID, 1, kBlack});
    // Codes up to 104 point up, 106 and higher point down, and 105 alone is round. Code 0 does not
    // arrive here, as RuleSymbolSlots makes no slot for it.
    if (slot.code <= ZoneAboveTGT)
        dc.Polygon(Placed(UpTriangle(), slot.at));
    else if (slot.code >= ZoneBelowTGT)
        dc.Polygon(Placed(DownTriangle(), slot.at));
    else
        dc.Ellipse({box.Left + kEllipse.Left, box.Top + kEllipse.Top, box.Left + kEllipse.Right,
                    box.Top + kEllipse.Bottom});
    dc.RestoreState(level);
}

}  // namespace

void DrawCellText(DrawSurface& dc, std::string_view Text, const Rect& cell) {
    Rect r = cell;
    dc.DrawText(Text, r, kCellTextFormat, kCellTextMargins);
}

void DrawPercentBar(DrawSurface& dc, const vb::Variant& Value, double MaxStat, Color BackColor,
                    Color BarColor, const Rect& cell) {
    // Checked before the background is painted, so a cell without a bar keeps whatever it showed.
    const auto bar = PercentBarRect(Value, MaxStat, cell);
    if (!bar) return;
    DrawRectangle(dc, cell.Left, cell.Top, cell.Right, cell.Bottom, BackColor, true, PS_SOLID, 1);
    DrawRectangle(dc, bar->Left, bar->Top, bar->Right, bar->Bottom, BarColor, true, PS_SOLID, 1);
    // The outline follows the fill of the same rectangle, which would otherwise cover it.
    DrawRectangle(dc, bar->Left, bar->Top, bar->Right, bar->Bottom, kBlack, false, PS_SOLID, 1);
}

void DrawBarLabel(DrawSurface& dc, double Value, double MaxStat, std::string_view Text, Color TextColor,
                  const Rect& cell) {
    // The spaces are part of the measured width, so they count when deciding whether the label
    // fits on the bar.
    const std::string label = " " + std::string(Text) + " ";
    Rect measured{0, 0, 0, 0};
    // DT_CALCRECT only sizes the rectangle and draws nothing. The margins match those of the real
    // drawing below.
    dc.DrawText(label, measured, DT_CALCRECT, kBarLabelMargins);
    const BarLabelPlace place = BarLabelRect(Value, MaxStat, measured.Right - measured.Left, cell);
    const Color colour = dc.SetTextColor(place.onBar ? TextColor : kBlack);
    const BackgroundMode mode = dc.SetBackgroundMode(BackgroundMode::Transparent);
    Rect r = place.rect;
    dc.DrawText(label, r, kBarLabelFormat, kBarLabelMargins);
    dc.SetBackgroundMode(mode);
    dc.SetTextColor(colour);
}

std::vector<int16_t> SymbolCodes(std::string_view Icons, std::string_view Delimiter) {
    std::vector<int16_t> codes;
    if (Icons.empty()) return codes;
    // "101,0,105" gives 101, 0 and 105; the zero is kept because it holds a place in the strip.
    for (const std::string& code : vb::Split(Icons, Delimiter)) codes.push_back(vb::CInt(vb::Variant(code)));
    return codes;
}

void DrawRuleSymbols(DrawSurface& dc, Color BackColor, std::string_view Icons, int16_t HighlightCount,
                     std::string_view Delimiter, const Rect& cell) {
    // Raised before anything is painted. A code that is not a number raises later, after the
    // background but before the first symbol.
    if (!SymbolColors()) throw vb::Error(91);
    const Color highlight = SymbolColors()->AverageLineColor();
    FillRect(dc, cell, BackColor);
    const auto slots = RuleSymbolSlots(SymbolCodes(Icons, Delimiter), HighlightCount, cell);
    for (const SymbolSlot& slot : slots) DrawSymbol(dc, slot, BackColor, highlight);
}

}  // namespace jxcharts
