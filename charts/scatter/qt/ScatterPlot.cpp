// The scatter plot's properties, life cycle, mouse handling and printing.
#include "charts/scatter/qt/ScatterPlot.h"

#include <limits>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"

namespace jxcharts::qt {

namespace {
// 3750 x 2880 twips.
constexpr ChartSurface kSurface{250, 192, kWhite, kSystemButtonText, static_cast<int16_t>(jxBSC_NONE)};
// The plot rectangle's frame is the only frame on the page.
constexpr PagePrintLayout kPageLayout{true, true, false};
constexpr int32_t kSampleRecords = 50;

// Tests the range before the cast, which would otherwise change the number silently: 32767 passes,
// 32768 raises Overflow.
int16_t SixteenBits(int32_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw vb::Error(vb::err::Overflow);
    return static_cast<int16_t>(value);
}
}  // namespace

ScatterPlot::ScatterPlot(QWidget* parent)
    : RepositoryChartWidget(parent, kSurface, "ScatterPlot"),
      ChartArea(this),
      presence_(
          *this, [this] { return UserMode(); }, [this] { MouseEnter.Raise(); },
          [this] { MouseExit.Raise(); }) {}

ScatterPlot::~ScatterPlot() = default;

// The number is not compared with the field count here. Refresh does that, so a host may set the
// fields before the repository.
void ScatterPlot::setxField(int32_t value) {
    xField_ = SixteenBits(value);
}

void ScatterPlot::setyField(int32_t value) {
    yField_ = SixteenBits(value);
}

// The key names are what saved controls are read by, so changing one loses that setting;
// ShowBandLabels_ is kept under "ShowBandValues". xField and yField have no key and are not saved.
const com::PropertyTable<ScatterPlot>& ScatterPlot::Persisted() {
    using C = ScatterPlot;
    static const auto table = com::PropertyTable<C>()
                                  .Add(C::PointWidthProperty())
                                  .Add(C::LineWidthProperty())
                                  .Add(C::PrefixFieldNameProperty())
                                  .Add(BackColorKey<C>(kSurface.backColor))
                                  .Add(ForeColorKey<C>(kSurface.foreColor))
                                  .Add(EnabledKey<C>())
                                  .Add(FontKey<C>())
                                  .Add(BorderStyleKey<C>(kSurface.borderStyle))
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
    ResetSurface();
    drawDC_ = &OwnSurface();
    printing_ = false;
    // Comes last because in design mode it draws at once, with the properties, colours and target
    // set above.
    TakeSampleUnlessRunning();
}

void ScatterPlot::ReadProperties(const PropertyBag& bag) {
    // When Read reports false, the current repository and picture stay as they are.
    if (!Persisted().Read(*this, bag)) return;
    TakeSampleUnlessRunning();
}

void ScatterPlot::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

// Builds its own repository in place of the base class's sample, since the plot needs two numeric
// fields.
void ScatterPlot::LoadSampleData() {
    repository_ = std::make_shared<jxrep::JxRepository>();
    jxrep::JxRepository& repository = *repository_;
    repository.Fields()->Add(DisplayName(), jxrep::jxNumeric, 8, 0);
    repository.Fields()->Add(DisplayName(), jxrep::jxNumeric, 8, 0);
    for (int32_t i = 1; i <= kSampleRecords; ++i) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(static_cast<float>(SampleRnd() * 100 + 100));
        repository.SetValue(i, 1, cell);
        // Both fields take the same cell, so y equals x in every record and the sample points form
        // a straight line.
        repository.SetValue(i, 2, cell);
    }
    // Set before Refresh, which draws nothing while either number is below 1.
    xField_ = 1;
    yField_ = 2;
    Refresh();
}

void ScatterPlot::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    // The callback is the same Refresh as on screen; while printing_ is true it leaves drawDC_
    // alone, so the chart goes to the target of the pass.
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kPageLayout, [this] { Refresh(); });
}

void ScatterPlot::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                int32_t Height) {
    // Text backgrounds keep the picture's own colour.
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, false, [this] { Refresh(); });
}

}  // namespace jxcharts::qt
