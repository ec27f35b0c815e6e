#pragma once
// Real dialogs behind the ui hooks, for programs that have a display.
#include <QFileDialog>
#include <QMessageBox>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/ui/Ui.h"

namespace jxqt {

// True when windows can be shown to a person: a QGuiApplication exists and its platform is not
// the offscreen or minimal one.
bool HasDisplay();

// Runs the event loop until the program's last window closes. Without a display nobody can close
// `window`: the start has run, which is all there is to do, so it closes at once and answers 0.
int RunUntilClosed(QWidget& window);

// Installs message, input, file, colour and font dialogs, the shell open and DoEvents on the Qt event loop.
// Without a display only DoEvents is installed: questions keep their headless answers, so a
// program started unattended never waits.
void InstallQtDialogs();

// The file dialog a request describes, not yet shown: the default name filled in, a save dialog
// asking before it overwrites a file, placed centred over the request's owner or the screen.
std::unique_ptr<QFileDialog> MakeFileDialog(const ui::FileDialogRequest& request, bool save);
// The message box MsgBox shows: the style's buttons, default and icon, and a Help button when the
// style asks for one, which closes nothing and shows `help` when there is one.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& prompt, int style, const std::string& title,
                                            const ui::HelpRequest* help = nullptr);
// The top-left corner that centres a window of `size` over `owner` (nullptr: the primary screen).
QPoint CentredPosition(QSize size, const QWidget* owner);

// "Templates (*.jxt)|*.jxt|All (*.*)|*.*" -> "Templates (*.jxt);;All (*.*)".
// A description that doesn't show its pattern gets it appended in brackets.
std::string ToQtFilter(const std::string& filter);

}  // namespace jxqt
