// The histogram's members and events for scripts: the family's, with its second field and its
// record ranges.
#include "charts/histogram/qt/Histogram.h"
#include "charts/qt/HistogramFamilyMembers.h"

namespace jxcharts::qt {

namespace {
using C = Histogram;
}  // namespace

// The table is built at the first call and shared by all histograms. PrimaryField is bound to its
// getter and setter, so a write through the table runs setPrimaryField.
const com::PropertyTable<Histogram>& Histogram::Properties() {
    static const com::PropertyTable<C> table = HistogramFamilyProperties<C>({
        C::ChartOffsetTopProperty(),
        com::Accessed<int32_t, C>("PrimaryField", &C::PrimaryField, &C::setPrimaryField),
        C::PrimarySelectionProperty(),
        C::SecondaryFieldProperty(),
        C::SecondarySelectionProperty(),
    });
    return table;
}

// Scripts may leave out UseSecondaryField; both methods then act on the primary field. The names
// under last are the five entries Properties() adds to the family's, in the same order.
const com::MemberTable<Histogram>& Histogram::Members() {
    static const auto table = HistogramFamilyMembers<C>(
        "Histogram",
        [](C& chart, std::optional<bool> UseSecondaryField) {
            chart.ClearHighlight(UseSecondaryField.value_or(false));
        },
        [](C& chart, int32_t NewDataIndex, std::optional<bool> UseSecondaryField) {
            chart.HighlightBar(NewDataIndex, UseSecondaryField.value_or(false));
        },
        {.afterBackColor = {},
         .last = {"ChartOffsetTop", "PrimaryField", "PrimarySelection", "SecondaryField",
                  "SecondarySelection"}});
    return table;
}

}  // namespace jxcharts::qt
