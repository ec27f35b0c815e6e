// The scatter plot's properties, life cycle, mouse handling and printing.
#include "charts/scatter/qt/ScatterPlot.h"

#include <limits>

#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"

namespace jxcharts::qt {

namespace {
// 3750 x 2880 twips.
constexpr int kDesignWidth = 250, kDesignHeight = 192;
// The plot rectangle's frame is the only frame on the page.
constexpr PagePrintLayout kPageLayout{true, true, false};
constexpr int32_t kSampleRecords = 50;

int16_t SixteenBits(int32_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw vb::Error(vb::err::Overflow);
    return static_cast<int16_t>(value);
}
}  // namespace

ScatterPlot::ScatterPlot(QWidget* parent)
    : NotifyingChartWidget(parent),
      presence_(
          *this, [this] { return UserMode(); }, [this] { MouseEnter.Raise(); },
          [this] { MouseExit.Raise(); }) {
    resize(kDesignWidth, kDesignHeight);
    drawDC_ = &OwnSurface();
}

ScatterPlot::~ScatterPlot() = default;

void ScatterPlot::setxField(int32_t value) {
    xField_ = SixteenBits(value);
}

void ScatterPlot::setyField(int32_t value) {
    yField_ = SixteenBits(value);
}

const com::PropertyTable<ScatterPlot>& ScatterPlot::Persisted() {
    using C = ScatterPlot;
    static const auto table = com::PropertyTable<C>()
                                  .Add(C::PointWidthProperty())
                                  .Add(C::LineWidthProperty())
                                  .Add(C::PrefixFieldNameProperty())
                                  .Add(BackColorKey<C>(kWhite))
                                  .Add(ForeColorKey<C>(kSystemButtonText))
                                  .Add(EnabledKey<C>())
                                  .Add(FontKey<C>())
                                  .Add(BorderStyleKey<C>(static_cast<int16_t>(jxBSC_NONE)))
                                  .Key<bool>(
                                      "ShowBandValues", [](const C& c) { return c.ShowBandLabels_; },
                                      [](C& c, bool v) { c.ShowBandLabels_ = v; }, true)
                                  .Add(C::BandLabelTypeProperty())
                                  .Add(C::CaptionProperty())
                                  .Add(C::DataHighlightStyleProperty())
                                  .Add(C::DataHighlightColorProperty())
                                  .Add(C::CurrentRecordProperty())
                                  .Add(C::ShowCalculatedLimitsProperty())
                                  .Add(C::SelectionIndexProperty());
    return table;
}

void ScatterPlot::InitProperties() {
    JX_SCATTER_PROPERTIES(JX_PROPERTY_RESET)
    ChartWidget::setBackColor(kWhite);
    ChartWidget::setForeColor(kSystemButtonText);
    ChartWidget::setBorderStyle(jxBSC_NONE);
    drawDC_ = &OwnSurface();
    printing_ = false;
    AfterRestore();
}

void ScatterPlot::ReadProperties(const PropertyBag& bag) {
    if (!Persisted().Read(*this, bag)) return;
    AfterRestore();
}

void ScatterPlot::AfterRestore() {
    if (UserMode())
        repository_.reset();
    else
        LoadSampleData();
}

void ScatterPlot::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void ScatterPlot::LoadSampleData() {
    // One draw per record in both fields: the design view shows the diagonal.
    repository_ = std::make_shared<jxrep::JxRepository>();
    jxrep::JxRepository& repository = *repository_;
    repository.Fields()->Add(DisplayName(), jxrep::jxNumeric, 8, 0);
    repository.Fields()->Add(DisplayName(), jxrep::jxNumeric, 8, 0);
    for (int32_t i = 1; i <= kSampleRecords; ++i) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(static_cast<float>(SampleRnd() * 100 + 100));
        repository.SetValue(i, 1, cell);
        repository.SetValue(i, 2, cell);
    }
    xField_ = 1;
    yField_ = 2;
    Refresh();
}

void ScatterPlot::OnResize() {
    if (!repository_) return;
    RedrawWhenSettled([this] {
        if (!repository_) return;
        try {
            Refresh();
        } catch (const vb::Error& e) {
            // A resize has no caller to hand the error to.
            DebugPrint("ScatterPlot", "Resize", vb::Variant("ERROR: " + e.Description()));
        }
    });
}

void ScatterPlot::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    MouseDown.Raise(button, shift, x, y);
}

void ScatterPlot::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    MouseMove.Raise(button, shift, x, y);
}

void ScatterPlot::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseUp.Raise(button, shift, x, y);
}

int32_t ScatterPlot::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t ScatterPlot::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}
int32_t ScatterPlot::ClientWidth() const {
    return ToPixel(Scale().ScaleWidth());
}
int32_t ScatterPlot::ClientHeight() const {
    return ToPixel(Scale().ScaleHeight());
}

void ScatterPlot::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kPageLayout, [this] { Refresh(); });
}

void ScatterPlot::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                int32_t Height) {
    // Text backgrounds keep the picture's own colour.
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, false, [this] { Refresh(); });
}

}  // namespace jxcharts::qt
