#pragma once
// The viewer program started as a user or a scheduler starts it, without a display, on a copy of the
// sample in a test's temporary folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace viewer::testing {

struct ViewerRun {
    int status = -1;
    std::string out, errors;
};

inline std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// The settings store of the runs in `temp`, so that a run never touches the user's.
inline std::filesystem::path Registry(const jxtest::TempFolder& temp) {
    return temp / "registry.txt";
}

// JX started in `folder` with no display variables; its output streams go to files in the temp
// folder. A run that has not ended after a minute is cut (status 124).
inline ViewerRun StartViewer(const jxtest::TempFolder& temp, const std::filesystem::path& folder,
                             const std::vector<std::string>& arguments) {
    std::string command = "cd " + Quoted(folder.string()) +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM JX_REGISTRY=" +
                          Quoted(Registry(temp).string()) + " timeout 60 " + Quoted(JX_VIEWER_PROGRAM);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    const std::string out = (temp / "stdout.txt").string(), errors = (temp / "stderr.txt").string();
    command += " >" + Quoted(out) + " 2>" + Quoted(errors) + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::ReadAllBytes(out),
            files::ReadAllBytes(errors)};
}

// A copy of the sample in a folder whose name has a blank.
inline std::filesystem::path CopySample(const jxtest::TempFolder& temp) {
    const std::filesystem::path folder = temp / "line apps";
    std::filesystem::create_directories(folder);
    for (const char* extension : {".jxt", ".jxd", ".jxi"})
        std::filesystem::copy_file(std::filesystem::path(JX_SAMPLES) / (std::string("Line1") + extension),
                                   folder / (std::string("Line1") + extension));
    return folder;
}

}  // namespace viewer::testing
