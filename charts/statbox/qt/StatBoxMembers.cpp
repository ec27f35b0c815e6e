// The statistics box's members and events for scripts, in the order of its interface.
#include "charts/qt/ControlMembers.h"
#include "charts/statbox/qt/StatBox.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = StatBox;
}  // namespace

// The table is built at the first call and shared by all boxes. A null setter makes an entry
// read-only, as for the four Client values and hwnd. HighlightColor and AutoSizeType come from the
// property macros of the class, so their names and defaults are changed there.
const com::PropertyTable<StatBox>& StatBox::Properties() {
    static const com::PropertyTable<C> table{
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        C::HighlightColorProperty(),
        C::AutoSizeTypeProperty(),
        com::Accessed<int32_t, C>("ClientLeft", &C::ClientLeft, nullptr),
        com::Accessed<int32_t, C>("ClientTop", &C::ClientTop, nullptr),
        com::Accessed<int32_t, C>("ClientWidth", &C::ClientWidth, nullptr),
        com::Accessed<int32_t, C>("ClientHeight", &C::ClientHeight, nullptr),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
    };
    return table;
}

// The names given to Plain are those of the entries in Properties(), so a renamed property must be
// changed in both places. Font is assigned through SetFontUnlessNothing and not straight through
// setFont. Both print names lead to RefusePrintToHandle: scripts do not reach the C++ methods,
// which need a DrawSurface. Table() ends the builder's chain, and the events are added to what it
// returns.
const com::MemberTable<StatBox>& StatBox::Members() {
    static const auto table = jxrep::ScriptMembers<C>("StatBox")
                                  .Plain("BorderStyle")
                                  .Property("Repository", &C::Repository, &C::setRepository)
                                  .Method("Refresh", &C::Refresh)
                                  .Method("Clear", &C::Clear)
                                  .Property("StatColumns", &C::StatColumns, &C::setStatColumns)
                                  .Property("Font", &C::Font, SetFontUnlessNothing<C>)
                                  .Plain("Enabled", "HighlightColor", "AutoSizeType", "ClientLeft",
                                         "ClientTop", "ClientWidth", "ClientHeight")
                                  .Property("ChartColors", &C::ChartColors, &C::setChartColors)
                                  .Method("PrintControl", RefusePrintToHandle<C>)
                                  .Method("PrintControl2", RefusePrintToHandle<C>)
                                  .Plain("hwnd")
                                  .Table()
                                  .Event("MouseEnter", &C::MouseEnter)
                                  .Event("MouseExit", &C::MouseExit);
    return table;
}

}  // namespace jxcharts::qt
