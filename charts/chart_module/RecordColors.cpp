/*
 * Picks Colour, its faded form or 0 for a record by testing the record against the spans in turn.
 */
#include "charts/chart_module/RecordColors.h"

#include "charts/chart_module/ColorShade.h"

namespace jxcharts {

Color RecordColorRule::PointColor(int32_t Record, Color Colour) const {
    for (const RecordSpan& span : spans)
        if (span.start <= Record && Record <= span.end) return Colour;
    if (Record >= 1 && Record <= recordCount) return GetFadedColor(Colour);
    return 0;
}

Color RecordColorRule::LineColor(int32_t Record, Color Colour) const {
    // With a span of 3 to 6, point 3 has the full Colour but the line into 3 is faded.
    for (const RecordSpan& span : spans)
        if (span.start < Record && Record <= span.end) return Colour;
    return GetFadedColor(Colour);
}

}  // namespace jxcharts
