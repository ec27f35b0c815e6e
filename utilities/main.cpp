// JXUtilities [EXPORT [<procedure file>]]: the data utilities. With an export procedure file the
// export runs without a window and ends with 0 when every step succeeded, else 1; otherwise the
// menu or the export wizard opens where there is a display.
#include "platform/qt/ProgramStart.h"
#include "platform/trace/Trace.h"
#include "utilities/CommandLine.h"
#include "utilities/qt/Startup.h"

namespace {

// The export's procedure file is read from the folder the program was started in.
ui::Arguments AbsoluteProcedureFile(const ui::Arguments& arguments, const std::string& startFolder) {
    const jxutil::CommandLine line = jxutil::ParseCommandLine(arguments);
    if (line.command != jxutil::kExportCommand || line.rest.empty()) return arguments;
    return {jxutil::kExportCommand, ui::AbsoluteWholeLine({line.rest}, startFolder).front()};
}

}  // namespace

int main(int argc, char** argv) {
    trace::SetProgramName(jxutil::kProgramName);
    return jxqt::StartWindowProgram(
        {jxutil::kProgramName, "[EXPORT [<procedure file>]]", AbsoluteProcedureFile}, argc, argv,
        jxutil::qt::RunUtilities);
}
