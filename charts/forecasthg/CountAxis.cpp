/*
 * Draws the axis by walking x one count at a time with the same step as the bars, so that ticks
 * line up with bar lengths, while a counter decides which counts get a tick.
 */
#include "charts/forecasthg/CountAxis.h"

#include <algorithm>
#include <string>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/TextMeasure.h"

namespace jxcharts {

void DrawCountAxis(DrawSurface& dc, int32_t BarLeft, double Step, int32_t MaxFrequency, int32_t Bottom,
                   int32_t LineWidth) {
    // Integer division keeps the interval at 1 up to 99 counts; 120 counts give 2, with ticks at
    // counts 1, 3, 5 and so on.
    const int32_t interval = MaxFrequency <= 50 ? 1 : std::max(1, MaxFrequency / 50);
    const double h = GetTextHeight(dc, "M") / 2.0;
    const int32_t tickEnd = ToPixel(Bottom + h);
    auto tick = [&](double x) {
        DrawLine(dc, ToPixel(x), Bottom, ToPixel(x), tickEnd, LineWidth, kBlack, PS_SOLID);
    };
    // The walk ticks when its counter reaches the interval, one count before each multiple.
    double x = BarLeft;
    int32_t counter = 1;
    for (int32_t f = 1; f <= MaxFrequency; ++f) {
        if (counter == interval) {
            tick(x);
            counter = 0;
        }
        x += Step;
        ++counter;
    }
    // By now x stands at the largest count. With a count of 0 this is the only tick, at BarLeft.
    tick(x);
    dc.TextOut(ToPixel(x), tickEnd, std::to_string(MaxFrequency));
}

}  // namespace jxcharts
