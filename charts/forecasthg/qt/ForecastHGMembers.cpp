// The forecast histogram's members and events for scripts, in the order of its interfaces.
#include "charts/forecasthg/qt/ForecastHG.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = ForecastHG;

template <LimitName L>
com::Property<C> Share(std::string name, bool above) {
    if (above)
        return com::Accessed<double, C>(
            std::move(name), [](const C& c) { return c.PercentAbove(L); }, nullptr);
    return com::Accessed<double, C>(
        std::move(name), [](const C& c) { return c.PercentBelow(L); }, nullptr);
}
}  // namespace

const com::PropertyTable<ForecastHG>& ForecastHG::Properties() {
    static const auto table = [] {
        com::PropertyTable<C> t;
        AddSurfaceProperties(t);
        t.Add(C::ForecastTypeProperty())
            .Add(C::ShowBandLabelsProperty())
            .Add(C::ShowCalculatedLimitsProperty())
            .Add(C::BandLabelTypeProperty())
            .Add(C::DataFieldIndexProperty())
            .Add(C::CaptionProperty())
            .Add(C::MaxFrequencyProperty())
            .Add(com::Accessed<int16_t, C>("BarCount", &C::BarCount, nullptr))
            .Add(Share<LimitName::USL>("PercentAboveUSL", true))
            .Add(Share<LimitName::UCL>("PercentAboveUCL", true))
            .Add(Share<LimitName::UWL>("PercentAboveUWL", true))
            .Add(Share<LimitName::TGT>("PercentAboveTGT", true))
            .Add(Share<LimitName::LSL>("PercentAboveLSL", true))
            .Add(Share<LimitName::LCL>("PercentAboveLCL", true))
            .Add(Share<LimitName::LWL>("PercentAboveLWL", true))
            .Add(Share<LimitName::USL>("PercentBelowUSL", false))
            .Add(Share<LimitName::UCL>("PercentBelowUCL", false))
            .Add(Share<LimitName::UWL>("PercentBelowUWL", false))
            .Add(Share<LimitName::TGT>("PercentBelowTGT", false))
            .Add(Share<LimitName::LSL>("PercentBelowLSL", false))
            .Add(Share<LimitName::LCL>("PercentBelowLCL", false))
            .Add(Share<LimitName::LWL>("PercentBelowLWL", false))
            .Add(C::LineWidthProperty())
            .Add(C::GoalProperty())
            .Add(C::CurrentRecordProperty());
        return t;
    }();
    return table;
}

const com::MemberTable<ForecastHG>& ForecastHG::Members() {
    static const auto table =
        jxrep::ScriptMembers<C>("ForecastHG")
            .Plain("BackColor", "ForecastType", "ForeColor", "Enabled")
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Plain("BorderStyle")
            .Method("Refresh", &C::Refresh)
            .Plain("hwnd", "ShowBandLabels", "ShowCalculatedLimits", "BandLabelType", "DataFieldIndex",
                   "Caption")
            .Method("GetTibIndex", &C::GetTibIndex)
            .Property("Repository", &C::Repository, &C::setRepository)
            .Plain("MaxFrequency", "BarCount")
            .Method("GetFrequency",
                    [](C& chart, int16_t BarIndex, std::optional<bool> bCompare) {
                        return chart.GetFrequency(BarIndex, bCompare.value_or(false));
                    })
            .Plain("PercentAboveUSL", "PercentAboveUCL", "PercentAboveUWL", "PercentAboveTGT",
                   "PercentAboveLSL", "PercentAboveLCL", "PercentAboveLWL", "PercentBelowUSL",
                   "PercentBelowUCL", "PercentBelowUWL", "PercentBelowTGT", "PercentBelowLSL",
                   "PercentBelowLCL", "PercentBelowLWL")
            .Method("PrintControl", RefusePrintToHandle<C>)
            .Method("PrintControl2", RefusePrintToHandle<C>)
            .Plain("ClientLeft", "ClientTop", "ClientWidth", "ClientHeight")
            .Property("ChartColors", &C::ChartColors, &C::setChartColors)
            .Plain("LineWidth")
            .Method("ClearHighlight", &C::ClearHighlight)
            .Method("HighlightBar", &C::HighlightBar)
            .Plain("Goal", "CurrentRecord")
            .Table()
            .Event("MouseDown", &C::MouseDown)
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
