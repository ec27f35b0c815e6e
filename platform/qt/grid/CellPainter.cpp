/*
 * Paints the visible cells of a grid one row at a time, in three passes: all backgrounds, then
 * contents, then grid lines and borders. The order lets a text run on over its empty neighbours
 * without their backgrounds covering it, and puts lines on top. PaintCells settles each cell's
 * rectangle, merging and selection, and RowPainter does the drawing, cutting everything to the
 * layout's area. The measuring functions add the same padding that the drawing leaves free, so a
 * text measured to fit does fit.
 */
#include "platform/qt/grid/CellPainter.h"

#include <QFontMetrics>
#include <QStyle>
#include <cmath>

#include "platform/qt/Picture.h"
#include "platform/qt/Text.h"

namespace jxgrid {

namespace {

constexpr int kCheckSize = 13;
constexpr int kTreeBox = 9;

// Codes other than general run through the three vertical places for each horizontal one: code 5
// gives 5 / 3 = 1, centred, and 5 % 3 = 2, bottom. A code outside 0 to 8 would read past the
// tables, so general has to be dealt with first.
Qt::Alignment QtAlignment(int code, bool numeric) {
    if (code == gridAlignGeneral) return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static constexpr Qt::AlignmentFlag kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return kHorizontal[code / 3] | kVertical[code % 3];
}

// The whole text must be a number to strtod: "12.5" is, "12 kg" isn't. Working on the C string, it
// stops at a NUL just as DisplayText does, so a padded number still counts.
bool LooksNumeric(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// A cell shows its text up to a NUL, as a C string ends there: some reports pad a text with one.
QString DisplayText(const std::string& text) {
    QString shown = jxqt::FromAnsi(text.substr(0, text.find('\0')));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

// The bands of [first, last] in view, merged into one; nothing when `index` is not the first.
bool SpanOf(const std::vector<Band>& bands, int index, int first, int last, int& pos, int& size) {
    const Band* start = nullptr;
    int end = 0;
    for (const Band& band : bands) {
        // With columns 3, 4 and 5 in view of a merge over 2 to 5, column 3 gets a span from its
        // own start to the end of 5, while 4 and 5 answer false and are skipped. A merge whose
        // start is scrolled away is thus still drawn.
        if (band.index < first || band.index > last) continue;
        if (!start) start = &band;
        end = band.End();
    }
    if (!start || start->index != index) return false;
    pos = start->pos;
    size = end - start->pos;
    return true;
}

struct CellPaint {
    int row, col;
    QRect rect;
    bool selected, fixed;
};

class RowPainter {
public:
    RowPainter(QPainter& painter, const GridModel& model, const GridLook& look, const PaintOptions& options,
               const QRect& area)
        : p_(painter), model_(model), look_(look), options_(options), area_(area) {}

    // Later choices override earlier ones: fixed or normal colour, alternate, the cell's own,
    // selection. A colour of 0 in the format means none. Alternation counts from the first row
    // that isn't fixed, so with one fixed row, row 2 is the first to get the alternate colour.
    void Background(const CellPaint& cell) {
        const CellFormat& format = model_.Format(cell.row, cell.col);
        uint32_t back = cell.fixed ? look_.backColorFixed : look_.backColor;
        if (!cell.fixed && look_.backColorAlternate && (cell.row - model_.FixedRows()) % 2 == 1)
            back = look_.backColorAlternate;
        if (format.backColor) back = format.backColor;
        if (cell.selected) back = look_.backColorSel;
        p_.fillRect(cell.rect & area_, jxqt::ToQColor(back));
        if (format.floodPercent != 0) {
            // The bar leaves the cell's last column and row to the grid lines. A positive
            // percentage fills from the left and a negative one from the right: 25 in a bar over
            // pixels 0 to 99 covers 0 to 24, and -25 covers 75 to 99. It is painted after the
            // selection colour and so stays visible on a selected cell.
            QRect bar = cell.rect.adjusted(0, 1, -1, -1);
            const int width =
                static_cast<int>(std::lround(bar.width() * std::fabs(format.floodPercent) / 100));
            if (format.floodPercent > 0)
                bar.setWidth(width);
            else
                bar.setLeft(bar.right() - width + 1);
            p_.fillRect(bar & area_,
                        jxqt::ToQColor(format.floodColor ? format.floodColor : jxqt::vbHighlight));
        }
    }

    // Grid lines on the right and bottom (none on the right where a text runs on), then borders.
    void Lines(const CellPaint& cell, bool spilledOver) {
        // The clip, with its save and restore, is set up just for cells that reach outside the
        // area.
        const ClipScope clip(p_, cell.rect & area_, Cut(cell.rect));
        p_.setPen(jxqt::ToQColor(cell.fixed ? look_.gridColorFixed : look_.gridColor));
        if (!spilledOver) p_.drawLine(cell.rect.topRight(), cell.rect.bottomRight());
        p_.drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
        const CellBorder& border = model_.Format(cell.row, cell.col).border;
        // Comes after the grid lines so that a border covers them where both share an edge.
        if (border.Any()) Borders(cell.rect, border);
    }

    // The owner's drawing of a cell, inside the cell; true when the owner drew its content.
    bool OwnerDraw(const CellPaint& cell) {
        // Clips even a cell that is wholly in view, since the callback may draw anywhere.
        const ClipScope clip(p_, cell.rect & area_);
        return options_.ownerDraw(p_, cell.row, cell.col, cell.rect);
    }

    void Content(const CellPaint& cell, int spillRight) {
        // Decorations drops its own clip on return, before the text's clip is made below, so the
        // two never nest.
        QRect area = Decorations(cell);
        const CellFormat& format = model_.Format(cell.row, cell.col);
        const std::string text = model_.TextMatrix(cell.row, cell.col);
        if (!text.empty()) {
            QFont font = look_.font;
            font.setBold(format.bold);
            p_.setFont(font);
            uint32_t fore = cell.fixed ? look_.foreColorFixed : look_.foreColor;
            if (format.foreColor) fore = format.foreColor;
            // The selection's text colour overrides even the cell's own, matching the order in
            // Background.
            if (cell.selected) fore = look_.foreColorSel;
            p_.setPen(jxqt::ToQColor(fore));
            // A spillRight of 0 means no spill; the room is widened and never narrowed.
            if (spillRight > area.right()) area.setRight(spillRight);
            const Qt::Alignment align =
                QtAlignment(model_.EffectiveAlignment(cell.row, cell.col), LooksNumeric(text));
            const ClipScope clip(p_, area.adjusted(-kCellPadding, 0, kCellPadding, 0) & area_);
            p_.drawText(area, static_cast<int>(align), DisplayText(text));
        }
    }

    // Whether the cell's text may run on to the right. Fixed cells spill too: report titles stand
    // in fixed rows over empty neighbours.
    bool Spills(const CellPaint& cell) const {
        // Only texts that start at the left edge can run on to the right: the left alignments, and
        // general when the text isn't a number, as numbers are then aligned right.
        const int code = model_.EffectiveAlignment(cell.row, cell.col);
        if (code > gridAlignLeftBottom && code != gridAlignGeneral) return false;
        const std::string text = model_.TextMatrix(cell.row, cell.col);
        return !text.empty() && !(code == gridAlignGeneral && LooksNumeric(text));
    }

    // Pixels the cell's text takes from the cell's left edge, measured on the device painted on:
    // a page's pixels are far smaller than the screen's.
    int TextExtent(const CellPaint& cell) const {
        // Uses the same bold setting as Content, as bold text is wider.
        QFont font = look_.font;
        font.setBold(model_.Format(cell.row, cell.col).bold);
        const QString text = DisplayText(model_.TextMatrix(cell.row, cell.col));
        return p_.device() ? TextWidthPixels(text, QFontMetrics(font, p_.device()))
                           : TextWidthPixels(text, font);
    }

private:
    // Whether some of the rectangle lies outside the area.
    bool Cut(const QRect& rect) const { return !area_.contains(rect); }

    // The tree, check box and picture of the cell; answers the room left for the text.
    QRect Decorations(const CellPaint& cell) {
        const ClipScope clip(p_, cell.rect & area_, Cut(cell.rect));
        const CellFormat& format = model_.Format(cell.row, cell.col);
        // The extra pixel on the right and bottom is the grid line's. A cell over pixels 0 to 99
        // leaves 2 to 96 for its content. Tree, check box and picture then each move the left edge
        // on, in that order.
        QRect area = cell.rect.adjusted(kCellPadding, 0, -kCellPadding - 1, -1);
        if (options_.tree && cell.col == model_.OutlineCol() && !cell.fixed)
            area.setLeft(Tree(cell, area.left()));
        const int checked = model_.CellChecked(cell.row, cell.col);
        if (checked != gridNoCheckbox) area.setLeft(CheckBox(area, checked == gridChecked));
        // A picture object of another type, or none, is passed over.
        if (auto picture = std::dynamic_pointer_cast<jxqt::Picture>(format.picture)) {
            const QImage& image = picture->Image();
            const QRect place = QStyle::alignedRect(
                Qt::LeftToRight, QtAlignment(format.pictureAlignment, false), image.size(), area);
            p_.drawImage(place, image);
            // A picture on the left stands before the text rather than under it.
            if (format.pictureAlignment <= gridAlignLeftBottom)
                area.setLeft(place.right() + 1 + kCellPadding);
        }
        return area;
    }

    int Tree(const CellPaint& cell, int left) {
        const int level = model_.RowOutlineLevel(cell.row);
        const QRect box = TreeBoxRect(model_, cell.row, cell.rect);
        // The box is drawn for nodes that have rows below them, but the indent returned at the end
        // applies to every row, so texts of one level line up. At level 1 the box starts 16 pixels
        // from the cell's left edge and the text's room at 30.
        if (model_.IsNode(cell.row) && model_.LastDescendant(cell.row) > cell.row) {
            p_.setPen(jxqt::ToQColor(look_.treeColor));
            p_.setBrush(Qt::white);
            p_.drawRect(box);
            const int midY = box.center().y(), midX = box.center().x();
            p_.setPen(Qt::black);
            p_.drawLine(box.left() + 2, midY, box.right() - 2, midY);
            // The upright stroke turns the minus into a plus on a collapsed node.
            if (model_.IsCollapsed(cell.row)) p_.drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
            // The painter's state is often not saved around this call, as ClipScope saves only
            // when it clips, so the brush has to be put back by hand.
            p_.setBrush(Qt::NoBrush);
        }
        return std::max(left, cell.rect.left() + kCellPadding + (level + 1) * kTreeIndent);
    }

    int CheckBox(const QRect& area, bool on) {
        // A one-pixel pen draws a rectangle one pixel larger than its size, so 12 paints 13. With
        // the area starting at 2, the room for what follows starts at 16.
        const QRect box(area.left(), area.center().y() - kCheckSize / 2, kCheckSize - 1, kCheckSize - 1);
        p_.setPen(Qt::black);
        p_.setBrush(Qt::white);
        p_.drawRect(box);
        p_.setBrush(Qt::NoBrush);
        if (on) {
            QPen pen(Qt::black, 2);
            p_.setPen(pen);
            p_.drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
            p_.drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 3);
        }
        return box.right() + 1 + kCellPadding;
    }

    // Widths grow inwards from the cell's edge: a right border of 2 on pixels 0 to 99 fills 98 and
    // 99. A width of 0 draws nothing, and colour 0 is black.
    void Borders(const QRect& rect, const CellBorder& border) {
        const QColor color = jxqt::ToQColor(border.color ? border.color : 0x000000);
        if (border.left) p_.fillRect(QRect(rect.left(), rect.top(), border.left, rect.height()), color);
        if (border.top) p_.fillRect(QRect(rect.left(), rect.top(), rect.width(), border.top), color);
        if (border.right)
            p_.fillRect(QRect(rect.right() + 1 - border.right, rect.top(), border.right, rect.height()),
                        color);
        if (border.bottom)
            p_.fillRect(QRect(rect.left(), rect.bottom() + 1 - border.bottom, rect.width(), border.bottom),
                        color);
    }

    QPainter& p_;
    const GridModel& model_;
    const GridLook& look_;
    const PaintOptions& options_;
    const QRect area_;
};

}  // namespace

// Expects the rectangle of the cell in the outline column. The size is one less than the box
// because the pen adds a pixel.
QRect TreeBoxRect(const GridModel& model, int row, const QRect& cell) {
    const int left = cell.left() + kCellPadding + model.RowOutlineLevel(row) * kTreeIndent;
    return QRect(left, cell.center().y() - kTreeBox / 2, kTreeBox - 1, kTreeBox - 1);
}

int TextWidthPixels(const QString& text, const QFont& font) {
    return TextWidthPixels(text, QFontMetrics(font));
}

int TextWidthPixels(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    // Works on a copy, as replace changes the string in place. An empty text counts as one empty
    // line, so the result is the padding alone, 5 pixels.
    for (const QString& line : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n'))
        widest = std::max(widest, LineWidthPixels(line, metrics));
    return widest;
}

int LineWidthPixels(const QString& line, const QFontMetrics& metrics) {
    // The extra pixel is the grid line's, as in Decorations: an advance of 95 gives 100 and just
    // fills a cell 100 pixels wide.
    return metrics.horizontalAdvance(line) + 2 * kCellPadding + 1;
}

void PaintCells(QPainter& painter, const GridModel& model, const GridLook& look, const GridLayout& layout,
                const PaintOptions& options) {
    RowPainter cells(painter, model, look, options, QRect(0, 0, layout.width, layout.height));
    const bool merging = model.MergeCells() != gridMergeNever;
    std::vector<CellPaint> row;
    for (const Band& rb : layout.rows) {
        row.clear();
        for (const Band& cb : layout.cols) {
            CellPaint cell{rb.index, cb.index, QRect(cb.pos, rb.pos, cb.size, rb.size), false,
                           model.IsFixed(rb.index, cb.index)};
            if (merging) {
                // A merged cell is painted once, from the first of its rows and columns in view,
                // with a rectangle over all its visible bands; the others are skipped and never
                // enter `row`.
                const CellRange m = model.MergedRange(rb.index, cb.index);
                int x = 0, w = 0, y = 0, h = 0;
                if (!SpanOf(layout.cols, cb.index, m.col1, m.col2, x, w) ||
                    !SpanOf(layout.rows, rb.index, m.row1, m.row2, y, h))
                    continue;
                cell.rect = QRect(x, y, w, h);
            }
            // Fixed cells are never shown as selected, whatever the callback would say.
            cell.selected = options.selected && !cell.fixed && options.selected(cell.row, cell.col);
            cells.Background(cell);
            row.push_back(cell);
        }
        size_t spillEnd = 0;  // cells before it have a text running over their right edge
        for (size_t i = 0; i < row.size(); ++i) {
            const CellPaint& cell = row[i];
            // A cell whose owner drew it gets no text and so starts no spill; its lines are still
            // drawn below.
            if (options.ownerDraw && cells.OwnerDraw(cell)) continue;
            int spillRight = 0;
            if (options.spill && cells.Spills(cell) && cells.TextExtent(cell) > cell.rect.width()) {
                const int needed = cell.rect.left() + cells.TextExtent(cell);
                // Takes in neighbours until the text fits or a cell with text stops it. With empty
                // cells 50 pixels wide after a first cell at 0 whose text needs 120, it goes on to
                // the third cell, ending at pixel 149: spillRight is 146, spillEnd is 2, and the
                // first two cells lose their right line.
                for (size_t j = i + 1; j < row.size() && row[j - 1].rect.right() < needed &&
                                       model.TextMatrix(row[j].row, row[j].col).empty();
                     ++j) {
                    spillRight = row[j].rect.right() - kCellPadding - 1;
                    spillEnd = j;
                }
            }
            cells.Content(cell, spillRight);
        }
        // Runs after all contents of the row, because spillEnd is final only then and the lines
        // must lie over the texts.
        for (size_t i = 0; i < row.size(); ++i) cells.Lines(row[i], i < spillEnd);
    }
}

}  // namespace jxgrid
