/*
 * Paints log sheet cells through the grid's owner-draw hook. A cell's colour is looked up first
 * and turned into fill and text colours, then the formatted value is drawn from the repository
 * instead of the grid's own text.
 */
#include "viewer/screens/qt/LogSheetDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"
#include "platform/qt/grid/Grid.h"
#include "repository/JxRepository.h"
#include "viewer/screens/LogSheetCells.h"
#include "viewer/shell/ViewerState.h"

namespace viewer::qt {
namespace {

constexpr int kInset = 1;
constexpr int kTextMargin = 2;

void DrawCell(jxgrid::Grid& grid, QPainter& painter, int row, int col, const QRect& cellRect,
              jxrep::JxRepository* repository, bool classic, bool& done) {
    if (!repository) return;
    const std::optional<int32_t> color = LogSheetCellColor(*repository, row, col, classic);
    // Returning with done untouched leaves the cell to the grid.
    if (!color) return;
    const bool current = grid.Row() == row && grid.Col() == col;
    const LogSheetCellStyle style = LogSheetCellStyleOf(*color, current, classic);
    const QRect rect = cellRect.adjusted(kInset, kInset, -kInset, -kInset);
    if (style.Fill) painter.fillRect(rect, jxqt::ToQColor(static_cast<uint32_t>(*style.Fill)));
    const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    // The first row below the headings is record 1, and column 0 is field 1.
    const QString text = jxqt::FromAnsi(repository->GetFormattedData(row - kLogSheetFixedRows + 1, col + 1));
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    const bool left = grid.Model().ColAlignment(col) == jxgrid::gridAlignLeftCenter;
    painter.setPen(jxqt::ToQColor(static_cast<uint32_t>(style.TextColor)));
    painter.drawText(textRect,
                     Qt::TextSingleLine | Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight), shown);
    done = true;
}

}  // namespace

// The hook keeps references to grid and viewer, so both must outlive its use. Repository and
// classic setting are read anew for each cell, so a change shows at the next paint.
void InstallLogSheetDrawing(jxgrid::Grid& grid, const ViewerState& viewer,
                            std::function<bool()> classicColor) {
    grid.SetOwnerDraw([&grid, &viewer, classicColor = std::move(classicColor)](
                          QPainter& painter, int row, int col, const QRect& rect, bool& done) {
        DrawCell(grid, painter, row, col, rect, viewer.repository.get(), classicColor(), done);
    });
}

}  // namespace viewer::qt
