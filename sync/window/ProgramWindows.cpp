/*
 * Passes the core's requests on to the pacifier and the tray window. Most calls go straight
 * through; switching to modal and closing down depend on the order of their steps.
 */
#include "sync/window/ProgramWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace syncwin {

// The tray window is built with the pacifier, so pacifier_ must stay declared before systray_.
ProgramWindows::ProgramWindows() : systray_(pacifier_) {}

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

void ProgramWindows::ShowPacifierModal() {
    pacifier_.hide();  // modality only changes on a hidden window
    pacifier_.setWindowModality(Qt::ApplicationModal);
    pacifier_.show();
    pacifier_.raise();
}

void ProgramWindows::CentrePacifier() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame includes title bar and borders, so the window is centred as a whole; without a
        // screen it stays where it is.
        QRect frame = pacifier_.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        pacifier_.move(frame.topLeft());
    }
}

void ProgramWindows::CloseAll() {
    systray_.Tray().NotifyRemove();
    pacifier_.HidePacifier();
    systray_.AllowClose();
    systray_.close();
    QApplication::quit();
}

}  // namespace syncwin
