// The forecast histogram's members and events for scripts: the family's, with the trend's type,
// goal and record.
#include "charts/forecasthg/qt/ForecastHG.h"
#include "charts/qt/HistogramFamilyMembers.h"

namespace jxcharts::qt {

namespace {
using C = ForecastHG;
}  // namespace

const com::PropertyTable<ForecastHG>& ForecastHG::Properties() {
    static const com::PropertyTable<C> table = HistogramFamilyProperties<C>({
        C::ForecastTypeProperty(),
        C::GoalProperty(),
        C::CurrentRecordProperty(),
    });
    return table;
}

const com::MemberTable<ForecastHG>& ForecastHG::Members() {
    static const auto table =
        HistogramFamilyMembers<C>("ForecastHG", &C::ClearHighlight, &C::HighlightBar,
                                  {.afterBackColor = {"ForecastType"}, .last = {"Goal", "CurrentRecord"}});
    return table;
}

}  // namespace jxcharts::qt
