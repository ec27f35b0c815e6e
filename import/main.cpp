// JXAdd AppFilename,Parm1,Parm2,... : adds one record to an application and ends.
#include <exception>
#include <string>

#include "catalogue/ClassCatalogue.h"
#include "import/AddRecord.h"
#include "import/CommandLine.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace {

int Add(int argc, char** argv) {
    jxcatalogue::RegisterCatalogue();
    // The command line is the arguments joined by blanks: a path with blanks may come in pieces.
    std::string text;
    for (int i = 1; i < argc; ++i) text += (i > 1 ? " " : "") + std::string(argv[i]);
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

}  // namespace

int main(int argc, char** argv) {
    trace::SetProgramName(jxadd::kProgramName);
    try {
        return Add(argc, argv);
    } catch (const vb::Error& e) {
        return Report("Error " + std::to_string(e.Number()) + ": " + e.Description());
    } catch (const std::exception& e) {
        return Report(std::string("Error: ") + e.what());
    } catch (...) {
        return Report("Error: unexpected failure");
    }
}
