#pragma once
// What the log sheet shows without a grid: the three header rows of each column, the colour and
// text style of a record cell, when a cell earns a tip, and the text that Copy Data puts on the
// clipboard.
#include <cstdint>
#include <optional>
#include <string>

namespace jxrep {
class JxRepository;
}

namespace viewer {

struct ViewerState;

inline constexpr int32_t kLogSheetFixedRows = 3;
inline constexpr int32_t kLogSheetHeaderBackColor = 0xD2D2A5;

struct LogSheetHeader {
    std::string Name;            // row 0: the field name, one line per "_" part
    std::string Target;          // row 1: empty without a target
    bool ShowsTarget = false;    // drawn in the application's target colour
    std::string Label;           // row 2: "v" and the index, or a date-time field's format
    bool LabelIsFormat = false;  // left-centre instead of centred
    bool Numeric = false;        // the column is right-aligned
};
// The header of field `index` (1-based).
LogSheetHeader LogSheetHeaderOf(jxrep::JxRepository& repository, int32_t index);

// The colour of a record cell, or none where the grid draws the cell itself (no record ranges, a
// header row, a row or column beyond the records and fields).
std::optional<int32_t> LogSheetCellColor(jxrep::JxRepository& repository, int32_t row, int32_t column,
                                         bool classicColor);

struct LogSheetCellStyle {
    int32_t TextColor = 0;
    std::optional<int32_t> Fill;  // none: the grid's own background stays
};
LogSheetCellStyle LogSheetCellStyleOf(int32_t color, bool isCurrentCell, bool classicColor);

// Whether a cell's text needs a tip: a cell wholly in view (left + width within the visible width)
// when its text is wider than the cell, else when the text runs past the visible width.
bool LogSheetTipDue(double cellLeft, double cellWidth, double textWidth, double visibleWidth);

// Range 2's records of the open application as TAB-separated lines joined by CR LF, without a
// break after the last line; with headers, first the line of the field headers (GetFieldHeader in
// `headerRows` lines, "_" shown as blanks).
std::string LogSheetCopyText(const ViewerState& viewer, bool includeHeaders, int16_t headerRows);

}  // namespace viewer
