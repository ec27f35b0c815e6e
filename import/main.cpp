// JXAdd AppFilename,Parm1,Parm2,... : adds one record to an application and ends.
#include <string>

#include "catalogue/ClassCatalogue.h"
#include "import/AddRecord.h"
#include "import/CommandLine.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
    trace::SetProgramName(jxadd::kProgramName);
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
