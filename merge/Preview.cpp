/*
 * Previews the unsaved merge by pointing the shared TemplateFile at a temporary name, so that the
 * ordinary writers produce a throwaway application. ViewerProgram finds the program, and
 * ShellandWait blocks until it ends, which is what allows the files to be deleted afterwards. A
 * failed write skips the viewer but still passes through the same clean-up.
 */
#include "merge/Preview.h"

#include "merge/ApplicationFiles.h"
#include "merge/DataWriter.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/MergeWindow.h"
#include "merge/TemplateWriter.h"
#include "merge/WriterFailure.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/process/Process.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr int kPollMs = 200;
constexpr const char* kViewer = "jx";

}  // namespace

std::string ViewerProgram(const std::string& installFolder) {
    const std::string folder = files::WithTrailingSeparator(installFolder);
    const std::string withExe = files::resolve(folder + kViewer + ".exe");
    // A folder named like the program does not count. The fallback without extension is returned
    // unchecked, so it may name nothing.
    if (files::exists(withExe) && !files::isFolder(withExe)) return withExe;
    return files::resolve(folder + kViewer);
}

void ShellandWait(const std::string& program, const std::vector<std::string>& arguments) {
    try {
        const std::unique_ptr<process::Process> started = process::Start(program, arguments);
        int code = process::kStillActive;
        // The wait comes before the first query, so even a program that ends at once takes 200 ms
        // here.
        do {
            ui::Sleep(kPollMs);
            code = started->ExitCode();
            ui::DoEvents();
        } while (code == process::kStillActive);
    } catch (const vb::Error&) {
        // Joined with blanks for the message only; process::Start gets the arguments as separate
        // strings.
        std::string command = program;
        for (const std::string& argument : arguments) command += " " + argument;
        ui::MsgBox("Error Executing the Following Statement:\r\n\r\n" + command,
                   ui::vbOKOnly | ui::vbExclamation, "Jexline");
    }
}

void PreviewinJX() {
    TraceStart("PreviewinJX");
    MergeState& m = Merge();
    MergeWindow* window = CurrentWindow();
    if (window) window->HideForPreview();
    ui::Progress& progress = ui::CurrentProgress();
    progress.Show();
    progress.SetCaption("Genereating Preview");
    const std::string kept = m.TemplateFile;
    const std::string preview = GetTempBaseName("JX") + ".jxt";
    m.TemplateFile = preview;
    bool written = true;
    try {
        WriteNewTemplate();
        WriteNewDataFile();
    } catch (const std::exception& error) {
        written = false;
        // Taken down before the message, so the two are not on screen together.
        progress.Unload();
        ShowWriterFailure(error);
    }
    if (written) {
        progress.Unload();
        ShellandWait(ViewerProgram(m.InstallFolder), {preview});
    }
    ui::Sleep(kPollMs);
    if (window) window->ShowAfterPreview();
    DeleteApplicationFiles(preview);
    // Restored last: until here every reader of the shared state sees the temporary name.
    m.TemplateFile = kept;
}

}  // namespace jxmerge
