/*
 * Redirects a control's drawing callback to another surface by swapping state the control itself
 * reads. PrintOnPage maps the requested area to device pixels through the DrawingScale and lets
 * the callback draw there directly. Record runs the callback against an in-memory surface instead,
 * and PlayRecorded stretches that result into a rectangle. Both routes finish any pending screen
 * drawing first, then hold a PrintingPass while the callback runs.
 */
#include "charts/qt/ChartPrinting.h"

#include "charts/chart_module/Drawing.h"
#include "charts/surface/RecordingSurface.h"
#include "platform/qt/Printer.h"

namespace jxcharts::qt {

// Points the control's drawing at a foreign surface for one pass.
class PrintingPass {
public:
    PrintingPass(ChartPrinting& printing, DrawSurface& target) : p_(printing) {
        p_.printing_ = true;
        p_.drawDC_ = &target;
    }
    // Resets to fixed values, not to those found on entry, so passes must not nest: an inner one
    // would end the outer one's printing state.
    ~PrintingPass() {
        p_.control_.Scale().setScaleMode(vbPixels);
        p_.printing_ = false;
        p_.drawDC_ = &p_.control_.OwnSurface();
    }
    PrintingPass(const PrintingPass&) = delete;
    PrintingPass& operator=(const PrintingPass&) = delete;

private:
    // Its printing_ and drawDC_ are references, so writes through them land in the control's own
    // fields.
    ChartPrinting& p_;
};

void ChartPrinting::PrintOnPage(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                                const PagePrintLayout& layout, const Pass& pass) {
    // A screen drawing left for later is done before the pass points the drawing elsewhere.
    control_.DrawIfDue();
    const DeviceCaps printer = hDC.Caps(), screen = control_.OwnSurface().Caps();
    // Printer pixels per screen pixel: 600 dpi against 96 dpi gives 6.25.
    const double xs = static_cast<double>(printer.LOGPIXELSX) / screen.LOGPIXELSX;
    const double ys = static_cast<double>(printer.LOGPIXELSY) / screen.LOGPIXELSY;
    DrawingScale& scale = control_.Scale();
    PrintingPass state(*this, hDC);
    // Left 10 and Width 200 put the right edge at 210 for extents, at 200 for edges. A zero Width
    // adds Left in both cases, and must read the scale before it is changed below.
    const double origin = layout.sizesAreEdges ? 0 : 1;
    double left = Left, top = Top;
    double right = Width != 0 ? origin * Left + Width : scale.ScaleWidth() + Left;
    double bottom = Height != 0 ? origin * Top + Height : scale.ScaleHeight() + Top;
    if (layout.roundArea) {
        left = ToPixel(left), top = ToPixel(top), right = ToPixel(right), bottom = ToPixel(bottom);
        left = ToPixel(left * xs), top = ToPixel(top * ys), right = ToPixel(right * xs),
        bottom = ToPixel(bottom * ys);
    } else {
        left *= xs, right *= xs, top *= ys, bottom *= ys;
    }
    const std::optional<QSize> current = jxqt::CurrentPrinterPage();
    const Size page =
        current ? Size{current->width(), current->height()} : Size{printer.HORZRES, printer.VERTRES};
    // Only the far edges are cut to the page; left and top stay as computed.
    if (page.cx < right) right = page.cx;
    if (page.cy < bottom) bottom = page.cy;
    scale.setScaleMode(vbUser);
    scale.setScaleLeft(static_cast<float>(left));
    scale.setScaleTop(static_cast<float>(top));
    scale.setScaleWidth(static_cast<float>(right));
    scale.setScaleHeight(static_cast<float>(bottom));
    pass();
    scale.setScaleMode(vbPixels);
    if (!layout.frame) return;
    const int32_t cw = control_.ClientWidth(), ch = control_.ClientHeight();
    // The frame ignores Width and Height: Left 8, a client width of 200 and a ratio of 6.25 give
    // 50 to 1300.
    DrawRectangle(hDC, ToPixel(Left * xs), ToPixel(Top * ys), ToPixel((Left + cw) * xs),
                  ToPixel((Top + ch) * ys), kBlack, false);
}

Picture ChartPrinting::Record(bool setBackgroundColor, const Pass& pass) {
    control_.DrawIfDue();
    DrawSurface& own = control_.OwnSurface();
    const int32_t cw = control_.ClientWidth(), ch = control_.ClientHeight();
    RecordingSurface metafile(own.Metrics(), {cw, ch}, own.Caps());
    {
        // The inner block ends the pass before the picture is taken, so drawDC_ is off this local
        // surface before it is destroyed, also when the callback throws.
        PrintingPass state(*this, metafile);
        if (setBackgroundColor) metafile.SetBackgroundColor(control_.BackColor());
        DrawRectangle(metafile, 0, 0, cw, ch, control_.BackColor(), true);
        metafile.SelectFont(own.State().font);
        pass();
    }
    return metafile.TakePicture();
}

void ChartPrinting::PlayRecorded(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                 int32_t Height, bool setBackgroundColor, const Pass& pass) {
    // Recording comes before the size check, so the callback runs, and its errors surface, even
    // for an empty rectangle.
    const Picture picture = Record(setBackgroundColor, pass);
    if (Width > 0 && Height > 0) PlayPicture(DestHDC, picture, {Left, Top, Left + Width, Top + Height});
}

}  // namespace jxcharts::qt
