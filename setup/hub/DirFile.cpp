#include "setup/hub/DirFile.h"

#include "platform/fs/File.h"
#include "platform/ini/INIfile.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxsetup {
namespace {

constexpr std::string_view kDirectorySection = "[DIRECTORY]";
constexpr std::string_view kFileSection = "[FILE]";
constexpr std::string_view kCaptionKey = "Caption";
constexpr std::string_view kTitleKey = "Title";
constexpr std::string_view kFilenameKey = "Filename";
constexpr std::string_view kAccessKey = "Access";
constexpr int16_t kKeyIndent = 5;
constexpr int16_t kEqualColumn = 19;

std::string UnquoteField(std::string_view field) {
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, field.size() - 2);
    return vb::Trim(field);
}

std::vector<std::string> SplitOldDirLine(std::string_view line) {
    const std::string_view separator = line.find('\t') != std::string_view::npos ? "\t" : ",";
    std::vector<std::string> fields;
    for (const std::string& field : vb::Split(line, separator)) fields.push_back(UnquoteField(field));
    return fields;
}

}  // namespace

std::string_view AccessText(std::string_view accessRights) {
    return accessRights == "R" ? kReadOnlyText : kReadWriteText;
}

std::string_view AccessLetter(std::string_view accessCell) {
    return !accessCell.empty() && accessCell.front() == 'R' ? "R" : "W";
}

void ParseOldDirFormat(std::string_view path, std::string_view folder, DirEntries& entries) {
    if (!files::exists(path)) return;
    const std::string text = files::ReadText(path);
    for (const std::string& line : files::SplitLines(text, files::LineEnds::CrLfOnly)) {
        if (vb::Trim(line).empty() || vb::IsNumeric(vb::Variant(line))) continue;
        const std::vector<std::string> fields = SplitOldDirLine(line);
        if (fields.size() != 3) continue;
        DirEntry& entry = entries.Add();
        entry.Filename = std::string(folder) + fields[0] + "." + fields[1];
        entry.Title = fields[2];
        entry.AccessRights = "W";
    }
}

void ReadDirFile(std::string_view path, std::string_view folder, DirFileContent& content) {
    ini::INIfile file;
    file.LoadFile(path);
    const ini::INIlines& lines = file.getINIlines();
    if (lines.Count() == 0) {
        ParseOldDirFormat(path, folder, content.entries);
        return;
    }
    DirEntry* current = nullptr;
    for (const ini::INIline& line : lines) {
        const bool header = !line.Section.empty() && line.Section.front() == '[';
        if (header) {
            current = line.Group == kFileSection ? &content.entries.Add() : nullptr;
        } else if (line.Group == kDirectorySection && line.Section == "CAPTION") {
            content.caption = line.Value;
        } else if (current && line.Section == "TITLE") {
            current->Title = line.Value;
        } else if (current && line.Section == "FILENAME") {
            current->Filename = line.Value;
        } else if (current && line.Section == "ACCESS") {
            current->AccessRights = line.Value;
        }
    }
}

std::string DirFileText(std::string_view caption, const std::vector<DirRow>& rows) {
    ini::INIfile file;
    file.setLeadingSpaces(kKeyIndent);
    file.setEqualPos(kEqualColumn);
    ini::INIlines& lines = file.getINIlines();
    lines.Add(std::string(kDirectorySection), "", "");
    lines.Add(std::string(kDirectorySection), std::string(kCaptionKey), std::string(caption));
    for (const DirRow& row : rows) {
        lines.Add("", "", "");
        lines.Add(std::string(kFileSection), "", "");
        lines.Add(std::string(kFileSection), std::string(kTitleKey), row.title);
        lines.Add(std::string(kFileSection), std::string(kFilenameKey), row.filename);
        lines.Add(std::string(kFileSection), std::string(kAccessKey), std::string(AccessLetter(row.access)));
    }
    return file.BuildText();
}

}  // namespace jxsetup
