#include "repository/jxChartColors.h"

namespace jxrep {

jxChartColors::jxChartColors(int bitsPerPixel) {
    if (bitsPerPixel == 8) {
#define JX_DEFAULT_8(Name, Depth8, Depth16) m##Name = Depth8;
        JX_CHART_COLORS(JX_DEFAULT_8)
#undef JX_DEFAULT_8
    } else if (bitsPerPixel >= 16) {
#define JX_DEFAULT_16(Name, Depth8, Depth16) m##Name = Depth16;
        JX_CHART_COLORS(JX_DEFAULT_16)
#undef JX_DEFAULT_16
    }
}

const ScriptProperties<jxChartColors>& jxChartColors::Properties() {
    using Self = jxChartColors;
    static const ScriptProperties<Self> table{
#define JX_CHART_COLOR_PROPERTY JX_SCRIPT_PROPERTY
        JX_CHART_COLORS(JX_CHART_COLOR_AS_PROPERTY)
#undef JX_CHART_COLOR_PROPERTY
    };
    return table;
}

}  // namespace jxrep
