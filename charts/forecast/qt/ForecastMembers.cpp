// The forecast chart's members and events for scripts: the family's, with the trend settings and
// results and their event.
#include "charts/forecast/qt/Forecast.h"
#include "charts/qt/ChartFamilyMembers.h"

namespace jxcharts::qt {

namespace {
using C = Forecast;
}  // namespace

// The table is built on the first call and the same object is handed out afterwards. The three
// settings come from the property macros' own rows. The results pass a getter with a null second
// accessor, so the table holds nothing to assign them with; they change only through the trend
// calculation.
const com::PropertyTable<Forecast>& Forecast::Properties() {
    static const com::PropertyTable<C> table = ChartFamilyProperties<C>({
        C::ForecastTypeProperty(),
        C::GoalProperty(),
        C::GoalTypeProperty(),
        com::Accessed<double, C>("ValueM", &C::ValueM, nullptr),
        com::Accessed<double, C>("ValueB", &C::ValueB, nullptr),
        com::Accessed<double, C>("ValueR", &C::ValueR, nullptr),
        com::Accessed<double, C>("ValueRSqr", &C::ValueRSqr, nullptr),
        com::Accessed<double, C>("ValueT", &C::ValueT, nullptr),
        com::Accessed<bool, C>("ValueHighlight", &C::ValueHighlight, nullptr),
        com::Accessed<double, C>("ValueMRBar", &C::ValueMRBar, nullptr),
    });
    return table;
}

// Built once, like the property table. The ForecastStats event is added through the callback for
// the place after the family's record event; the two empty callbacks leave the other insertion
// points unused. The callback captures nothing and works only on the table it is given.
const com::MemberTable<Forecast>& Forecast::Members() {
    static const auto table = ChartFamilyMembers<C>("Forecast", &C::SetCursorIndex,
                                                    {.afterDataFieldIndex = {},
                                                     .eventsAfterSelectionChanged = {},
                                                     .eventsAfterRecordChanged = [](com::MemberTable<C>& t) {
                                                         t.Event("ForecastStats", &C::ForecastStats);
                                                     }});
    return table;
}

}  // namespace jxcharts::qt
