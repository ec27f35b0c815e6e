// JXUtilities [EXPORT [<procedure file>]]: the data utilities. With an export procedure file the
// export runs without a window and ends with 0 when every step succeeded, else 1; otherwise the
// menu or the export wizard opens where there is a display.
#include "platform/trace/Trace.h"
#include "platform/ui/GuardedMain.h"
#include "utilities/CommandLine.h"
#include "utilities/window/Startup.h"

int main(int argc, char** argv) {
    trace::SetProgramName(jxutil::kProgramName);
    return ui::GuardedMain(jxutil::kProgramName, [&] { return jxutil::RunUtilities(argc, argv); });
}
