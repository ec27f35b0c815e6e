/*
 * Splits the model's shown rows into pages and paints them on a printer. PrintModel applies the
 * settings, measures the columns at the printer's resolution and works out a shrink factor, then
 * Paginate chooses the rows of each page and PaintPage lays them out for PaintCells. Both steps
 * must get the same scale, or the page breaks would not match the painted heights.
 */
#include "platform/qt/grid/GridPrinter.h"

#include <algorithm>

#include "platform/qt/Text.h"

namespace jxgrid {

namespace {

constexpr double kPointsPerInch = 72.0;
// The resolution the grid's screen sizes are drawn at.
constexpr double kScreenDpi = PixelScale{}.dpi;

// Skips hidden columns just as PaintPage does; the two must agree for the shrink factor to fit.
int TotalWidth(const GridModel& model, const PixelScale& scale) {
    int width = 0;
    for (int c = 0; c < model.Cols(); ++c)
        if (model.ColShown(c)) width += scale.ColWidth(model, c);
    return width;
}

}  // namespace

// With a page height of 100, fixed rows totalling 20 and other rows of 30, each page takes two
// rows (80), as a third would reach 110.
std::vector<std::vector<int>> Paginate(const GridModel& model, const PixelScale& scale, int pageHeight) {
    std::vector<int> fixed;
    int fixedHeight = 0;
    for (int r = 0; r < model.FixedRows(); ++r) {
        if (!model.RowShown(r)) continue;
        fixed.push_back(r);
        fixedHeight += scale.RowHeight(model, r);
    }
    std::vector<std::vector<int>> pages;
    std::vector<int> page = fixed;
    int used = fixedHeight;
    for (int r = model.FixedRows(); r < model.Rows(); ++r) {
        if (!model.RowShown(r)) continue;
        const int height = scale.RowHeight(model, r);
        // A page always takes at least one row, however tall.
        if (used + height > pageHeight && page.size() > fixed.size()) {
            pages.push_back(std::move(page));
            page = fixed;
            used = fixedHeight;
        }
        page.push_back(r);
        used += height;
    }
    // With no rows besides the fixed ones, one page still comes out, so the result is never empty.
    if (page.size() > fixed.size() || pages.empty()) pages.push_back(std::move(page));
    return pages;
}

void PaintPage(QPainter& painter, const GridModel& model, const GridLook& look, const PixelScale& scale,
               const std::vector<int>& rows, const PaintOptions& options) {
    GridLayout layout;
    int y = 0;
    // Rows are stacked in list order from 0, so their numbers may have gaps and the repeated fixed
    // rows land on top.
    for (int r : rows) {
        layout.rows.push_back({r, y, scale.RowHeight(model, r)});
        y += layout.rows.back().size;
    }
    int x = 0;
    for (int c = 0; c < model.Cols(); ++c) {
        if (!model.ColShown(c)) continue;
        layout.cols.push_back({c, x, scale.ColWidth(model, c)});
        x += layout.cols.back().size;
    }
    layout.width = x;
    layout.height = y;
    PaintCells(painter, model, look, layout, options);
}

bool PrintModel(const GridModel& model, const GridLook& look, const PaintOptions& options,
                const PrintSettings& settings, QPrinter& printer) {
    printer.setDocName(jxqt::FromAnsi(settings.documentName));
    printer.setPageOrientation(settings.orientation == gridLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    // A point is 20 twips, so 1440 gives 72 points, one inch. Negative margins count as 0.
    auto points = [](int twips) { return std::max(0, twips) / 20.0; };
    printer.setPageMargins(QMarginsF(points(settings.marginLeft), points(settings.marginTop),
                                     points(settings.marginRight), points(settings.marginBottom)),
                           QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PixelScale scale{static_cast<double>(printer.resolution())};
    // A font sized in screen pixels would come out at the printer's far smaller pixels: it prints at
    // the points it has on a screen of the grid's own 96 dpi, as the cells' sizes do.
    GridLook printLook = look;
    // pixelSize() is -1 for a font sized in points, which needs no change. 16 pixels become 16 *
    // 72 / 96 = 12 points.
    if (printLook.font.pixelSize() > 0)
        printLook.font.setPointSizeF(printLook.font.pixelSize() * kPointsPerInch / kScreenDpi);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int width = TotalWidth(model, scale);
    // Only ever shrinks. A grid 800 wide on a page of 600 gets 0.75, and a page height of 900 then
    // holds 1200 unscaled pixels of rows.
    const double shrink = width > page.width() ? static_cast<double>(page.width()) / width : 1.0;
    const std::vector<std::vector<int>> pages =
        Paginate(model, scale, static_cast<int>(page.height() / shrink));
    for (size_t i = 0; i < pages.size(); ++i) {
        // Opening the painter already started the first page, so only later ones ask for a new
        // page.
        if (i > 0) printer.newPage();
        // Without save and restore the scaling would multiply from page to page.
        painter.save();
        painter.scale(shrink, shrink);
        PaintPage(painter, model, printLook, scale, pages[i], options);
        painter.restore();
    }
    return painter.end();
}

}  // namespace jxgrid
