// The scatter plot's members and events for scripts, in the order of its interfaces.
#include "charts/qt/ControlMembers.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = ScatterPlot;
}  // namespace

// The table is built on the first call and kept in a static, so every later call returns the same
// one.
const com::PropertyTable<ScatterPlot>& ScatterPlot::Properties() {
    static const auto table = [] {
        com::PropertyTable<C> t{JX_SCATTER_PROPERTIES(JX_PROPERTY_ENTRY)};
        AddSurfaceProperties(t);
        // These two go through their accessors, so a number from a script that does not fit 16
        // bits raises an overflow error instead of being stored.
        t.Add(com::Accessed<int32_t, C>("xField", &C::xField, &C::setxField))
            .Add(com::Accessed<int32_t, C>("yField", &C::yField, &C::setyField));
        return t;
    }();
    return table;
}

// Binds script names to the class. Plain takes bare names, while Property, Method and Event also
// name the member that serves them. Assigning Repository or ChartColors only stores the pointer,
// so a script calls Refresh to see the change. Both print names lead to RefusePrintToHandle, so a
// script does not reach the PrintControl functions of the class, which take a DrawSurface.
const com::MemberTable<ScatterPlot>& ScatterPlot::Members() {
    static const auto table =
        jxrep::ScriptMembers<C>("ScatterPlot")
            .Plain("BackColor", "ForeColor", "Enabled")
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Plain("BorderStyle")
            .Method("Refresh", &C::Refresh)
            .Plain("hwnd", "LineWidth", "ShowBandLabels", "BandLabelType", "Caption", "xField", "yField",
                   "DataHighlightColor", "DataHighlightStyle", "CurrentRecord")
            .Property("Repository", &C::Repository, &C::setRepository)
            .Plain("ShowCalculatedLimits")
            .Method("HighlightPoint", &C::HighlightPoint)
            .Plain("PrefixFieldName", "FieldSource", "ClientLeft", "ClientTop", "ClientWidth", "ClientHeight")
            .Property("ChartColors", &C::ChartColors, &C::setChartColors)
            .Method("PrintControl", RefusePrintToHandle<C>)
            .Method("PrintControl2", RefusePrintToHandle<C>)
            .Plain("PointWidth", "SelectionIndex")
            .Table()
            .Event("MouseDown", &C::MouseDown)
            .Event("MouseMove", &C::MouseMove)
            .Event("MouseUp", &C::MouseUp)
            .Event("MouseEnter", &C::MouseEnter)
            .Event("MouseExit", &C::MouseExit)
            .Event("CursorMove", &C::CursorMove)
            .Event("PointerChanged", &C::PointerChanged)
            .Event("Reposition", &C::Reposition);
    return table;
}

}  // namespace jxcharts::qt
