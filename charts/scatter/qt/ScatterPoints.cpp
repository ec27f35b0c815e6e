// The markers of the record range, the two field titles and the highlight of one record.
#include <algorithm>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/scatter/qt/ScatterPlot.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kPlotPointsError = "An error occurred while plotting points.";
constexpr std::string_view kScatterPointError = "An error occurred while drawing the scatter point.";

// Both ends belong to the range. PlotPoints and HighlightPoint read it through here with the same
// SelectionIndex_, so a mark is tested against the range that is plotted.
std::pair<int32_t, int32_t> RangeOf(JxRepository& repository, int32_t index) {
    const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(index));
    return {range->StartIndex(), range->EndIndex()};
}

// False for an index outside the array as well as for a record without a number, so PointPosition
// can be handed an unchecked index. Arrays not yet read are empty and hold nothing.
bool Holds(const ScatterValueArray& values, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() && values[index].has_value();
}
}  // namespace

// Reads the rectangle and scales left by the last drawing, so both must be set before a point is
// placed. The vertical pair starts from chartTop_ because the largest value lies at the top;
// PointPosition then measures from chartBottom_.
ScatterPlot::Ratios ScatterPlot::PointRatios() const {
    return {GetScaleRatio(chartRight_, chartLeft_, xScaleMax_, xScaleMin_),
            GetScaleRatio(chartTop_, chartBottom_, yScaleMax_, yScaleMin_)};
}

// X and Y are written only when the result is true. A record with a number in just one of the
// fields has no position.
bool ScatterPlot::PointPosition(const Ratios& ratios, int32_t index, double& X, double& Y) const {
    if (!Holds(xValues_, index) || !Holds(yValues_, index)) return false;
    X = GetScalePosition(ratios.x, *xValues_[index], xScaleMin_, static_cast<float>(chartLeft_));
    Y = GetScalePosition(ratios.y, *yValues_[index], yScaleMin_, static_cast<float>(chartBottom_));
    return true;
}

void ScatterPlot::PlotPoints() {
    DrawingStep(DC(), kScatterPlotSource, kPlotPointsError, true, [&] {
        JxRepository& repository = *repository_;
        // The covariance of this refresh has just read the same values.
        if (!valuesRead_) {
            // Both arrays are replaced together, so one index means the same record in each.
            // HighlightPoint later places its mark from these arrays without reading the fields
            // again.
            xValues_ = FieldValues(repository, xField_);
            yValues_ = FieldValues(repository, yField_);
        }
        // Raised before SaveState, so missing colours leave no saved state behind.
        if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
        const Color colour = chartColors_->ChartPointColor();
        DC().SaveState();
        // Cuts off markers whose value lies beyond the scale, and the part of a marker that
        // reaches over the edge of the chart.
        DC().SetClipRect({chartLeft_, chartTop_, chartRight_, chartBottom_});
        const auto [start, end] = RangeOf(repository, SelectionIndex_);
        const Ratios ratios = PointRatios();
        double X = 0, Y = 0;
        // The end record is included, and a start beyond the end draws nothing. Records without
        // both numbers are passed over.
        for (int32_t i = start; i <= end; ++i)
            if (PointPosition(ratios, i, X, Y))
                DrawScatterPoint(static_cast<float>(X), static_cast<float>(Y), colour, RasterOp::CopyPen);
        DC().RestoreState();
    });
}

// Draws around the centre (X, Y) with the current style and width properties, which HighlightPoint
// swaps for the length of its call. Colour is the outline only; filled styles take
// DataHighlightColor_.
void ScatterPlot::DrawScatterPoint(float X, float Y, Color Colour, RasterOp DrawMode) {
    DrawingStep(DC(), kScatterPlotSource, kScatterPointError, true, [&] {
        // The width is the reach to each side, not the whole size: width 4 at X = 100 gives a box
        // from 96 to 104.
        const auto w = static_cast<float>(PointWidth_);
        const int32_t left = ToPixel(X - w), top = ToPixel(Y - w), right = ToPixel(X + w),
                      bottom = ToPixel(Y + w);
        const Rect box{left, top, right, bottom};
        auto square = [&] {
            return std::vector<Point>{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        };
        auto triangle = [&] {
            return std::vector<Point>{{ToPixel(X), top}, {right, bottom}, {left, bottom}};
        };
        const Brush fill = Brush::Solid(DataHighlightColor_);
        const RasterOp previousMode = DC().SetRasterOp(DrawMode);
        const Pen previousPen = DC().SelectPen({PS_SOLID, 1, Colour});
        // Read before the switch because only some styles select a brush; one restore at the end
        // then suits them all. Pen and raster operation are put back too, or an XOR highlight
        // would carry over into later drawing.
        const Brush previousBrush = DC().State().brush;
        switch (DataHighlightStyle_) {
            case DHS_Circle:
                DC().SelectBrush(Brush::HollowBrush());
                DC().Ellipse(box);
                break;
            case DHS_Filled_Circle:
                DC().SelectBrush(fill);
                DC().Ellipse(box);
                break;
            case DHS_Square: DC().Polygon(square()); break;
            case DHS_Filled_Square:
                DC().SelectBrush(fill);
                DC().Polygon(square());
                break;
            case DHS_Triangle: DC().Polygon(triangle()); break;
            case DHS_Filled_Triangle:
                DC().SelectBrush(fill);
                DC().Polygon(triangle());
                break;
            // An unknown style draws nothing but still passes through the restores below.
            default: break;
        }
        DC().SelectBrush(previousBrush);
        DC().SelectPen(previousPen);
        DC().SetRasterOp(previousMode);
    });
}

// The prefix is added after the underscores are replaced: field 3 named "Bore_Dia" gives "v3 -
// Bore Dia".
std::string ScatterPlot::TitleOf(int32_t fieldIndex) const {
    const jxDataField& field = Field(fieldIndex);
    std::string name = field.FieldName();
    std::replace(name.begin(), name.end(), '_', ' ');
    if (PrefixFieldName_) name = "v" + std::to_string(field.Index()) + " - " + name;
    return name;
}

// Centred above the chart, after shortening to its width. With edges 50 and 450 and a text 100
// wide, x is 200 - 50 + 50 = 200, so the text spans 200 to 300.
void ScatterPlot::DrawXTitle() {
    const std::string text = CompactText(OwnFont(), chartRight_ - chartLeft_, TitleOf(xField_));
    const Size extent = DC().TextExtent(text);
    const float x = static_cast<float>(chartRight_ - chartLeft_) / 2 - static_cast<float>(extent.cx) / 2 +
                    static_cast<float>(chartLeft_);
    DrawRotatedText(DC(), x, static_cast<float>(chartTop_ - extent.cy), text, 0);
}

// The text is turned by 270 degrees, so its length (cx) is centred along the chart's height and
// its height (cy) sets the distance from the right edge.
void ScatterPlot::DrawYTitle() {
    const std::string text = CompactText(OwnFont(), chartBottom_ - chartTop_, TitleOf(yField_));
    const Size extent = DC().TextExtent(text);
    const float y = static_cast<float>(chartBottom_ - chartTop_) / 2 - static_cast<float>(extent.cx) / 2 +
                    static_cast<float>(chartTop_);
    DrawRotatedText(DC(), static_cast<float>(chartRight_ + extent.cy), y, text, 270);
}

// Relies on XOR: the same marker drawn twice at the same place restores the pixels beneath.
// Erasing therefore needs the style, width and position that the mark was drawn with.
void ScatterPlot::HighlightPoint(int32_t PointIndex) {
    const int32_t style = DataHighlightStyle_;
    const int16_t width = PointWidth_;
    try {
        if (!repository_ || PointIndex < 1 || PointIndex > repository_->RecordCount()) return;
        double X = 0, Y = 0;
        // This return, like the one above, comes before the erasing, so the old mark stays when
        // the new record cannot be placed.
        if (!PointPosition(PointRatios(), PointIndex, X, Y)) return;
        const HighlightMarker marker = HighlightMarkerFor(style, width);
        DataHighlightStyle_ = marker.style;
        PointWidth_ = marker.width;
        // Zero coordinates stand for "no mark drawn". They are reset after erasing, since a second
        // XOR would bring the old mark back.
        if (highlightX_ != 0 && highlightY_ != 0) {
            DrawScatterPoint(highlightX_, highlightY_, kWhite, RasterOp::XorPen);
            highlightX_ = highlightY_ = 0;
        }
        // The plotted range is the one to test, whichever the host chose.
        const auto [start, end] = RangeOf(*repository_, SelectionIndex_);
        // A record outside the plotted range or the chart gets no mark, though the previous one is
        // already gone.
        if (start <= PointIndex && PointIndex <= end && InChart(X, Y)) {
            highlightX_ = static_cast<float>(X);
            highlightY_ = static_cast<float>(Y);
            DrawScatterPoint(highlightX_, highlightY_, kWhite, RasterOp::XorPen);
        }
        update();
    } catch (const vb::Error&) {
        // The highlight is a courtesy to the viewer: a failure leaves the picture as it is.
    }
    // Reached after success and after a caught error alike, so the host's own style and width
    // return. The early returns happen before either is changed.
    DataHighlightStyle_ = style;
    PointWidth_ = width;
}

}  // namespace jxcharts::qt
