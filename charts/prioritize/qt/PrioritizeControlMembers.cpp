// The prioritize list's members and events for scripts, in the order of its interface.
#include "charts/prioritize/qt/Prioritize.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = Prioritize;
// Scripts have no device contexts to name: C++ hosts print through a surface.
constexpr auto kPrintToHandle = [](C&, int32_t, int32_t, int32_t, int32_t, int32_t) {
    // No argument is read, so the parameters have no names and a call ends in the same error
    // whatever it passes. The five integers still matter: they give the member its signature in
    // the table below, so a script finds PrintControl and gets a runtime error from it.
    throw vb::Error(vb::err::InvalidProcedureCall);
};
}  // namespace

// The value properties, each tied to its getter and setter under the name scripts use. ItemCount
// and hwnd have nullptr where the others have a setter, so there is no way to write them through
// this table. A new value property needs an entry here and its name in Members().
const com::PropertyTable<Prioritize>& Prioritize::Properties() {
    // Built on the first call and shared by later ones; the language runs this initialisation once
    // even if two threads arrive together.
    static const com::PropertyTable<C> table{
        com::Accessed<int16_t, C>("ColumnCount", &C::ColumnCount, &C::setColumnCount),
        com::Accessed<int16_t, C>("Selection", &C::Selection, &C::setSelection),
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<int32_t, C>("SortFieldIndex", &C::SortFieldIndex, &C::setSortFieldIndex),
        com::Accessed<int32_t, C>("ListFieldIndex", &C::ListFieldIndex, &C::setListFieldIndex),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        com::Accessed<bool, C>("PrefixFieldName", &C::PrefixFieldName, &C::setPrefixFieldName),
        com::Accessed<int32_t, C>("FilterParam", &C::FilterParam, &C::setFilterParam),
        com::Accessed<std::string, C>("FilterText", &C::FilterText, &C::setFilterText),
        com::Accessed<int32_t, C>("LabelType", &C::LabelType, &C::setLabelType),
        com::Accessed<int32_t, C>("SortOrder", &C::SortOrder, &C::setSortOrder),
        com::Accessed<int16_t, C>("ItemCount", &C::ItemCount, nullptr),
        com::Accessed<bool, C>("ShowNulls", &C::ShowNulls, &C::setShowNulls),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
    };
    return table;
}

// Joins the value properties, methods, object properties and events into one table. Every name
// given to Plain is spelled exactly as in Properties(), so a rename has to be made in both places.
// Object properties such as Repository bring their accessors along here because Properties() has
// no entry for them.
const com::MemberTable<Prioritize>& Prioritize::Members() {
    // The order of the chain is the interface order, so members are added at their place and not
    // grouped by kind. Events follow Table() because they are added to the finished member table.
    // The static holds a table of its own, since auto drops a reference returned by the last call.
    static const auto table =
        jxrep::ScriptMembers<C>("Prioritize")
            .Plain("ColumnCount")
            .Method("Refresh", &C::Refresh)
            .Method("PrintControl", kPrintToHandle)
            .Property("Repository", &C::Repository, &C::setRepository)
            .Property("PrioritizeColumns", &C::PrioritizeColumns, &C::setPrioritizeColumns)
            .Plain("Selection")
            .Property("ChartColors", &C::ChartColors, &C::setChartColors)
            .Plain("BorderStyle", "SortFieldIndex", "ListFieldIndex")
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Plain("Enabled", "PrefixFieldName", "FilterParam", "FilterText", "LabelType", "SortOrder",
                   "ItemCount", "ShowNulls")
            .Property("PrioritizeItems", &C::PrioritizeItems, &C::setPrioritizeItems)
            .Plain("hwnd")
            .Table()
            .Event("FilterClicked", &C::FilterClicked)
            .Event("StatChanged", &C::StatChanged)
            .Event("FieldClick", &C::FieldClick)
            .Event("OnRefreshComplete", &C::OnRefreshComplete)
            .Event("MouseEnter", &C::MouseEnter)
            .Event("MouseExit", &C::MouseExit)
            .Event("MouseDown", &C::MouseDown)
            .Event("MouseUp", &C::MouseUp);
    return table;
}

}  // namespace jxcharts::qt
