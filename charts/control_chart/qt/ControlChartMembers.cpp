// The control chart's members and events for scripts: the family's, with the selection markers'
// range and their event.
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/qt/ChartFamilyMembers.h"

namespace jxcharts::qt {

namespace {
using C = ControlChart;
}  // namespace

const com::PropertyTable<ControlChart>& ControlChart::Properties() {
    // Built on the first call and shared afterwards. The setter given for SelectionIndex is the
    // checked one, so scripts meet the same 2 to 4 range as C++ callers. The four chart edges have
    // no setter because the layout computes them, which makes them read-only.
    static const com::PropertyTable<C> table = ChartFamilyProperties<C>({
        com::Accessed<int32_t, C>("SelectionIndex", &C::SelectionIndex, &C::setSelectionIndex),
        C::ShowColorBandsProperty(),
        C::ZoomedProperty(),
        C::ZoomIndexProperty(),
        com::Accessed<int32_t, C>("ChartTop", &C::ChartTop, nullptr),
        com::Accessed<int32_t, C>("ChartLeft", &C::ChartLeft, nullptr),
        com::Accessed<int32_t, C>("ChartBottom", &C::ChartBottom, nullptr),
        com::Accessed<int32_t, C>("ChartRight", &C::ChartRight, nullptr),
        C::ShowAnnotationTopProperty(),
    });
    return table;
}

const com::MemberTable<ControlChart>& ControlChart::Members() {
    // The family supplies most of the table; the arguments only fill in what differs and where it
    // is inserted.
    static const auto table = ChartFamilyMembers<C>(
        "ControlChart",
        [](C& chart, int32_t Index, std::optional<bool> IncludeTip) {
            // A script that leaves out IncludeTip gets false, the same default as the C++ method.
            chart.SetCursorIndex(Index, IncludeTip.value_or(false));
        },
        {.afterDataFieldIndex = {"SelectionIndex"},
         .eventsAfterSelectionChanged =
             [](com::MemberTable<C>& t) { t.Event("BeforeSelectionChange", &C::BeforeSelectionChange); },
         .eventsAfterRecordChanged = {}});
    return table;
}

}  // namespace jxcharts::qt
