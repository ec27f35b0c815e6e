#pragma once
// The enumerations that the chart library's type library publishes for several controls.
#include <cstdint>

namespace jxcharts {

enum JxBandLabelTypeConstants : int32_t { BLT_NONE = 0, BLT_STRINGS = 1, BLT_VALUES = 2 };
enum jxBorderStyleConstants : int16_t { jxBSC_NONE = 0, jxBSC_3D = 1 };
enum jxDataHighlightStyle : int32_t {
    DHS_NONE = -1,
    DHS_Circle = 0,
    DHS_Square = 1,
    DHS_Triangle = 2,
    DHS_Filled_Circle = 3,
    DHS_Filled_Square = 4,
    DHS_Filled_Triangle = 5,
};
// Declared for hosts; no property holds it (a histogram is double when it has a second field).
enum JxHistogramModeConstants : int32_t { HGM_SINGLE = 0, HGM_DOUBLE = 1 };

}  // namespace jxcharts
