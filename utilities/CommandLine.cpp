/*
 * Splits the arguments into a command and its remainder, runs an export procedure for EXPORT with
 * a file name, and turns the outcome into an exit status. Anything else prints a notice to stderr.
 */
#include "utilities/CommandLine.h"

#include <cstdio>
#include <exception>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "utilities/ExportClass.h"

namespace jxutil {
namespace {

constexpr const char* kNeedsDisplay =
    "JXUtilities: this command needs a display; without one only EXPORT <procedure file> runs.\n";
constexpr int kExitFailed = 1;
constexpr int kExitNeedsDisplay = 2;

int RunExportProcedure(const std::string& procedure) {
    ExportClass exporter;
    exporter.RunDirect = true;
    exporter.INIfilename = procedure;
    try {
        exporter.LoadINIfile();
        exporter.ClearView();
        exporter.Execute();
    } catch (const vb::Error& e) {
        ui::MsgBox("Error " + std::to_string(e.Number()) + ": " + e.Description(), ui::vbCritical,
                   kProgramName);
        return kExitFailed;
    } catch (const std::exception& e) {
        ui::MsgBox(e.what(), ui::vbCritical, kProgramName);
        return kExitFailed;
    }
    // A step can fail without an exception reaching this point, so a normal return from Execute is
    // not yet success.
    return exporter.StepFailed() ? kExitFailed : 0;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
    joined = vb::Trim(joined);
    CommandLine line;
    const size_t blank = joined.find(' ');
    // Without a blank, find gives npos and substr takes the whole text, leaving `rest` empty. The
    // arguments "export", "my", "job.ini" give the command "EXPORT" and the rest "my job.ini", so
    // an unquoted name with single blanks survives.
    line.command = vb::UCase(joined.substr(0, blank));
    if (blank != std::string::npos) line.rest = vb::Trim(joined.substr(blank + 1));
    return line;
}

int RunCommandLine(const CommandLine& line) {
    if (line.command == kExportCommand && !line.rest.empty()) return RunExportProcedure(line.rest);
    std::fputs(kNeedsDisplay, stderr);
    return kExitNeedsDisplay;
}

}  // namespace jxutil
