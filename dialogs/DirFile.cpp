/*
 * Reads a listing file made of bracketed sections with key=value lines and fills the dialog's file
 * list from it. ReadDirListing passes the lines one by one to ParseDirLine and collects a caption
 * and an entry for each [FILE] line. ExpandDirListing then adds the entries to the list, with a *
 * in a file name replaced by the files found.
 */
#include "dialogs/DirFile.h"

#include "dialogs/FileFacts.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxdlg {

// The caller must pass the same section text for every line, as it changes only at a line that
// starts with a bracket. Key and value are emptied each time. The first equals sign splits, so
// "Title = A=B" gives Title and A=B.
void ParseDirLine(std::string_view line, std::string& section, std::string& key, std::string& value) {
    key.clear();
    value.clear();
    std::string trimmed = vb::Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
        section = trimmed;
        return;
    }
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos) return;
    key = vb::Trim(std::string_view(trimmed).substr(0, equals));
    value = vb::Trim(std::string_view(trimmed).substr(equals + 1));
}

DirListing ReadDirListing(const std::string& path) {
    DirListing listing;
    std::vector<std::string> lines;
    try {
        lines = files::ReadLines(path, files::LineEnds::CrLfOrLf);
    } catch (const vb::Error&) {
        return listing;
    }
    std::string section, key, value;
    // Null until the first [FILE] line. Keys are stored through it only while the section is
    // [FILE], which such a line must have set.
    DirEntry* current = nullptr;
    for (const std::string& line : lines) {
        if (vb::Trim(line).empty()) continue;
        ParseDirLine(line, section, key, value);
        const std::string sectionName = vb::UCase(section), keyName = vb::UCase(key);
        const bool isSectionLine = vb::Trim(line).front() == '[';
        if (sectionName == "[FILE]" && isSectionLine) {
            listing.entries.emplace_back();
            // Set again after each new entry, because a growing vector may move its elements.
            current = &listing.entries.back();
        } else if (key.empty()) {
            continue;  // another section, or a line that is neither section nor key
        } else if (sectionName == "[DIRECTORY]" && keyName == "CAPTION") {
            listing.caption = value;
        } else if (sectionName == "[FILE]") {
            if (keyName == "TITLE") {
                current->title = value;
            } else if (keyName == "FILENAME") {
                current->fileName = value;
                current->pathName = GetFolderPart(value);
            } else if (keyName == "ACCESS") {
                current->accessFlags = value;
            }
        }
    }
    return listing;
}

void ExpandDirListing(const DirListing& listing, RecentFiles& dirFiles) {
    dirFiles.Clear();
    for (const DirEntry& entry : listing.entries) {
        if (entry.fileName.find('*') == std::string::npos) {
            dirFiles.Add(entry.fileName, entry.pathName, entry.title, 0, "", 0)
                ->setAccessFlags(entry.accessFlags);
            continue;
        }
        // The listing's own title isn't used for a pattern; each found file supplies its title.
        for (const std::string& found : files::FindFiles(entry.fileName)) {
            // The search gives names without a folder, so the pattern's folder goes in front.
            std::string fileName = entry.pathName + found, title, time;
            int32_t records = 0;
            // The record count and time are required by the call but not passed on to the list.
            GetTemplateFacts(fileName, title, records, time);
            dirFiles.Add(fileName, entry.pathName, title, 0, "", 0)->setAccessFlags(entry.accessFlags);
        }
    }
}

}  // namespace jxdlg
