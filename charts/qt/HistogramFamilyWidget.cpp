/*
 * Answers questions about the last count, moves the cursor line under a dragging mouse and prints.
 * A drag turns the mouse's y into a bar with the classes, chart area and scale the last drawing
 * left, so it needs a drawn chart. Each way of printing hands printer_ a callback to Refresh, the
 * control's own drawing.
 */
#include "charts/qt/HistogramFamilyWidget.h"

#include "charts/chart_module/CursorLine.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/histogram/HistogramReadings.h"

namespace jxcharts::qt {

namespace {
// Width and Height are the area's edges, its corners whole printer pixels.
constexpr PagePrintLayout kPageLayout{true, true, true};
}  // namespace

HistogramFamilyWidget::HistogramFamilyWidget(QWidget* parent, std::string_view traceName,
                                             std::string_view tibIndexSource)
    : RepositoryChartWidget(parent, kSurface, traceName), ChartArea(this), tibIndexSource_(tibIndexSource) {}

HistogramFamilyWidget::~HistogramFamilyWidget() = default;

int32_t HistogramFamilyWidget::GetTibIndex(const vb::Variant& Index) const {
    return HistogramTibIndex(repository_, Index, tibIndexSource_);
}

double HistogramFamilyWidget::GetFrequency(int16_t BarIndex, bool bCompare) const {
    return HistogramFrequency(classes_, BarIndex, bCompare);
}

Picture HistogramFamilyWidget::RecordPicture() {
    return printer_.Record(true, [this] { Refresh(); });
}

void HistogramFamilyWidget::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width,
                                         int32_t Height) {
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kPageLayout, [this] { Refresh(); });
}

void HistogramFamilyWidget::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                          int32_t Height) {
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, true, [this] { Refresh(); });
}

// Ratio has to come from the same chart edges and scale limits, as in DragCursor, or the y does
// not match the drawing.
double HistogramFamilyWidget::Position(double Ratio, double value) const {
    return GetScalePosition(Ratio, value, scaleMin_, static_cast<float>(chartBottom_));
}

void HistogramFamilyWidget::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    // DragCursor relies on these checks, as it uses repository_ without a null test. It runs
    // before MouseMove is raised, so OnCursorBarMove comes first.
    if (button == 1 && repository_ && InChart(x, y) && classes_.Classed()) DragCursor(y);
    MouseMove.Raise(button, shift, x, y);
}

void HistogramFamilyWidget::DragCursor(float Y) {
    const int32_t g = GetBarIndexAt(chartTop_, 0, chartBottom_, 0, Y, classes_.BarCount);
    // Turns the count around: with 10 bars, a g of 1 becomes bar 10 and a g of 10 becomes bar 1.
    const int32_t bar = classes_.BarCount - g + 1;
    // A chart without height gives a bar beyond the top one: nothing to report.
    if (bar < 1 || bar > classes_.BarCount) return;
    const auto barIndex = static_cast<int16_t>(bar);
    const double ratio = GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_);
    MoveCursorLine(OwnSurface(), chartLeft_, chartRight_, cursorY_,
                   static_cast<float>(Position(ratio, classes_.BarEdges[barIndex])));
    double above = 0, below = 0;
    // Without records both shares are reported as 0.
    if (repository_->RecordCount() >= 1) CalculateCursorShares(classes_, barIndex, above, below);
    // scaleMin_ goes by reference, so a handler's change counts in the next drag's ratio and
    // position.
    OnCursorBarMove.Raise(barIndex, ToPixel(classes_.PrimaryFrequencies[barIndex]),
                          classes_.BarEdges[barIndex], above, below, scaleMax_, scaleMin_);
}

}  // namespace jxcharts::qt
