#pragma once
// The Relate screen on the window's charts: the variables that move with the current one,
// strongest first, in the second chart's list, with the scatter plot of the two.
#include <QObject>
#include <vector>

#include "viewer/screens/RelateCorrelations.h"

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;

class RelateScreen : public QObject {
public:
    RelateScreen(ScreenSet& screens, ViewerState& viewer);

    void InitRelateChart();
    // Fills correlatedFields and correlatedFieldCount.
    void LoadCorrelations(int32_t FieldIndex);
    const std::vector<CorrelationField>& CorrelatedFields() const { return correlated_; }

private:
    void BuildRelateChart();

    ScreenSet& screens_;
    ViewerState& viewer_;
    std::vector<CorrelationField> correlated_;
};

}  // namespace viewer::qt
