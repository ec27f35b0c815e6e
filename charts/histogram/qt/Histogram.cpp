// The histogram's properties and life cycle.
#include "charts/histogram/qt/Histogram.h"

#include "charts/histogram/HistogramClasses.h"

namespace jxcharts::qt {

Histogram::Histogram(QWidget* parent) : HistogramFamilyWidget(parent, "Histogram", kHistogramSource) {}

Histogram::~Histogram() = default;

const com::PropertyTable<Histogram>& Histogram::Persisted() {
    using C = Histogram;
    // Built on the first call and kept. Reading and writing both go through this one table, so a
    // key added here takes part in both.
    static const auto table =
        FamilyKeys<C>().Add(C::PrimarySelectionProperty()).Add(C::SecondarySelectionProperty());
    return table;
}

void Histogram::InitProperties() {
    // Expands to one reset for each row of the property list, so a property added to that list is
    // reset without a change here.
    JX_HISTOGRAM_PROPERTIES(JX_PROPERTY_RESET)
    ResetSurface();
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
    // When Read answers false, AfterRestore is skipped, and the drawing surface and the printing
    // flag stay as they are.
    if (!Persisted().Read(*this, bag, kReadOrder)) return;
    AfterRestore();
}

// The common end of both ways to set up the control. Refresh returns to the control's own surface
// only when printing_ is false, so the flag and the surface are put back together here.
void Histogram::AfterRestore() {
    drawDC_ = &OwnSurface();
    printing_ = false;
    TakeSampleUnlessRunning();
}

void Histogram::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

}  // namespace jxcharts::qt
