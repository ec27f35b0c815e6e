/*
 * Keeps the current colour set and triangle shapes per thread and turns zone codes into brushes. A
 * thread that has set neither sees a null colour set and triangles with all corners at 0.
 */
#include "charts/cells/SymbolColors.h"

#include "charts/cells/LimitZone.h"
#include "platform/vb/Error.h"

namespace jxcharts {

namespace {

thread_local jxrep::jxChartColorsPtr symbolColors;
thread_local SymbolShape upTriangle{};
thread_local SymbolShape downTriangle{};

using jxrep::jxChartColors;
// Codes 101..109 in order.
constexpr int32_t (jxChartColors::*kZoneColours[])() const = {
    &jxChartColors::UpperSpecColor,    &jxChartColors::UpperControlColor, &jxChartColors::UpperWarningColor,
    &jxChartColors::TargetColor,       &jxChartColors::TargetLineColor,   &jxChartColors::TargetColor,
    &jxChartColors::LowerWarningColor, &jxChartColors::LowerControlColor, &jxChartColors::LowerSpecColor,
};

}  // namespace

const jxrep::jxChartColorsPtr& SymbolColors() {
    return symbolColors;
}

void setSymbolColors(jxrep::jxChartColorsPtr colors) {
    symbolColors = std::move(colors);
}

const SymbolShape& UpTriangle() {
    return upTriangle;
}

const SymbolShape& DownTriangle() {
    return downTriangle;
}

void InitSymbolShapes() {
    // y grows downwards, so the tip at y 3 is above the base at y 12.
    upTriangle = {{{3, 12}, {13, 12}, {8, 3}}};
    downTriangle = {{{3, 3}, {13, 3}, {8, 12}}};
}

std::optional<Brush> GetZoneBrush(int16_t Code) {
    // This check keeps the table index within 0 to 8, and comes first so that other codes raise
    // nothing without colours.
    if (Code < ZoneAboveUSL || Code > ZoneBelowLSL) return std::nullopt;
    if (!symbolColors) throw vb::Error(91);
    // Code 103 reads entry 2, the upper warning colour.
    return Brush::Solid(((*symbolColors).*kZoneColours[Code - ZoneAboveUSL])());
}

}  // namespace jxcharts
