// The histogram's properties, life cycle, mouse handling and the members that read the last
// drawing.
#include "charts/histogram/qt/Histogram.h"

#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"
#include "charts/chart_module/Scale.h"
#include "charts/histogram/HistogramReadings.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// 3540 x 2805 twips.
constexpr int kHistogramDesignWidth = 236, kHistogramDesignHeight = 187;
// Width and Height are the area's edges, its corners whole printer pixels.
constexpr PagePrintLayout kPageLayout{true, true, true};
}  // namespace

Histogram::Histogram(QWidget* parent) : NotifyingChartWidget(parent) {
    resize(kHistogramDesignWidth, kHistogramDesignHeight);
    drawDC_ = &OwnSurface();
}

Histogram::~Histogram() = default;

const com::PropertyTable<Histogram>& Histogram::Persisted() {
    using C = Histogram;
    static const auto table = SurfaceKeys<C>(kWhite, kSystemButtonText, static_cast<int16_t>(jxBSC_3D))
                                  .Key<bool>(
                                      "ShowBandValues", [](const C& c) { return c.ShowBandLabels_; },
                                      [](C& c, bool v) { c.ShowBandLabels_ = v; }, true)
                                  .Add(C::BandLabelTypeProperty())
                                  .Add(C::ShowCalculatedLimitsProperty())
                                  .Add(C::CaptionProperty())
                                  .Add(C::DataFieldIndexProperty())
                                  .Add(C::MaxFrequencyProperty())
                                  .Add(C::LineWidthProperty())
                                  .Add(C::PrimarySelectionProperty())
                                  .Add(C::SecondarySelectionProperty());
    return table;
}

void Histogram::InitProperties() {
    JX_HISTOGRAM_PROPERTIES(JX_PROPERTY_RESET)
    ChartWidget::setBackColor(kWhite);
    ChartWidget::setForeColor(kSystemButtonText);
    ChartWidget::setBorderStyle(jxBSC_3D);
    AfterRestore();
}

void Histogram::ReadProperties(const PropertyBag& bag) {
    static const std::vector<std::string_view> kReadOrder = {"BackColor",
                                                             "ForeColor",
                                                             "Enabled",
                                                             "Font",
                                                             "BorderStyle",
                                                             "ShowBandValues",
                                                             "BandLabelType",
                                                             "ShowCalculatedLimits",
                                                             "Caption",
                                                             "DataFieldIndex",
                                                             "MaxFrequency",
                                                             "LineWidth",
                                                             "SecondarySelection",
                                                             "PrimarySelection"};
    if (!Persisted().Read(*this, bag, kReadOrder)) return;
    AfterRestore();
}

void Histogram::AfterRestore() {
    drawDC_ = &OwnSurface();
    printing_ = false;
    if (UserMode())
        repository_.reset();
    else
        LoadSampleData();
}

void Histogram::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void Histogram::LoadSampleData() {
    repository_ = BuildSampleRepository(DisplayName());
    Refresh();
}

void Histogram::OnResize() {
    if (!repository_) return;
    RedrawWhenSettled([this] {
        if (!repository_) return;
        try {
            Refresh();
        } catch (const vb::Error& e) {
            // A resize has no caller to hand the error to.
            DebugPrint("Histogram", "Resize", vb::Variant("ERROR: " + e.Description()));
        }
    });
}

void Histogram::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    MouseDown.Raise(button, shift, x, y);
}

void Histogram::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseUp.Raise(button, shift, x, y);
}

void Histogram::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    const bool inside = chartLeft_ <= x && x <= chartRight_ && chartTop_ <= y && y <= chartBottom_;
    if (button == 1 && repository_ && inside && classes_.Classed()) {
        const double ratio = GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_);
        const int32_t g = GetBarIndexAt(chartTop_, 0, chartBottom_, 0, y, classes_.BarCount);
        const int32_t bar = classes_.BarCount - g + 1;
        // A chart without height gives a class beyond the top one: nothing to report.
        if (bar >= 1 && bar <= classes_.BarCount) {
            const auto barIndex = static_cast<int16_t>(bar);
            MoveCursorLine(static_cast<float>(GetScalePosition(ratio, classes_.BarEdges[barIndex], scaleMin_,
                                                               static_cast<float>(chartBottom_))));
            double above = 0, below = 0;
            if (repository_->RecordCount() >= 1) CalculateCursorShares(classes_, barIndex, above, below);
            OnCursorBarMove.Raise(barIndex, ToPixel(classes_.PrimaryFrequencies[barIndex]),
                                  classes_.BarEdges[barIndex], above, below, scaleMax_, scaleMin_);
        }
    }
    MouseMove.Raise(button, shift, x, y);
}

int32_t Histogram::GetTibIndex(const vb::Variant& Index) const {
    return HistogramTibIndex(repository_, Index, kHistogramSource);
}

double Histogram::GetFrequency(int16_t BarIndex, bool bCompare) const {
    return HistogramFrequency(classes_, BarIndex, bCompare);
}

int32_t Histogram::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t Histogram::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}
int32_t Histogram::ClientWidth() const {
    return ToPixel(Scale().ScaleWidth());
}
int32_t Histogram::ClientHeight() const {
    return ToPixel(Scale().ScaleHeight());
}

Picture Histogram::RecordPicture() {
    return printer_.Record(true, [this] { Refresh(); });
}

void Histogram::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kPageLayout, [this] { Refresh(); });
}

void Histogram::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                              int32_t Height) {
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, true, [this] { Refresh(); });
}

}  // namespace jxcharts::qt
