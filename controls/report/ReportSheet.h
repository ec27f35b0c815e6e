#pragma once
// The grid a report is written into, without any window: the cell model of the grid control and
// the few grid-wide settings the model does not hold (colours, stretching, drawing). The control
// hands its grid's model; tests and exports use a model of their own.
#include <cstdint>
#include <functional>

#include "platform/qt/grid/GridModel.h"

namespace jxreport {

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}
inline constexpr uint32_t kNearWhite = Rgb(254, 254, 254);
inline constexpr uint32_t kLightGrey = Rgb(224, 224, 224);
inline constexpr uint32_t kHighlight = Rgb(0, 255, 255);
inline constexpr int kFitExtraTwips = 100;

struct ReportSheet {
    explicit ReportSheet(jxgrid::GridModel& model) : grid(model) {}

    jxgrid::GridModel& grid;
    uint32_t backColor = 0;
    uint32_t backColorFixed = 0;
    uint32_t backColorAlternate = 0;
    bool extendLastCol = false;
    bool redraw = true;
    bool textSpill = false;
    // The height of "W" in the control's font, and text widths in that font, in twips.
    int textHeight = 240;
    jxgrid::TextMeasure measure;
    // Measures of the same widths for other threads, when a long report's fitting may use them.
    jxgrid::TextMeasureMaker threadMeasure;
};

// What a report leaves behind for printing and export.
struct ReportState {
    int32_t ReportKind = 0;
    int32_t TitleRowCount = 0;
    int32_t TableRowCount = 0;
};

// The row writer every report uses: the grid always has current row + 1 rows.
class RowCursor {
public:
    explicit RowCursor(jxgrid::GridModel& grid) : grid_(grid) {}
    int Row() const { return row_; }
    void Add() {
        ++row_;
        grid_.SetRows(row_ + 1);
    }
    // Adds `count` rows at once; the last becomes current.
    void AddRows(int count) {
        row_ += count;
        grid_.SetRows(row_ + 1);
    }
    // Adds a row and hides the one that was current before it.
    void AddHidingPrevious() {
        Add();
        grid_.SetRowHidden(row_ - 1, true);
    }

private:
    jxgrid::GridModel& grid_;
    int row_ = 0;
};

// Row heights are a factor of the text height, to the nearest twip (halves to even).
int TextRowHeight(const ReportSheet& sheet, double factor);

// Borders of 1 pixel in black.
void BoxAll(jxgrid::GridModel& grid, jxgrid::CellRange range);
void BoxOuter(jxgrid::GridModel& grid, jxgrid::CellRange range);
void LineBelow(jxgrid::GridModel& grid, int row);
void Align(jxgrid::GridModel& grid, jxgrid::CellRange range, int alignment);
void Paint(jxgrid::GridModel& grid, jxgrid::CellRange range, uint32_t color);
// A statistic that breaks its threshold: the reason as tooltip, cyan, boxed.
void MarkHighlighted(jxgrid::GridModel& grid, int row, int col, const std::string& reason);
// Every column fitted to its widest text plus 100 twips.
void FitColumns(ReportSheet& sheet);

}  // namespace jxreport
