// JXUtilities [EXPORT <procedure file>]: the data utilities. With an export procedure file the
// export runs without a window and ends with 0 when every step succeeded, else 1.
#include <string>
#include <vector>

#include "platform/trace/Trace.h"
#include "platform/ui/GuardedMain.h"
#include "utilities/CommandLine.h"

static int Run(int argc, char** argv) {
    trace::SetProgramName(jxutil::kProgramName);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return jxutil::RunCommandLine(jxutil::ParseCommandLine(arguments));
}

int main(int argc, char** argv) {
    return ui::GuardedMain("JXUtilities", [&] { return Run(argc, argv); });
}
