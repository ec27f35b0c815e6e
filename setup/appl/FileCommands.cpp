/*
 * Saves the application through the template engine and asks what to do with unsaved changes. Both
 * questions lead to SaveApplication, which passes a new application on to SaveApplicationAs, where
 * the target name is chosen and checked before the engine writes. The engine shares the
 * EditorState, so the file name and the flags are set there before Write_JXT is called. A true
 * result lets the caller go on; a vb::Error raised during a save ends in false.
 */
#include "setup/appl/FileCommands.h"

#include <optional>
#include <string>

#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/appl/FileDialogs.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SaveTarget.h"

namespace jxappl {
namespace {

constexpr std::string_view kAbandonTitle = "JXSETUP - Abandon Changes?";
constexpr std::string_view kSaveChangesTitle = "JXSETUP - Save Changes?";
constexpr std::string_view kRecordsDetected = " Records were detected in original application";
// What a cancelled common dialog raises; like 0 it is no fault to report.
constexpr int32_t kDialogCancelled = 32755;

std::string SaveChangesPrompt(const jxaccess::JXaccess& access) {
    return "Do you wish to save changes to " + access.Title() + "?";
}

std::string OverwritePrompt(const std::string& path) {
    return "File " + path +
           " already exists. Continuing will overwrite all data associated with the existing template.\r\n"
           "Do you wish to overwrite?";
}

int32_t RecordCountOf(const std::string& applicationFile) {
    if (applicationFile.empty()) return 0;
    // A separate object reads the file, so the application open in the editor is left alone; count
    // stays 0 if the check does not fill it.
    jxaccess::JXaccess probe;
    std::string title;
    int32_t count = 0;
    std::string dateTime;
    probe.CheckJXTfile(applicationFile, title, count, dateTime);
    return count;
}

// An error raised inside a save: the engine has put the editor back as before the save.
void ReportSaveError(const vb::Error& error) {
    if (error.Number() == 0 || error.Number() == kDialogCancelled) return;
    ui::MsgBox("internal Error: " + std::to_string(error.Number()) + error.Description() +
                   " :  Please Restart Software",
               ui::vbOKOnly, std::string(kProgramTitle));
}

}  // namespace

FileCommands::FileCommands(EditorState& state, TemplateEngine& engine, std::function<void(bool)> saveEnabled)
    : state_(state), engine_(engine), saveEnabled_(std::move(saveEnabled)) {}

void FileCommands::SetDirty(bool dirty) {
    state_.IsDirty = dirty;
    if (saveEnabled_) saveEnabled_(dirty);
}

bool FileCommands::SaveApplication() {
    if (state_.IsNewApplication) return SaveApplicationAs();
    // Set without asking here, while Save As clears it and leaves the choice to dlgDataSave.
    state_.SaveDataWithTemplate = true;
    try {
        if (!engine_.Write_JXT(state_.ApplicationFile)) return false;
    } catch (const vb::Error& error) {
        ReportSaveError(error);
        return false;
    }
    SetDirty(false);
    return true;
}

bool FileCommands::SaveApplicationAs() {
    try {
        std::string accepted;
        int32_t recordCount = 0;
        // A refused target, a temporary set's name or a No to overwriting brings the dialog back;
        // only Cancel or an error leaves without a name.
        while (accepted.empty()) {
            std::string offered = state_.ApplicationFile.empty() ? state_.objJXaccess->Title()
                                                                 : GetBaseFileName(state_.ApplicationFile);
            FileDialogResult chosen =
                ShowSave(owner_, offered, std::string(kSaveAsTitle), state_.ApplicationFolder,
                         std::string(kTemplateFilter), "", false);
            if (chosen.Cancelled) return false;
            std::string path = WithTemplateExtension(chosen.Path + chosen.FileNames[1]);
            if (RefuseTemplateTarget(path) || !TakesApplicationName(path)) continue;
            // Counted from the application being saved, before its name is replaced by the
            // accepted one.
            recordCount = RecordCountOf(state_.ApplicationFile);
            // Asks only about another file that exists: the application's own file and a free name
            // pass on the earlier tests.
            if (files::EqualsIgnoreCase(path, state_.ApplicationFile) || !jxaccess::PathExists(path) ||
                ui::MsgBox(OverwritePrompt(path), ui::vbYesNo, std::string(kOverwriteTitle)) == ui::vbYes) {
                accepted = path;
            }
        }
        // Must be found out before Write_JXT, which creates the file; it is reset on the error
        // path too, or a later save would still carry it.
        state_.SavingToFreeName = !jxaccess::PathExists(accepted);
        if (!files::EqualsIgnoreCase(accepted, state_.ApplicationFile)) {
            // Takes the old name before the next line replaces it.
            state_.LoadedApplicationFile = state_.ApplicationFile;
            state_.ApplicationFile = accepted;
            state_.ApplicationFolder = GetFilePath(accepted);
        }
        state_.SaveDataWithTemplate = false;
        if (recordCount > 0) engine_.dlgDataSave(std::to_string(recordCount) + std::string(kRecordsDetected));
        bool written = engine_.Write_JXT(state_.ApplicationFile);
        state_.SavingToFreeName = false;
        if (written) {
            SetDirty(false);
            state_.IsNewApplication = false;
        }
        return written;
    } catch (const vb::Error& error) {
        state_.SavingToFreeName = false;
        ReportSaveError(error);
        return false;
    }
}

// Asks whatever IsDirty says, unlike ConfirmClose, so the caller has to test it first.
bool FileCommands::ConfirmAbandon() {
    switch (
        ui::MsgBox(SaveChangesPrompt(*state_.objJXaccess), ui::vbYesNoCancel, std::string(kAbandonTitle))) {
        case ui::vbYes:
            // Going on after a save that did not happen would drop the edits.
            return SaveApplication();
        case ui::vbNo: state_.IsDirty = false; return true;
        default: return false;
    }
}

bool FileCommands::ConfirmClose(const std::function<bool()>& leaveCurrentPage) {
    if (!state_.IsDirty) return true;
    switch (ui::MsgBox(SaveChangesPrompt(*state_.objJXaccess), ui::vbYesNoCancel,
                       std::string(kSaveChangesTitle))) {
        // A page that refuses to be left stops the close before anything is saved.
        case ui::vbYes: return leaveCurrentPage() && SaveApplication();
        case ui::vbNo: state_.IsDirty = false; return true;
        default: return false;
    }
}

}  // namespace jxappl
