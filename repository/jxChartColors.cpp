/*
 * Chooses the default colours by screen depth and publishes the colours as a property table. Both
 * expand the one row list in the header, so a new colour row reaches the fields, defaults and
 * table together.
 */
#include "repository/jxChartColors.h"

namespace jxrep {

jxChartColors::jxChartColors(int bitsPerPixel) {
    if (bitsPerPixel == 8) {
// Each row becomes one assignment from its 8-bit column; ChartLineColor gets RGB(0, 0, 192), which
// is 12582912.
#define JX_DEFAULT_8(Kind, Name, Default, Options, Depth8, Depth16) Name##_ = Depth8;
        JX_CHART_COLORS(JX_DEFAULT_8)
#undef JX_DEFAULT_8
    } else if (bitsPerPixel >= 16) {
#define JX_DEFAULT_16(Kind, Name, Default, Options, Depth8, Depth16) Name##_ = Depth16;
        JX_CHART_COLORS(JX_DEFAULT_16)
#undef JX_DEFAULT_16
    }
}

const com::PropertyTable<jxChartColors>& jxChartColors::Properties() {
    using Self = jxChartColors;
    static const com::PropertyTable<Self> table{JX_CHART_COLORS(JX_PROPERTY_ENTRY)};
    return table;
}

}  // namespace jxrep
