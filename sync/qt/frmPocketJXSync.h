#pragma once
// The sync tool's working window: the device list, the four commands, the activity log and the
// connection status. Closing it by its close box only hides it; it is unloaded at the program's end.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <memory>
#include <string>

#include "platform/qt/SplitterBar.h"
#include "platform/qt/grid/Grid.h"
#include "sync/qt/DeviceList.h"
#include "sync/qt/MainLayout.h"

namespace jxsync::qt {

class frmPocketJXSync : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPocketJXSync(QWidget* parent = nullptr);

    DeviceList& List() { return list_; }
    jxgrid::Grid& grdRecords() { return *grdRecords_; }
    QPushButton& cmdSend() { return *cmdSend_; }
    QPushButton& cmdRemove() { return *cmdRemove_; }
    QPushButton& cmdReceive() { return *cmdReceive_; }
    QPushButton& cmdRefresh() { return *cmdRefresh_; }
    QPlainTextEdit& txtLog() { return *txtLog_; }
    QGroupBox& fraGrid() { return *fraGrid_; }
    QGroupBox& fraButtons() { return *fraButtons_; }
    QGroupBox& fraLog() { return *fraLog_; }
    jxqt::SplitterBar& imgSplit() { return *imgSplit_; }
    QStatusBar& stsJX() { return *stsJX_; }
    // Panels from 1, as the status bar numbers them.
    std::string PanelText(int panel) const;
    QAction& mnuReconnect() { return *mnuReconnect_; }
    QAction& mnuExit() { return *mnuExit_; }
    QAction& mnuViewLog() { return *mnuViewLog_; }
    QAction& mnuInstall() { return *mnuInstall_; }
    QAction& mnuContents() { return *mnuContents_; }
    QAction& mnuIndex() { return *mnuIndex_; }
    QAction& mnuAbout() { return *mnuAbout_; }
    // The client area the layout works in (menu bar excluded, status bar included).
    QWidget& Client() { return *client_; }

    double SplitRatio() const { return splitRatio_; }
    void SetConnectionPanel(const std::string& text);
    void EnableFormButtons() { SetFormButtonsEnabled(true); }
    void DisableFormButtons() { SetFormButtonsEnabled(false); }
    void AppendLog(const std::string& entry);
    // The splitter dropped with its top at this many twips of the client area.
    void DropSplitter(double topTwips);
    void ArrangeControls();
    // The mouse released over the list at a point of the grid's viewport.
    void ListMouseUp(QPoint viewportPos);
    // Lets the close box really close the window: the program is ending.
    void AllowClose() { closing_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildStatusBar();
    void SetFormButtonsEnabled(bool enabled);
    void CurrentCellChanged();
    void ShowSendWindow();
    void UpdateClock();

    QWidget* client_;
    QGroupBox* fraGrid_;
    jxgrid::Grid* grdRecords_;
    jxqt::SplitterBar* imgSplit_;
    QGroupBox* fraButtons_;
    QPushButton* cmdSend_;
    QPushButton* cmdRemove_;
    QPushButton* cmdReceive_;
    QPushButton* cmdRefresh_;
    QGroupBox* fraLog_;
    QPlainTextEdit* txtLog_;
    QStatusBar* stsJX_;
    QLabel* panels_[4] = {};
    QAction* mnuReconnect_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuViewLog_ = nullptr;
    QAction* mnuInstall_ = nullptr;
    QAction* mnuContents_ = nullptr;
    QAction* mnuIndex_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    DeviceList list_;
    double splitRatio_ = kInitialSplitRatio;
    bool closing_ = false;
};

}  // namespace jxsync::qt
