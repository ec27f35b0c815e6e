#pragma once
// The scheduler's main window: the status grid over the log grid with a splitter bar between,
// the colour legend in the status bar, the Task, Options and Help menus and the tray icon. Closing
// it hides it; "&Shutdown JXSchedule" ends the program.
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/qt/SysTray.h"
#include "platform/qt/cToolTip.h"
#include "platform/qt/grid/Grid.h"
#include "scheduler/EventWatcher.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/MainLayout.h"
#include "scheduler/SchedulerForm.h"
#include "scheduler/qt/GridViews.h"
#include "scheduler/qt/frmEdit.h"
#include "scheduler/qt/frmOptions.h"

namespace sched::qt {

class SplitBar;

class frmJXScheduler : public QMainWindow {
    Q_OBJECT
public:
    // The window is built hidden; Form_Load starts both timers and builds the grids' headings.
    frmJXScheduler(sched::JXScheduler& scheduler, std::unique_ptr<sched::LiveValueClient> watcherClient);
    ~frmJXScheduler() override;

    void Form_Load();
    // JXScheduler.Show: the task rows, the window shown, the tick on.
    void Show();
    void Arrange_Controls();
    // The shutdown of the Task menu.
    void Shutdown();
    // Asks before the task at Index is deleted; the confirmation, modeless, deletes it.
    void DeleteCurrentTask(int32_t Index);
    // Opens the task editor on the task at Index, on the page of its kind.
    void EditTask(int32_t Index);
    // The options dialog, one at a time: an open one comes to the front.
    void ShowOptions();
    frmOptions* Options() const { return options_; }
    // The task editor while it is loaded.
    frmEdit* Editor() const { return editor_; }

    jxgrid::Grid& grdTasks() { return *grdTasks_; }
    jxgrid::Grid& grdLog() { return *grdLog_; }
    StatusGrid& StatusView() { return statusView_; }
    LogGrid& LogView() { return logView_; }
    sched::SchedulerForm& Tick() { return tick_; }
    sched::frmEventHandler& Watcher() { return watcher_; }
    jxqt::SysTray& JXSysTray() { return *tray_; }
    QMenu& mnuTask() { return *mnuTask_; }
    QLabel& Panel(int number) { return *panels_[static_cast<size_t>(number - 1)]; }
    QWidget& imgSplit();
    const sched::MainLayout& Layout() const { return layout_; }
    // The splitter released with its shadow at `shadowTopTwips`, and its double click.
    void ReleaseSplitter(double shadowTopTwips);
    void ResetSplitter();
    // The status grid's mouse handling (button 1 left, 2 right; x, y in pixels of its viewport).
    void GridMouseDown(int button, int x, int y);
    void GridMouseUp(int button, int x, int y);
    void GridMouseMove(int x, int y);
    // Enabled state of "&EditTask", "&Copy Task", "&Delete Task" and "&Force Task to Run".
    bool TaskCommandsEnabled() const;
    // Shutdown is under way; the program ends when this window goes.
    std::function<void()> onShutdown;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeAtItsSize();
    void BuildMenus();
    void BuildStatusBar();
    void Set_Colors();
    // The task editor and the options window go with the program.
    void CloseSecondaryWindows();
    void ApplyLayout();
    void SetTaskCommands(bool enabled);
    int32_t CurrentTaskIndex() const;
    double InnerHeightTwips() const;
    double InnerWidthTwips() const;

    sched::JXScheduler& scheduler_;
    QPointer<QLabel> lblStatus_;
    QPointer<QLabel> lblLog_;
    jxgrid::Grid* grdTasks_;
    jxgrid::Grid* grdLog_;
    SplitBar* split_;
    StatusGrid statusView_;
    LogGrid logView_;
    sched::SchedulerForm tick_;
    sched::frmEventHandler watcher_;
    jxqt::SysTray* tray_;
    std::unique_ptr<jxqt::cToolTip> tip_;
    int tipRow_ = 0;
    int tipCol_ = 0;
    QMenu* mnuTask_ = nullptr;
    std::vector<QAction*> taskCommands_;
    std::vector<QLabel*> panels_;
    sched::MainLayout layout_;
    bool shuttingDownClose_ = false;
    QPointer<frmEdit> editor_;
    QPointer<frmOptions> options_;
};

}  // namespace sched::qt
