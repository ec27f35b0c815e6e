/*
 * Carries the open dialog's state between the settings store, the caller and the window.
 * Construction loads the stored settings, and changing the kind swaps in that kind's recent list.
 * The home directory and the details switch are written back as soon as they are set, while the
 * recent list is stored when WriteRecentFiles is called. ShowOpen gives a temporary window a
 * reference to this object, so whatever the window leaves here can be read after it is gone.
 */
#include "dialogs/qt/OpenDialog.h"

#include "dialogs/DialogSettings.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/qt/frmOpenApp.h"
#include "platform/qt/RunModal.h"

namespace jxdlg::qt {

OpenDialog::OpenDialog() {
    showTemplateDetails_ = ReadDetails();
    // The jxdlg:: prefix is required: inside the class, plain RecentFiles names the member
    // function and hides the type.
    recentFiles_ = std::make_shared<jxdlg::RecentFiles>();
    // flags_ already holds its member initializer, JxDlg_Templates, so the first list read is the
    // one for that kind.
    ReadRecentFiles(*recentFiles_, flags_);
    homeDirectory_ = ReadHomeDir();
}

const RecentFilesPtr& OpenDialog::RecentFiles() {
    if (!recentFiles_) recentFiles_ = std::make_shared<jxdlg::RecentFiles>();
    return recentFiles_;
}

void OpenDialog::setflags(int kind) {
    // Setting the same kind again must not reread the list, or changes made to it in memory and
    // not yet stored would be lost.
    if (kind == flags_) return;
    flags_ = kind;
    // A fresh list, so that a list the caller holds is not emptied behind its back.
    recentFiles_ = std::make_shared<jxdlg::RecentFiles>();
    // flags_ has to be updated first, because it selects which list is read.
    ReadRecentFiles(*recentFiles_, flags_);
}

void OpenDialog::setHomeDirectory(std::string folder) {
    homeDirectory_ = std::move(folder);
    // The member is passed because folder has been moved from.
    WriteHomeDir(homeDirectory_);
}

void OpenDialog::setShowTemplateDetails(bool details) {
    showTemplateDetails_ = details;
    WriteDetails(details);
}

// The list belongs to this object and not to the window, so it is kept from one ShowOpen to the
// next.
const RecentFilesPtr& OpenDialog::DirFiles() {
    if (!dirFiles_) dirFiles_ = std::make_shared<jxdlg::RecentFiles>();
    return dirFiles_;
}

const RecentFilesPtr& OpenDialog::ExistingFiles() {
    if (!existingFiles_) existingFiles_ = std::make_shared<jxdlg::RecentFiles>();
    return existingFiles_;
}

void OpenDialog::ShowOpen() {
    // The window lives on the stack and is destroyed on return, so each call starts with a newly
    // loaded one.
    frmOpenApp window(*this);
    window.Load();
    jxqt::RunModal(window);
}

void OpenDialog::WriteRecentFiles() {
    // Going through the getter turns an empty reference into an empty list before it is
    // dereferenced. The list is stored under the current kind, even if a caller has replaced it
    // through setRecentFiles.
    jxdlg::WriteRecentFiles(*RecentFiles(), flags_);
}

const com::MemberTable<OpenDialog>& OpenDialog::Members() {
    static const auto table =
        com::MemberTable<OpenDialog>("OpenDialog")
            .Property("RecentFiles", &OpenDialog::RecentFiles, &OpenDialog::setRecentFiles)
            .Property("FileName", &OpenDialog::FileName, &OpenDialog::setFileName)
            .Property("InitialPath", &OpenDialog::InitialPath, &OpenDialog::setInitialPath)
            .Property("ShowVariables", &OpenDialog::ShowVariables, &OpenDialog::setShowVariables)
            .Property("Cancel", &OpenDialog::Cancel)
            .Method("ShowOpen", &OpenDialog::ShowOpen)
            .Property("flags", &OpenDialog::flags, &OpenDialog::setflags)
            .Property("SelectedField", &OpenDialog::SelectedField)
            .Property("Picture", &OpenDialog::Picture, &OpenDialog::setPicture)
            .Property("WindowCaption", &OpenDialog::WindowCaption, &OpenDialog::setWindowCaption)
            .Property("Path", &OpenDialog::Path, &OpenDialog::setPath)
            .Method("WriteRecentFiles", &OpenDialog::WriteRecentFiles)
            .Property("AppTitle", &OpenDialog::AppTitle, &OpenDialog::setAppTitle)
            .Property("HomeDirectory", &OpenDialog::HomeDirectory, &OpenDialog::setHomeDirectory)
            .Property("ShowTemplateDetails", &OpenDialog::ShowTemplateDetails,
                      &OpenDialog::setShowTemplateDetails)
            .Property("AccessFlags", &OpenDialog::AccessFlags, &OpenDialog::setAccessFlags)
            .Property("MultiSelect", &OpenDialog::MultiSelect, &OpenDialog::setMultiSelect);
    return table;
}

}  // namespace jxdlg::qt
