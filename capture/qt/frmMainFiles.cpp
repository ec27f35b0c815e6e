// The main window's commands: new, open, save, print, and the dialogs it opens.
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QToolButton>

#include "capture/core/ProgramState.h"
#include "capture/core/basFunctions.h"
#include "capture/qt/frmDeviceSettings.h"
#include "capture/qt/frmMain.h"
#include "capture/qt/frmScript.h"
#include "platform/fs/File.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/MakerContact.h"
#include "platform/qt/RunModal.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxcapture::qt {
namespace {

constexpr const char* kOpenTitle = "Open Configuration File";
constexpr const char* kSaveTitle = "Save File As...";

// The product name, the legal notice with this year, the version and three contact lines.
jxqt::AboutSetup CaptureAbout() {
    jxqt::AboutSetup about;
    about.title = QStringLiteral("JXRS232 Setup");
    about.titlePoints = 12;
    about.notice = QStringLiteral("Copyright \u00A9 %1 Software %2")
                       .arg(jxqt::Maker().name)
                       .arg(QDate::currentDate().year());
    about.version = QStringLiteral("Version %1.%2.%3")
                        .arg(JX_VERSION_MAJOR)
                        .arg(JX_VERSION_MINOR)
                        .arg(JX_VERSION_REVISION);
    about.contactLines = {jxqt::Maker().website, jxqt::Maker().email, "Tel: " + jxqt::Maker().phone};
    about.okCaption = QStringLiteral("OK");
    return about;
}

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
    jxqt::ShowAbout(this, CaptureAbout());
}

}  // namespace jxcapture::qt
