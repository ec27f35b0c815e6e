/*
 * Decides which right-click menu a hub row gets and carries out the row actions that need only a
 * message box. The menu depends on the section and, for applications and popups, on a record count
 * read afresh from the template file. The two actions catch the errors raised beneath them and
 * show them, so the caller sees a plain result or nothing.
 */
#include "setup/hub/RowMenus.h"

#include "engine/JXaccess.h"
#include "platform/fs/RecycleBin.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/hub/EditorStart.h"
#include "setup/hub/SectionRows.h"
#include "viewer/launch/LaunchList.h"

namespace jxsetup {
namespace {

constexpr std::string_view kViewer = "jx";
constexpr std::string_view kConfirmDeleteTitle = "Confirm Delete";
constexpr std::string_view kLauncherFailed = "The entry could not be added to JXLaunch: ";
constexpr int kMaximised = 2;

}  // namespace

RowMenu MenuForRow(int section, const std::string& rowText, const std::string& firstRowText,
                   const std::string& projectFolder, const std::string& fileName) {
    RowMenu menu;
    // The section loaders put the create-new row on top, so a row bearing its text has no file to
    // rename, clear or delete.
    if (rowText == firstRowText) return menu;
    if (section == DirectoryFiles) {
        menu.kind = MenuKind::Dir;
        return menu;
    }
    if (section != Applications && section != Popups) return menu;
    const bool application = section == Applications;
    const std::string noun = application ? "Application" : "Popup";
    const jxaccess::JXaccess access;
    std::string title;
    // Starts at zero, so Clear stays disabled unless the check reports records.
    int32_t records = 0;
    std::string dateTime;
    if (application)
        access.CheckJXTfile(projectFolder + fileName, title, records, dateTime);
    else
        access.CheckYPTfile(projectFolder + fileName, title, records, dateTime);
    menu.kind = MenuKind::List;
    menu.renameCaption = "Rename " + noun;
    menu.clearCaption = "Clear " + noun + " Data";
    menu.deleteCaption = "Delete " + noun + " and any Associated Data";
    menu.clearEnabled = records != 0;
    menu.shortcutShown = application;
    return menu;
}

std::string ViewerPath(const std::string& programFolder) {
    return EditorPath(programFolder, kViewer);
}

bool DeleteDirFile(const std::string& projectFolder, const std::string& fileName) {
    const std::string question = "Do you wish to delete the " + fileName + " file?";
    // Asked before the file is touched; an answer other than Yes counts as not deleted.
    if (ui::MsgBox(question, ui::vbYesNo, std::string(kConfirmDeleteTitle)) != ui::vbYes) return false;
    try {
        files::RecycleFile(projectFolder + fileName, "frmJXSetup");
    } catch (const vb::Error& error) {
        ui::MsgBox(error.Description(), ui::vbExclamation);
        return false;
    }
    return true;
}

void AddToLauncher(const std::string& listFile, const std::string& viewer, const std::string& title,
                   const std::string& projectFolder, const std::string& fileName, bool dirFile) {
    // Loading, adding and saving share one handler: if Save raises, the function returns before
    // the success message, so the user is not told of an entry that was never written.
    try {
        jxlaunch::LaunchList list;
        list.setListFile(listFile);
        list.Add(title, viewer, projectFolder + fileName, kMaximised, true);
        list.Save();
    } catch (const vb::Error& error) {
        ui::MsgBox(std::string(kLauncherFailed) + listFile + "\r\n" + error.Description(), ui::vbExclamation);
        return;
    }
    ui::MsgBox("The " + title + (dirFile ? " DIR File" : " Template") + " has been added to JXLaunch",
               ui::vbOKOnly);
}

}  // namespace jxsetup
