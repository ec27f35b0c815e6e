/*
 * Loads INI-style text into a list of lines and writes that list back as text. LoadFile empties
 * the list, reads the whole file and lets AddIniLines fill it; SaveFile turns the same list into
 * text with BuildText and replaces the file in one call. Both work on one shared list, which is
 * made on first use. A load reports trouble by raising, a save by returning false and keeping the
 * reason in lastError_.
 */
#include "platform/ini/INIfile.h"

#include <filesystem>

#include "platform/fs/File.h"
#include "platform/fs/WholeTextBound.h"
#include "platform/ini/NewFile.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace ini {

namespace {

constexpr size_t kVersionListerMaxPath = 128;
constexpr const char* kModule = "INIFile";

}  // namespace

void AddIniLines(std::string_view text, INIlines& lines) {
    // Stays empty until the first header, so keys above it are listed with an empty group.
    std::string group;
    for (const std::string& raw : files::SplitLines(text, files::LineEnds::CrLfOnly)) {
        IniLine line = ParseIniLine(raw);
        if (line.key.empty()) continue;
        // Set before Add, so a header line carries itself as group; this also copies the key
        // before the next line moves it away.
        if (line.key.front() == '[') group = line.key;
        lines.Add(group, std::move(line.key), std::move(line.value));
    }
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
    // Cleared in place and ahead of the existence check: other holders of the list see it emptied,
    // and a missing file or a failed read leaves no old lines behind.
    lines.Clear();
    if (!FileExists(filename)) return;
    AddIniLines(files::ReadWholeTextBytes(filename, kModule), lines);
}

std::string INIfile::BuildText() const {
    std::string text;
    if (!lines_) return text;
    const KeyLayout layout{leadingSpaces_, equalPos_, ucaseSection_, false};
    for (const INIline& line : *lines_) {
        const std::string section = vb::Trim(line.Section);
        // Without a key the line is its header alone (a value is not written), or an empty line.
        text += section.empty() ? vb::UCase(vb::Trim(line.Group)) + "\r\n"
                                : FormatIniLine(section, line.Value, layout);
    }
    return text;
}

bool INIfile::SaveFile(std::string_view filename, std::optional<unsigned> newFileMode) {
    if (access_ == FileAccess::Standard)
        trace::DebugPrint(kModule, "SaveFile", "Start " + std::string(filename));
    // Decided before anything is written, since the handler below may delete the file only if this
    // call set out to create it.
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
            // A failed delete is swallowed; the caller still gets false and the message of the
            // first failure.
            try {
                files::deleteFile(filename);
            } catch (const vb::Error&) {
            }
        }
        return false;
    }
}

}  // namespace ini
