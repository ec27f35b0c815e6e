/*
 * Fixes the int32_t codes that tell field types, limits, targets and attributes apart. Field types
 * are ordered so that a range test can separate the numeric ones, and NullValue is the statistics'
 * own kNoValue, so results pass between the two without conversion.
 */
#pragma once
// The enumerations that describe the repository's data. Their numbers cross deliverables.
#include <cstdint>

#include "repository/stats/StatValues.h"

namespace jxrep {

enum jxFieldTypes : int32_t {
    jxDateTime = 0,
    jxText = 1,
    jxPopup = 2,
    jxLookup = 3,
    jxNumeric = 4,
    jxAverage = 5,
    jxRange = 6,
    jxCalculated = 7,
};
// Relies on the numeric types being adjacent, 4 to 7: jxLookup (3) fails, jxAverage (5) passes.
inline bool IsNumericFieldType(int32_t type) {
    return type >= jxNumeric && type <= jxCalculated;
}

enum JxLimitType : int32_t {
    JXLT_BLANK = 0,
    JXLT_CALCULATED = 1,
    JXLT_FIXED = 2,
};

enum jxLimitMethodConstants : int32_t {
    jxLimitsBasedOnPopulation = 0,
    jxLimitsBasedOnMrEstimate = 1,
    jxLimitsBasedOnLowVariation = 2,
    jxLimitsBasedOnHighVariation = 3,
    jxLimitsBasedOnLowAverage = 4,
    jxLimitsBasedOnHighAverage = 5,
};

enum jxTargetMethodConstants : int32_t {
    jxTargetBasedOnFixed = 0,
    jxTargetBasedOnCalc = 1,
};

// None is -1, so a zeroed value means a pooled field, not a plain one.
enum jxCalculationType : int32_t {
    jxCalcTypeNone = -1,
    jxCalcTypePop = 0,
    jxCalcTypeXBar = 1,
};

enum jxDataAttributeConstants : int32_t {
    jxAttribute_None = 0,
    jxAttribute_Highlight = 1,
};

// Numbered from the top limit down, in the order of the fields of DataValueLimits.
enum jxLimitNameConstants : int32_t {
    LNC_USL = 1,
    LNC_UCL = 2,
    LNC_UWL = 3,
    LNC_TGT = 4,
    LNC_LWL = 5,
    LNC_LCL = 6,
    LNC_LSL = 7,
};

enum jxStatValueTypeConstants : int32_t {
    ValueType_Numeric = 0,
    ValueType_Text = 1,
};

// The value of a statistic, limit or result that has none; shown as "n/a".
inline constexpr double NullValue = stats::kNoValue;

}  // namespace jxrep
