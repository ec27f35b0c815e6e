#pragma once
// The values a grid's cells, rows and columns carry, shared by the headless model and the view.
// Colours are 0x00BBGGRR (or a system colour) as the window layer stores them; 0 means "none set".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vb/Variant.h"

namespace jxgrid {

// Alignment codes: horizontal third times three plus vertical third; General puts numbers right
// and texts left, both centred vertically.
enum Alignment : int {
    gridAlignLeftTop = 0,
    gridAlignLeftCenter = 1,
    gridAlignLeftBottom = 2,
    gridAlignCenterTop = 3,
    gridAlignCenterCenter = 4,
    gridAlignCenterBottom = 5,
    gridAlignRightTop = 6,
    gridAlignRightCenter = 7,
    gridAlignRightBottom = 8,
    gridAlignGeneral = 9,
};
inline constexpr int kAlignmentUnset = -1;

// Check box state of a cell.
enum CheckState : int { gridNoCheckbox = 0, gridChecked = 1, gridUnchecked = 2 };

// How adjacent equal texts merge in rows and columns marked for merging.
enum MergeRule : int {
    gridMergeNever = 0,
    gridMergeFree = 1,             // any equal neighbours in a marked row or column
    gridMergeRestrictColumns = 2,  // a column merges only where the columns on its left merge too
    gridMergeRestrictRows = 3,     // a row merges only where the rows above merge too
    gridMergeRestrictAll = 4,
};

enum class EditorKind { Text, List, Check, Button };

// The in-cell editor of a column or a cell. A List's items come as "a|b|c"; a Text editor may
// limit its length and carry an input mask ("0" a digit, "\x" the literal x, any other character
// itself).
struct EditorSettings {
    EditorKind kind = EditorKind::Text;
    std::string items;
    int maxLength = 0;  // 0: no limit
    std::string mask;
};

struct CellRange {
    int row1 = -1, col1 = -1, row2 = -1, col2 = -1;
    bool Contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
    bool operator==(const CellRange&) const = default;
};
// The range with its corners ordered.
CellRange Normalized(CellRange range);

// Border widths in pixels on the edges of one cell.
struct CellBorder {
    uint32_t color = 0;
    uint8_t left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left || top || right || bottom; }
    bool operator==(const CellBorder&) const = default;
};

struct CellFormat {
    uint32_t backColor = 0;
    uint32_t foreColor = 0;
    bool bold = false;
    int alignment = kAlignmentUnset;
    std::shared_ptr<vb::Object> picture;  // drawn by the view when it knows the object's type
    int pictureAlignment = gridAlignLeftCenter;
    double floodPercent = 0;  // a bar over the cell's width from the left; negative from the right
    uint32_t floodColor = 0;
    CellBorder border;
    bool operator==(const CellFormat&) const = default;
};

}  // namespace jxgrid
