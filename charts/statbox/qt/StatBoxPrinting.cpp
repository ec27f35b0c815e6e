// The statistics box on paper or in a picture: every cell of the grid drawn as the grid shows it,
// recorded at the control's size and played into the target.
#include "charts/chart_module/Drawing.h"
#include "charts/statbox/qt/StatBox.h"
#include "charts/surface/RecordingSurface.h"

namespace jxcharts::qt {

namespace {
constexpr TextMargins kCellMargins{2, 2};
constexpr int32_t kScreenDpi = 96;

// A grid alignment code (horizontal third times three plus vertical third) as text flags; a code
// beyond them draws at the left top.
uint32_t TextFlags(int alignment) {
    uint32_t flags = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    if (alignment < jxgrid::gridAlignLeftTop || alignment > jxgrid::gridAlignRightBottom) return flags;
    const int horizontal = alignment / 3, vertical = alignment % 3;
    if (horizontal == 1) flags |= DT_CENTER;
    if (horizontal == 2) flags |= DT_RIGHT;
    if (vertical == 1) flags |= DT_VCENTER;
    if (vertical == 2) flags |= DT_BOTTOM;
    return flags;
}

Rect Scaled(const Rect& r, double fx, double fy) {
    return {ToPixel(r.Left * fx), ToPixel(r.Top * fy), ToPixel(r.Right * fx), ToPixel(r.Bottom * fy)};
}
}  // namespace

void StatBox::DrawCells(DrawSurface& dc) {
    const jxgrid::GridModel& model = grid_->Model();
    const jxgrid::GridLook& look = grid_->Look();
    const QRect client = grid_->viewport()->rect();
    DrawRectangle(dc, client.left(), client.top(), client.right() + 1, client.bottom() + 1, kWhite, true);
    dc.SelectFont(ToLogicalFont(font_, kScreenDpi));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    for (int row = 0; row < model.Rows(); ++row)
        for (int col = 0; col < model.Cols(); ++col) {
            const QRect cell = grid_->CellRect(row, col);
            if (cell.isEmpty()) continue;
            Rect box{cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
            const uint32_t own = model.Format(row, col).backColor;
            const uint32_t fill = row == 0 ? look.backColorFixed : (own != 0 ? own : look.backColor);
            DrawRectangle(dc, box.Left, box.Top, box.Right, box.Bottom, static_cast<Color>(fill), true);
            // The texts are the grid's own: an ampersand is a character, not a mnemonic.
            dc.DrawText(model.TextMatrix(row, col), box, TextFlags(model.EffectiveAlignment(row, col)),
                        kCellMargins);
            DrawRectangle(dc, box.Left, box.Top, box.Right, box.Bottom, static_cast<Color>(look.gridColor),
                          false);
        }
    dc.SetBackgroundMode(BackgroundMode::Opaque);
}

void StatBox::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    if (Width <= 0 || Height <= 0) return;
    RecordingSurface picture(DestHDC.Metrics(), {width(), height()});
    DrawCells(picture);
    PlayPicture(DestHDC, picture.TakePicture(), {Left, Top, Left + Width, Top + Height});
}

void StatBox::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t, int32_t) {
    const double fx = hDC.Caps().LOGPIXELSX / static_cast<double>(kScreenDpi);
    const double fy = hDC.Caps().LOGPIXELSY / static_cast<double>(kScreenDpi);
    RecordingSurface picture(hDC.Metrics(), {width(), height()});
    DrawCells(picture);
    PlayPicture(hDC, picture.TakePicture(), Scaled({Left, Top, Left + width(), Top + height()}, fx, fy));
}

}  // namespace jxcharts::qt
