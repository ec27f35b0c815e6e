#pragma once
// Paints laid-out cells onto any device: the view's viewport and the printer's pages share it.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <functional>

#include "platform/qt/Colors.h"
#include "platform/qt/grid/GridLayout.h"

namespace jxgrid {

// The grid's colours (0x00BBGGRR or system colours; 0 for the alternate colour means none) and font.
struct GridLook {
    uint32_t backColor = jxqt::vbWindowBackground;
    uint32_t foreColor = jxqt::vbWindowText;
    uint32_t backColorFixed = jxqt::vbButtonFace;
    uint32_t foreColorFixed = jxqt::vbButtonText;
    uint32_t backColorSel = jxqt::vbHighlight;
    uint32_t foreColorSel = jxqt::vbHighlightText;
    uint32_t backColorAlternate = 0;
    uint32_t gridColor = 0xC0C0C0;
    uint32_t gridColorFixed = 0x808080;
    uint32_t treeColor = 0x808080;
    QFont font;
};

// Pixels a tree level indents the outline column by.
inline constexpr int kTreeIndent = 14;
// Pixels of padding between a cell's edge and its text.
inline constexpr int kCellPadding = 2;

struct PaintOptions {
    std::function<bool(int row, int col)> selected;
    // Called after a cell's background; answering true (done) leaves the cell's content to it.
    std::function<bool(QPainter&, int row, int col, const QRect& rect)> ownerDraw;
    // Texts run on over the empty cells on their right.
    bool spill = false;
    bool tree = false;  // the outline column shows the tree
};

// Clips the painter to a rectangle while in scope (unless told it need not). A window rendered
// into a PDF gives its widgets no clip to their own areas, and a clip nested in another comes back
// misplaced after a restore there: the grid sets one clip at a time and keeps what it paints
// inside its area itself.
class ClipScope {
public:
    ClipScope(QPainter& painter, const QRect& rect, bool needed = true) : painter_(painter), needed_(needed) {
        if (!needed_) return;
        painter_.save();
        painter_.setClipRect(rect);
    }
    ~ClipScope() {
        if (needed_) painter_.restore();
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    QPainter& painter_;
    const bool needed_;
};

// Paints the cells in view, nothing of them outside the layout's area.
void PaintCells(QPainter& painter, const GridModel& model, const GridLook& look, const GridLayout& layout,
                const PaintOptions& options);

// The rectangle of a node's expand box in its outline cell.
QRect TreeBoxRect(const GridModel& model, int row, const QRect& cell);

// Width in pixels of a cell's text (its widest line) in the font, padding included.
int TextWidthPixels(const QString& text, const QFont& font);
int TextWidthPixels(const QString& text, const QFontMetrics& metrics);
// Width in pixels of one line of text, padding included.
int LineWidthPixels(const QString& line, const QFontMetrics& metrics);

}  // namespace jxgrid
