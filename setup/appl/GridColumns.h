/*
 * Describes the grid by column number: a GridColumn value is the index into kColumns, whose row
 * gives the caption, alignment, type group and case rule. InGroup then tells whether a variable's
 * type letter belongs to that group, and so whether the column applies to its row. The enum,
 * kGridColumns and the rows of kColumns have to change together and in the same order.
 */
#pragma once
// The Grid View's 41 columns: what each shows, for which variable types, and how an edit ends.
#include <array>
#include <cstdint>
#include <string_view>

namespace jxappl {

// Values run on from colVarNo = 0 to colXref = 40. A column added in the middle renumbers the
// later ones, so its kColumns row must go in at the same place.
enum GridColumn : int {
    colVarNo = 0,
    colName,
    colType,
    colLength,
    colDecimal,
    colReportType,
    colUpperCase,
    colUnits,
    colSample,
    colRequired,
    colLimitMethod,
    colTargetMethod,
    colMax,
    // Each limit's value column is its flag column plus 1, as colUSLflag = 13 and colUSL = 14, up
    // to 25 and 26 for LSL; a column put between them breaks that step. colMax and colMin stand
    // outside the pairs.
    colUSLflag,
    colUSL,
    colUCLflag,
    colUCL,
    colUWLflag,
    colUWL,
    colTGTflag,
    colTGT,
    colLWLflag,
    colLWL,
    colLCLflag,
    colLCL,
    colLSLflag,
    colLSL,
    colMin,
    colRules,
    colPopup,
    colPopupField,
    colPopupQuestions,
    colLookup,
    colAvgCount,
    colRange,
    colCalculation,
    colInputFile,
    colOutputFile,
    colHelpFile,
    colCategory,
    colXref,
};
// Has to stay colXref + 1, as it sizes kColumns.
inline constexpr int kGridColumns = 41;

// Which rows a column applies to.
enum class TypeGroup { All, Numeric, Text, Popup, Lookup, Average, Range, Calculated };

enum class ColumnAlign { Centre, General, Left, Right };

struct ColumnInfo {
    std::string_view caption;
    ColumnAlign align;
    TypeGroup types;
    bool keepsCase;  // the typed text is not upper-cased when the edit ends
};

// Too many rows fail to compile, but a missing one does not: the last entry would become an empty
// caption with Centre, All and false, and the rows after the gap would describe the wrong columns.
// keepsCase is false for Type, so a typed n ends as N, the form InGroup compares with.
inline constexpr std::array<ColumnInfo, kGridColumns> kColumns = {{
    {"V#", ColumnAlign::Centre, TypeGroup::All, true},
    {"Name", ColumnAlign::General, TypeGroup::All, true},
    {"Type", ColumnAlign::Centre, TypeGroup::All, false},
    {"Length", ColumnAlign::General, TypeGroup::All, false},
    {"Decimal", ColumnAlign::General, TypeGroup::Numeric, false},
    {"Report \r\nType", ColumnAlign::Centre, TypeGroup::Numeric, false},
    {"Upper\r\nCase", ColumnAlign::Centre, TypeGroup::Text, false},
    {"Unit of\r\nMeasure", ColumnAlign::Centre, TypeGroup::Numeric, false},
    {"Sampling\r\nPlan", ColumnAlign::Centre, TypeGroup::All, false},
    {"Required", ColumnAlign::Centre, TypeGroup::All, false},
    {"Limit\r\nMethod", ColumnAlign::General, TypeGroup::Numeric, false},
    {"Target\r\nMethod", ColumnAlign::General, TypeGroup::Numeric, false},
    {"MAX", ColumnAlign::General, TypeGroup::Numeric, false},
    {"USL\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"USL", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"UCL\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"UCL", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"UWL\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"UWL", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"TGT\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"TGT", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"LWL\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"LWL", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"LCL\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"LCL", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"LSL\r\nFLAG", ColumnAlign::Right, TypeGroup::Numeric, false},
    {"LSL", ColumnAlign::Left, TypeGroup::Numeric, false},
    {"MIN", ColumnAlign::Centre, TypeGroup::Numeric, false},
    {"RULES", ColumnAlign::General, TypeGroup::Numeric, false},
    {"POPUP\r\nFilename", ColumnAlign::General, TypeGroup::Popup, true},
    {"POPUP\r\nFIELD", ColumnAlign::General, TypeGroup::Popup, false},
    {"Number of\r\nPOPUP", ColumnAlign::General, TypeGroup::Popup, false},
    {"Lookup", ColumnAlign::General, TypeGroup::Lookup, false},
    {"Num to \r\nAVG", ColumnAlign::General, TypeGroup::Average, false},
    {"Range\r\nVariable", ColumnAlign::General, TypeGroup::Range, false},
    {"Calculation", ColumnAlign::General, TypeGroup::Calculated, false},
    {"INPUT\r\nFILE", ColumnAlign::Left, TypeGroup::All, true},
    {"OUTPUT\r\nFILE", ColumnAlign::Left, TypeGroup::All, true},
    {"HELP\r\nFILE", ColumnAlign::Left, TypeGroup::All, true},
    {"Category", ColumnAlign::General, TypeGroup::All, true},
    {"XREF", ColumnAlign::General, TypeGroup::All, true},
}};

// The whole type text against the group's letters, exactly.
inline bool InGroup(TypeGroup group, std::string_view type) {
    // Groups overlap, so one type can be in several: C is in All, Numeric and Calculated, L in
    // All, Text, Popup and Lookup. An empty or lower-case type is only in All.
    switch (group) {
        case TypeGroup::All: return true;
        case TypeGroup::Numeric: return type == "N" || type == "A" || type == "C" || type == "R";
        case TypeGroup::Text: return type == "T" || type == "P" || type == "L";
        case TypeGroup::Popup: return type == "P" || type == "L";
        case TypeGroup::Lookup: return type == "L";
        case TypeGroup::Average: return type == "A";
        case TypeGroup::Range: return type == "R";
        case TypeGroup::Calculated: return type == "C";
    }
    // Reached only by a value that is no enumerator, which then applies to no type.
    return false;
}

// A limit's flag column and its value column follow each other from USL to LSL.
inline constexpr std::array<int, 7> kLimitFlagColumns = {colUSLflag, colUCLflag, colUWLflag, colTGTflag,
                                                         colLWLflag, colLCLflag, colLSLflag};

}  // namespace jxappl
