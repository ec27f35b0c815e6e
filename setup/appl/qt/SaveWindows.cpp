#include "setup/appl/qt/SaveWindows.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "platform/qt/WindowProgress.h"
#include "setup/appl/qt/SettingsPage.h"
#include "setup/appl/qt/dlgDataSave.h"
#include "setup/appl/qt/dlgSaveFail.h"

namespace jxappl::qt {

// The box keeps lines apart with LF; the stored script has CR LF.
std::string SaveWindows::ScriptText() const {
    const QByteArray text = window_->txtScript().toPlainText().toLatin1();
    std::string stored;
    for (char c : text) {
        if (c == '\n')
            stored += "\r\n";
        else
            stored += c;
    }
    return stored;
}

void SaveWindows::SetScriptText(const std::string& text) {
    QString shown = QString::fromLatin1(text.c_str(), static_cast<int>(text.size()));
    shown.replace("\r\n", "\n");
    window_->txtScript().setPlainText(shown);
}

void SaveWindows::SetCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromLatin1(caption.c_str()));
}

void SaveWindows::SetBusy(bool busy) {
    // A save lets the message loop run; the window refuses a second command meanwhile.
    window_->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SaveWindows::Load_App_Settings() {
    window_->Settings().Load_App_Settings();
}

void SaveWindows::ShowSettingsPage() {
    window_->SelectTab(kSettingsPage);
    window_->Show_Settings();
    window_->Settings().SetCurrentRow(2);
    window_->Settings().Load_settings();
}

void SaveWindows::SetWindow(frmJXApplications& window) {
    window_ = &window;
    jxqt::InstallWindowProgress(
        [owner = QPointer<QWidget>(window_)] { return std::make_unique<frmPacifier>(owner.data()); });
}

SaveFailChoice SaveWindows::dlgSaveFail(const SaveFailForm& form) {
    return jxappl::qt::dlgSaveFail::Show(form, window_->State(), window_);
}

void SaveWindows::dlgDataSave(const std::string& recordsLabel) {
    window_->State().SaveDataWithTemplate = jxappl::qt::dlgDataSave::Ask(recordsLabel, window_);
}

}  // namespace jxappl::qt
