/*
 * Keeps the icon's picture, tip and added state apart from the desktop's own icon, tray_, which is
 * null where there is no notification area. Setters store the value, pass it on through Update if
 * the icon is added, and emit their change signal either way. Clicks from the desktop and direct
 * calls both go through IconMessage, which brings the parent window forward and emits the mouse
 * signals.
 */
#include "platform/qt/SysTray.h"

#include <QSystemTrayIcon>
#include <QWidget>

#include "platform/vb/Error.h"

namespace jxqt {
namespace {

constexpr const char* kDefaultToolTip = "SysTray ToolTip";
constexpr const char* kNoParentForm = "Parent Form Property not Set";
constexpr int kToolTipLength = 63;

// While set, this answers for the desktop in Available; nullopt goes back to asking Qt. The
// constructor asks Qt directly, so the setting does not decide whether tray_ is made.
std::optional<bool> availableForTesting;

}  // namespace

bool SysTray::Available() {
    return availableForTesting ? *availableForTesting : QSystemTrayIcon::isSystemTrayAvailable();
}

void SysTray::SetAvailableForTesting(std::optional<bool> available) {
    availableForTesting = available;
}

SysTray::SysTray(QObject* parent) : QObject(parent), toolTip_(kDefaultToolTip) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    tray_ = new QSystemTrayIcon(this);
    // Qt reports a click as one activation, so it is passed on as a press followed by a release.
    // busy_ is clear again between the two, so the second is not dropped.
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
            case QSystemTrayIcon::Trigger:
                IconMessage(LeftDown);
                IconMessage(LeftUp);
                break;
            case QSystemTrayIcon::Context:
                IconMessage(RightDown);
                IconMessage(RightUp);
                break;
            case QSystemTrayIcon::MiddleClick:
                IconMessage(MiddleDown);
                IconMessage(MiddleUp);
                break;
            default: break;
        }
    });
}

SysTray::~SysTray() {
    NotifyRemove();
}

QString SysTray::ShownToolTip() const {
    // Only the shown text is cut; ToolTip and the ToolTipChange signal carry the full one.
    return toolTip_.left(kToolTipLength);
}

void SysTray::setIcon(const QIcon& icon) {
    icon_ = icon;
    Update();
    emit IconChange(icon_);
}

void SysTray::setToolTip(const QString& text) {
    toolTip_ = text;
    Update();
    emit ToolTipChange(toolTip_);
}

// Changes before the icon is added wait for NotifyAdd.
void SysTray::Update() {
    if (!added_ || !tray_) return;
    tray_->setIcon(icon_);
    tray_->setToolTip(ShownToolTip());
}

void SysTray::NotifyAdd() {
    // Thrown before anything changes, so a failed call leaves the icon not added.
    if (!parentForm_) throw vb::Error(vb::err::ObjectVariableNotSet, "", kNoParentForm);
    parentForm_->showMinimized();
    parentForm_->update();
    // Must be set before Update, which does nothing for an icon not yet added; the picture and tip
    // are then in place when the icon appears.
    added_ = true;
    Update();
    if (tray_) tray_->show();
}

void SysTray::NotifyRemove() {
    added_ = false;
    if (tray_) tray_->hide();
}

void SysTray::RestoreWindow(bool alwaysOnTop) {
    if (!parentForm_) return;
    parentForm_->showNormal();
    parentForm_->raise();
    parentForm_->activateWindow();
    parentForm_->setFocus();
    SetAlwaysOnTop(alwaysOnTop);
}

void SysTray::SetAlwaysOnTop(bool state) {
    // Leaving early when the flag already has this value spares a visible window being hidden and
    // shown again.
    if (!parentForm_ || parentForm_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == state) return;
    const bool shown = parentForm_->isVisible();
    parentForm_->setWindowFlag(Qt::WindowStaysOnTopHint, state);
    if (shown) parentForm_->show();  // changing the flags hides a window
}

void SysTray::IconMessage(int message, int shift) {
    if (busy_) return;
    if (parentForm_) parentForm_->activateWindow();
    busy_ = true;
    // Clears busy_ on every way out, also when a handler throws; otherwise all later messages
    // would be dropped.
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{busy_};
    switch (message) {
        case LeftDown: emit MouseDown(1, shift); break;
        case LeftUp: emit MouseUp(1, shift); break;
        case RightDown: emit MouseDown(2, shift); break;
        case RightUp: emit MouseUp(2, shift); break;
        case MiddleDown: emit MouseDown(4, shift); break;
        case MiddleUp: emit MouseUp(4, shift); break;
        default: break;
    }
}

}  // namespace jxqt
