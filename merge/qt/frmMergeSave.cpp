// The main window's saving: the save dialog with its overwrite questions, the two save commands,
// the unsaved-changes question and the closing of the window.
#include <QApplication>
#include <QCloseEvent>
#include <exception>

#include "merge/MergeFile.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/SaveSequence.h"
#include "merge/qt/FileDialogs.h"
#include "merge/qt/MergeSettings.h"
#include "merge/qt/WindowTrace.h"
#include "merge/qt/frmMerge.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "select/JXselect.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kSaveTitle = "Save Merge Application As:";
constexpr const char* kSaveFilter = "(Jexline Merge Files*.MRG)|*.MRG";
constexpr const char* kMergeExists = "Merged Application already Exists. Do you wish to Overwrite?";
constexpr const char* kMergeExistsTitle = "File Exists";
constexpr const char* kNonMergeExists =
    "Application already Exists. Over writing this Non Merge Application will Destroy all its Data and "
    "template "
    "information.  Do you wish to Overwrite?";
constexpr const char* kNonMergeExistsTitle = "Non Merge File Exists";
constexpr const char* kSaveChanges = "Do you wish to save changes to this Application?";
constexpr const char* kSaveChangesTitle = "Save changes?";
constexpr const char* kTemplateRight = "T";

// Runs a write with the hourglass; Changed is cleared only when the merge was written.
bool Written(bool (*write)()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = write();
    QApplication::restoreOverrideCursor();
    if (done) Merge().Changed = false;
    return done;
}

}  // namespace

// Replacing an application destroys its template and data, so its own template right is asked
// first; one that cannot be read is not replaced.
bool frmMerge::MayReplace(const std::string& templatePath) {
    const std::string base = templatePath.substr(0, templatePath.size() - 4);
    bool allowed = false;
    try {
        auto select = jxselect::JXselect::Create();
        select->setFilename(base);
        select->Initialize(false);
        allowed = select->CheckSecurity(kTemplateRight);
    } catch (const std::exception&) {
        allowed = false;
    }
    if (!allowed)
        ui::MsgBox("You may not replace the " + base + " application.", ui::vbOKOnly, kProgramTitle);
    return allowed;
}

bool frmMerge::MayBeTarget(const std::string& templatePath) {
    try {
        RefuseSourceAsMergeTarget(templatePath);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, kProgramTitle);
        return false;
    }
    return true;
}

bool frmMerge::SaveDialog() {
    WindowTrace("SaveDialog");
    MergeState& m = Merge();
    const std::string offered = m.MergeFile.empty() ? m.TargetTitle : files::BaseNameOf(m.TemplateFile);
    for (;;) {
        const std::string path = FirstChosenPath(ShowSave(static_cast<uint64_t>(winId()), offered, kSaveTitle,
                                                          m.MergeFolder, kSaveFilter, "mrg", true));
        if (path.empty()) return false;
        const std::string folder = files::FolderOf(path);
        const std::string base = files::BaseNameOf(path);
        // The suite writes ".jxt"; an upper-case one from elsewhere is the same application.
        const std::string templatePath = folder + base + ".jxt";
        const std::string upperPath = folder + base + ".JXT";
        if (!MayBeTarget(templatePath)) continue;
        if (files::exists(templatePath) || files::exists(upperPath)) {
            if (!MayReplace(files::exists(templatePath) ? templatePath : upperPath)) continue;
            const bool merge = files::exists(path);
            if (ui::MsgBox(merge ? kMergeExists : kNonMergeExists, ui::vbYesNo,
                           merge ? kMergeExistsTitle : kNonMergeExistsTitle) == ui::vbNo)
                continue;
        }
        m.MergeName = base;
        m.MergeFolder = folder;
        m.TemplateFile = templatePath;
        m.MergeFile = folder + base + ".mrg";
        return true;
    }
}

bool frmMerge::SaveTemplateOnly() {
    WindowTrace("SaveTemplateOnly");
    return SaveDialog() && Written(&WriteTemplateOnlyApplication);
}

bool frmMerge::SaveMergeAndData() {
    WindowTrace("SaveMergeAndData");
    return SaveDialog() && Written(&WriteNEwMErgeApplication);
}

bool frmMerge::AskToSave() {
    if (!Merge().Changed) return true;
    switch (ui::MsgBox(kSaveChanges, ui::vbYesNoCancel, kSaveChangesTitle)) {
        case ui::vbYes: return SaveMergeAndData();
        case ui::vbNo: return true;
        default: return false;
    }
}

void frmMerge::closeEvent(QCloseEvent* event) {
    WindowTrace("Form_Unload");
    MergeState& m = Merge();
    m.Interactive = false;
    if (!AskToSave()) {
        event->ignore();
        return;
    }
    WriteRegWindowInfo();
    WriteRegSettings(m.MergeFolder);
    if (m.Sources.Count() > 0) Terminate_JXMerge();
    WindowTrace("Form_Unload", "Unloaded");
    event->accept();
}

}  // namespace jxmerge::qt
