#pragma once
// The painting of owner-drawn list cells: plain text, Pareto bars with their labels, and strips
// of rule symbols. Each leaves the surface with the objects, text colour and background mode
// it came with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charts/surface/DrawSurface.h"
#include "platform/vb/Variant.h"

namespace jxcharts {

// The callers' cell pieces: a Pareto cell draws the bar on white, then its label.
inline constexpr Color kCellBackColor = kWhite;
inline constexpr const char* kSymbolDelimiter = ",";

// Left-aligned, vertically centred on one line, cut with an ellipsis, in the surface's font and
// text colour.
void DrawCellText(DrawSurface& dc, std::string_view Text, const Rect& cell);
// The background and a black-outlined bar of Value / MaxStat; nothing at all for a value that
// draws no bar.
void DrawPercentBar(DrawSurface& dc, const vb::Variant& Value, double MaxStat, Color BackColor,
                    Color BarColor, const Rect& cell);
// Text right-aligned at the bar's end in TextColor, or in black behind the bar when it does not
// fit on it.
void DrawBarLabel(DrawSurface& dc, double Value, double MaxStat, std::string_view Text, Color TextColor,
                  const Rect& cell);
// One symbol per zone code of Icons (joined by Delimiter) from the right edge leftwards, on
// BackColor, the first HighlightCount from the end on SymbolColors' AverageLineColor. Each is
// drawn clipped to its symbol cell. A code that is not a number raises 13.
void DrawRuleSymbols(DrawSurface& dc, Color BackColor, std::string_view Icons, int16_t HighlightCount,
                     std::string_view Delimiter, const Rect& cell);

// The codes of a symbol list; an empty list holds none.
std::vector<int16_t> SymbolCodes(std::string_view Icons, std::string_view Delimiter);

}  // namespace jxcharts
