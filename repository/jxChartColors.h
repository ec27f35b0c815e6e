#pragma once
// The seventeen drawing colours of the charts, reports and record entry. Colours are numbers
// red + 256 x green + 65536 x blue (0x00BBGGRR); a value with the high bit set names a system
// colour and is resolved only when drawing. Writes are stored unchecked.
#include <memory>

#include "platform/com/MemberTable.h"
#include "repository/ScriptMembers.h"

namespace jxrep {

constexpr int32_t RGB(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// Rows, then the default on an 8-bit screen and on a screen of 16 bits or more.
// clang-format off
#define JX_CHART_COLORS(X) \
    X(int32_t, ChartPointColor, 0, ,      RGB(0, 0, 192),     RGB(0, 0, 128)) \
    X(int32_t, ChartLineColor, 0, ,       RGB(0, 0, 192),     RGB(0, 0, 255)) \
    X(int32_t, AverageLineColor, 0, ,     RGB(0, 255, 255),   RGB(0, 255, 255)) \
    X(int32_t, TargetLineColor, 0, ,      RGB(0, 255, 0),     RGB(0, 255, 0)) \
    X(int32_t, LowerSpecColor, 0, ,       RGB(255, 255, 255), RGB(255, 255, 255)) \
    X(int32_t, LowerControlColor, 0, ,    RGB(192, 0, 0),     RGB(192, 0, 0)) \
    X(int32_t, LowerWarningColor, 0, ,    RGB(255, 255, 0),   RGB(255, 255, 0)) \
    X(int32_t, TargetColor, 0, ,          RGB(0, 128, 0),     RGB(0, 192, 0)) \
    X(int32_t, UpperWarningColor, 0, ,    RGB(255, 255, 0),   RGB(255, 255, 0)) \
    X(int32_t, UpperControlColor, 0, ,    RGB(192, 0, 0),     RGB(192, 0, 0)) \
    X(int32_t, UpperSpecColor, 0, ,       RGB(255, 255, 255), RGB(255, 255, 255)) \
    X(int32_t, PopHighlightColor, 0, ,    RGB(204, 204, 204), RGB(204, 204, 204)) \
    X(int32_t, StandardBackColor, 0, ,    RGB(0, 192, 192),   RGB(0, 168, 168)) \
    X(int32_t, StandardHeadColor, 0, ,    RGB(165, 210, 210), RGB(165, 210, 210)) \
    X(int32_t, TooltipColor, 0, ,         RGB(255, 255, 0),   RGB(252, 252, 84)) \
    X(int32_t, MethodHighlightColor, 0, , RGB(0, 255, 255),   RGB(0, 255, 255)) \
    X(int32_t, StatHighlightColor, 0, ,   RGB(0, 255, 255),   RGB(0, 255, 255))
// clang-format on

// The colour depth the defaults are chosen for. The core has no screen to ask; it assumes a
// true-colour display, which is what every current screen is.
inline constexpr int DefaultScreenBitsPerPixel = 32;

class jxChartColors : public com::Dispatchable<jxChartColors> {
public:
    using Self = jxChartColors;
    // Depth 8 and depths of 16 or more have defaults; any other depth leaves every colour 0.
    explicit jxChartColors(int bitsPerPixel = DefaultScreenBitsPerPixel);
    static const com::MemberTable<jxChartColors>& Members();

    JX_PROPERTIES(JX_CHART_COLORS)

    static const com::PropertyTable<jxChartColors>& Properties();

private:
    JX_PROPERTY_FIELDS(JX_CHART_COLORS)
};
using jxChartColorsPtr = std::shared_ptr<jxChartColors>;

}  // namespace jxrep
