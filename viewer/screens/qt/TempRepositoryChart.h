#pragma once
// ControlChart3's small repository, shared by the Prioritize and Summary screens: the recent
// records of the current variable with its limits fixed by the screen's policy. A new pick
// replaces it; closing the application drops it.
#include <QObject>
#include <functional>

#include "repository/JxRepository.h"
#include "viewer/screens/TempRepository.h"

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;

// Runs a screen's build with the main window disabled; the window is usable again however the
// build ends.
void WithWindowDisabled(ScreenSet& screens, const std::function<void()>& build);

class TempRepositoryChart : public QObject {
public:
    TempRepositoryChart(ScreenSet& screens, ViewerState& viewer);

    // Captions ControlChart3 for the current field and binds it to a new repository of that field.
    void Build(RecentLimitPolicy policy);
    // Shows the bound repository's variable.
    void Show();
    const jxrep::JxRepositoryPtr& TempRepository() const { return repository_; }

private:
    ScreenSet& screens_;
    ViewerState& viewer_;
    jxrep::JxRepositoryPtr repository_;
};

}  // namespace viewer::qt
