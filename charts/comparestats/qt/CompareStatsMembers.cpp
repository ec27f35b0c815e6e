// The comparison control's members for scripts, in the order of its interface.
#include "charts/comparestats/qt/CompareStats.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = CompareStats;
}  // namespace

// Built once, on the first call, and shared by all instances. The property list macro supplies the
// stored values; the entries added after it go through accessor functions, and those with a null
// setter, such as ControlHeightMax and the four client measures, can only be read.
const com::PropertyTable<CompareStats>& CompareStats::Properties() {
    static const auto table = [] {
        com::PropertyTable<C> t{JX_COMPARE_STATS_PROPERTIES(JX_PROPERTY_ENTRY)};
        t.Add(com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled))
            .Add(com::Accessed<float, C>("ControlHeightMax", &C::ControlHeightMax, nullptr))
            .Add(com::Accessed<int32_t, C>("ClientLeft", &C::ClientLeft, nullptr))
            .Add(com::Accessed<int32_t, C>("ClientTop", &C::ClientTop, nullptr))
            .Add(com::Accessed<int32_t, C>("ClientWidth", &C::ClientWidth, nullptr))
            .Add(com::Accessed<int32_t, C>("ClientHeight", &C::ClientHeight, nullptr));
        return t;
    }();
    return table;
}

// Every name given to Plain also stands in the table of Properties() above, so renaming a property
// means changing both. The two print members are bound to RefusePrintToHandle, so a script never
// reaches the C++ functions that take a DrawSurface.
const com::MemberTable<CompareStats>& CompareStats::Members() {
    static const auto table =
        jxrep::ScriptMembers<C>("CompareStats")
            .Plain("fTable", "fCalc", "fDiff", "tDiff", "tCalc", "tTable", "AveragesText", "VariationText")
            .Method("Refresh", &C::Refresh)
            .Plain("HighlightAverages", "HighlightVariation", "Enabled", "ControlHeightMax", "ClientLeft",
                   "ClientTop", "ClientWidth", "ClientHeight")
            .Method("PrintControl", RefusePrintToHandle<C>)
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Method("PrintControl2", RefusePrintToHandle<C>)
            .Table();
    return table;
}

}  // namespace jxcharts::qt
