#pragma once
// The viewer's command line: `file [view]` naming an application or a directory list, after the
// project's own run options.
#include <functional>
#include <string>
#include <vector>

namespace viewer {

// What the command line asks for; the six globals it fills.
struct CommandLineResult {
    std::string appFile;
    std::string viewName;
    std::string defaultFolder;
    bool openAtStart = false;
    bool directoryListNamed = false;
    std::string directoryList;
    // The name whose existence decided the open ("" when none was tested).
    std::string testedName;
};

using FileTest = std::function<bool(const std::string& path)>;

// Reads `text` with `defaultFolder` as the folder when no application is named; `fileExists`
// decides whether the named file is there.
CommandLineResult ReadCommandLine(const std::string& text, const std::string& defaultFolder,
                                  const FileTest& fileExists);

// The program's arguments split into the leading "--" run options and the command-line text (the
// rest joined by one blank).
struct ProgramArguments {
    std::vector<std::string> runOptions;
    std::string commandLine;
};
ProgramArguments SplitArguments(const std::vector<std::string>& args);

// What follows the program's name in its usage line.
inline constexpr const char* kCommandLineUsage =
    "[--screen=<screen>] [--print=<file.pdf>] [--exit] [file [view]]";
// The file part of a command-line text: before any "[", trimmed, without enclosing quotes.
std::string NamedFile(const std::string& commandLine);
// The arguments with the named file and the --print file made absolute against `startFolder`; the
// file and its view come back as one argument.
std::vector<std::string> AbsoluteArguments(const std::vector<std::string>& args,
                                           const std::string& startFolder);

}  // namespace viewer
