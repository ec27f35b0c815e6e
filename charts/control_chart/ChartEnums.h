#pragma once
// The control chart's enumerations as its type library publishes them.
#include <cstdint>

namespace jxcharts {

enum JxChartStyleConstants : int32_t { CSC_POINTS = 0, CSC_LINES = 1, CSC_BARS = 2 };
enum JxBandLabelTypeConstants : int32_t { BLT_NONE = 0, BLT_STRINGS = 1, BLT_VALUES = 2 };
enum jxDataHighlightStyle : int32_t {
    DHS_NONE = -1,
    DHS_Circle = 0,
    DHS_Square = 1,
    DHS_Triangle = 2,
    DHS_Filled_Circle = 3,
    DHS_Filled_Square = 4,
    DHS_Filled_Triangle = 5,
};
enum JxMarginTypeConstants : int32_t { JxMargin_Auto = 0, JxMargin_Custom = 1 };
enum jxBorderStyleConstants : int16_t { jxBSC_NONE = 0, jxBSC_3D = 1 };

}  // namespace jxcharts
