// The rule summary's members and events for scripts, in the order of its interface.
#include "charts/qt/ControlMembers.h"
#include "charts/summary/qt/Summary.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

// Rows and hwnd are given no setter, so this table offers them for reading only. Repository,
// ChartColors and Font are absent here and appear in Members() with their own accessors.
const com::PropertyTable<Summary>& Summary::Properties() {
    using C = Summary;
    static const com::PropertyTable<C> table{
        com::Accessed<int16_t, C>("Selection", &C::Selection, &C::setSelection),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        com::Accessed<int32_t, C>("BackColor", &C::BackColor, &C::setBackColor),
        com::Accessed<int32_t, C>("DataFieldIndex", &C::DataFieldIndex, &C::setDataFieldIndex),
        com::Accessed<int32_t, C>("SortOrder", &C::SortOrder, &C::setSortOrder),
        com::Accessed<int32_t, C>("Row", &C::Row, &C::setRow),
        com::Accessed<int32_t, C>("Rows", &C::Rows, nullptr),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
    };
    return table;
}

// The names passed to Plain carry no accessor here; each has its getter and setter in
// Properties(), so a rename has to be made in both tables.
const com::MemberTable<Summary>& Summary::Members() {
    using C = Summary;
    // Plain is called twice so that ChartColors, PrintControl and Font keep their places between
    // Enabled and BackColor. The table is built at the first call and then shared.
    static const auto table =
        jxrep::ScriptMembers<C>("Summary")
            .Property("Repository", &C::Repository, &C::setRepository)
            .Method("Refresh", &C::Refresh)
            .Plain("Selection", "Enabled")
            .Property("ChartColors", &C::ChartColors, &C::setChartColors)
            .Method("PrintControl", [](C& c, int32_t orientation) { c.PrintControl(orientation); })
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Plain("BackColor", "DataFieldIndex", "SortOrder", "Row", "Rows", "hwnd")
            .Table()
            .Event("FieldClick", &C::FieldClick)
            .Event("SymbolClick", &C::SymbolClick);
    return table;
}

}  // namespace jxcharts::qt
