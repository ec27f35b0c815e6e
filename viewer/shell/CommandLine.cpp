/*
 * Turns the program's arguments into a request to open something. SplitArguments parts the leading
 * options from the text, and ReadCommandLine breaks that text into file and view and picks the
 * kind of open by extension. AbsoluteArguments rebuilds the arguments so that they no longer
 * depend on the start folder. Whether a file exists is asked of the caller's test, not decided
 * here.
 */
#include "viewer/shell/CommandLine.h"

#include "platform/ui/ProgramStart.h"
#include "platform/vb/Strings.h"
#include "viewer/shell/FileNames.h"

namespace viewer {
namespace {

// Leaves defaultFolder, directoryList and testedName alone, so the caller can still tell which
// name was not found.
void Forget(CommandLineResult& r) {
    r.appFile.clear();
    r.viewName.clear();
    r.directoryListNamed = false;
    r.openAtStart = false;
}

constexpr const char* kPrintOption = "--print";

std::string Unquoted(std::string text) {
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    // Checks for empty again because a text of one lone quote is already used up by the line
    // above.
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

}  // namespace

CommandLineResult ReadCommandLine(const std::string& text, const std::string& defaultFolder,
                                  const FileTest& fileExists) {
    CommandLineResult r;
    r.defaultFolder = defaultFolder;
    std::string line = vb::Trim(text);
    if (!line.empty() && line.front() == '"') line.erase(0, 1);
    if (!line.empty() && line.back() == '"') line.pop_back();

    std::string filePart = line, viewPart;
    // "C:\data\line.jxt [Shift 1]" gives the file "C:\data\line.jxt" and the view "Shift 1".
    // Without a closing bracket the view runs to the end of the line.
    if (const size_t bracket = line.find('['); bracket != std::string::npos) {
        filePart = vb::Trim(line.substr(0, bracket));
        viewPart = line.substr(bracket + 1);
        if (const size_t close = viewPart.find(']'); close != std::string::npos) viewPart.resize(close);
    }
    if (filePart.empty()) return r;

    // Names shorter than four characters are compared whole, since size() - 4 would wrap around.
    const std::string extension =
        vb::UCase(filePart.size() >= 4 ? filePart.substr(filePart.size() - 4) : filePart);
    if (extension == ".JXT" || extension == ".JXD" || extension == ".JXI") {
        r.appFile = filePart.substr(0, filePart.size() - 4);
        r.viewName = viewPart;
        r.openAtStart = true;
        r.defaultFolder = GetFilePath(r.appFile);
        r.testedName = filePart;
    } else if (extension == ".DIR") {
        r.directoryList = filePart;
        r.directoryListNamed = true;
        r.openAtStart = true;
        // The name is tested as typed here, while the branch for names without a known extension
        // adds ".JXT" first.
        r.testedName = filePart;
    } else if (filePart.size() >= 5 && filePart[filePart.size() - 5] == '.') {
        // "plan.xlsx" has its dot five characters from the end and stops here, with openAtStart
        // false and testedName empty. A name such as "plan.txt" goes on to the last branch and is
        // tested as "plan.txt.JXT".
        return r;  // another four-letter extension is not an application
    } else {
        r.appFile = filePart;
        r.viewName = viewPart;
        r.openAtStart = true;
        r.testedName = filePart + ".JXT";
    }
    if (!fileExists(r.testedName)) Forget(r);
    return r;
}

ProgramArguments SplitArguments(const std::vector<std::string>& args) {
    ProgramArguments split;
    size_t i = 0;
    // Stops at the first argument without "--"; a later one that has it belongs to the
    // command-line text.
    for (; i < args.size() && args[i].starts_with("--"); ++i) split.runOptions.push_back(args[i]);
    // Joining with blanks puts an unquoted file name back together when the shell split it at its
    // spaces.
    for (const size_t first = i; i < args.size(); ++i) {
        if (i > first) split.commandLine += ' ';
        split.commandLine += args[i];
    }
    return split;
}

std::string NamedFile(const std::string& commandLine) {
    const std::string line = vb::Trim(commandLine);
    // Without a bracket, find gives npos and substr takes the whole line. The inner trim brings
    // the quotes to the ends, where Unquoted looks for them.
    return Unquoted(vb::Trim(line.substr(0, line.find('['))));
}

std::vector<std::string> AbsoluteArguments(const std::vector<std::string>& args,
                                           const std::string& startFolder) {
    const ProgramArguments split = SplitArguments(args);
    std::vector<std::string> result = ui::AbsoluteOptionValues(split.runOptions, startFolder, {kPrintOption});
    const std::string line = vb::Trim(split.commandLine);
    const std::string file = NamedFile(line);
    const size_t bracket = line.find('[');
    // The view keeps its brackets, so the rebuilt argument can be parsed again by ReadCommandLine.
    const std::string view = bracket == std::string::npos ? std::string() : line.substr(bracket);
    // With no file there is nothing to join to the start folder, so a view on its own is passed on
    // as it is.
    if (file.empty()) {
        if (!view.empty()) result.push_back(view);
        return result;
    }
    result.push_back(ui::AbsoluteFrom(startFolder, file) + (view.empty() ? "" : " " + view));
    return result;
}

}  // namespace viewer
