#pragma once
// The add program run as a user runs it, from a folder and without a display.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace addtest {

struct Result {
    int status = -1;
    std::string output;  // standard error and standard output
};

// Runs `command` (passed through the shell) in `folder` on the offscreen platform.
inline Result RunInFolder(const std::filesystem::path& folder, const std::string& command) {
    const std::string line = "cd " + folder.string() + " && QT_QPA_PLATFORM=offscreen " + command + " 2>&1";
    Result r;
    FILE* pipe = popen(line.c_str(), "r");
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace addtest
