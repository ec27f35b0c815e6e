// The chart on another device: a printer page laid out in the printer's pixels, or a recording
// at the control's size played into any rectangle.
#include "charts/chart_module/Drawing.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/surface/RecordingSurface.h"

namespace jxcharts::qt {

// Points the chart's drawing at a foreign surface; the chart's own surface and pixel scale come
// back when it ends, also when a drawing step fails.
class PrintingState {
public:
    PrintingState(ControlChart& chart, DrawSurface& target) : chart_(chart) {
        chart_.printing_ = true;
        chart_.drawDC_ = &target;
    }
    ~PrintingState() {
        chart_.Scale().setScaleMode(vbPixels);
        chart_.printing_ = false;
        chart_.drawDC_ = &chart_.OwnSurface();
    }
    PrintingState(const PrintingState&) = delete;
    PrintingState& operator=(const PrintingState&) = delete;

private:
    ControlChart& chart_;
};

Picture ControlChart::RecordPicture() {
    DrawSurface& own = OwnSurface();
    const int32_t cw = ChartWidget::ClientWidth(), ch = ChartWidget::ClientHeight();
    RecordingSurface metafile(own.Metrics(), {cw, ch}, own.Caps());
    {
        PrintingState state(*this, metafile);
        DrawRectangle(metafile, 0, 0, cw, ch, BackColor(), true);
        metafile.SelectFont(own.State().font);
        Refresh();
    }
    return metafile.TakePicture();
}

void ControlChart::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                 int32_t Height) {
    const Picture picture = RecordPicture();
    if (Width > 0 && Height > 0) PlayPicture(DestHDC, picture, {Left, Top, Left + Width, Top + Height});
}

void ControlChart::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    const DeviceCaps printer = hDC.Caps(), screen = OwnSurface().Caps();
    const double xs = static_cast<double>(printer.LOGPIXELSX) / screen.LOGPIXELSX;
    const double ys = static_cast<double>(printer.LOGPIXELSY) / screen.LOGPIXELSY;
    PrintingState state(*this, hDC);
    double left = Left, top = Top;
    double right = Width != 0 ? Left + Width : Scale().ScaleWidth() + Left;
    double bottom = Height != 0 ? Top + Height : Scale().ScaleHeight() + Top;
    left *= xs;
    right *= xs;
    top *= ys;
    bottom *= ys;
    if (printer.HORZRES < right) right = printer.HORZRES;
    if (printer.VERTRES < bottom) bottom = printer.VERTRES;
    Scale().setScaleMode(vbUser);
    Scale().setScaleLeft(static_cast<float>(left));
    Scale().setScaleTop(static_cast<float>(top));
    Scale().setScaleWidth(static_cast<float>(right));
    Scale().setScaleHeight(static_cast<float>(bottom));
    Refresh();
    Scale().setScaleMode(vbPixels);
    const int32_t cw = ChartWidget::ClientWidth(), ch = ChartWidget::ClientHeight();
    DrawRectangle(DC(), ToPixel(Left * xs), ToPixel(Top * ys), ToPixel((Left + cw) * xs),
                  ToPixel((Top + ch) * ys), kBlack, false);
}

}  // namespace jxcharts::qt
