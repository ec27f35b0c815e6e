/*
 * Builds a small repository for the viewer's current field and shows it in ControlChart 3, and
 * lets a screen run its build with the window disabled. Callers run Build first, then Show. The
 * repository is held here and also given to the chart; the frame's release hook resets the pointer
 * held here.
 */
#include "viewer/screens/qt/TempRepositoryChart.h"

#include "charts/control_chart/qt/ControlChart.h"
#include "viewer/screens/ControlSetup.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr int32_t kRecentField = 1;
constexpr int32_t kDesignCurrentRecord = 50;

// The frame's flag and the widget change together, so that the two agree.
void SetWindowEnabled(ScreenSet& screens, bool enabled) {
    screens.Frame().state.enabled = enabled;
    screens.Window().setEnabled(enabled);
}

}  // namespace

void WithWindowDisabled(ScreenSet& screens, const std::function<void()>& build) {
    SetWindowEnabled(screens, false);
    try {
        build();
    } catch (...) {
        // Enables the window before rethrowing, so the caller handles the error with a usable
        // window.
        SetWindowEnabled(screens, true);
        throw;
    }
    SetWindowEnabled(screens, true);
}

TempRepositoryChart::TempRepositoryChart(ScreenSet& screens, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer) {
    screens_.Frame().screens.releaseTempRepository = [this] { repository_.reset(); };
    // The small chart's design: no bar of variables, no range markers.
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    chart.setShowNavigationControl(false);
    chart.setTibsVisible(false);
    chart.setTibsEnabled(false);
    chart.setCurrentRecord(kDesignCurrentRecord);
}

// Needs a loaded repository and a current field that is a valid index into its Fields.
void TempRepositoryChart::Build(RecentLimitPolicy policy) {
    jxrep::JxRepository& repository = *viewer_.repository;
    const int32_t field = viewer_.currentField;
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    chart.setCaption(ChartCaption(field, repository.Fields()->Item(field)->FieldName()));
    repository_ = BuildTempRepository(repository, field, policy);
    chart.setRepository(repository_);
}

void TempRepositoryChart::Show() {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    chart.setDataFieldIndex(kRecentField);
    chart.Refresh();
}

}  // namespace viewer::qt
