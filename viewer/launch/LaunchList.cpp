#include "viewer/launch/LaunchList.h"

#include <cstdlib>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxlaunch {
namespace {

constexpr const char* kSource = "jxlaunch.LaunchList";
constexpr const char* kSectionPrefix = "Entry";

// A value stays on its own line: a line end inside it would start a new key or section.
std::string OneLine(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    return value;
}

void SetKey(LaunchEntry& entry, const std::string& key, const std::string& value) {
    if (files::EqualsIgnoreCase(key, "Caption")) entry.caption = value;
    if (files::EqualsIgnoreCase(key, "Program")) entry.program = value;
    if (files::EqualsIgnoreCase(key, "Argument")) entry.argument = value;
    if (files::EqualsIgnoreCase(key, "WindowState")) entry.windowState = std::atoi(value.c_str());
    if (files::EqualsIgnoreCase(key, "Flag")) entry.flag = files::EqualsIgnoreCase(value, "True");
}

}  // namespace

int32_t LaunchList::IsLocked(const std::string& lockFile) const {
    return files::exists(files::resolve(lockFile)) ? 1 : 0;
}

void LaunchList::setListFile(const std::string& path) {
    listFile_ = path;
    entries_.clear();
    const std::string found = files::resolve(path);
    if (!files::exists(found) || files::isFolder(found)) return;
    for (const std::string& line : files::ReadLines(found, files::LineEnds::AnyLineEnd, kSource)) {
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            entries_.emplace_back();
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || entries_.empty()) continue;
        SetKey(entries_.back(), line.substr(0, equals), line.substr(equals + 1));
    }
}

void LaunchList::Add(const std::string& caption, const std::string& program, const std::string& argument,
                     int32_t windowState, bool flag) {
    entries_.push_back({OneLine(caption), OneLine(program), OneLine(argument), windowState, flag});
}

void LaunchList::Save() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const LaunchEntry& entry = entries_[i];
        lines.push_back("[" + std::string(kSectionPrefix) + std::to_string(i + 1) + "]");
        lines.push_back("Caption=" + entry.caption);
        lines.push_back("Program=" + entry.program);
        lines.push_back("Argument=" + entry.argument);
        lines.push_back("WindowState=" + std::to_string(entry.windowState));
        lines.push_back(std::string("Flag=") + (entry.flag ? "True" : "False"));
    }
    files::WriteLines(files::resolve(listFile_), lines, kSource);
}

}  // namespace jxlaunch
