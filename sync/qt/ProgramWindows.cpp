/*
 * Carries out the window calls that take more than one step, and connects the three windows to
 * each other and to the log. Log entries go to the main window, the tray's request for the main
 * window refreshes the device information, and the pacifier's close box hides the main window.
 */
#include "sync/qt/ProgramWindows.h"

#include <QApplication>

#include "sync/ActivityLog.h"
#include "sync/ListCommands.h"

namespace jxsync::qt {

ProgramWindows::ProgramWindows() : systray_(pacifier_) {
    jxsync::SetLogDisplay([this](const std::string& entry) { main_.AppendLog(entry); });
    systray_.showMainWindow = [] { jxsync::RefreshInfo(); };
    pacifier_.onCloseBox = [this] { main_.hide(); };
}

// The log callback holds `this`, so it is taken out before main_ is destroyed; an entry logged
// later would otherwise reach a dead window.
ProgramWindows::~ProgramWindows() {
    jxsync::SetLogDisplay(nullptr);
}

void ProgramWindows::ShowPacifier() {
    pacifier_.setWindowModality(Qt::NonModal);
    pacifier_.show();
    pacifier_.raise();
}

void ProgramWindows::SetStatus(const std::string& text) {
    pacifier_.SetStatus(text);
}

void ProgramWindows::PlayAVI(bool ToPC) {
    pacifier_.PlayAVI(ToPC);
}

void ProgramWindows::HidePacifier() {
    pacifier_.HidePacifier();
}

void ProgramWindows::SetMainWindowVisible(bool visible) {
    main_.setVisible(visible);
    if (visible) main_.raise();
}

void ProgramWindows::ShowPacifierModal() {
    pacifier_.hide();  // modality only changes on a hidden window
    pacifier_.setWindowModality(Qt::ApplicationModal);
    pacifier_.show();
    pacifier_.raise();
}

void ProgramWindows::CentrePacifier() {
    // Half the difference of the two windows' sizes, from the screen's corner.
    const QRect main = main_.frameGeometry();
    const QRect pacifier = pacifier_.frameGeometry();
    pacifier_.move((main.width() - pacifier.width()) / 2, (main.height() - pacifier.height()) / 2);
    main_.repaint();
}

void ProgramWindows::UnloadMainWindow() {
    // Permission comes first because close() runs the window's close handling at once.
    main_.AllowClose();
    main_.close();
}

// The tray icon goes first, while its window still exists, and quit() comes last, after the
// windows have been closed.
void ProgramWindows::CloseAll() {
    systray_.Tray().NotifyRemove();
    pacifier_.HidePacifier();
    UnloadMainWindow();
    systray_.AllowClose();
    systray_.close();
    QApplication::quit();
}

}  // namespace jxsync::qt
