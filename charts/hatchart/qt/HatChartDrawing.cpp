// The capability chart's picture: the plot field, axes and titles, the crown, the hat curve with
// the brims under it, and one box per plotted variable, the highlighted one last.
#include <cmath>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/hatchart/qt/HatChart.h"
#include "platform/vb/Format.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr Color kTickColor = 0xCCCCCC;
constexpr std::string_view kLabelMask = "0.0";
constexpr std::string_view kTargetZTitle = "Target Z";
constexpr std::string_view kRatioTitle = "Capability Ratio";
// In units of target Z: 2.1 / 0.004 gives about 525 steps for each side of the curve.
constexpr float kCurveStep = 0.004f;
constexpr TextMargins kBoxMargins{1, 1};

std::string Label(float v) {
    return vb::Format(vb::Variant(static_cast<double>(v)), kLabelMask);
}
}  // namespace

// Needs a repository, which Refresh has checked. plot_ is set first because the steps below,
// BoxCentre and later the mouse handlers all measure against it. From there on the order is back
// to front, each step covering part of the one before.
void HatChart::DrawChart() {
    DrawSurface& dc = DC();
    const DrawingScale& s = Scale();
    plot_ =
        HatPlotRectangle(dc, {s.ScaleLeft(), s.ScaleTop(), s.ScaleWidth(), s.ScaleHeight()}, TickSizeLarge_);
    const HatScale scale(plot_);
    const jxChartColors& colors = *ChartColors();
    DrawRectangle(dc, plot_.Left, plot_.Top, plot_.Right, plot_.Bottom, colors.UpperControlColor(), true);
    DrawAxes(scale);

    const int32_t x1 = ToPixel(scale.X(-0.5)), x2 = ToPixel(scale.X(0.5));
    DrawRectangle(dc, x1, ToPixel(scale.Y(0.75)), x2, plot_.Bottom, colors.TargetLineColor(), true);
    DrawRectangle(dc, x1, ToPixel(scale.Y(0.75)), x2, plot_.Bottom, kBlack, false);
    // Covers the lower part of the taller block just drawn, so the crown shows one colour from
    // 0.75 down to 0.5 and another from 0.5 to the bottom.
    DrawRectangle(dc, x1, ToPixel(scale.Y(0.5)), x2, plot_.Bottom, colors.TargetColor(), true);
    DrawRectangle(dc, x1, ToPixel(scale.Y(0.5)), x2, plot_.Bottom, kBlack, false);
    const int32_t centre = ToPixel(scale.X(0));
    DrawLine(dc, centre, plot_.Top, centre, plot_.Bottom, 1, kBlack, PS_SOLID);
    // The curve must be complete before FillBrims, since its black line is what holds the flood
    // fill in. It is drawn again afterwards because the polygons used for printing run along it
    // and cover part of the line.
    DrawCurve(scale);
    DrawRectangle(dc, plot_.Left, plot_.Top, plot_.Right, plot_.Bottom, kBlack, false);
    FillBrims(scale);
    DrawCurve(scale);

    const Size box = HatBoxSize(dc, repository_->Fields()->Count());
    for (const jxDataFieldPtr& field : *repository_->Fields())
        if (field->Index() != DataFieldIndex_) DrawBox(*field, scale, box, false);
    // Indexes start at 1, so the default of 0 highlights nothing. An index past the last field is
    // skipped here too, rather than looked up.
    if (DataFieldIndex_ >= 1 && DataFieldIndex_ <= repository_->Fields()->Count())
        DrawBox(*repository_->Fields()->Item(vb::Variant(DataFieldIndex_)), scale, box, true);
}

void HatChart::DrawAxes(const HatScale& scale) {
    DrawSurface& dc = DC();
    const int32_t bottom = plot_.Bottom, left = plot_.Left;
    // Halves are exact in a float, so the loop really reaches 2.0 and draws nine labelled ticks.
    for (float v = -2.0f; v <= 2.0f; v += 0.5f) {
        const int32_t x = ToPixel(scale.X(v));
        DrawLine(dc, x, bottom, x, bottom + TickSizeLarge_, 1, kTickColor, PS_SOLID);
        const std::string label = Label(v);
        DrawRotatedText(dc, static_cast<float>(scale.X(v) - GetTextWidth(dc, label) / 2.0),
                        static_cast<float>(bottom + TickSizeLarge_), label, 0);
        // The axis ends its ticks at the last label, though the scale runs on to 2.1.
        if (v >= 2.0f) continue;
        // Tenths are not exact in a float, so the last short tick may or may not be drawn; the
        // next long tick stands at that place anyway.
        for (float m = v + 0.1f; m <= v + 0.5f; m += 0.1f) {
            const int32_t at = ToPixel(scale.X(m));
            DrawLine(dc, at, bottom, at, bottom + TickSizeSmall_, 1, kTickColor, PS_SOLID);
        }
    }
    const DrawingScale& s = Scale();
    DrawRotatedText(dc,
                    static_cast<float>(left + ((plot_.Right - left) - GetTextWidth(dc, kTargetZTitle)) / 2.0),
                    static_cast<float>(s.ScaleHeight() - GetTextHeight(dc, kTargetZTitle)), kTargetZTitle, 0);
    for (float v = 2.0f; v >= 0.0f; v -= 0.5f) {
        const int32_t y = ToPixel(scale.Y(v));
        DrawLine(dc, left - TickSizeLarge_, y, left, y, 1, kTickColor, PS_SOLID);
        const std::string label = Label(v);
        DrawRotatedText(dc, static_cast<float>(left - TickSizeLarge_ - GetTextWidth(dc, label)),
                        static_cast<float>(scale.Y(v) - GetTextHeight(dc, label) / 2.0), label, 0);
        if (v <= 0.0f) continue;
        for (float m = v; m >= v - 0.5f; m -= 0.1f) {
            const int32_t at = ToPixel(scale.Y(m));
            DrawLine(dc, left - TickSizeSmall_, at, left, at, 1, kTickColor, PS_SOLID);
        }
    }
    // The title runs vertically, so its text width is what centres it along the plot's height:
    // with a plot from 20 to 200 and a title 100 long, it starts at 60.
    DrawRotatedText(
        dc, static_cast<float>(s.ScaleLeft() + GetTextHeight(dc, kRatioTitle)),
        static_cast<float>(plot_.Top + ((plot_.Bottom - plot_.Top) - GetTextWidth(dc, kRatioTitle)) / 2.0),
        kRatioTitle, 270);
}

// Draws each half outwards from the peak, where HatCurve(0) = 0.5. Every segment starts at the
// pixel where the last one ended, which leaves no gap for a flood fill to leak through.
void HatChart::DrawCurve(const HatScale& scale) {
    for (float direction : {1.0f, -1.0f}) {
        int32_t px = ToPixel(scale.X(0)), py = ToPixel(scale.Y(0.5));
        for (float z = 0; std::fabs(z) <= 2.1f; z += direction * kCurveStep) {
            const int32_t x = ToPixel(scale.X(z)), y = ToPixel(scale.Y(HatCurve(z)));
            DrawLine(DC(), px, py, x, y, 1, kBlack, PS_SOLID);
            px = x, py = y;
        }
    }
}

void HatChart::FillBrims(const HatScale& scale) {
    DrawSurface& dc = DC();
    const jxChartColors& colors = *ChartColors();
    if (!printing_) {
        const Brush previous = dc.SelectBrush(Brush::Solid(colors.LowerWarningColor()));
        // The seeds sit one pixel inside the bottom corners, off the black frame and on the plot
        // field's own colour, which is the colour passed to the fill.
        dc.FloodFill(plot_.Left + 1, plot_.Bottom - 1, colors.UpperControlColor());
        dc.FloodFill(plot_.Right - 1, plot_.Bottom - 1, colors.UpperControlColor());
        dc.SelectBrush(previous);
        return;
    }
    // A recorded picture keeps no pixels to fill: each brim as a polygon from the plot's side along
    // the curve to the crown's side and back along the bottom.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Point> brim{{side < 0 ? plot_.Left : plot_.Right, plot_.Bottom}};
        // Only the x position takes the side's sign; HatCurve is symmetric, so one z serves both
        // brims.
        for (float z = 2.1f; z >= 0.5f; z -= kCurveStep)
            brim.push_back({ToPixel(scale.X(side * z)), ToPixel(scale.Y(HatCurve(z)))});
        // Repeated subtraction of the step may stop just short of 0.5, so the corner at the crown
        // is added exactly.
        brim.push_back({ToPixel(scale.X(side * 0.5)), ToPixel(scale.Y(HatCurve(0.5)))});
        brim.push_back({ToPixel(scale.X(side * 0.5)), plot_.Bottom});
        DrawPolygon(dc, brim, static_cast<int32_t>(brim.size()), colors.LowerWarningColor());
    }
}

void HatChart::DrawBox(jxDataField& field, const HatScale& scale, Size box, bool highlighted) {
    double px = 0, py = 0;
    if (!BoxCentre(field, scale, box, px, py)) return;
    DrawSurface& dc = DC();
    const jxChartColors& colors = *ChartColors();
    // Only the top left corner is rounded. The other edges add the whole-number box size, so
    // rounding never makes one box larger than another.
    const int32_t left = ToPixel(px - box.cx / 2.0), top = ToPixel(py - box.cy / 2.0);
    Rect rect{left, top, left + box.cx, top + box.cy};
    DrawRoundRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom,
                  highlighted ? colors.MethodHighlightColor() : colors.ChartLineColor(), true);
    // The label stands on the box's colour, not on a background of its own.
    const Color previous = dc.SetTextColor(highlighted ? kBlack : kWhite);
    const BackgroundMode mode = dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.DrawText("v" + std::to_string(field.Index()), rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER,
                kBoxMargins);
    dc.SetBackgroundMode(mode);
    dc.SetTextColor(previous);
    // The outline comes last, so that neither the fill nor the label covers it.
    DrawRoundRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom, kBlack, false);
}

}  // namespace jxcharts::qt
