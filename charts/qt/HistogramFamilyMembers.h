#pragma once
// The script members of the histogram family (the histogram and the forecast histogram), declared
// once: the value properties both have, and the member table in interface order with the places
// where a chart puts its own members.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_module/LimitChoice.h"
#include "charts/qt/ControlMembers.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace detail {
// The share of values above (or below) one limit, as the last drawing left it.
template <class C, LimitName L>
com::Property<C> Share(std::string name, bool above) {
    if (above)
        return com::Accessed<double, C>(
            std::move(name), [](const C& c) { return c.PercentAbove(L); }, nullptr);
    return com::Accessed<double, C>(
        std::move(name), [](const C& c) { return c.PercentBelow(L); }, nullptr);
}
}  // namespace detail

// The surface's properties, the family's, then the chart's own.
template <class C>
com::PropertyTable<C> HistogramFamilyProperties(std::initializer_list<com::Property<C>> own) {
    using detail::Share;
    com::PropertyTable<C> table;
    AddSurfaceProperties(table);
    table.Add(C::ShowBandLabelsProperty())
        .Add(C::ShowCalculatedLimitsProperty())
        .Add(C::BandLabelTypeProperty())
        .Add(C::DataFieldIndexProperty())
        .Add(C::CaptionProperty())
        .Add(C::MaxFrequencyProperty())
        .Add(com::Accessed<int16_t, C>("BarCount", &C::BarCount, nullptr))
        .Add(Share<C, LimitName::USL>("PercentAboveUSL", true))
        .Add(Share<C, LimitName::UCL>("PercentAboveUCL", true))
        .Add(Share<C, LimitName::UWL>("PercentAboveUWL", true))
        .Add(Share<C, LimitName::TGT>("PercentAboveTGT", true))
        .Add(Share<C, LimitName::LSL>("PercentAboveLSL", true))
        .Add(Share<C, LimitName::LCL>("PercentAboveLCL", true))
        .Add(Share<C, LimitName::LWL>("PercentAboveLWL", true))
        .Add(Share<C, LimitName::USL>("PercentBelowUSL", false))
        .Add(Share<C, LimitName::UCL>("PercentBelowUCL", false))
        .Add(Share<C, LimitName::UWL>("PercentBelowUWL", false))
        .Add(Share<C, LimitName::TGT>("PercentBelowTGT", false))
        .Add(Share<C, LimitName::LSL>("PercentBelowLSL", false))
        .Add(Share<C, LimitName::LCL>("PercentBelowLCL", false))
        .Add(Share<C, LimitName::LWL>("PercentBelowLWL", false))
        .Add(C::LineWidthProperty());
    for (const com::Property<C>& property : own) table.Add(property);
    return table;
}

// Where a chart's own members stand among the family's.
struct HistogramFamilyOwnMembers {
    // Plain properties placed right after BackColor.
    std::vector<std::string> afterBackColor;
    // Plain properties placed last, after HighlightBar.
    std::vector<std::string> last;
};

// The chart's member table in interface order; ClearHighlight and HighlightBar are the chart's
// own calls.
template <class C, class ClearHighlight, class HighlightBar>
com::MemberTable<C> HistogramFamilyMembers(std::string typeName, ClearHighlight clearHighlight,
                                           HighlightBar highlightBar, const HistogramFamilyOwnMembers& own) {
    jxrep::ScriptMembers<C> members(std::move(typeName));
    members.Plain("BackColor");
    for (const std::string& name : own.afterBackColor) members.Plain(name);
    members.Plain("ForeColor", "Enabled")
        .Property("Font", &C::Font, SetFontUnlessNothing<C>)
        .Plain("BorderStyle")
        .Method("Refresh", &C::Refresh)
        .Plain("hwnd", "ShowBandLabels", "ShowCalculatedLimits", "BandLabelType", "DataFieldIndex", "Caption")
        .Method("GetTibIndex", &C::GetTibIndex)
        .Property("Repository", &C::Repository, &C::setRepository)
        .Plain("MaxFrequency", "BarCount")
        .Method("GetFrequency",
                [](C& chart, int16_t BarIndex, std::optional<bool> bCompare) {
                    return chart.GetFrequency(BarIndex, bCompare.value_or(false));
                })
        .Plain("PercentAboveUSL", "PercentAboveUCL", "PercentAboveUWL", "PercentAboveTGT", "PercentAboveLSL",
               "PercentAboveLCL", "PercentAboveLWL", "PercentBelowUSL", "PercentBelowUCL", "PercentBelowUWL",
               "PercentBelowTGT", "PercentBelowLSL", "PercentBelowLCL", "PercentBelowLWL")
        .Method("PrintControl", RefusePrintToHandle<C>)
        .Method("PrintControl2", RefusePrintToHandle<C>)
        .Plain("ClientLeft", "ClientTop", "ClientWidth", "ClientHeight")
        .Property("ChartColors", &C::ChartColors, &C::setChartColors)
        .Plain("LineWidth")
        .Method("ClearHighlight", clearHighlight)
        .Method("HighlightBar", highlightBar);
    for (const std::string& name : own.last) members.Plain(name);
    com::MemberTable<C> table = members.Table();
    table.Event("MouseDown", &C::MouseDown)
        .Event("MouseMove", &C::MouseMove)
        .Event("MouseUp", &C::MouseUp)
        .Event("MouseEnter", &C::MouseEnter)
        .Event("MouseExit", &C::MouseExit)
        .Event("OnCursorBarMove", &C::OnCursorBarMove)
        .Event("PointerChanged", &C::PointerChanged)
        .Event("Reposition", &C::Reposition);
    return table;
}

}  // namespace jxcharts::qt
