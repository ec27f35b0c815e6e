// The forecast histogram's properties, life cycle, mouse handling and the members that read the
// last drawing.
#include "charts/forecasthg/qt/ForecastHG.h"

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
constexpr int kDesignWidth = 236, kDesignHeight = 187;
// Width and Height are the area's edges, its corners whole printer pixels.
constexpr PagePrintLayout kForecastHGPageLayout{true, true, true};
}  // namespace

ForecastHG::ForecastHG(QWidget* parent) : NotifyingChartWidget(parent) {
    resize(kDesignWidth, kDesignHeight);
    drawDC_ = &OwnSurface();
}

ForecastHG::~ForecastHG() = default;

const com::PropertyTable<ForecastHG>& ForecastHG::Persisted() {
    using C = ForecastHG;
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
                                  .Add(C::ForecastTypeProperty())
                                  .Add(C::GoalProperty())
                                  .Add(C::CurrentRecordProperty());
    return table;
}

void ForecastHG::InitProperties() {
    JX_FORECASTHG_PROPERTIES(JX_PROPERTY_RESET)
    ChartWidget::setBackColor(kWhite);
    ChartWidget::setForeColor(kSystemButtonText);
    ChartWidget::setBorderStyle(jxBSC_3D);
    AfterRestore();
}

void ForecastHG::ReadProperties(const PropertyBag& bag) {
    if (!Persisted().Read(*this, bag)) return;
    AfterRestore();
}

void ForecastHG::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void ForecastHG::AfterRestore() {
    drawDC_ = &OwnSurface();
    printing_ = false;
    if (UserMode()) {
        repository_.reset();
        return;
    }
    repository_ = BuildSampleRepository(DisplayName());
    Refresh();
}

void ForecastHG::AmbientChanged(std::string_view name) {
    NotifyingChartWidget::AmbientChanged(name);
    if (vb::UCase(std::string(name)) == "FONT") Refresh();
}

void ForecastHG::OnResize() {
    if (!repository_) return;
    RedrawWhenSettled([this] {
        if (!repository_) return;
        try {
            Refresh();
        } catch (const vb::Error& e) {
            // A resize has no caller to hand the error to.
            DebugPrint("ForecastHG", "Resize", vb::Variant("ERROR: " + e.Description()));
        }
    });
}

void ForecastHG::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    MouseDown.Raise(button, shift, x, y);
}

void ForecastHG::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseUp.Raise(button, shift, x, y);
}

void ForecastHG::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    const bool inside = chartLeft_ <= x && x <= chartRight_ && chartTop_ <= y && y <= chartBottom_;
    if (button == 1 && repository_ && inside && classes_.Classed()) MoveCursor(y);
    MouseMove.Raise(button, shift, x, y);
}

int32_t ForecastHG::GetTibIndex(const vb::Variant& Index) const {
    return HistogramTibIndex(repository_, Index, "");
}

double ForecastHG::GetFrequency(int16_t BarIndex, bool bCompare) const {
    return HistogramFrequency(classes_, BarIndex, bCompare);
}

int32_t ForecastHG::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t ForecastHG::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}
int32_t ForecastHG::ClientWidth() const {
    return ToPixel(Scale().ScaleWidth());
}
int32_t ForecastHG::ClientHeight() const {
    return ToPixel(Scale().ScaleHeight());
}

Picture ForecastHG::RecordPicture() {
    return printer_.Record(true, [this] { Refresh(); });
}

void ForecastHG::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kForecastHGPageLayout, [this] { Refresh(); });
}

void ForecastHG::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                               int32_t Height) {
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, true, [this] { Refresh(); });
}

}  // namespace jxcharts::qt
