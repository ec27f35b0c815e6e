/*
 * Runs the notification-area icon and its menu from a window that stays hidden. The constructor
 * builds the menu and connects it; Form_Load must then be called to add the icon. Presses on the
 * icon arrive through IconMouseDown, and Open chooses between the main window and the progress
 * window by SyncState's Connected flag. The progress window is held by reference, not owned, so it
 * must outlive this object.
 */
#include "sync/qt/frmSystray.h"

#include <QCloseEvent>
#include <QCursor>
#include <QPainter>
#include <QPixmap>

#include "platform/qt/Units.h"
#include "sync/Connection.h"
#include "sync/ProgramEnd.h"
#include "sync/SyncState.h"

namespace jxsync::qt {

namespace {

constexpr const char* kCaption = "SystrayForm";
constexpr double kWidthTwips = 1560;
constexpr double kHeightTwips = 645;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// A handheld drawn over the program's teal, since the windows carry no picture files.
QIcon ProgramIcon() {
    QPixmap picture(32, 32);
    picture.fill(QColor(0, 168, 168));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(9, 3, 14, 26, 3, 3);
    painter.setBrush(QColor(165, 210, 210));
    painter.drawRect(11, 6, 10, 14);
    return QIcon(picture);
}

}  // namespace

// mnuOpen_ is created from mnuSystray_ and so must be declared after it. The other actions start
// as null and are added in the body, because the menu shows entries and separators in the order
// they are added.
frmSystray::frmSystray(frmPacifier& pacifier)
    : pacifier_(pacifier),
      tray_(new jxqt::SysTray(this)),
      mnuSystray_(new QMenu(this)),
      mnuOpen_(mnuSystray_->addAction(QStringLiteral("Open PocketJXSync"))),
      mnuReconnect_(nullptr),
      mnuAutocommit_(nullptr),
      mnuExit_(nullptr) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(ProgramIcon());
    resize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));
    QFont bold = mnuOpen_->font();
    bold.setBold(true);
    mnuOpen_->setFont(bold);
    mnuSystray_->setDefaultAction(mnuOpen_);
    mnuSystray_->addSeparator();
    mnuReconnect_ = mnuSystray_->addAction(QStringLiteral("ReConnect to Device"));
    // Has no handler of its own: its check mark is the setting, read through AutoCommit().
    mnuAutocommit_ = mnuSystray_->addAction(QStringLiteral("AutoCommit"));
    mnuAutocommit_->setCheckable(true);  // unchecked at every start, never saved
    mnuSystray_->addSeparator();
    mnuExit_ = mnuSystray_->addAction(QStringLiteral("Exit"));

    connect(mnuOpen_, &QAction::triggered, this, [this] { Open(); });
    connect(mnuReconnect_, &QAction::triggered, this, [] { jxsync::Reconnect(); });
    connect(mnuExit_, &QAction::triggered, this, [] { jxsync::ShutDown(); });
    connect(tray_, &jxqt::SysTray::MouseDown, this, [this](int button, int) { IconMouseDown(button); });
}

void frmSystray::Form_Load() {
    // The icon, parent and tooltip are set before NotifyAdd, so the entry is complete when it
    // appears.
    tray_->setIcon(windowIcon());
    tray_->setParentForm(this);
    tray_->setToolTip(QString::fromLatin1(jxsync::kProgramTitle));
    tray_->NotifyAdd();
    hide();
}

// A left press goes straight to the progress window, even while connected; buttons other than left
// and right are ignored.
void frmSystray::IconMouseDown(int button) {
    if (button == kLeftButton) {
        ShowPacifierAndConnect();
    } else if (button == kRightButton) {
        // popup, not exec: the timers run on and nothing waits without a display
        mnuSystray_->popup(QCursor::pos(), mnuOpen_);
    }
}

void frmSystray::Open() {
    // showMainWindow may be unset; then, as when not connected, the progress window is shown
    // instead.
    if (jxsync::SyncState::Instance().Connected && showMainWindow) {
        showMainWindow();
        return;
    }
    pacifier_.setWindowTitle(QString::fromLatin1(jxsync::kProgramTitle));
    ShowPacifierAndConnect();
}

void frmSystray::ShowPacifierAndConnect() {
    pacifier_.show();
    pacifier_.raise();
    jxsync::Init_Connection("");
}

// Refuses to close until AllowClose has been called, since destroying this window would take the
// icon and the menu, its children, with it.
void frmSystray::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void frmSystray::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The state has already changed when this event arrives, so isMinimized() gives the new one.
    // Hiding removes the minimised window from view and leaves the icon to stand for the program.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) hide();
}

}  // namespace jxsync::qt
