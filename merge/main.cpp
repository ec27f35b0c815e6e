// jxMerge [file]: the application merge utility. With a file it merges the .mrg of that name and
// folder without a window and ends with 0 when it wrote the merge, else 1; without one it opens the
// merge window.
#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "merge/Startup.h"
#include "merge/qt/MergeSettings.h"
#include "merge/qt/MergeWindowLayer.h"
#include "platform/fs/Folders.h"
#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/registry/Installation.h"
#include "platform/trace/Trace.h"

namespace {

std::string ProgramFolder(const char* argv0) {
    const std::string folder = files::RunningProgramFolder();
    return folder.empty() ? std::filesystem::absolute(argv0).parent_path().string() : folder;
}

}  // namespace

static int Run(int& argc, char** argv) {
    trace::SetProgramName(jxmerge::kProgramName);
    registry::RegisterInstalledProduct(jxmerge::qt::kProgramKey);
    jxmerge::StartupEnvironment environment;
    for (int i = 1; i < argc; ++i) environment.arguments.emplace_back(argv[i]);
    environment.programFolder = ProgramFolder(argv[0]);
    // Without a display the start chose the offscreen platform: messages go to standard error with
    // their default answers, and the window closes as soon as it has opened.
    QApplication application(argc, argv);
    jxqt::InstallWindowLayer();
    jxmerge::qt::InstallMergeWindowLayer();
    return jxmerge::Main(environment);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({jxmerge::kProgramName, "[<merge file.mrg>]", ui::AbsoluteWholeLine},
                                    argc, argv, Run);
}
