#pragma once
// Which editor a double click starts and with what argument, and the wait for it to end. A program
// and its one argument are never joined and re-split; the joined text is only shown and traced.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jxsetup {

inline constexpr std::string_view kApplicationEditor = "jxAppl";
inline constexpr std::string_view kPopupEditor = "jxpopup";
inline constexpr std::string_view kGlobalEditor = "jxglobal";

struct EditorCommand {
    std::string program;   // the path as found in the program folder
    std::string argument;  // "@" and the rest, one argument whatever blanks it holds
    // "program @argument", for trace lines and the failure message only.
    std::string Text() const { return program + " " + argument; }
};

// `name` in `programFolder`, found ignoring case, with or without ".EXE".
std::string EditorPath(const std::string& programFolder, std::string_view name);

// The command of a list row: `firstRow` is the create-new row; `fileName` the row's second column.
// Nothing for the Directory Files section, which the hub edits itself.
std::optional<EditorCommand> CommandForRow(int section, bool firstRow, const std::string& projectFolder,
                                           const std::string& fileName, const std::string& programFolder);
// The global settings editor's command for the Rules, Units and Security sections, else nothing.
std::optional<EditorCommand> SettingsCommand(int section, const std::string& programFolder);

// The data file the file-in-use check asks about: the template's path cut after its last "."
// followed by "JXD".
std::string DataFileOf(const std::string& templatePath);

class RunningProgram {
public:
    virtual ~RunningProgram() = default;
    // 259 while it runs.
    virtual int ExitCode() = 0;
};

class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;
    // Raises a vb::Error when the program can't be started.
    virtual std::unique_ptr<RunningProgram> Start(const std::string& program,
                                                  const std::vector<std::string>& arguments) = 0;
};

// Starts through platform/process.
std::unique_ptr<ProgramRunner> MakeProcessRunner();

// Starts the command and returns when it has ended, reading its exit code every 200 ms and
// letting window messages run between; a start that fails shows the failure message.
void ShellandWait(const EditorCommand& command, ProgramRunner& runner);

}  // namespace jxsetup
