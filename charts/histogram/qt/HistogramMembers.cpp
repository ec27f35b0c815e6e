// The histogram's members and events for scripts, in the order of its interfaces.
#include "charts/histogram/qt/Histogram.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = Histogram;

// A font assigned as Nothing is ignored.

// Scripts have no device contexts to name: the window layer prints through surfaces it owns.
constexpr auto kPrintToHandle = [](C&, int32_t, int32_t, int32_t, std::optional<int32_t>,
                                   std::optional<int32_t>) {
    throw vb::Error(vb::err::InvalidProcedureCall);
};

template <LimitName L>
com::Property<C> Share(std::string name, bool above) {
    if (above)
        return com::Accessed<double, C>(
            std::move(name), [](const C& c) { return c.PercentAbove(L); }, nullptr);
    return com::Accessed<double, C>(
        std::move(name), [](const C& c) { return c.PercentBelow(L); }, nullptr);
}
}  // namespace

const com::PropertyTable<Histogram>& Histogram::Properties() {
    static const com::PropertyTable<C> table{
        com::Accessed<Color, C>("BackColor", &C::BackColor, &C::setBackColor),
        com::Accessed<Color, C>("ForeColor", &C::ForeColor, &C::setForeColor),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
        C::ShowBandLabelsProperty(),
        C::ShowCalculatedLimitsProperty(),
        C::BandLabelTypeProperty(),
        C::DataFieldIndexProperty(),
        C::CaptionProperty(),
        C::MaxFrequencyProperty(),
        com::Accessed<int16_t, C>("BarCount", &C::BarCount, nullptr),
        Share<LimitName::USL>("PercentAboveUSL", true),
        Share<LimitName::UCL>("PercentAboveUCL", true),
        Share<LimitName::UWL>("PercentAboveUWL", true),
        Share<LimitName::TGT>("PercentAboveTGT", true),
        Share<LimitName::LSL>("PercentAboveLSL", true),
        Share<LimitName::LCL>("PercentAboveLCL", true),
        Share<LimitName::LWL>("PercentAboveLWL", true),
        Share<LimitName::USL>("PercentBelowUSL", false),
        Share<LimitName::UCL>("PercentBelowUCL", false),
        Share<LimitName::UWL>("PercentBelowUWL", false),
        Share<LimitName::TGT>("PercentBelowTGT", false),
        Share<LimitName::LSL>("PercentBelowLSL", false),
        Share<LimitName::LCL>("PercentBelowLCL", false),
        Share<LimitName::LWL>("PercentBelowLWL", false),
        com::Accessed<int32_t, C>("ClientLeft", &C::ClientLeft, nullptr),
        com::Accessed<int32_t, C>("ClientTop", &C::ClientTop, nullptr),
        com::Accessed<int32_t, C>("ClientWidth", &C::ClientWidth, nullptr),
        com::Accessed<int32_t, C>("ClientHeight", &C::ClientHeight, nullptr),
        C::LineWidthProperty(),
        C::ChartOffsetTopProperty(),
        com::Accessed<int32_t, C>("PrimaryField", &C::PrimaryField, &C::setPrimaryField),
        C::PrimarySelectionProperty(),
        C::SecondaryFieldProperty(),
        C::SecondarySelectionProperty(),
    };
    return table;
}

const com::MemberTable<Histogram>& Histogram::Members() {
    static const auto table =
        jxrep::ScriptMembers<C>("Histogram")
            .Plain("BackColor", "ForeColor", "Enabled")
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
            .Method("PrintControl", kPrintToHandle)
            .Method("PrintControl2", kPrintToHandle)
            .Plain("ClientLeft", "ClientTop", "ClientWidth", "ClientHeight")
            .Property("ChartColors", &C::ChartColors, &C::setChartColors)
            .Plain("LineWidth")
            .Method("ClearHighlight",
                    [](C& chart, std::optional<bool> UseSecondaryField) {
                        chart.ClearHighlight(UseSecondaryField.value_or(false));
                    })
            .Method("HighlightBar",
                    [](C& chart, int32_t NewDataIndex, std::optional<bool> UseSecondaryField) {
                        chart.HighlightBar(NewDataIndex, UseSecondaryField.value_or(false));
                    })
            .Plain("ChartOffsetTop", "PrimaryField", "PrimarySelection", "SecondaryField",
                   "SecondarySelection")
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
