#include "setup/hub/EditorStart.h"

#include <exception>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/process/Process.h"
#include "platform/trace/Trace.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/hub/SectionRows.h"

namespace jxsetup {
namespace {

constexpr std::string_view kEditorStartModule = "mMain";
constexpr std::string_view kFailure = "Error Executing the Following Statement:\r\n\r\n";
constexpr std::string_view kFailureTitle = "Jexline";
constexpr int kPollMs = 200;

class ProcessProgram : public RunningProgram {
public:
    explicit ProcessProgram(std::unique_ptr<process::Process> process) : process_(std::move(process)) {}
    int ExitCode() override { return process_->ExitCode(); }

private:
    std::unique_ptr<process::Process> process_;
};

class ProcessRunner : public ProgramRunner {
public:
    std::unique_ptr<RunningProgram> Start(const std::string& program,
                                          const std::vector<std::string>& arguments) override {
        return std::make_unique<ProcessProgram>(process::Start(program, arguments));
    }
};

}  // namespace

std::string EditorPath(const std::string& programFolder, std::string_view name) {
    const std::string folder = files::WithTrailingSeparator(programFolder);
    for (const std::string& candidate : {std::string(name), std::string(name) + ".EXE"})
        if (files::exists(folder + candidate) && !files::isFolder(folder + candidate))
            return files::resolve(folder + candidate);
    return folder + std::string(name);
}

std::optional<EditorCommand> CommandForRow(int section, bool firstRow, const std::string& projectFolder,
                                           const std::string& fileName, const std::string& programFolder) {
    const std::string target = "@" + projectFolder + (firstRow ? std::string() : fileName);
    if (section == Applications) return EditorCommand{EditorPath(programFolder, kApplicationEditor), target};
    if (section == Popups) return EditorCommand{EditorPath(programFolder, kPopupEditor), target};
    return SettingsCommand(section, programFolder);
}

std::optional<EditorCommand> SettingsCommand(int section, const std::string& programFolder) {
    std::string argument;
    if (section == Rules)
        argument = "@RULES";
    else if (section == Units)
        argument = "@UNITS";
    else if (section == Security)
        argument = "@SECURITY";
    else
        return std::nullopt;
    return EditorCommand{EditorPath(programFolder, kGlobalEditor), argument};
}

std::string DataFileOf(const std::string& templatePath) {
    const size_t dot = templatePath.rfind('.');
    return (dot == std::string::npos ? templatePath + "." : templatePath.substr(0, dot + 1)) + "JXD";
}

std::unique_ptr<ProgramRunner> MakeProcessRunner() {
    return std::make_unique<ProcessRunner>();
}

void ShellandWait(const EditorCommand& command, ProgramRunner& runner) {
    const std::string text = command.Text();
    trace::DebugPrint(kEditorStartModule, "ShellandWait", "Shell: " + text + " and waiting for return");
    try {
        const std::unique_ptr<RunningProgram> running = runner.Start(command.program, {command.argument});
        do {
            ui::Sleep(kPollMs);
            ui::DoEvents();
        } while (running->ExitCode() == process::kStillActive);
        trace::DebugPrint(kEditorStartModule, "ShellandWait", "Shell Returned for: " + text);
    } catch (const std::exception&) {
        ui::MsgBox(std::string(kFailure) + text, ui::vbExclamation, std::string(kFailureTitle));
    }
}

}  // namespace jxsetup
