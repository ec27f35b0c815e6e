// JXAdd AppFilename,Parm1,Parm2,... : adds one record to an application and ends.
#include <exception>
#include <string>

#include "catalogue/ClassCatalogue.h"
#include "import/AddRecord.h"
#include "import/CommandLine.h"
#include "platform/trace/Trace.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace {

// The command line is the arguments joined by blanks: a path with blanks may come in pieces.
std::string Joined(const ui::Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
    return text;
}

// The application's file, before the first ",", is read from the folder the program started in.
ui::Arguments AbsoluteAppFilename(const ui::Arguments& arguments, const std::string& startFolder) {
    const std::string text = Joined(arguments);
    const size_t comma = text.find(',');
    const ui::Arguments file = ui::AbsoluteWholeLine({text.substr(0, comma)}, startFolder);
    if (file.empty()) return arguments;
    return {file.front() + (comma == std::string::npos ? std::string() : text.substr(comma))};
}

int Add(const ui::Arguments& arguments) {
    jxcatalogue::RegisterCatalogue();
    const std::string text = Joined(arguments);
    jxadd::SendTrace("JXADD: CommandLine: " + text);
    jxadd::CommandLine line = jxadd::ParseCommandLine(text);
    if (line.appFilename.empty()) {
        ui::MsgBox(jxadd::kUsageMessage, ui::vbExclamation, jxadd::kProgramName);
        return jxadd::kUsage;
    }
    return jxadd::AddRecord(line.appFilename, line.parms);
}

// Schedulers and instruments start the program: whatever escapes is reported, never an abort.
int Report(const std::string& text) {
    try {
        jxadd::SendTrace(text);
        ui::MsgBox(text, ui::vbCritical, jxadd::kProgramName);
    } catch (...) {
        // The message could not be shown: the status still tells the caller.
    }
    return jxadd::kFailed;
}

int AddReported(const ui::Arguments& arguments) {
    try {
        return Add(arguments);
    } catch (const vb::Error& e) {
        return Report("Error " + std::to_string(e.Number()) + ": " + e.Description());
    } catch (const std::exception& e) {
        return Report(std::string("Error: ") + e.what());
    } catch (...) {
        return Report("Error: unexpected failure");
    }
}

}  // namespace

int main(int argc, char** argv) {
    trace::SetProgramName(jxadd::kProgramName);
    return ui::StartConsoleProgram({jxadd::kProgramName, "AppFilename,Parm1,Parm2,...", AbsoluteAppFilename},
                                   argc, argv, AddReported);
}
