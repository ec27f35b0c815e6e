/*
 * Works out which fields the chart navigation offers, what the limit-method panel says and which
 * rows the limit table holds, reading the repository's fields. Loading the navigation items may
 * move viewer.currentField, and SetMethodPanel reads that same field, so a panel filled before the
 * load can describe the field just left. The limit rows follow the field index passed in instead,
 * and a static table of member pointers drives them.
 */
#include "viewer/screens/ControlScreen.h"

#include <array>

#include "platform/vb/Rounding.h"
#include "viewer/screens/ControlSetup.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kMethodPanel = "Method";
// The position is the limit method's value: 0 gives the population text and 5 the high average
// text, so reordering the entries changes their meaning.
constexpr std::array<const char*, 6> kMethodTexts = {
    " Limits Based on Population ",    " Limits Based on Moving Range Estimate ",
    " Limits Based on Low Variation ", " Limits Based on High Variation ",
    " Limits Based on Low Average ",   " Limits Based on High Average "};

// The limit table's limits: value and type in the limits, the statistic of a calculated one.
struct LimitRow {
    jxcharts::LimitName name;
    int32_t statistic;
    // Member pointers let one row read the same limit from two objects: the field's own limits, or
    // the calculated limits of a selection.
    decltype(&jxrep::jxChartLimits::USL) value;
    decltype(&jxrep::jxChartLimits::USLType) type;
};
using L = jxrep::jxChartLimits;
// The order counts twice: it is the order of the finished rows, and k + 1 is the LimitProps index.
// TGT at k = 3 takes its caption from item 4.
constexpr std::array<LimitRow, 7> kLimitRows = {{
    {jxcharts::LimitName::USL, 8, &L::USL, &L::USLType},
    {jxcharts::LimitName::UCL, 9, &L::UCL, &L::UCLType},
    {jxcharts::LimitName::UWL, 10, &L::UWL, &L::UWLType},
    {jxcharts::LimitName::TGT, 11, &L::TGT, &L::TGTType},
    {jxcharts::LimitName::LWL, 12, &L::LWL, &L::LWLType},
    {jxcharts::LimitName::LCL, 13, &L::LCL, &L::LCLType},
    {jxcharts::LimitName::LSL, 14, &L::LSL, &L::LSLType},
}};

bool IsFieldIndex(int32_t field, int32_t count) {
    return field >= 1 && field <= count;
}

}  // namespace

void LoadChartNavigationItems(jxcharts::NavigationItems& items, ViewerState& viewer) {
    items.Clear();
    std::vector<int32_t> chartable;
    for (int32_t i = 1; i <= viewer.numericFieldCount; ++i) {
        // The list is read from position 1, so it needs numericFieldCount + 1 entries; at() throws
        // when it is shorter.
        const int32_t field = viewer.numericFields.at(static_cast<size_t>(i));
        if (!IsChartable(viewer, field)) continue;
        chartable.push_back(field);
        const jxcharts::NavigationItemPtr item = items.Add("", "", 0, 0);
        item->setCaption(BlanksForUnderscores(viewer.repository->Fields()->Item(field)->FieldName()));
        // Carries the field's index in the repository, not its place in the list, because skipped
        // fields leave gaps between the two.
        item->setRelativeIndex(static_cast<int16_t>(field));
    }
    const int32_t count = viewer.repository->Fields()->Count();
    if (IsFieldIndex(viewer.currentField, count)) {
        const int32_t start = viewer.currentField;
        int32_t field = start;
        // Walks forward and wraps round: with 5 fields and a start at 4 it tries 4, 5, 1, 2, 3.
        // Back at the start it stops, so currentField stays unchanged when no field is chartable.
        while (!IsChartable(viewer, field)) {
            field = field % count + 1;
            if (field == start) break;
        }
        viewer.currentField = field;
    } else if (!chartable.empty()) {
        // An index outside the fields gives no place to start walking, so the first listed field
        // is taken; with an empty list currentField stays as it was.
        viewer.currentField = chartable.front();
    }
}

std::optional<std::string> MethodPanelText(int32_t limitMethod) {
    if (limitMethod < 0 || limitMethod >= static_cast<int32_t>(kMethodTexts.size())) return std::nullopt;
    return kMethodTexts[static_cast<size_t>(limitMethod)];
}

void SetMethodPanel(FrameState& state, const ViewerState& viewer) {
    if (!viewer.repository || !IsFieldIndex(viewer.currentField, viewer.repository->Fields()->Count()))
        return;
    const auto text = MethodPanelText(viewer.repository->Fields()->Item(viewer.currentField)->LimitMethod());
    if (text) state.Panel(kMethodPanel).text = *text;
}

int32_t GetFieldIndexByVariableNo(const ViewerState& viewer, int32_t variableNo) {
    for (const auto& field : *viewer.repository->Fields())
        if (field->VariableNo() == variableNo) return field->Index();
    return 0;
}

std::vector<ElevatorRow> ElevatorRows(jxrep::JxRepository& repository, int32_t field) {
    const jxrep::jxDataFieldPtr data = repository.Fields()->Item(field);
    const jxrep::jxChartLimits& limits = *data->Limits();
    std::vector<ElevatorRow> rows;
    for (size_t k = 0; k < kLimitRows.size(); ++k) {
        const LimitRow& row = kLimitRows[k];
        const jxrep::JxLimitType type = (limits.*row.type)();
        if (type == jxrep::JXLT_BLANK) continue;
        if (type == jxrep::JXLT_FIXED) {
            rows.push_back({repository.LimitProps()->Item(static_cast<int32_t>(k + 1))->Caption(),
                            (limits.*row.value)(), row.name});
            continue;
        }
        // A type that is neither blank nor fixed is handled as calculated: the number comes from
        // the working range's selection, not from the field's own limits.
        const jxrep::jxChartLimits& calculated = *data->Selections()->Item(kWorkingRange)->CalculatedLimits();
        // Rounded to one decimal more than the field has: with 2 decimals, 1.23456 becomes 1.235.
        rows.push_back({repository.StatProps()->Item(row.statistic)->Abbreviation(),
                        vb::RoundHalfAway((calculated.*row.value)(), data->Decimals() + 1), row.name});
    }
    return rows;
}

}  // namespace viewer
