#pragma once
// The seventeen drawing colours of the charts, reports and record entry. Colours are numbers
// red + 256 x green + 65536 x blue (0x00BBGGRR); a value with the high bit set names a system
// colour and is resolved only when drawing. Writes are stored unchecked.
#include <memory>

#include "platform/com/MemberTable.h"
#include "repository/Properties.h"

namespace jxrep {

constexpr int32_t RGB(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// C(name, default on an 8-bit screen, default on a screen of 16 bits or more)
// clang-format off
#define JX_CHART_COLORS(C) \
    C(ChartPointColor,      RGB(0, 0, 192),     RGB(0, 0, 128)) \
    C(ChartLineColor,       RGB(0, 0, 192),     RGB(0, 0, 255)) \
    C(AverageLineColor,     RGB(0, 255, 255),   RGB(0, 255, 255)) \
    C(TargetLineColor,      RGB(0, 255, 0),     RGB(0, 255, 0)) \
    C(LowerSpecColor,       RGB(255, 255, 255), RGB(255, 255, 255)) \
    C(LowerControlColor,    RGB(192, 0, 0),     RGB(192, 0, 0)) \
    C(LowerWarningColor,    RGB(255, 255, 0),   RGB(255, 255, 0)) \
    C(TargetColor,          RGB(0, 128, 0),     RGB(0, 192, 0)) \
    C(UpperWarningColor,    RGB(255, 255, 0),   RGB(255, 255, 0)) \
    C(UpperControlColor,    RGB(192, 0, 0),     RGB(192, 0, 0)) \
    C(UpperSpecColor,       RGB(255, 255, 255), RGB(255, 255, 255)) \
    C(PopHighlightColor,    RGB(204, 204, 204), RGB(204, 204, 204)) \
    C(StandardBackColor,    RGB(0, 192, 192),   RGB(0, 168, 168)) \
    C(StandardHeadColor,    RGB(165, 210, 210), RGB(165, 210, 210)) \
    C(TooltipColor,         RGB(255, 255, 0),   RGB(252, 252, 84)) \
    C(MethodHighlightColor, RGB(0, 255, 255),   RGB(0, 255, 255)) \
    C(StatHighlightColor,   RGB(0, 255, 255),   RGB(0, 255, 255))
#define JX_CHART_COLOR_AS_PROPERTY(Name, Depth8, Depth16) JX_CHART_COLOR_PROPERTY(int32_t, Name, 0)
// clang-format on

// The colour depth the defaults are chosen for. The core has no screen to ask; it assumes a
// true-colour display, which is what every current screen is.
inline constexpr int DefaultScreenBitsPerPixel = 32;

class jxChartColors : public com::Dispatchable<jxChartColors> {
public:
    // Depth 8 and depths of 16 or more have defaults; any other depth leaves every colour 0.
    explicit jxChartColors(int bitsPerPixel = DefaultScreenBitsPerPixel);
    static const com::MemberTable<jxChartColors>& Members();

#define JX_CHART_COLOR_PROPERTY JX_PROPERTY_GETTER
    JX_CHART_COLORS(JX_CHART_COLOR_AS_PROPERTY)
#undef JX_CHART_COLOR_PROPERTY
#define JX_CHART_COLOR_PROPERTY JX_PROPERTY_SETTER
    JX_CHART_COLORS(JX_CHART_COLOR_AS_PROPERTY)
#undef JX_CHART_COLOR_PROPERTY

    static const ScriptProperties<jxChartColors>& Properties();

private:
#define JX_CHART_COLOR_PROPERTY JX_PROPERTY_FIELD
    JX_CHART_COLORS(JX_CHART_COLOR_AS_PROPERTY)
#undef JX_CHART_COLOR_PROPERTY
};
using jxChartColorsPtr = std::shared_ptr<jxChartColors>;

}  // namespace jxrep
