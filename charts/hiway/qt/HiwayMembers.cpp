// The overview's members and events for scripts, in the order of its interface.
#include "charts/hiway/qt/Hiway.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = Hiway;
}  // namespace

// The table is built on the first call and then shared by all instances, so the returned reference
// stays valid. It holds pointers to members and no state of a single control.
const com::PropertyTable<Hiway>& Hiway::Properties() {
    static const com::PropertyTable<C> table{
        com::Accessed<int32_t, C>("BackColor", &C::BackColor, &C::setBackColor),
        com::Accessed<int32_t, C>("DataFieldIndex", &C::DataFieldIndex, &C::setDataFieldIndex),
        com::Accessed<bool, C>("MultiLine", &C::MultiLine, &C::setMultiLine),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<int32_t, C>("ClientHeight", &C::ClientHeight, nullptr),
        com::Accessed<int32_t, C>("HighlightColor", &C::HighlightColor, &C::setHighlightColor),
        com::Accessed<bool, C>("ShowLegend", &C::ShowLegend, &C::setShowLegend),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
    };
    return table;
}

// Describes the control to scripts, again in one table built on first use. The object-valued
// properties are declared here with their own accessors, while the simple ones are given by name
// only.
const com::MemberTable<Hiway>& Hiway::Members() {
    static const auto table = jxrep::ScriptMembers<C>("Hiway")
                                  .Property("Repository", &C::Repository, &C::setRepository)
                                  .Method("Refresh", &C::Refresh)
                                  .Property("HiwayItems", &C::HiwayItems, &C::setHiwayItems)
                                  .Plain("BackColor", "DataFieldIndex", "MultiLine", "Enabled", "BorderStyle",
                                         "ClientHeight", "HighlightColor", "ShowLegend", "hwnd")
                                  .Property("ChartColors", &C::ChartColors, &C::setChartColors)
                                  .Property("Font", &C::Font, SetFontUnlessNothing<C>)
                                  .Table()
                                  .Event("ItemClick", &C::ItemClick)
                                  .Event("ItemChanged", &C::ItemChanged)
                                  .Event("DataFieldChanged", &C::DataFieldChanged);
    return table;
}

}  // namespace jxcharts::qt
