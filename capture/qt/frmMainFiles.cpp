// The main window's commands: new, open, save, print, and the dialogs it opens.
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QToolButton>

#include "capture/core/ProgramState.h"
#include "capture/core/basFunctions.h"
#include "capture/qt/AboutBox.h"
#include "capture/qt/frmDeviceSettings.h"
#include "capture/qt/frmMain.h"
#include "capture/qt/frmScript.h"
#include "platform/fs/File.h"
#include "platform/qt/RunModal.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxcapture::qt {
namespace {

constexpr const char* kOpenTitle = "Open Configuration File";
constexpr const char* kSaveTitle = "Save File As...";

}  // namespace

void frmMain::ReportFailure(const std::exception& e) {
    const auto* error = dynamic_cast<const vb::Error*>(&e);
    const std::string text = error ? std::to_string(error->Number()) + ": " + error->Description() : e.what();
    ui::MsgBox(text, ui::vbOKOnly, kProgramTitle);
}

void frmMain::NewConfiguration() {
    edited_.reset();
    CurrentConfiguration() = std::make_shared<JXRS232>();
    ResetGrid();
    ResetHighlight();
    ClearPropertyBoxes();
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
    }
    if (panelShown_) ToggleTestPanel();
    SelectTab(kAbsoluteTab);
    EnableFieldControls(false);
}

void frmMain::OpenConfiguration() {
    const std::string path = ShowOpenDialog(winId(), kOpenTitle, programFolder_);
    if (path.empty()) return;
    NewConfiguration();
    JXRS232& config = *CurrentConfiguration();
    config.FileName = path;
    try {
        config.LoadConfiguration();
    } catch (const std::exception& e) {
        // What was read before the failing line stays open to be mended and saved.
        ReportFailure(e);
    }
    received_ = config.DeviceBuffer;
    DisplayReceivedText(received_);
    RefreshFieldList();
    save_->setEnabled(true);
    const int count = config.DeviceFields()->Count();
    delete_->setEnabled(count > 0);
    if (count > 0) SelectListEntry(0);
}

bool frmMain::SaveTo(bool askForName) {
    JXRS232& config = *CurrentConfiguration();
    if (askForName || config.FileName.empty()) {
        const std::string path = ShowSaveDialog(winId(), kSaveTitle, programFolder_);
        if (path.empty()) return false;
        config.FileName = path;
    }
    StoreField();
    try {
        config.SaveConfiguration();
    } catch (const std::exception& e) {
        ReportFailure(e);
        return false;
    }
    return true;
}

void frmMain::Save() {
    SaveTo(false);
}

void frmMain::SaveAs() {
    SaveTo(true);
}

void frmMain::Print() {
    JXRS232& config = *CurrentConfiguration();
    const bool named = !config.FileName.empty();
    if (!named) config.FileName = TemporaryFileName();
    try {
        config.SaveConfiguration();
        // Returns once the print job holds the text, so the copy may go afterwards.
        PrintFile(winId(), config.FileName);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
    if (named) return;
    // The printed copy and the sample files saved beside it serve nothing once printed.
    std::vector<std::string> copies = config.SampleFileNames();
    copies.push_back(config.FileName);
    config.FileName.clear();
    try {
        for (const std::string& copy : copies)
            if (files::exists(copy)) files::deleteFile(copy);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void frmMain::ShowDeviceSettings() {
    SettingsStartPage() = kGeneralPage;
    frmDeviceSettings dialog(this);
    jxqt::RunModal(dialog);
}

void frmMain::GenerateScript() {
    frmScript dialog(this);
    jxqt::RunModal(dialog);
}

void frmMain::ShowAbout() {
    AboutBox box(this);
    jxqt::RunModal(box);
}

}  // namespace jxcapture::qt
