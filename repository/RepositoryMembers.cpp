// The repository as scripts see it (JXrep), in interface order.
#include <optional>

#include "repository/JxRepository.h"
#include "repository/RecordVariants.h"
#include "repository/ScriptMembers.h"

namespace jxrep {

// Members whose C++ signature suits scripts are bound by pointer; the lambdas adapt those that
// take a record or an optional argument. Each name given to Plain must exist in the class's
// property table, and every property there must be placed, or building the table throws
// std::logic_error.
const com::MemberTable<JxRepository>& JxRepository::Members() {
    using Self = JxRepository;
    // Built once, on the first call. If building throws, the static stays uninitialised and the
    // next call tries again.
    static const com::MemberTable<Self> table =
        ScriptMembers<Self>("JxRepository")
            .Plain("DateFormat", "TimeFormat")
            .Method("GetFormattedData", &Self::GetFormattedData)
            .Property("TibSelections", &Self::TibSelections, &Self::setTibSelections)
            .Method("Clear", &Self::Clear)
            .Method("DeleteRecord", &Self::DeleteRecord)
            .Plain("RecordCount")
            .Property("Fields", &Self::Fields, &Self::setFields)
            .Method("CalculateRule",
                    [](Self& self, int32_t FieldIndex, int16_t SelectionIndex,
                       std::optional<bool> HighlightRulePoints) {
                        // A script that omits the last argument gets false: the rule is tested,
                        // but no highlight is cleared or set.
                        return self.CalculateRule(FieldIndex, SelectionIndex,
                                                  HighlightRulePoints.value_or(false));
                    })
            .Method("CalcRangeStats", &Self::CalcRangeStats)
            .Method("CalcStatistics", &Self::CalcStatistics)
            .Method("GetHighLowAvg", &Self::GetHighLowAvg)
            .Plain("Compare")
            .Method("InterpolateData", &Self::InterpolateData)
            .Method("CalcCC", &Self::CalcCC)
            .Property("Rules", &Self::Rules, &Self::setRules)
            .Method("ClearHighlight", &Self::ClearHighlight)
            .Property("LimitProps", &Self::LimitProps, &Self::setLimitProps)
            .Property("StatProps", &Self::StatProps, &Self::setStatProps)
            .Plain("WarningLimitMultiplier", "ControlLimitMultiplier", "SpecLimitMultiplier", "NullValue")
            .Method("GetFandT", &Self::GetFandT)
            .Plain("AnnotatedField1", "AnnotatedField2", "AxisField", "Title")
            .Property("ApplicationColors", &Self::ApplicationColors, &Self::setApplicationColors)
            .Method("GetValueColor", &Self::GetValueColor)
            .Property("RowData", &Self::RowData, &Self::setRowData)
            .Plain("LockVar", "LimitPercent", "LimitCount", "HelpFile", "PreProcess", "PostProcess",
                   "LimitMax", "LimitMin")
            .Method("SetValue",
                    [](Self& self, int32_t Row, int32_t Column, const vb::Variant& DataValue) {
                        // The record is converted before the grid is touched. A malformed array
                        // sent to row 12 of a 10-row grid raises 13 and leaves 10 rows, while a
                        // proper one grows it to 12.
                        self.SetValue(Row, Column, DataValueFromVariant(DataValue));
                    })
            .Method("GetValue",
                    [](Self& self, int32_t Row, int32_t Column, vb::Variant& DataValue) {
                        DataValueType cell;
                        // A cell outside the grid is no error here; the script receives an array
                        // of default fields.
                        self.GetValue(Row, Column, cell);
                        // Replaces whatever the script's variable held, and only once the read has
                        // succeeded.
                        DataValue = RecordToVariant(cell);
                    })
            .Plain("CurrentRecord", "CurrentField")
            .Method("ClearRecords", &Self::ClearRecords)
            .Method("SetValueLimits",
                    [](Self& self, int32_t Row, int32_t Column, const vb::Variant& DataLimits) {
                        // A malformed array raises 13 even when the row does not exist, whereas
                        // well-formed limits for such a row are ignored.
                        self.SetValueLimits(Row, Column, DataLimitsFromVariant(DataLimits));
                    })
            .Method("GetValueLimits",
                    [](Self& self, int32_t Row, int32_t Column, vb::Variant& DataLimits) {
                        DataValueLimits limits;
                        // Goes through a local record because the script's argument is a Variant;
                        // outside the grid it stays at the defaults.
                        self.GetValueLimits(Row, Column, limits);
                        DataLimits = RecordToVariant(limits);
                    })
            .Method("GetTableZ", &Self::GetTableZ)
            .Method("Zoom", &Self::Zoom)
            .Method("Filter", &Self::Filter)
            .Method("GetFandT2", &Self::GetFandT2)
            .Table();
    // The table lives until the program ends, so callers may keep the reference.
    return table;
}

}  // namespace jxrep
