#pragma once
// The Control screen's decisions that need no window: the chart's variable list and the move to a
// chartable variable, the limit table's rows, the limit-method panel and the field by variable number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_module/LimitChoice.h"
#include "charts/navigation/NavigationItems.h"
#include "repository/JxRepository.h"
#include "viewer/shell/FrameState.h"

namespace viewer {

struct ViewerState;

// The chartable numeric fields into the list, then currentField moved onto a chartable field.
void LoadChartNavigationItems(jxcharts::NavigationItems& items, ViewerState& viewer);

// The panel text of a limit method, none for an unknown one.
std::optional<std::string> MethodPanelText(int32_t limitMethod);
// The "Method" panel for currentField; left as it is without a field or a known method.
void SetMethodPanel(FrameState& state, const ViewerState& viewer);

// The Index of the first field with that variable number, 0 when none has it.
int32_t GetFieldIndexByVariableNo(const ViewerState& viewer, int32_t variableNo);

// One row of the limit table: a non-blank limit of the field, in the order USL to LSL.
struct ElevatorRow {
    std::string caption;
    double value = 0;
    jxcharts::LimitName limit = jxcharts::LimitName::USL;
};
std::vector<ElevatorRow> ElevatorRows(jxrep::JxRepository& repository, int32_t field);

}  // namespace viewer
