// The forecast histogram's properties and life cycle.
#include "charts/forecasthg/qt/ForecastHG.h"

#include "platform/vb/Strings.h"

namespace jxcharts::qt {

ForecastHG::ForecastHG(QWidget* parent) : HistogramFamilyWidget(parent, "ForecastHG", "") {}

ForecastHG::~ForecastHG() = default;

// Reading and writing share this one table, so the keys of both always agree.
const com::PropertyTable<ForecastHG>& ForecastHG::Persisted() {
    using C = ForecastHG;
    static const auto table =
        FamilyKeys<C>().Add(C::ForecastTypeProperty()).Add(C::GoalProperty()).Add(C::CurrentRecordProperty());
    return table;
}

void ForecastHG::InitProperties() {
    JX_FORECASTHG_PROPERTIES(JX_PROPERTY_RESET)
    ResetSurface();
    AfterRestore();
}

// When nothing is read, the control is left without the steps of AfterRestore.
void ForecastHG::ReadProperties(const PropertyBag& bag) {
    if (!Persisted().Read(*this, bag)) return;
    AfterRestore();
}

void ForecastHG::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

// Points drawing back at the control's own surface and ends any printing state, so that the next
// picture does not go to an earlier target.
void ForecastHG::AfterRestore() {
    drawDC_ = &OwnSurface();
    printing_ = false;
    TakeSampleUnlessRunning();
}

// Label widths and text height shape the chart rectangle, so a new font needs a full Refresh. The
// name is compared without regard to case.
void ForecastHG::AmbientChanged(std::string_view name) {
    NotifyingChartWidget::AmbientChanged(name);
    if (vb::UCase(std::string(name)) == "FONT") Refresh();
}

}  // namespace jxcharts::qt
