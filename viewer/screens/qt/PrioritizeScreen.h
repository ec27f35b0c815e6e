#pragma once
// The Prioritize screen on the main window: the ranked list of the listed variables, the chart
// pane (the recent chart of the picked variable or the capability hat chart of all of them) and
// the statistics box, with the list's four events.
#include <QObject>
#include <cstdint>
#include <vector>

#include "platform/com/Event.h"
#include "viewer/shell/FrameState.h"

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;
class TempRepositoryChart;

class PrioritizeScreen : public QObject {
public:
    PrioritizeScreen(ScreenSet& screens, TempRepositoryChart& recent, ViewerState& viewer);

    void InitPrioritize();
    void SetPrioritizeSortField();
    bool HasHatChartColumns();
    void ShowRecentChart();

private:
    void ConnectEvents();
    void BuildPrioritize();
    // The shell's column-set commands write the frame's copy of the columns; each set written goes
    // into the list once, and a rebuild without a new set keeps what the list's own header menus chose.
    void ApplyColumnCommands();
    void LoadItems();
    // The rows of the list, 0 without items.
    int32_t ListedCount();
    void CheckChartPane();
    bool PaneHoldsHatChart() const;
    bool PaneHoldsControlChart() const;
    bool PaneEmpty() const;
    void SwapChartPane(bool hatChart);
    void ClearStatBox();

    void Prioritize1_FieldClick(int32_t FieldIndex);
    void Prioritize1_OnRefreshComplete();
    void Prioritize1_StatChanged();
    void Prioritize1_FilterClicked();

    ScreenSet& screens_;
    ViewerState& viewer_;
    TempRepositoryChart& recent_;
    int32_t appliedSets_ = 0;
    int32_t appliedRangeAndLabels_ = 0;
    std::vector<com::EventConnection> connections_;
};

}  // namespace viewer::qt
