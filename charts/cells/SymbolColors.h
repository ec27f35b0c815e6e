#pragma once
// The colours and shapes of the rule symbols, shared by every list control on a thread: each
// control sets its colour set (and the shapes) before its grid repaints; the last one wins.
#include <array>
#include <cstdint>
#include <optional>

#include "charts/surface/DrawObjects.h"
#include "repository/jxChartColors.h"

namespace jxcharts {

const jxrep::jxChartColorsPtr& SymbolColors();
void setSymbolColors(jxrep::jxChartColorsPtr colors);

using SymbolShape = std::array<Point, 3>;
// In the coordinates of one symbol cell; empty until InitSymbolShapes.
const SymbolShape& UpTriangle();
const SymbolShape& DownTriangle();
void InitSymbolShapes();

// The solid brush of the zone of Code in SymbolColors, none for a code outside 101..109. A zone
// code read before SymbolColors is set raises 91.
std::optional<Brush> GetZoneBrush(int16_t Code);

}  // namespace jxcharts
