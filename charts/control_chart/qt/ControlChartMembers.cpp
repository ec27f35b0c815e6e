// The control chart's members and events for scripts, in the order of its interfaces.
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

namespace {
using C = ControlChart;

// Scripts have no device contexts to name: the window layer prints through surfaces it owns.
constexpr auto kPrintToHandle = [](C&, int32_t, int32_t, int32_t, std::optional<int32_t>,
                                   std::optional<int32_t>) {
    throw vb::Error(vb::err::InvalidProcedureCall);
};
}  // namespace

const com::PropertyTable<ControlChart>& ControlChart::Properties() {
    static const com::PropertyTable<C> table = [] {
        com::PropertyTable<C> own{
            C::ControlChartStyleProperty(),
            C::RangeChartStyleProperty(),
            com::Accessed<bool, C>("TibsVisible", &C::TibsVisible, &C::setTibsVisible),
            C::BandLabelTypeProperty(),
            C::DataFieldIndexProperty(),
            com::Accessed<int32_t, C>("SelectionIndex", &C::SelectionIndex, &C::setSelectionIndex),
            C::ShowTickMarksProperty(),
            C::DataHighlightStyleProperty(),
            C::DataHighlightColorProperty(),
            C::LineWidthProperty(),
            C::PointWidthProperty(),
            C::HighlightWidthProperty(),
            C::ShowAxisBarProperty(),
            C::TibsEnabledProperty(),
            C::ShowCalculatedLimitsProperty(),
            com::Accessed<int32_t, C>("CurrentRecord", &C::CurrentRecord, &C::setCurrentRecord),
            C::ShowRangeChartProperty(),
            C::CaptionProperty(),
            com::Accessed<bool, C>("ShowVariableNumber", &C::ShowVariableNumber, &C::setShowVariableNumber),
            com::Accessed<bool, C>("ShowBaseValue", &C::ShowBaseValue, &C::setShowBaseValue),
            com::Accessed<bool, C>("ShowNavigationControl", &C::ShowNavigationControl,
                                   &C::setShowNavigationControl),
            C::TickMarkColorProperty(),
            C::RightMarginTypeProperty(),
            C::RightMarginWidthProperty(),
            com::Accessed<float, C>("NavigationControlWidth", &C::NavigationControlWidth, nullptr),
            C::MultiLineProperty(),
            C::ShowColorBandsProperty(),
            C::ZoomedProperty(),
            C::ZoomIndexProperty(),
            com::Accessed<int32_t, C>("ChartTop", &C::ChartTop, nullptr),
            com::Accessed<int32_t, C>("ChartLeft", &C::ChartLeft, nullptr),
            com::Accessed<int32_t, C>("ChartBottom", &C::ChartBottom, nullptr),
            com::Accessed<int32_t, C>("ChartRight", &C::ChartRight, nullptr),
            C::ShowAnnotationTopProperty(),
        };
        AddSurfaceProperties(own);
        return own;
    }();
    return table;
}

const com::MemberTable<ControlChart>& ControlChart::Members() {
    static const auto table =
        jxrep::ScriptMembers<C>("ControlChart")
            .Plain("BackColor", "ForeColor", "Enabled")
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Plain("BorderStyle")
            .Method("Refresh", &C::Refresh)
            .Plain("hwnd")
            .Method("GetTibIndex", &C::GetTibIndex)
            .Method("SetTibIndex", &C::SetTibIndex)
            .Plain("ControlChartStyle", "RangeChartStyle", "TibsVisible", "BandLabelType", "DataFieldIndex",
                   "SelectionIndex", "ShowTickMarks")
            .Method("SetCursorIndex",
                    [](C& chart, int32_t Index, std::optional<bool> IncludeTip) {
                        chart.SetCursorIndex(Index, IncludeTip.value_or(false));
                    })
            .Plain("DataHighlightStyle", "DataHighlightColor", "LineWidth", "PointWidth", "HighlightWidth",
                   "ShowAxisBar", "TibsEnabled", "ShowCalculatedLimits", "CurrentRecord")
            .Property("Repository", &C::Repository, &C::setRepository)
            .Plain("ShowRangeChart", "Caption", "ShowVariableNumber", "ShowBaseValue")
            .Property("NavigationItems", &C::NavigationItems, &C::setNavigationItems)
            .Plain("ShowNavigationControl", "TickMarkColor")
            .Method("GetRightMarginWidth", &C::GetRightMarginWidth)
            .Plain("RightMarginType", "RightMarginWidth", "NavigationControlWidth")
            .Method("PrintControl2", kPrintToHandle)
            .Method("PrintControl", kPrintToHandle)
            .Plain("ClientLeft", "ClientTop", "ClientWidth", "ClientHeight")
            .Property("ChartColors", &C::ChartColors, &C::setChartColors)
            .Property("DataSets", &C::DataSets, &C::setDataSets)
            .AllPlain()
            .Table()
            .Event("MouseDown", &C::MouseDown)
            .Event("MouseMove", &C::MouseMove)
            .Event("MouseUp", &C::MouseUp)
            .Event("MouseEnter", &C::MouseEnter)
            .Event("MouseExit", &C::MouseExit)
            .Event("SelectionChanged", &C::SelectionChanged)
            .Event("BeforeSelectionChange", &C::BeforeSelectionChange)
            .Event("DataPointClick", &C::DataPointClick)
            .Event("CursorBarMove", &C::CursorBarMove)
            .Event("BeforeDrawAxis", &C::BeforeDrawAxis)
            .Event("FieldChanged", &C::FieldChanged)
            .Event("RecordChanged", &C::RecordChanged)
            .Event("KeyDown", &C::KeyDown)
            .Event("KeyPress", &C::KeyPress)
            .Event("KeyUp", &C::KeyUp);
    return table;
}

}  // namespace jxcharts::qt
