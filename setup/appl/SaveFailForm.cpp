/*
 * Chooses what the user is told when a commit fails, and lets the application be saved under
 * another name instead. BuildSaveFailForm asks the lock service who holds the file and fills a
 * form with the users, with an error text, or with a short message only. SaveFailSaveAs repeats
 * the file dialog until a name is accepted or the user cancels, and stores the choice in the
 * editor state.
 */
#include "setup/appl/SaveFailForm.h"

#include "engine/TextConventions.h"
#include "platform/ui/Ui.h"
#include "setup/appl/FileDialogs.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SaveTarget.h"

namespace jxappl {
namespace {

std::string DeniedUnclear(const std::string& file) {
    return "Access has been denied to the application's (" + file +
           ") data file you are trying to save. It is unclear why this is occurring. Below is the system "
           "error "
           "message. Please contact your system administrator to ensure proper network, user and system "
           "configurations. This may also be caused by another user accessing the same file. Consult Help "
           "for "
           "further instructions. You may retry this operation, save the file with another name or cancel "
           "the "
           "save operation.";
}

std::string DeniedByUsers(const std::string& file) {
    return "Access has been denied to the application's (" + file +
           ") data file you are trying to save. It is being accessed by another user. The list below shows "
           "all "
           "current connections to the file. Please ensure the file is not being used by another user and "
           "retry. You may also save the file with another name or cancel the save operation.";
}

std::string HeldLocally(const std::string& file) {
    return "The application 's (" + file +
           ") data file you are trying to save is being used by another Jexline Process running on this "
           "computer. This is caused by having the same application open in another Jexline Product. Please "
           "close other process and retry, save application with another name or cancel saving the "
           "application.";
}

// Serves both the commit's own error and an error of the lock service; the text becomes the single
// row of the list.
SaveFailForm ErrorForm(const std::string& file, const std::string& errorText) {
    SaveFailForm form;
    form.Message = DeniedUnclear(file);
    form.ShowsList = true;
    form.Columns = {"Error Information"};
    form.Rows = {{errorText}};
    form.HeightTwips = kSaveFailListHeight;
    return form;
}

SaveFailForm ShortForm(const std::string& file) {
    SaveFailForm form;
    form.Message = HeldLocally(file);
    form.HeightTwips = kSaveFailShortHeight;
    return form;
}

std::string OverwriteQuestion(const std::string& file) {
    return "File " + file + " already exists. \r\nDo you wish to overwrite?";
}

}  // namespace

SaveFailForm BuildSaveFailForm(const std::string& commitFileName, FileLockService* service, int failuresInRow,
                               const std::string& commitError) {
    // Without a lock service nobody can be named, so the short form without a list is used.
    if (!service) return ShortForm(commitFileName);
    std::string path = commitFileName;
    if (!service->IsFileOpen(path)) {
        // The file is no longer open, so a first failure may have been a passing lock and the form
        // closes itself. From the second failure in a row the user sees the commit's error, which
        // keeps the save from failing over and over unseen.
        if (failuresInRow <= 1) {
            SaveFailForm form;
            form.ClosesItself = true;
            return form;
        }
        // The commit keeps failing for a reason nobody's lock explains: say what it was.
        return ErrorForm(commitFileName, commitError);
    }
    // The query wants the network name of a file on a mapped drive, so the path is translated for
    // it. The messages keep commitFileName, the name the user knows.
    if (IsNetworkPath(path) && !IsUNCPath(path)) path = GetUNCPath(path);
    const int32_t code = service->GetFileLockInfo(path);
    if (code != 0) return ErrorForm(commitFileName, service->GetExtendedError(code));
    const std::vector<LockUser> users = service->LockUsers();
    // Open, yet with no user listed: the short form blames another process on this computer.
    if (users.empty()) return ShortForm(commitFileName);
    SaveFailForm form;
    form.Message = DeniedByUsers(commitFileName);
    form.ShowsList = true;
    form.Columns = {"USER", "Computer"};
    for (const LockUser& user : users) form.Rows.push_back({user.UserName, "on " + user.ComputerName});
    form.HeightTwips = kSaveFailListHeight;
    return form;
}

bool SaveFailSaveAs(EditorState& state, uint64_t owner) {
    for (;;) {
        // An application not saved yet has no file name, so its title is offered.
        const std::string offered = state.ApplicationFile.empty() ? state.objJXaccess->Title()
                                                                  : GetBaseFileName(state.ApplicationFile);
        FileDialogResult chosen = ShowSave(owner, offered, std::string(kSaveAsTitle), state.ApplicationFolder,
                                           std::string(kTemplateFilter), "", false);
        // The chosen name is read from entry 1, so fewer than two entries count as a cancel.
        if (chosen.Cancelled || chosen.FileNames.size() < 2) return false;
        const std::string name = WithTemplateExtension(chosen.Path + chosen.FileNames[1]);
        // Both checks work on the name with its extension added, the one that would be written. A
        // refusal leaves the state as it was and asks again.
        if (RefuseTemplateTarget(name) || !TakesApplicationName(name)) continue;
        // Stored before the overwrite question, so after a No the dialog opens again with this
        // name and folder on offer.
        state.ApplicationFile = name;
        state.ApplicationFolder = GetFilePath(name);
        // The question comes up only for a file that exists; a new name is accepted at once.
        if (!jxaccess::PathExists(name) ||
            ui::MsgBox(OverwriteQuestion(name), ui::vbYesNo, std::string(kOverwriteTitle)) == ui::vbYes) {
            return true;
        }
    }
}

}  // namespace jxappl
