#pragma once
// The Compare screen on the window's charts: an earlier and a later stretch of one variable, or
// two variables, with the F and t tests of the two ranges.
#include <QObject>
#include <cstdint>

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;

// One chart of the Compare or Relate screen over a field and a range: a single visible data set
// in the chart colours, the caption, the current record and an automatic right margin.
void SetUpFieldChart(ScreenSet& screens, int chart, int32_t field, int16_t range);

class CompareScreen : public QObject {
public:
    CompareScreen(ScreenSet& screens, ViewerState& viewer);

    void InitCompareChart();
    void ShowCompareStats();

private:
    void BuildCompareChart();

    ScreenSet& screens_;
    ViewerState& viewer_;
};

}  // namespace viewer::qt
