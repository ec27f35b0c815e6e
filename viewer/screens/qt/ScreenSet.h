#pragma once
// The screens of one main window: their controls in place of the window's stand-ins, the pane
// layouts, the Control screen, the chart events, the rule tip and the statistics chooser. The set
// lives as a child of its window and fills the frame's screen entry points.
#include <QObject>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "platform/com/Event.h"
#include "viewer/screens/ControlSetup.h"

namespace jxcharts::qt {
class CompareStats;
class ControlChart;
class Elevator;
class HatChart;
class Histogram;
class Prioritize;
class ScatterPlot;
class StatBox;
class Summary;
class Trieto;
}  // namespace jxcharts::qt
namespace jxgrid {
class Grid;
}
namespace jxreport::qt {
class JXreportControl;
}
namespace jxupdate::qt {
class JXupdateControl;
}

namespace viewer {
class MainFrame;
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class frmMain;
class frmRuleDesc;
class LogSheet;

class ScreenSet : public QObject, public SetupControls {
public:
    explicit ScreenSet(frmMain& window);
    ~ScreenSet() override;

    frmMain& Window() { return window_; }
    MainFrame& Frame();
    // The viewer's state the screens read and write, the one the window's frame works on.
    ViewerState& Viewer() { return viewer_; }
    // A control of the window by its name; nullptr for none.
    QWidget* Control(const std::string& name) const;
    jxcharts::qt::ControlChart& ControlChart(int chart);
    jxcharts::qt::Histogram& Histogram1() { return *Histogram1_; }
    jxcharts::qt::StatBox& StatBox1() { return *StatBox1_; }
    jxcharts::qt::Elevator& Elevator1() { return *Elevator1_; }
    jxcharts::qt::HatChart& HatChart1() { return *HatChart1_; }
    jxcharts::qt::Prioritize& Prioritize1() { return *Prioritize1_; }
    jxcharts::qt::Summary& Summary1() { return *Summary1_; }
    jxcharts::qt::Trieto& Trieto1() { return *Trieto1_; }
    jxcharts::qt::Histogram& Histogram2() { return *Histogram2_; }
    jxgrid::Grid& vsfgIntervalStats() { return *vsfgIntervalStats_; }
    jxcharts::qt::ScatterPlot& ScatterPlot1() { return *ScatterPlot1_; }
    jxcharts::qt::CompareStats& CompareStats1() { return *CompareStats1_; }
    jxupdate::qt::JXupdateControl& JXupdateControl1() { return *JXupdateControl1_; }
    viewer::qt::LogSheet& LogSheet() { return *logSheet_; }

    // The procedures of the screens (SplitterLayout, ControlScreen, StatBoxColumns).
    void InitSplitter();
    // A screen being switched to takes its panes before its charts draw, so that each chart draws
    // once, at the size it is shown at; the switch's own layout steps find the panes so.
    void LayOutSwitchedScreen();
    void InitControlChart();
    void InitElevator();
    void InitStatBox();
    void InitRelateStatBox();
    void InitCompareStatBox();
    void SetMethodPanel();
    void LoadNavigationItems();
    void Navigation1_ItemChanged(const jxcharts::NavigationItemPtr& item);

    // The rule tip (nullptr while Rule Violations is Off).
    frmRuleDesc* mfrmRuleDesc() const;
    void LoadRuleTip();
    void UnloadRuleTip();
    void UpdateRuleTip();
    // The statistics chooser, modal.
    void ShowStatistics();

    // SetupControls.
    void setRepository(const std::string& control, const jxrep::JxRepositoryPtr& repository) override;
    void setFont(const std::string& control, const jxcharts::StdFont& font) override;
    void setUpdateFont(const jxcharts::StdFont& font) override;
    bool ruleTipLoaded() const override;
    void setRuleTipFont(const jxcharts::StdFont& font) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeControls();
    void ConnectEntryPoints();
    // Chart events (ChartEventHandlers.cpp).
    void ConnectChartEvents();
    void ControlChart1_FieldChanged(int16_t collectionIndex, int16_t relativeIndex);
    void ControlChart2_FieldChanged(int16_t relativeIndex);
    void ControlChart1_SelectionChanged();
    void ControlChart2_SelectionChanged();
    void RecordChanged(int chart, int32_t record, int32_t total);
    void BeforeSelectionChange(int chart, int16_t tibIndex, int32_t newIndex, bool& cancel);
    void BeforeDrawAxis(int chart, int32_t& backColor, int32_t& foreColor);
    void ControlChart1_KeyDown(int16_t keyCode);
    void ChartMouseDown(int chart);
    void ChartMouseUp(int chart);
    void ControlChart2_CursorBarMove(int32_t index);
    // The limit table in the Control screen's statistics pane while the left button is held.
    void SwapStatisticsPane(bool limitTable);
    // Shows the frame's state again after an event changed it.
    void Sync();
    void FocusChart1();

    frmMain& window_;
    ViewerState& viewer_;
    jxcharts::qt::Histogram* Histogram1_ = nullptr;
    jxcharts::qt::Histogram* Histogram2_ = nullptr;
    jxcharts::qt::StatBox* StatBox1_ = nullptr;
    jxcharts::qt::StatBox* StatBox2_ = nullptr;
    jxcharts::qt::Elevator* Elevator1_ = nullptr;
    jxcharts::qt::HatChart* HatChart1_ = nullptr;
    jxcharts::qt::ScatterPlot* ScatterPlot1_ = nullptr;
    jxcharts::qt::CompareStats* CompareStats1_ = nullptr;
    jxcharts::qt::Prioritize* Prioritize1_ = nullptr;
    jxcharts::qt::Summary* Summary1_ = nullptr;
    jxcharts::qt::Trieto* Trieto1_ = nullptr;
    jxgrid::Grid* vsfgIntervalStats_ = nullptr;
    jxreport::qt::JXreportControl* JXreportControl1_ = nullptr;
    jxupdate::qt::JXupdateControl* JXupdateControl1_ = nullptr;
    QPointer<frmRuleDesc> ruleTip_;
    viewer::qt::LogSheet* logSheet_ = nullptr;
    std::vector<com::EventConnection> connections_;
};

// Every main window that loads from now on gets its screens.
void InstallScreens();
// The screens of a window, nullptr when it loaded without them.
ScreenSet* ScreensOf(frmMain& window);

}  // namespace viewer::qt
