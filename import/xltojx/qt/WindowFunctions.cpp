// The importer window's functions: the save dialog, saving, handing the application to the
// viewer or the application editor, the preview, help and the about box.
#include "import/xltojx/Programs.h"
#include "import/xltojx/qt/ImporterWindow.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/qt/AboutBox.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace xltojx::qt {
namespace {

inline constexpr const char* kSaveTitle = "Save File As ...";
inline constexpr const char* kSaveFilter = "Jexline Files (*.JXT)|*.jxt";
inline constexpr const char* kSaveExtension = "jxt";
inline constexpr const char* kSaveFolder = "c:\\";
inline constexpr const char* kTempPrefix = "JX";
// Put directly before the path, so the editor receives one argument such as "@c:\a.jxt"; the
// viewer gets the bare path.
inline constexpr const char* kEditorPrefix = "@";

// The program's title and version only, centred on the screen.
jxqt::AboutSetup ImporterAbout() {
    jxqt::AboutSetup about;
    about.title = QString::fromLatin1(kProgramTitle);
    about.titlePoints = 13.5;
    about.version = jxqt::BuildVersionText();
    about.heightTwips = 4635;
    return about;
}

void ShowError(const std::string& number, const std::string& description) {
    ui::MsgBox("Error " + number + ": " + description, ui::vbCritical | ui::vbOKOnly, kProgramTitle);
}

void ShowError(const vb::Error& e) {
    // An error without a description falls back to what(), so the message is not left blank.
    ShowError(std::to_string(e.Number()), e.Description().empty() ? e.what() : e.Description());
}

}  // namespace

std::string JXXLTOJX::ShowFileDialog() {
    ui::FileDialogRequest request;
    request.title = kSaveTitle;
    request.filter = kSaveFilter;
    request.defaultExt = kSaveExtension;
    request.mustExist = false;
    request.overwritePrompt = true;
    request.owner = static_cast<uint64_t>(winId());
    try {
        // When the start folder cannot be resolved, the folder for drive C is used instead, and
        // the dialog still opens.
        request.initialDir = files::resolve(kSaveFolder);
    } catch (const vb::Error&) {
        request.initialDir = files::DriveFolder("C");
    }
    const std::optional<std::string> path = ui::GetSaveFileName(request);
    // Lets pending events, such as repainting where the dialog stood, run before a save that may
    // take a while.
    ui::DoEvents();
    return path.value_or("");
}

// Turns exceptions from the engine into a message and false, so that SaveThenRun can stop. The
// vb::Error handler comes first to show the error's own number; other standard exceptions are
// shown as 0.
bool JXXLTOJX::Save(const std::string& path) {
    try {
        state_.CreateApplication(path);
        return true;
    } catch (const vb::Error& e) {
        ShowError(e);
    } catch (const std::exception& e) {
        ShowError("0", e.what());
    }
    return false;
}

void JXXLTOJX::SaveAs() {
    const std::string path = ShowFileDialog();
    if (!path.empty()) Save(path);
}

void JXXLTOJX::SaveThenGoToSetup() {
    SaveThenRun(kEditorProgram, kEditorPrefix);
}

void JXXLTOJX::SaveThenGoToViewer() {
    SaveThenRun(kViewerProgram, "");
}

void JXXLTOJX::SaveThenRun(const std::string& program, const std::string& prefix) {
    const std::string path = ShowFileDialog();
    // A half-written application is never handed on.
    if (path.empty() || !Save(path)) return;
    RunHidden(program, prefix + path);
}

// The window stays hidden until the started program ends, because ExecuteAndWait returns only
// then. Callers may therefore clean up files the program used as soon as this returns.
void JXXLTOJX::RunHidden(const std::string& program, const std::string& argument) {
    hide();
    ExecuteAndWait(ProgramPath(program), {argument});
    show();
}

// Writes the application under a temporary base name, shows it in the viewer and deletes the files
// afterwards. Without a base name there is nothing to write or delete, so that failure is shown
// and ends the preview.
void JXXLTOJX::Preview() {
    std::string base;
    try {
        base = GetTempBaseName(kTempPrefix, PreviewFolder());
    } catch (const vb::Error& e) {
        ShowError(e);
        return;
    }
    try {
        state_.CreateApplication(base);
    } catch (const std::exception&) {
        // The preview goes on: the viewer reports what it cannot open.
    }
    RunHidden(kViewerProgram, base);
    // Runs after the viewer has closed, and with the same folder the base name was made in. It is
    // also reached when writing failed, so partly written files do not stay behind.
    DeleteTempBaseFiles(base, PreviewFolder());
}

std::string JXXLTOJX::PreviewFolder() const {
    // An empty setting selects the platform's temporary folder.
    return setup_.tempFolder.empty() ? TempFolder() : setup_.tempFolder;
}

std::string JXXLTOJX::ProgramPath(const std::string& program) const {
    return files::WithTrailingSeparator(setup_.programFolder) + program;
}

// Called by the importer through BusyPointer, set in the constructor; it changes this window's
// cursor, not the application-wide one that Start overrides.
void JXXLTOJX::Busy(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void JXXLTOJX::ShowHelp(ui::HelpCommand command, const std::string& keyword) {
    ui::HelpRequest request;
    request.file = HelpPath();
    request.command = command;
    request.keyword = keyword;
    request.owner = static_cast<uint64_t>(effectiveWinId());
    ui::ShowHelp(request);
}

void JXXLTOJX::ShowAbout() {
    jxqt::ShowAbout(this, ImporterAbout());
}

}  // namespace xltojx::qt
