#pragma once
// The script members of the control-chart family (the control chart and the forecast chart),
// declared once: the value properties every chart of the family has, and the member table in
// interface order with the places where a chart puts its own members.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "charts/qt/ControlMembers.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

// The family's value properties in interface order, then the chart's own, then the surface's.
template <class C>
com::PropertyTable<C> ChartFamilyProperties(std::initializer_list<com::Property<C>> own) {
    com::PropertyTable<C> table{
        C::ControlChartStyleProperty(),
        C::RangeChartStyleProperty(),
        com::Accessed<bool, C>("TibsVisible", &C::TibsVisible, &C::setTibsVisible),
        C::BandLabelTypeProperty(),
        C::DataFieldIndexProperty(),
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
    };
    for (const com::Property<C>& property : own) table.Add(property);
    AddSurfaceProperties(table);
    return table;
}

// Where a chart's own members stand among the family's.
template <class C>
struct ChartFamilyOwnMembers {
    // Plain properties placed right after DataFieldIndex.
    std::vector<std::string> afterDataFieldIndex;
    // Events raised with the family's, after SelectionChanged and after RecordChanged.
    std::function<void(com::MemberTable<C>&)> eventsAfterSelectionChanged;
    std::function<void(com::MemberTable<C>&)> eventsAfterRecordChanged;
};

// The chart's member table: the family's members in interface order with the chart's own where
// `own` places them; SetCursorIndex is the chart's own call. The chart's plain properties that no
// member places come after the family's object properties, in its property table's order.
template <class C, class SetCursorIndex>
com::MemberTable<C> ChartFamilyMembers(std::string typeName, SetCursorIndex setCursorIndex,
                                       const ChartFamilyOwnMembers<C>& own) {
    jxrep::ScriptMembers<C> members(std::move(typeName));
    members.Plain("BackColor", "ForeColor", "Enabled")
        .Property("Font", &C::Font, SetFontUnlessNothing<C>)
        .Plain("BorderStyle")
        .Method("Refresh", &C::Refresh)
        .Plain("hwnd")
        .Method("GetTibIndex", &C::GetTibIndex)
        .Method("SetTibIndex", &C::SetTibIndex)
        .Plain("ControlChartStyle", "RangeChartStyle", "TibsVisible", "BandLabelType", "DataFieldIndex");
    for (const std::string& name : own.afterDataFieldIndex) members.Plain(name);
    members.Plain("ShowTickMarks")
        .Method("SetCursorIndex", setCursorIndex)
        .Plain("DataHighlightStyle", "DataHighlightColor", "LineWidth", "PointWidth", "HighlightWidth",
               "ShowAxisBar", "TibsEnabled", "ShowCalculatedLimits", "CurrentRecord")
        .Property("Repository", &C::Repository, &C::setRepository)
        .Plain("ShowRangeChart", "Caption", "ShowVariableNumber", "ShowBaseValue")
        .Property("NavigationItems", &C::NavigationItems, &C::setNavigationItems)
        .Plain("ShowNavigationControl", "TickMarkColor")
        .Method("GetRightMarginWidth", &C::GetRightMarginWidth)
        .Plain("RightMarginType", "RightMarginWidth", "NavigationControlWidth")
        .Method("PrintControl2", RefusePrintToHandle<C>)
        .Method("PrintControl", RefusePrintToHandle<C>)
        .Plain("ClientLeft", "ClientTop", "ClientWidth", "ClientHeight")
        .Property("ChartColors", &C::ChartColors, &C::setChartColors)
        .Property("DataSets", &C::DataSets, &C::setDataSets)
        .AllPlain();
    com::MemberTable<C> table = members.Table();
    table.Event("MouseDown", &C::MouseDown)
        .Event("MouseMove", &C::MouseMove)
        .Event("MouseUp", &C::MouseUp)
        .Event("MouseEnter", &C::MouseEnter)
        .Event("MouseExit", &C::MouseExit)
        .Event("SelectionChanged", &C::SelectionChanged);
    if (own.eventsAfterSelectionChanged) own.eventsAfterSelectionChanged(table);
    table.Event("DataPointClick", &C::DataPointClick)
        .Event("CursorBarMove", &C::CursorBarMove)
        .Event("BeforeDrawAxis", &C::BeforeDrawAxis)
        .Event("FieldChanged", &C::FieldChanged)
        .Event("RecordChanged", &C::RecordChanged);
    if (own.eventsAfterRecordChanged) own.eventsAfterRecordChanged(table);
    table.Event("KeyDown", &C::KeyDown).Event("KeyPress", &C::KeyPress).Event("KeyUp", &C::KeyUp);
    return table;
}

}  // namespace jxcharts::qt
