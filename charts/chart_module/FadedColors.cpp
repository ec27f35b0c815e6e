/*
 * Passes each drawing colour of one set through GetFadedColor and stores the result in the other.
 * An object already behind Faded is overwritten in place, so whoever shares that pointer sees the
 * new shades too.
 */
#include "charts/chart_module/FadedColors.h"

#include "charts/chart_module/ColorShade.h"

namespace jxcharts {

void SetFadedColors(const jxrep::jxChartColors& c, jxrep::jxChartColorsPtr& Faded) {
    if (!Faded) Faded = std::make_shared<jxrep::jxChartColors>();
    // The source and Faded must be different objects, or each call would fade the colours further:
    // a part of 100 would go to 225, then to 255.
    jxrep::jxChartColors& f = *Faded;
    f.setAverageLineColor(GetFadedColor(c.AverageLineColor()));
    f.setChartLineColor(GetFadedColor(c.ChartLineColor()));
    f.setChartPointColor(GetFadedColor(c.ChartPointColor()));
    f.setLowerControlColor(GetFadedColor(c.LowerControlColor()));
    f.setLowerSpecColor(GetFadedColor(c.LowerSpecColor()));
    f.setLowerWarningColor(GetFadedColor(c.LowerWarningColor()));
    f.setTargetColor(GetFadedColor(c.TargetColor()));
    f.setTargetLineColor(GetFadedColor(c.TargetLineColor()));
    f.setUpperControlColor(GetFadedColor(c.UpperControlColor()));
    f.setUpperSpecColor(GetFadedColor(c.UpperSpecColor()));
    f.setUpperWarningColor(GetFadedColor(c.UpperWarningColor()));
}

}  // namespace jxcharts
