#include "viewer/shell/CommandLine.h"

#include "platform/ui/ProgramStart.h"
#include "platform/vb/Strings.h"
#include "viewer/shell/FileNames.h"

namespace viewer {
namespace {

void Forget(CommandLineResult& r) {
    r.gstrAppFile.clear();
    r.gstrViewName.clear();
    r.gblnDirFile = false;
    r.gblnOpenAtStart = false;
}

constexpr const char* kPrintOption = "--print";

std::string Unquoted(std::string text) {
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

}  // namespace

CommandLineResult ReadCommandLine(const std::string& text, const std::string& defaultFolder,
                                  const FileTest& fileExists) {
    CommandLineResult r;
    r.gstrDefaultFolder = defaultFolder;
    std::string line = vb::Trim(text);
    if (!line.empty() && line.front() == '"') line.erase(0, 1);
    if (!line.empty() && line.back() == '"') line.pop_back();

    std::string filePart = line, viewPart;
    if (const size_t bracket = line.find('['); bracket != std::string::npos) {
        filePart = vb::Trim(line.substr(0, bracket));
        viewPart = line.substr(bracket + 1);
        if (const size_t close = viewPart.find(']'); close != std::string::npos) viewPart.resize(close);
    }
    if (filePart.empty()) return r;

    const std::string extension =
        vb::UCase(filePart.size() >= 4 ? filePart.substr(filePart.size() - 4) : filePart);
    if (extension == ".JXT" || extension == ".JXD" || extension == ".JXI") {
        r.gstrAppFile = filePart.substr(0, filePart.size() - 4);
        r.gstrViewName = viewPart;
        r.gblnOpenAtStart = true;
        r.gstrDefaultFolder = GetFilePath(r.gstrAppFile);
        r.testedName = filePart;
    } else if (extension == ".DIR") {
        r.gstrDirFile = filePart;
        r.gblnDirFile = true;
        r.gblnOpenAtStart = true;
        r.testedName = filePart;
    } else if (filePart.size() >= 5 && filePart[filePart.size() - 5] == '.') {
        return r;  // another four-letter extension is not an application
    } else {
        r.gstrAppFile = filePart;
        r.gstrViewName = viewPart;
        r.gblnOpenAtStart = true;
        r.testedName = filePart + ".JXT";
    }
    if (!fileExists(r.testedName)) Forget(r);
    return r;
}

ProgramArguments SplitArguments(const std::vector<std::string>& args) {
    ProgramArguments split;
    size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) split.runOptions.push_back(args[i]);
    for (const size_t first = i; i < args.size(); ++i) {
        if (i > first) split.commandLine += ' ';
        split.commandLine += args[i];
    }
    return split;
}

std::string NamedFile(const std::string& commandLine) {
    const std::string line = vb::Trim(commandLine);
    return Unquoted(vb::Trim(line.substr(0, line.find('['))));
}

std::vector<std::string> AbsoluteArguments(const std::vector<std::string>& args,
                                           const std::string& startFolder) {
    const ProgramArguments split = SplitArguments(args);
    std::vector<std::string> result = ui::AbsoluteOptionValues(split.runOptions, startFolder, {kPrintOption});
    const std::string line = vb::Trim(split.commandLine);
    const std::string file = NamedFile(line);
    const size_t bracket = line.find('[');
    const std::string view = bracket == std::string::npos ? std::string() : line.substr(bracket);
    if (file.empty()) {
        if (!view.empty()) result.push_back(view);
        return result;
    }
    result.push_back(ui::AbsoluteFrom(startFolder, file) + (view.empty() ? "" : " " + view));
    return result;
}

}  // namespace viewer
