#pragma once
// The Summary screen on the main window: the rule violations of every variable, and for the picked
// one its recent records in ControlChart3 and its statistics; a zone symbol moves the chart's
// cursor to its record.
#include <QObject>
#include <cstdint>
#include <vector>

#include "platform/com/Event.h"

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;
class TempRepositoryChart;

class SummaryScreen : public QObject {
public:
    SummaryScreen(ScreenSet& screens, TempRepositoryChart& recent, ViewerState& viewer);

    void InitSummary();

private:
    void BuildSummary();
    void UnbindRecentChart();
    void Summary1_FieldClick(int32_t FieldIndex);
    void Summary1_SymbolClick(int32_t Index);

    ScreenSet& screens_;
    ViewerState& viewer_;
    TempRepositoryChart& recent_;
    std::vector<com::EventConnection> connections_;
};

}  // namespace viewer::qt
