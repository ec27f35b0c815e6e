#pragma once
// Where the control chart's rectangles go: margins for the navigation row, the two rows of
// selection markers, the band labels on the right and the axis strip below, and the split of the
// height between the chart and the range chart. Sums in single precision, coordinates rounded
// half to even.
#include <cstdint>

namespace jxcharts {

struct LayoutInput {
    // The drawing frame: left and top edges, and width and height as the right and bottom edges.
    float frameLeft = 0, frameTop = 0, frameWidth = 0, frameHeight = 0;
    bool showNavigation = true;
    float navigationHeight = 0;
    // A caption row is kept when the navigation control is hidden and there is a text for it.
    bool captionRow = false;
    float captionHeight = 0;
    bool tibsVisible = true;
    int16_t tibHeight = 9;
    float rightMargin = 0;
    float bottomMargin = 0;
    bool showRangeChart = false;
};

struct ChartLayout {
    float TopMargin = 0, BottomMargin = 0;
    float UpperTibTop = 0, LowerTibTop = 0;
    int32_t ChartLeft = 0, ChartTop = 0, ChartRight = 0, ChartBottom = 0;
    int32_t RangeLeft = 0, RangeTop = 0, RangeRight = 0, RangeBottom = 0;
};

// previous supplies the tib row tops when the tibs are hidden (they keep their last values).
ChartLayout LayOutChart(const LayoutInput& in, const ChartLayout& previous = {});

}  // namespace jxcharts
