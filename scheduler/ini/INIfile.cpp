#include "scheduler/ini/INIfile.h"

#include <filesystem>

#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "scheduler/ini/NewFile.h"

namespace ini {

namespace {

constexpr size_t kVersionListerMaxPath = 128;
constexpr const char* kModule = "INIFile";

}  // namespace

void ParseIniLine(std::string_view text, std::string& key, std::string& value) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    }
    line = vb::Trim(line);
    key.clear();
    value.clear();
    if (line.empty()) return;
    if (line.front() == '[') {
        key = vb::UCase(line);
        return;
    }
    const size_t equal = line.find('=');
    if (equal == std::string::npos) return;
    key = vb::UCase(vb::RTrim(line.substr(0, equal)));
    value = vb::Trim(line.substr(equal + 1));
}

INIlines& INIfile::getINIlines() {
    if (!lines_) lines_ = std::make_shared<INIlines>();
    return *lines_;
}

bool INIfile::FileExists(std::string_view path) const {
    if (access_ == FileAccess::VersionLister) {
        return path.size() <= kVersionListerMaxPath && files::exists(path) && !files::isFolder(path);
    }
    return files::exists(path);
}

void INIfile::LoadFile(std::string_view filename) {
    const bool traced = access_ == FileAccess::Standard;
    if (traced) trace::DebugPrint(kModule, "LoadFile", "start" + std::string(filename));
    INIlines& lines = getINIlines();
    lines.Clear();
    if (!FileExists(filename)) return;
    const std::string text = files::ReadAllBytes(filename, kModule);
    std::string group;
    std::string key;
    std::string value;
    for (const std::string& line : files::SplitLines(text, files::LineEnds::CrLfOnly)) {
        ParseIniLine(line, key, value);
        if (key.empty()) continue;
        if (key.front() == '[') group = key;
        lines.Add(group, key, value);
    }
}

std::string INIfile::BuildText() const {
    std::string text;
    if (!lines_) return text;
    const size_t keyWidth = equalPos_ > 1 ? static_cast<size_t>(equalPos_ - 1) : 0;
    for (const INIline& line : *lines_) {
        const std::string group = vb::UCase(vb::Trim(line.Group));
        std::string section = vb::Trim(line.Section);
        const std::string value = vb::Trim(line.Value);
        if (group.empty() && section.empty() && value.empty()) {
            // an empty line
        } else if (section.empty()) {
            text += group;
        } else {
            std::string keyText = std::string(static_cast<size_t>(std::max<int16_t>(leadingSpaces_, 0)), ' ');
            keyText += ucaseSection_ ? vb::UCase(section) : section;
            if (keyText.size() < keyWidth) keyText.resize(keyWidth, ' ');
            text += keyText;
            text += value.empty() ? "=" : "= " + value;
        }
        text += "\r\n";
    }
    return text;
}

bool INIfile::SaveFile(std::string_view filename, std::optional<unsigned> newFileMode) {
    if (access_ == FileAccess::Standard)
        trace::DebugPrint(kModule, "SaveFile", "Start " + std::string(filename));
    const bool created = newFileMode && !files::exists(filename);
    lastError_.clear();
    try {
        if (created) CreateEmptyWithMode(filename, *newFileMode);
        files::replaceFile(filename, BuildText(), kModule);
        return true;
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const vb::Error*>(&e);
        lastError_ = error ? error->Description() : e.what();
        if (created) {
            try {
                files::deleteFile(filename);
            } catch (const vb::Error&) {
            }
        }
        return false;
    }
}

}  // namespace ini
