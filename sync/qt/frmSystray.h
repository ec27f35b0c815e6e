#pragma once
// The hidden window that owns the notification-area icon and its menu. A left press restarts the
// connection attempts; a right press shows the menu. Closing it from its window menu only hides it.
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <functional>

#include "platform/qt/SysTray.h"
#include "sync/qt/frmPacifier.h"

namespace jxsync::qt {

class frmSystray : public QWidget {
    Q_OBJECT
public:
    explicit frmSystray(frmPacifier& pacifier);

    // Adds the icon (the window minimises and so hides itself).
    void Form_Load();
    jxqt::SysTray& Tray() { return *tray_; }
    QMenu& Menu() { return *mnuSystray_; }
    QAction& mnuOpen() { return *mnuOpen_; }
    QAction& mnuReconnect() { return *mnuReconnect_; }
    QAction& mnuAutocommit() { return *mnuAutocommit_; }
    QAction& mnuExit() { return *mnuExit_; }
    bool AutoCommit() const { return mnuAutocommit_->isChecked(); }

    // What Open does while connected: show the main window and refresh its list.
    std::function<void()> showMainWindow;
    // Set by the shutdown, so that closing the window then really closes it.
    void AllowClose() { closing_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void IconMouseDown(int button);
    void Open();
    void ShowPacifierAndConnect();

    frmPacifier& pacifier_;
    jxqt::SysTray* tray_;
    QMenu* mnuSystray_;
    QAction* mnuOpen_;
    QAction* mnuReconnect_;
    QAction* mnuAutocommit_;
    QAction* mnuExit_;
    bool closing_ = false;
};

}  // namespace jxsync::qt
