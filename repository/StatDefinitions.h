/*
 * Keeps one macro list of statistics from which the enum here and the definition table in the
 * source file are both generated, so a code, its texts and its defaults cannot drift apart.
 * Whoever expands the list supplies a macro taking all six columns and uses the ones it needs. Row
 * order is the display order, while the numeric code is the identity. The creation order is kept
 * apart from the list and has to be extended by hand when a row is added. Every row line but the
 * last ends in a backslash, so a line comment inside the list would swallow the rows after it.
 */
#pragma once
// The 109 statistic codes with their built-in definitions, listed once in display order:
// X(name, code, abbreviation, description, visible, value type).
#include <array>
#include <cstddef>
#include <cstdint>

#include "repository/Enums.h"

// clang-format off
#define JX_STAT_DEFINITIONS(X) \
    X(DST_NUMPOINTS, 1, "N", "Number of Points", true, ValueType_Numeric) \
    X(DST_TARGETDEV, 2, "T-Dev", "Target Deviation", false, ValueType_Numeric) \
    X(DST_POPSD, 3, "S-pop", "Std Dev - Pop", true, ValueType_Numeric) \
    X(DST_SDMETHOD, 34, "C-SD", "Current Standard Deviation", false, ValueType_Numeric) \
    X(DST_RANGESD, 6, "S-mr", "Std Dev - mr", true, ValueType_Numeric) \
    X(DST_MAXVALUE, 7, "Max", "Maximum Value", true, ValueType_Numeric) \
    X(DST_CALCUSL, 8, "+4S", "Upper Process Capability (+4S)", true, ValueType_Numeric) \
    X(DST_CALCUCL, 9, "+3S", "Upper Process Capability (+3S)", true, ValueType_Numeric) \
    X(DST_CALCUWL, 10, "UWL", "Upper Warning Limit", false, ValueType_Numeric) \
    X(DST_AVERAGE, 11, "Avg", "Average", true, ValueType_Numeric) \
    X(DST_AVGMETHOD, 35, "C-AVG", "Current Average", false, ValueType_Numeric) \
    X(DST_CALCLWL, 12, "LWL", "Lower Warning Limit", false, ValueType_Numeric) \
    X(DST_CALCLCL, 13, "-3S", "Lower Process Capability (-3S)", true, ValueType_Numeric) \
    X(DST_CALCLSL, 14, "-4S", "Lower Process Capability (-4S)", true, ValueType_Numeric) \
    X(DST_MINVALUE, 15, "Min", "Minimum Value", true, ValueType_Numeric) \
    X(DST_MEDIAN, 16, "M", "Median", false, ValueType_Numeric) \
    X(DST_OBSPCT, 18, "OS%", "Obs % OSL", false, ValueType_Numeric) \
    X(DST_OBSPPM, 17, "OSppm", "Obs ppm OSL", true, ValueType_Numeric) \
    X(DST_CALCPCT, 20, "CS%", "Calc % OSL", false, ValueType_Numeric) \
    X(DST_CALCPPM, 19, "CSppm", "Calc ppm OSL", true, ValueType_Numeric) \
    X(DST_OBSPCT_LWL, 63, "O<LWL%", "Obs % below LWL", false, ValueType_Numeric) \
    X(DST_OBSPPM_LWL, 62, "O<LWLppm", "Obs ppm below LWL", false, ValueType_Numeric) \
    X(DST_OBS_N_BELOW_LWL, 80, "O<LWLn", "Obs N below LWL", false, ValueType_Numeric) \
    X(DST_CALCPCT_LWL, 65, "C<LWL%", "Calc % below LWL", false, ValueType_Numeric) \
    X(DST_CALCPPM_LWL, 64, "C<LWLppm", "Calc ppm below LWL", false, ValueType_Numeric) \
    X(DST_CALC_N_BELOW_LWL, 81, "C<LWLn", "Calc N below LWL", false, ValueType_Numeric) \
    X(DST_OBSPCT_LCL, 67, "O<LCL%", "Obs % below LCL", false, ValueType_Numeric) \
    X(DST_OBSPPM_LCL, 66, "O<LCLppm", "Obs ppm below LCL", false, ValueType_Numeric) \
    X(DST_OBS_N_BELOW_LCL, 78, "O<LCLn", "Obs N below LCL", false, ValueType_Numeric) \
    X(DST_CALCPCT_LCL, 69, "C<LCL%", "Calc % below LCL", false, ValueType_Numeric) \
    X(DST_CALCPPM_LCL, 68, "C<LCLppm", "Calc ppm below LCL", false, ValueType_Numeric) \
    X(DST_CALC_N_BELOW_LCL, 79, "C<LCLn", "Calc N below LCL", false, ValueType_Numeric) \
    X(DST_OBS_N_OSL, 70, "Osn", "Obs N OSL", false, ValueType_Numeric) \
    X(DST_CALC_N_OSL, 71, "Csn", "Calc N OSL", false, ValueType_Numeric) \
    X(DST_OBSPCT_BELOW_LSL, 72, "O<LSL%", "Obs % below LSL", false, ValueType_Numeric) \
    X(DST_OBSPPM_BELOW_LSL, 73, "O<LSLppm", "Obs ppm below LSL", false, ValueType_Numeric) \
    X(DST_OBS_N_BELOW_LSL, 74, "O<LSLn", "Obs N below LSL", false, ValueType_Numeric) \
    X(DST_CALCPCT_BELOW_LSL, 75, "C<LSL%", "Calc % below LSL", false, ValueType_Numeric) \
    X(DST_CALCPPM_BELOW_LSL, 76, "C<LSLppm", "Calc ppm below LSL", false, ValueType_Numeric) \
    X(DST_CALC_N_BELOW_LSL, 77, "C<LSLn", "Calc N below LSL", false, ValueType_Numeric) \
    X(DST_OBSPCT_BELOW_TGT, 82, "O<TGT%", "Obs % below TGT", false, ValueType_Numeric) \
    X(DST_OBSPPM_BELOW_TGT, 83, "O<TGTppm", "Obs ppm below TGT", false, ValueType_Numeric) \
    X(DST_OBS_N_BELOW_TGT, 84, "O<TGTn", "Obs N below TGT", false, ValueType_Numeric) \
    X(DST_CALCPCT_BELOW_TGT, 85, "C<TGT%", "Calc % below TGT", false, ValueType_Numeric) \
    X(DST_CALCPPM_BELOW_TGT, 86, "C<TGTppm", "Calc ppm below TGT", false, ValueType_Numeric) \
    X(DST_CALC_N_BELOW_TGT, 87, "C<TGTn", "Calc N below TGT", false, ValueType_Numeric) \
    X(DST_OBSPCT_ON_TGT, 88, "O=TGT%", "Obs % on TGT", false, ValueType_Numeric) \
    X(DST_OBSPPM_ON_TGT, 89, "O=TGTppm", "Obs ppm on TGT", false, ValueType_Numeric) \
    X(DST_OBS_N_ON_TGT, 90, "O=TGTn", "Obs N on TGT", false, ValueType_Numeric) \
    X(DST_OBSPCT_ABOVE_TGT, 94, "O>TGT%", "Obs % above TGT", false, ValueType_Numeric) \
    X(DST_OBSPPM_ABOVE_TGT, 95, "O>TGTppm", "Obs ppm above TGT", false, ValueType_Numeric) \
    X(DST_OBS_N_ABOVE_TGT, 96, "O>TGTn", "Obs N above TGT", false, ValueType_Numeric) \
    X(DST_CALCPCT_ABOVE_TGT, 97, "C>TGT%", "Calc % above TGT", false, ValueType_Numeric) \
    X(DST_CALCPPM_ABOVE_TGT, 98, "C>TGTppm", "Calc ppm above TGT", false, ValueType_Numeric) \
    X(DST_CALC_N_ABOVE_TGT, 99, "C>TGTn", "Calc N above TGT", false, ValueType_Numeric) \
    X(DST_OBSPCT_ABOVE_UWL, 100, "O>UWL%", "Obs % above UWL", false, ValueType_Numeric) \
    X(DST_OBSPPM_ABOVE_UWL, 101, "O>UWLppm", "Obs ppm above UWL", false, ValueType_Numeric) \
    X(DST_OBS_N_ABOVE_UWL, 102, "O>UWLn", "Obs N above UWL", false, ValueType_Numeric) \
    X(DST_CALCPCT_ABOVE_UWL, 103, "C>UWL%", "Calc % above UWL", false, ValueType_Numeric) \
    X(DST_CALCPPM_ABOVE_UWL, 104, "C>UWLppm", "Calc ppm above UWL", false, ValueType_Numeric) \
    X(DST_CALC_N_ABOVE_UWL, 105, "C>UWLn", "Calc N above UWL", false, ValueType_Numeric) \
    X(DST_OBSPCT_ABOVE_UCL, 106, "O>UCL%", "Obs % above UCL", false, ValueType_Numeric) \
    X(DST_OBSPPM_ABOVE_UCL, 107, "O>UCLppm", "Obs ppm above UCL", false, ValueType_Numeric) \
    X(DST_OBS_N_ABOVE_UCL, 108, "O>UCLn", "Obs N above UCL", false, ValueType_Numeric) \
    X(DST_CALCPCT_ABOVE_UCL, 109, "C>UCL%", "Calc % above UCL", false, ValueType_Numeric) \
    X(DST_CALCPPM_ABOVE_UCL, 110, "C>UCLppm", "Calc ppm above UCL", false, ValueType_Numeric) \
    X(DST_CALC_N_ABOVE_UCL, 111, "C>UCLn", "Calc N above UCL", false, ValueType_Numeric) \
    X(DST_OBSPCT_ABOVE_USL, 112, "O>USL%", "Obs % above USL", false, ValueType_Numeric) \
    X(DST_OBSPPM_ABOVE_USL, 113, "O>USLppm", "Obs ppm above USL", false, ValueType_Numeric) \
    X(DST_OBS_N_ABOVE_USL, 114, "O>USLn", "Obs N above USL", false, ValueType_Numeric) \
    X(DST_CALCPCT_ABOVE_USL, 115, "C>USL%", "Calc % above USL", false, ValueType_Numeric) \
    X(DST_CALCPPM_ABOVE_USL, 116, "C>USLppm", "Calc ppm above USL", false, ValueType_Numeric) \
    X(DST_CALC_N_ABOVE_USL, 117, "C>USLn", "Calc N above USL", false, ValueType_Numeric) \
    X(DST_UCIoPPM, 118, "UCIoPPM", "UCI Obs PPM", false, ValueType_Numeric) \
    X(DST_UCIcPPM, 119, "UCIcPPM", "UCI Calc PPM", false, ValueType_Numeric) \
    X(DST_CR, 21, "Cr", "Variation", true, ValueType_Numeric) \
    X(DST_TZ, 22, "Tz", "Targeting", true, ValueType_Numeric) \
    X(DST_CPK, 23, "Cpk", "Clearance", true, ValueType_Numeric) \
    X(DST_CV, 24, "%CV", "Coefficient Variation", true, ValueType_Numeric) \
    X(DST_RANGEAVG, 27, "R-AVG", "Range AVG", false, ValueType_Numeric) \
    X(DST_RANGEUCL, 26, "R-UCL", "Range UCL", false, ValueType_Numeric) \
    X(DST_RANGEUWL, 28, "R-UWL", "Range UWL", false, ValueType_Numeric) \
    X(DST_RANGELWL, 29, "R-LWL", "Range LWL", false, ValueType_Numeric) \
    X(DST_RULE, 25, "Rule", "Rule Violation", true, ValueType_Numeric) \
    X(DST_SUM, 32, "Sum", "Sum", false, ValueType_Numeric) \
    X(DST_LASTVALUE, 33, "LV", "Last Value", false, ValueType_Numeric) \
    X(DST_SIGMA, 37, "Sigma", "Sigma", false, ValueType_Numeric) \
    X(DST_CP, 36, "CP", "Capability Index", false, ValueType_Numeric) \
    X(DST_VNO, 38, "V_No", "Variable Reference", false, ValueType_Text) \
    X(DST_VNAME, 39, "V_Name", "Variable Name", false, ValueType_Text) \
    X(DST_VXREF, 40, "V_Xref", "Cross Reference", false, ValueType_Text) \
    X(DST_VTYPE, 41, "V_Type", "Variable Type", false, ValueType_Text) \
    X(DST_VLENGTH, 42, "V_Length", "Variable Length", false, ValueType_Text) \
    X(DST_VDECIMALS, 43, "V_Decimals", "Number of Decimals", false, ValueType_Text) \
    X(DST_VSAMPLING, 44, "V_Sampling", "Sampling Plan", false, ValueType_Text) \
    X(DST_VREPTYPE, 45, "V_RepType", "Report Type", false, ValueType_Text) \
    X(DST_VMAX, 46, "V_Max", "Maximum Allowable Value", false, ValueType_Text) \
    X(DST_VUSL, 47, "V_USL", "Upper Spec. Limit", false, ValueType_Text) \
    X(DST_VUCL, 48, "V_UCL", "Upper Control Limit", false, ValueType_Text) \
    X(DST_VUWL, 49, "V_UWL", "Upper Warning Limit", false, ValueType_Text) \
    X(DST_VTGT, 50, "V_TGT", "Target", false, ValueType_Text) \
    X(DST_VLWL, 51, "V_LWL", "Lower Warning Limit", false, ValueType_Text) \
    X(DST_VLCL, 55, "V_LCL", "Lower Control Limit", false, ValueType_Text) \
    X(DST_VLSL, 56, "V_LSL", "Lower Spec. Limit", false, ValueType_Text) \
    X(DST_VMIN, 57, "V_MIN", "Minimum Allowable Value", false, ValueType_Text) \
    X(DST_VUNITS, 58, "V_Units", "Unit of Measure", false, ValueType_Text) \
    X(DST_VCATEGORY, 59, "V_Category", "Category", false, ValueType_Text) \
    X(DST_VLIMITSBASEDON, 60, "V_LimBase", "Limits Based On", false, ValueType_Text) \
    X(DST_VLIMITSCENTEREDON, 61, "V_LimCenter", "Limits Centered On", false, ValueType_Text)
// clang-format on

namespace jxrep {

// Each value is written out in the list, so moving a row changes the display order but not the
// code. The numbers run from 1 to 119 with gaps at 4, 5, 30, 31, 52 to 54 and 91 to 93, so a loop
// over that span meets values that have no name. The fixed underlying type lets any int32_t be
// cast to the enum, which means a cast does not prove that the code exists.
enum jxDataStatTypeConstants : int32_t {
// Uses two of the six columns, but must accept them all because the list passes six arguments per
// row. The enum is unscoped, so the names land directly in the namespace and must not clash with
// others there.
#define JX_STAT_ENUM(name, code, abbreviation, description, visible, valueType) name = code,
    // A repeated name stops the build, but a repeated number does not, since two enumerators may
    // share a value. Whoever adds a row has to check that its number is free.
    JX_STAT_DEFINITIONS(JX_STAT_ENUM)
#undef JX_STAT_ENUM
};

// Written by hand, not counted from the list, and it sizes both arrays. One row too many fails to
// compile; one too few compiles and leaves a last entry with code 0 and null texts. A new
// statistic therefore takes three edits: its row in the list, this number, and its place in the
// creation order.
inline constexpr int StatisticCodeCount = 109;

// An aggregate filled by position from the list, without the number column, because the enumerator
// already carries it. The order of the fields must match the row macro in the source file:
// swapping the two texts would still compile and exchange them without notice.
struct StatDefinition {
    // The key to find a definition by, as its position is not the code: index 3 holds code 34 and
    // index 4 holds code 6. Using a code as an index would also run past the end, since codes
    // reach 119 and the last index is 108.
    jxDataStatTypeConstants code;
    // Points to a string literal, so nothing is owned and copies of the struct share the text.
    // Compare the characters, not the pointers, and mind the case, which varies between related
    // rows: "OS%" but "Osn", "V_Max" but "V_MIN".
    const char* abbreviation;
    // Not unique, so no key for a lookup: "Upper Warning Limit" belongs to codes 10 and 49, and
    // "Lower Warning Limit" to codes 12 and 51. The abbreviations tell them apart, "UWL" against
    // "V_UWL".
    const char* description;
    // The built-in default, true for 17 of the 109 rows. Where a figure comes in several units, at
    // most one starts visible: of the observed share outside the limits, "OSppm" is on while "OS%"
    // and "Osn" are off.
    bool visible;
    // Text for the 21 rows whose abbreviation starts with "V_", numeric for the other 88. That
    // includes entries that sound like numbers, such as "V_USL" and "V_Decimals", so test this
    // field before treating a statistic as a number.
    jxStatValueTypeConstants valueType;
};

// The definitions in display order (the order of StatProps at construction).
const std::array<StatDefinition, StatisticCodeCount>& BuiltInStatDefinitions();

// The order in which a selection's statistics are created and enumerated; it differs from the
// display order in the fraction and range groups.
const std::array<jxDataStatTypeConstants, StatisticCodeCount>& StatisticsCreationOrder();

}  // namespace jxrep
