#pragma once
// The viewer's main window: the frame's menus, toolbar, tab strip, splitter area and status bar as
// Qt widgets over MainFrame, which holds the logic. Every slot hands over to the frame and then
// shows its state again; no exception leaves a slot.
#include <QTimer>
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
class QTabBar;
class QTableWidget;
class QToolBar;
class QToolButton;

namespace viewer {

class frmMain : public QtMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void Load() override;
    void setApplicationObject(std::shared_ptr<Application> application) override;

    MainFrame& Frame() { return frame_; }
    // Shows the frame's state in the widgets.
    void Sync();
    void ArrangeControls();
signals:
    // Raised as the window closes, with whether an application was open then.
    void closing(bool applicationOpen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildTabs();
    void BuildStatusBar();
    void BuildControls();
    void SyncMenus();
    void SyncArray(const std::string& name);
    void SyncToolbar();
    void SyncTabs();
    void SyncPanels();
    void ShowClock();
    void FillButtonMenu(const std::string& key);
    // Runs a handler of the window: an error is shown and the window stays usable.
    void Guarded(const std::string& source, const std::function<void()>& handler);

    MainFrame frame_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, std::vector<QAction*>> arrays_;
    QToolBar* tbrMain_ = nullptr;
    std::map<std::string, QToolButton*> buttons_;
    QWidget* centre_ = nullptr;
    QWidget* Navigation1_ = nullptr;
    QTabBar* tabMain_ = nullptr;
    QWidget* ssSplit_ = nullptr;
    QTableWidget* VSFlexGrid1_ = nullptr;
    std::vector<QLabel*> panels_;
    QTimer clock_;
    std::vector<com::EventConnection> connections_;
    bool arranging_ = false;
    const QEvent* previewedKey_ = nullptr;
};

}  // namespace viewer
