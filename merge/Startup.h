#pragma once
// The program's start: window mode without a command line, else the merge of the .mrg it names.
#include <functional>
#include <string>
#include <vector>

namespace jxmerge {

inline constexpr const char* kProgramName = "jxMerge";
inline constexpr int kMergedStatus = 0;
inline constexpr int kNotMergedStatus = 1;

struct StartupEnvironment {
    std::vector<std::string> arguments;  // without the program's own path
    std::string programFolder;           // the running program's folder
};

// The window layer's entry (load, placement, settings, a new merge, then the window's own loop);
// it returns the exit status.
void SetWindowLayer(std::function<int()> entry);

// The arguments joined by one blank, trimmed, with one pair of enclosing quotes removed.
std::string CommandLineOf(const std::vector<std::string>& arguments);
// Sets the start fields and enters window mode or the command-line merge; the exit status.
int Main(const StartupEnvironment& environment);
int LoadFormInterface();
// Merges the .mrg of the path's folder and name; 0 once every file is written, else 1.
int LoadCommandLineEngine(const std::string& path);

}  // namespace jxmerge
