#pragma once
// What every program's entry point goes through: it answers "--help" and "--version" by itself,
// makes the paths on its command line absolute against the folder it was started in (before
// anything can change the working folder), and reports whatever escapes the program's body.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr const char* kHelpOption = "--help";
inline constexpr const char* kVersionOption = "--version";

using Arguments = std::vector<std::string>;
// Returns the arguments with the ones that name files made absolute against the start folder.
using AbsolutePaths = std::function<Arguments(const Arguments& arguments, const std::string& startFolder)>;

struct ProgramCommandLine {
    std::string name;   // the program's file name, e.g. "JX"
    std::string usage;  // what follows the name in the usage line; "" for a program without arguments
    AbsolutePaths absolutePaths;  // none: no argument names a file
};

// "usage: <name> <usage>".
std::string UsageLine(const ProgramCommandLine& program);
// "<name> <file version of the running program's stamp>".
std::string VersionLine(std::string_view name);
// The answer to a lone "--help" or "--version": the text is written to `out` and the status is 0.
// Nothing for any other command line.
std::optional<int> AnswerHelpOrVersion(const ProgramCommandLine& program, const Arguments& arguments,
                                       std::ostream& out);

// The folder the process was started in (read once, at the first call).
const std::string& StartFolder();
// `path` when it is empty or absolute (also "\\..." and "C:..."), else the start folder joined with it, "."
// and ".." taken out. A trailing separator is kept.
std::string AbsoluteFrom(const std::string& startFolder, const std::string& path);

// Ready-made forms of AbsolutePaths.
// Every "--<name>=<value>" of the given names gets its value made absolute.
Arguments AbsoluteOptionValues(const Arguments& arguments, const std::string& startFolder,
                               const std::vector<std::string>& optionNames);
// The arguments joined by one blank, trimmed and without one pair of enclosing quotes name one
// file: it comes back as one absolute argument (none for an empty line).
Arguments AbsoluteWholeLine(const Arguments& arguments, const std::string& startFolder);

// The body of a program without windows: the command line is answered or made absolute, then
// `body` runs with it inside GuardedMain.
int StartConsoleProgram(const ProgramCommandLine& program, int argc, char** argv,
                        const std::function<int(const Arguments& arguments)>& body);

// The command line as a program's body sees it: the program's own path, then the arguments with
// their paths made absolute. argv stays valid as long as the object lives.
class StartedCommandLine {
public:
    StartedCommandLine(const ProgramCommandLine& program, int argc, char** argv);
    StartedCommandLine(const StartedCommandLine&) = delete;
    StartedCommandLine& operator=(const StartedCommandLine&) = delete;

    const Arguments& arguments() const { return arguments_; }  // without the program's path
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    Arguments arguments_;
    std::vector<std::string> storage_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

}  // namespace ui
