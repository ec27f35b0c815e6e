// The capability chart's properties, life cycle, the dragged band and the variables menu.
#include "charts/hatchart/qt/HatChart.h"

#include <algorithm>

#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/qt/ControlMembers.h"
#include "platform/qt/Text.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// 5445 x 3900 twips.
constexpr ChartSurface kSurface{363, 260, kWhite, kBlack, static_cast<int16_t>(jxBSC_NONE)};

void Trace(std::string_view procedure, const vb::Error& e) {
    DebugPrint("HatChart", procedure, vb::Variant("ERROR: " + e.Description()));
}
}  // namespace

HatChart::HatChart(QWidget* parent) : RepositoryChartWidget(parent, kSurface, "HatChart") {}

HatChart::~HatChart() = default;

void HatChart::setSelectionIndex(int16_t value) {
    // A selection below 1 would fail later, inside the statistics pass or a mouse handler.
    if (value > 4 || value < 1) RaiseInvalidPropertyValue();
    SelectionIndex_ = value;
    PropertyChanged("SelectionIndex");
}

const jxChartColorsPtr& HatChart::ChartColors() {
    if (!chartColors_) chartColors_ = std::make_shared<jxChartColors>();
    return chartColors_;
}

// One table serves both ReadProperties and WriteProperties, which keeps saved names and defaults
// in step. DataFieldIndex is not in it, so the highlighted variable is not saved with the control.
const com::PropertyTable<HatChart>& HatChart::Persisted() {
    using C = HatChart;
    static const auto table = com::PropertyTable<C>()
                                  .Add(C::TickSizeSmallProperty())
                                  .Add(C::TickSizeLargeProperty())
                                  .Add(ForeColorKey<C>(kSurface.foreColor))
                                  .Add(BackColorKey<C>(kSurface.backColor))
                                  .Add(BorderStyleKey<C>(kSurface.borderStyle))
                                  .Add(FontKey<C>())
                                  .Add(C::SelectionIndexProperty())
                                  .Add(EnabledKey<C>());
    return table;
}

void HatChart::InitProperties() {
    JX_HATCHART_PROPERTIES(JX_PROPERTY_RESET)
    JX_HATCHART_CHECKED_PROPERTIES(JX_PROPERTY_RESET)
    ResetSurface();
    AfterRestore();
}

void HatChart::ReadProperties(const PropertyBag& bag) {
    Persisted().Read(*this, bag);
    AfterRestore();
}

// Both a new and a reloaded control end here. Colours are not among the persisted properties, so
// each starts with a fresh default set.
void HatChart::AfterRestore() {
    chartColors_ = std::make_shared<jxChartColors>();
    TakeSampleUnlessRunning();
}

void HatChart::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

// Brings stale statistics up to date for the chosen selection before drawing, because BoxCentre
// leaves out a field whose statistics are invalid. Without a repository the chart is only cleared.
void HatChart::Refresh() {
    Cls();
    if (!repository_) return;
    JxRepository& repository = *repository_;
    for (const jxDataFieldPtr& field : *repository.Fields()) {
        if (IsChartable(field->FieldType(), field->Limits()))
            CalculateStaleStatistics(repository, field->Index(), SelectionIndex_);
    }
    // While printing, the drawing target is left as it stands instead of being pointed back at the
    // control's own surface.
    if (!printing_) drawDC_ = &OwnSurface();
    DrawChart();
    // The new picture carries no band. If the flag stayed true, the next mouse move would XOR a
    // band in where it means to take one out.
    bandShown_ = false;
    update();
}

void HatChart::PrintControl(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, false, [this] { Refresh(); });
}

// Tests against the plot_ of the last drawing, edges included.
bool HatChart::Inside(float x, float y) const {
    return plot_.Left <= x && x <= plot_.Right && plot_.Top <= y && y <= plot_.Bottom;
}

// Both DrawBox and OpenVariablesPopup get their centres here, so a band picks a box exactly where
// it was drawn, even one moved in from beyond the plot. When the result is false, px and py are
// left unchanged.
bool HatChart::BoxCentre(jxDataField& field, const HatScale& scale, Size box, double& px, double& py) const {
    if (!IsChartable(field.FieldType(), field.Limits())) return false;
    jxStatistics& statistics = *field.Selections()->ItemRef(vb::Variant(SelectionIndex_)).Statistics();
    // Statistics the refresh could not calculate leave the field out.
    if (statistics.StatsInvalid()) return false;
    const double targetZ = vb::CDbl(statistics.Item(DST_TZ)->Value());
    const double ratio = vb::CDbl(statistics.Item(DST_CR)->Value());
    // The repository marks a missing figure with its NullValue; plotted as a number it would put a
    // box at a meaningless place.
    if (targetZ == repository_->NullValue() || ratio == repository_->NullValue()) return false;
    HatBoxCentre(scale, plot_, box, targetZ, ratio, px, py);
    return true;
}

// An XOR pen undoes itself: drawing the same rectangle a second time restores the pixels beneath.
// Calls must therefore come in pairs with band_ unchanged between them.
void HatChart::ToggleBand() {
    DrawSurface& own = OwnSurface();
    const RasterOp previous = own.SetRasterOp(RasterOp::XorPen);
    DrawRectangle(own, band_.Left, band_.Top, band_.Right, band_.Bottom, kWhite, false, PS_DOT);
    own.SetRasterOp(previous);
}

void HatChart::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    RepositoryChartWidget::OnMouseDown(button, shift, x, y);
    if (Inside(x, y)) anchorX_ = x, anchorY_ = y;
}

void HatChart::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    RepositoryChartWidget::OnMouseMove(button, shift, x, y);
    // Once the pointer leaves the plot, the band stays at its last position inside.
    if (button != 1 || !Inside(x, y)) return;
    // The old band has to be erased before band_ is overwritten, or its outline would stay on the
    // picture.
    if (bandShown_) ToggleBand();
    // Sorting the corners lets the drag go in any direction: anchor (200, 150) and pointer (120,
    // 90) give the band 120, 90, 200, 150.
    band_ = {ToPixel(std::min(anchorX_, x)), ToPixel(std::min(anchorY_, y)), ToPixel(std::max(anchorX_, x)),
             ToPixel(std::max(anchorY_, y))};
    ToggleBand();
    bandShown_ = true;
    update();
}

void HatChart::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    RepositoryChartWidget::OnMouseUp(button, shift, x, y);
    // A press and release without a drag has shown no band and so opens no menu.
    if (bandShown_) {
        ToggleBand();
        update();
        try {
            OpenVariablesPopup(x, y);
        } catch (const vb::Error& e) {
            // The host may have let go of the repository since the last drawing.
            Trace("MouseUp", e);
        }
    }
    bandShown_ = false;
    // Cleared only after OpenVariablesPopup, which reads band_ to choose the variables.
    band_ = {};
}

void HatChart::OpenVariablesPopup(float x, float y) {
    // Deletion is deferred to the event loop, as the old menu may still be handling an event. The
    // QPointer turns null by itself when the menu is gone.
    if (popup_) popup_->deleteLater();
    if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet);
    const HatScale scale(plot_);
    // Uses the same field count as DrawChart, since the box size affects where a centre beyond the
    // edge is moved to.
    const Size box = HatBoxSize(DC(), repository_->Fields()->Count());
    // Until release() below, the unique_ptr owns the menu, so an exception or an empty result
    // destroys it. Afterwards the chart owns it as its Qt parent.
    auto menu = std::make_unique<QMenu>(this);
    for (const jxDataFieldPtr& field : *repository_->Fields()) {
        double px = 0, py = 0;
        if (!BoxCentre(*field, scale, box, px, py)) continue;
        const Point centre{ToPixel(px), ToPixel(py)};
        // A box counts as picked when its centre lies in the band; touching only its border is not
        // enough.
        if (!band_.Contains(centre)) continue;
        const std::string caption =
            "v" + std::to_string(field->Index()) + " - " + vb::Replace(field->FieldName(), "_", " ");
        QAction* action = menu->addAction(jxqt::FromAnsi(caption));
        const std::string tag = std::to_string(field->Index());
        // The tag is captured by value because the action fires long after this loop has ended.
        // Passing this as context drops the connection when the chart is destroyed.
        QObject::connect(action, &QAction::triggered, this,
                         [this, tag] { FieldClicked.Raise(vb::CLng(vb::Variant(tag))); });
    }
    if (menu->actions().isEmpty()) return;
    popup_ = menu.release();
    // popup() returns at once without waiting for a choice, so the menu must outlive this call.
    popup_->popup(mapToGlobal(QPoint(ToPixel(x), ToPixel(y))));
}

namespace {
using C = HatChart;
constexpr auto kPrintToHandle = [](C&, int32_t, int32_t, int32_t, int32_t, int32_t) {
    throw vb::Error(vb::err::InvalidProcedureCall);
};
}  // namespace

const com::PropertyTable<HatChart>& HatChart::Properties() {
    static const com::PropertyTable<C> table{
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<Color, C>("BackColor", &C::BackColor, &C::setBackColor),
        com::Accessed<Color, C>("ForeColor", &C::ForeColor, &C::setForeColor),
        C::SelectionIndexProperty(),
        C::TickSizeSmallProperty(),
        C::TickSizeLargeProperty(),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        C::DataFieldIndexProperty(),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
    };
    return table;
}

const com::MemberTable<HatChart>& HatChart::Members() {
    static const auto table = jxrep::ScriptMembers<C>("HatChart")
                                  .Plain("BorderStyle", "BackColor", "ForeColor")
                                  .Property("Font", &C::Font, SetFontUnlessNothing<C>)
                                  .Property("ChartColors", &C::ChartColors, &C::setChartColors)
                                  .Property("Repository", &C::Repository, &C::setRepository)
                                  .Plain("SelectionIndex", "TickSizeSmall", "TickSizeLarge")
                                  .Method("PrintControl", kPrintToHandle)
                                  .Method("Refresh", &C::Refresh)
                                  .Plain("Enabled", "DataFieldIndex", "hwnd")
                                  .Table()
                                  .Event("FieldClicked", &C::FieldClicked)
                                  .Event("MouseMove", &C::MouseMove)
                                  .Event("MouseUp", &C::MouseUp)
                                  .Event("MouseDown", &C::MouseDown)
                                  .Event("Click", &C::Click)
                                  .Event("DoubleClick", &C::DoubleClick);
    return table;
}

}  // namespace jxcharts::qt
