/*
 * Prepares a console program's command line and runs its body inside GuardedMain. A lone help or
 * version option is answered first; otherwise StartedCommandLine rewrites the arguments through
 * the program's absolutePaths function and builds an argv of its own from them. The start folder
 * is kept in a static at its first use, so that use must come before anything changes the working
 * folder.
 */
#include "platform/ui/ProgramStart.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/ui/GuardedMain.h"
#include "platform/version/VersionData.h"

namespace ui {
namespace {

constexpr const char* kOwnFile = "/proc/self/exe";
constexpr const char* kBlanks = " \t";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    // For " a b " first is 1 and the last non-blank is 3, so three characters are kept: "a b".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Unquoted(std::string text) {
    // The size check keeps a lone quote, which is both front and back, from being taken for a
    // pair.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::string FileVersion() {
    const std::optional<version::VersionData> data = version::ReadVersionData(kOwnFile);
    if (!data) return "(no version stamp)";
    const version::FixedFileInfo& f = data->fixed;
    return std::to_string(f.fileVersionHigh >> 16) + "." + std::to_string(f.fileVersionHigh & 0xffff) + "." +
           std::to_string(f.fileVersionLow >> 16) + "." + std::to_string(f.fileVersionLow & 0xffff);
}

std::string ReadStartFolder() {
    std::error_code failed;
    // The error_code form does not throw for an unreadable folder; the empty string returned then
    // makes AbsoluteFrom leave paths as they are.
    const std::filesystem::path folder = std::filesystem::current_path(failed);
    return failed ? std::string() : folder.string();
}

}  // namespace

std::string UsageLine(const ProgramCommandLine& program) {
    std::string line = "usage: " + program.name;
    if (!program.usage.empty()) line += " " + program.usage;
    return line;
}

std::string VersionLine(std::string_view name) {
    return std::string(name) + " " + FileVersion();
}

std::optional<int> AnswerHelpOrVersion(const ProgramCommandLine& program, const Arguments& arguments,
                                       std::ostream& out) {
    if (arguments.size() != 1) return std::nullopt;
    if (arguments[0] == kHelpOption) {
        out << UsageLine(program) << "\n";
        return 0;
    }
    if (arguments[0] == kVersionOption) {
        out << VersionLine(program.name) << "\n";
        return 0;
    }
    return std::nullopt;
}

const std::string& StartFolder() {
    static const std::string folder = ReadStartFolder();
    return folder;
}

std::string AbsoluteFrom(const std::string& startFolder, const std::string& path) {
    if (path.empty() || startFolder.empty()) return path;
    const std::filesystem::path given(path);
    // Windows forms are tested by hand because a POSIX filesystem::path takes them for relative
    // and would put the start folder in front.
    const bool windowsRooted = path.front() == '\\' || (path.size() >= 2 && path[1] == ':');
    if (given.is_absolute() || windowsRooted) return path;
    // From "/home/u", "../a/./b.txt" becomes "/home/a/b.txt"; this works on the text alone,
    // without following symbolic links.
    return (std::filesystem::path(startFolder) / given).lexically_normal().string();
}

Arguments AbsoluteOptionValues(const Arguments& arguments, const std::string& startFolder,
                               const std::vector<std::string>& optionNames) {
    Arguments result = arguments;
    for (std::string& argument : result)
        for (const std::string& name : optionNames)
            if (argument.starts_with(name + "=")) {
                const std::string value = argument.substr(name.size() + 1);
                argument = name + "=" + AbsoluteFrom(startFolder, value);
            }
    return result;
}

Arguments AbsoluteWholeLine(const Arguments& arguments, const std::string& startFolder) {
    std::string line;
    // A file name with blanks arrives as several arguments: "my" and "file.txt" started in "/w"
    // end as "/w/my file.txt".
    for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    line = Unquoted(Trimmed(line));
    if (line.empty()) return {};
    return {AbsoluteFrom(startFolder, line)};
}

StartedCommandLine::StartedCommandLine(const ProgramCommandLine& program, int argc, char** argv) {
    const std::string& start = StartFolder();
    for (int i = 1; i < argc; ++i) arguments_.emplace_back(argv[i]);
    if (program.absolutePaths) arguments_ = program.absolutePaths(arguments_, start);
    // argv[0] may be missing when argc is 0; the program's name then takes its place, so storage_
    // has at least one entry.
    storage_.emplace_back(argc > 0 ? argv[0] : program.name);
    storage_.insert(storage_.end(), arguments_.begin(), arguments_.end());
    // The pointers are taken only once storage_ is complete, since growing it could move the
    // strings and leave them dangling.
    for (std::string& text : storage_) pointers_.push_back(text.data());
    // Like main's argv, the array ends with a null pointer, which argc_ does not count.
    pointers_.push_back(nullptr);
    argc_ = static_cast<int>(storage_.size());
}

int StartConsoleProgram(const ProgramCommandLine& program, int argc, char** argv,
                        const std::function<int(const Arguments& arguments)>& body) {
    return GuardedMain(program.name, [&] {
        // With argc 0 the minimum makes both ends equal argv, an empty range instead of one that
        // starts past its end.
        const Arguments given(argv + std::min(argc, 1), argv + argc);
        if (const std::optional<int> answered = AnswerHelpOrVersion(program, given, std::cout))
            return *answered;
        const StartedCommandLine line(program, argc, argv);
        return body(line.arguments());
    });
}

}  // namespace ui
