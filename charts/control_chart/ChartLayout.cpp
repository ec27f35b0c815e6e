/*
 * Adds up the rows above the chart to get its top edge, then places the chart and, if wanted, the
 * range chart in the height that is left. It starts from the previous layout, so fields that are
 * not computed this time keep their values.
 */
#include "charts/control_chart/ChartLayout.h"

#include "charts/chart_module/Drawing.h"

namespace jxcharts {

ChartLayout LayOutChart(const LayoutInput& in, const ChartLayout& previous) {
    ChartLayout out = previous;
    float top = 2;
    if (in.showNavigation)
        top = top + in.navigationHeight + 2;
    else if (in.captionRow)
        top = top + in.captionHeight + 2;
    if (in.tibsVisible) {
        // With top at 24 and markers 9 high the rows start at 26 and 41, and the chart's margin
        // becomes 52.
        out.UpperTibTop = top + 2;
        out.LowerTibTop = top + 2 + 6 + in.tibHeight;
        top = top + 4 + 2 * static_cast<float>(in.tibHeight) + 6;
    }
    out.TopMargin = top;
    out.BottomMargin = in.bottomMargin;
    const float a = in.rightMargin + 2;
    out.ChartLeft = ToPixel(in.frameLeft + 2.0f);
    out.ChartTop = ToPixel(in.frameTop + top);
    out.ChartRight = ToPixel(in.frameWidth - a - 2.0f);
    const float bottom = in.frameHeight - 2.0f - in.bottomMargin;
    if (!in.showRangeChart) {
        out.ChartBottom = ToPixel(bottom);
        return out;
    }
    // With the chart's top at 52 and bottom at 452, half is 200: the chart takes 52 to 252 and the
    // range chart 257 to 452, so the gap of 5 comes out of the lower part.
    const float half = (bottom - (in.frameTop + top)) / 2;
    out.ChartBottom = ToPixel(half + static_cast<float>(out.ChartTop));
    out.RangeLeft = out.ChartLeft;
    out.RangeTop = ToPixel(half + static_cast<float>(out.ChartTop) + 5.0f);
    out.RangeRight = out.ChartRight;
    out.RangeBottom = ToPixel(bottom);
    return out;
}

}  // namespace jxcharts
