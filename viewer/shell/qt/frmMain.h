#pragma once
// The viewer's main window: the frame's menus, toolbar, tab strip, splitter area and status bar as
// Qt widgets over MainFrame, which holds the logic. Every slot hands over to the frame and then
// shows its state again; no exception leaves a slot.
#include <QImage>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer/shell/MainFrame.h"
#include "viewer/shell/qt/QtMainWindow.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTabBar;
class QToolBar;
class QToolButton;

namespace jxcharts::qt {
class ControlChart;
class Navigation;
}  // namespace jxcharts::qt
namespace jxgrid {
class Grid;
}
namespace jxqt {
class Splitter;
}

namespace viewer::qt {

class frmMain : public QtMainWindow {
    Q_OBJECT
public:
    explicit frmMain(ViewerState& viewer, QWidget* parent = nullptr);
    ~frmMain() override;

    void Load() override;
    void setApplicationObject(std::shared_ptr<Application> application) override;

    MainFrame& Frame() { return frame_; }
    // Shows the frame's state in the widgets.
    void Sync();
    void ArrangeControls();
    // Printing (1 from ChoosePrinter when the user confirmed). PrintCurrentScreen says why when
    // nothing could be printed, and answers whether the screen printed: the file printed to takes
    // the pages only once they are written whole, and is no file of an application nor the system's.
    int ChoosePrinter();
    void ShowPrintSetup();
    bool PrintCurrentScreen();

    // The controls the screens fill.
    jxqt::Splitter& ssSplit() { return *ssSplit_; }
    jxgrid::Grid& VSFlexGrid1() { return *VSFlexGrid1_; }
    jxcharts::qt::Navigation& Navigation1() { return *Navigation1_; }
    // 1 to 4.
    jxcharts::qt::ControlChart& ControlChart(int chart) {
        return *ControlCharts_.at(static_cast<size_t>(chart - 1));
    }
    QMenuBar& MenuBar() const;
    // A window nobody had on a screen (a run that only prints or exits) keeps the stored placement.
    void setSavesPlacement(bool saves) { savesPlacement_ = saves; }
    // Runs as each window loads, once its controls exist and before the frame's own loading: the
    // screens put their controls in and connect their procedures.
    using ScreensInstaller = std::function<void(frmMain&)>;
    static void setScreensInstaller(ScreensInstaller installer);
signals:
    // Raised as the window closes, with whether an application was open then.
    void closing(bool applicationOpen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    // The menu items' commands.
    void ConnectCommands();
    // The recent-file and script-macro items run their command with their index.
    void ConnectArrayItem(const std::string& name, int index, QAction* action);
    using MenuCommand = std::function<void(const char* item, std::function<void()> run)>;
    // The Options menu's commands (Prioritize apart) and the windows they show.
    void ConnectOptions(const MenuCommand& command);
    void mnuSaveAsBitmap_Click();
    void mnuCopyScreen_Click();
    // The tab strip and the screen below it.
    QImage ScreenPicture();
    // The current screen's pages, onto the printer as it stands; false when nothing could be printed.
    bool PrintScreenPages(const std::string& documentName);
    bool PrintScreenPicture();
    // Pane 1 of the Prioritize screen: the hat chart or ControlChart3, whichever the mode wants.
    void SwapChartPane(bool hatChart);
    void BuildToolbar();
    void BuildTabs();
    void BuildStatusBar();
    void BuildControls();
    void SyncMenus();
    void SyncArray(const std::string& name);
    void SyncToolbar();
    void SyncTabs();
    void SyncPanels();
    // The bars show the frame's state and the window lays them out now, so that the central area
    // has the size it keeps.
    void SettleBars();
    void ShowClock();
    // Whether the window is too small to hold the tab strip's tab row between its bars.
    bool TooSmallToLayOut(double navigationHeight) const;
    void FillButtonMenu(const std::string& key);
    // Runs a handler of the window: an error is shown and the window stays usable.
    void Guarded(const std::string& source, const std::function<void()>& handler);

    MainFrame frame_;
    std::unique_ptr<FrameControls> controls_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, std::vector<QAction*>> arrays_;
    QToolBar* tbrMain_ = nullptr;
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, std::string> shownImages_;  // the picture each button shows, by key
    QWidget* centre_ = nullptr;
    jxcharts::qt::Navigation* Navigation1_ = nullptr;
    QTabBar* tabMain_ = nullptr;
    jxqt::Splitter* ssSplit_ = nullptr;
    jxgrid::Grid* VSFlexGrid1_ = nullptr;
    std::array<jxcharts::qt::ControlChart*, 4> ControlCharts_{};
    std::vector<QLabel*> panels_;
    QTimer clock_;
    std::vector<com::EventConnection> connections_;
    bool arranging_ = false;
    bool savesPlacement_ = true;
    const QEvent* previewedKey_ = nullptr;
};

}  // namespace viewer::qt
