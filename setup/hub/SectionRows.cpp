/*
 * Builds the rows and columns the hub shows for each section. LoadSection picks the loader by
 * section number. The three file sections scan the folder, make one row per file and end in
 * FinishFileSection, which sorts them and puts the create-new row on top; the settings sections
 * return a single fixed row and never touch the folder. Each list is built from scratch, and no
 * state is kept between calls.
 */
#include "setup/hub/SectionRows.h"

#include <algorithm>

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/ini/INIfile.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Strings.h"

namespace jxsetup {
namespace {

constexpr std::string_view kModule = "mListviewengine";
constexpr std::string_view kNewKey = "NEW";
constexpr std::string_view kFileKeyPrefix = "File:";
constexpr std::string_view kNewApplication = "...Create New Application           ";
constexpr std::string_view kNewPopup = "...Create New Popup          ";
constexpr std::string_view kNewDirectory = "...Create New Directory File          ";
constexpr std::string_view kSettingsHeader = "Settings";

using Check = void (jxaccess::JXaccess::*)(const std::string&, std::string&, int32_t&, std::string&) const;

// Upper-cases both titles, so "beta" sorts after "Alpha" and before "Gamma" whatever their case.
bool TitleBefore(const SectionRow& a, const SectionRow& b) {
    return vb::UCase(a.text) < vb::UCase(b.text);
}

// Sorted once by title, then the create-new row on top, selected.
void FinishFileSection(SectionList& list, std::string_view newText) {
    // Stable, so files with equal titles keep the order in which they were found.
    std::stable_sort(list.rows.begin(), list.rows.end(), TitleBefore);
    SectionRow created{std::string(kNewKey), std::string(newText), {"", "0"}, NewImage, true};
    // A row's text fills the first column and its sub-items the rest. Template lists have four
    // columns and need three sub-items, so a blank date is added; directory lists have three and
    // already match.
    if (list.columns.size() > 3) created.subItems.emplace_back();
    // Inserted after the sort, since a file with a blank title would otherwise sort ahead of it.
    list.rows.insert(list.rows.begin(), std::move(created));
    list.selected = 0;
    list.autoSize = true;
}

// Shared by applications and popups, which differ in pattern, texts and the engine check passed as
// a member pointer.
SectionList LoadTemplates(std::string_view procedure, std::string_view message, std::string_view titleHeader,
                          std::string_view pattern, Check check, std::string_view newText,
                          const std::string& folder) {
    trace::DebugPrint(kModule, procedure, message);
    SectionList list;
    list.columns = {{std::string(titleHeader)}, {"Filename"}, {"Records", true}, {"Date/Time"}};
    const jxaccess::JXaccess access;
    // Keys are numbered as files are found, before the sort: the first one found is "File:2"
    // wherever it ends up in the list. Code that needs the file should read the first sub-item,
    // not work it out from the key.
    int counter = 2;
    // The folder is joined to the pattern and to each name as it stands, so it must end in a
    // separator.
    for (const std::string& name : files::FindFiles(folder + std::string(pattern))) {
        std::string title;
        int32_t records = 0;
        std::string dateTime;
        (access.*check)(folder + name, title, records, dateTime);
        list.rows.push_back({std::string(kFileKeyPrefix) + std::to_string(counter++),
                             title,
                             {name, std::to_string(records), dateTime},
                             FileImage,
                             false});
    }
    FinishFileSection(list, newText);
    return list;
}

// The key tells the settings rows apart, as all of them share one header and image.
SectionList SettingsSection(std::string_view procedure, std::string_view message, std::string_view key,
                            std::string_view text) {
    trace::DebugPrint(kModule, procedure, message);
    SectionList list;
    list.columns = {{std::string(kSettingsHeader)}};
    list.rows.push_back({std::string(key), std::string(text), {}, SettingsImage, false});
    list.settingsWidth = true;
    return list;
}

}  // namespace

SectionList LoadApplicationSection(const std::string& folder) {
    return LoadTemplates("LoadApplicationSection", "Loading Applications List", "Application Title", "*.JXT",
                         &jxaccess::JXaccess::CheckJXTfile, kNewApplication, folder);
}

SectionList LoadPopupsSection(const std::string& folder) {
    return LoadTemplates("LoadPopupsSection", "Loading Popup List", "Popup Title", "*.YPT",
                         &jxaccess::JXaccess::CheckYPTfile, kNewPopup, folder);
}

SectionList LoadDIRSection(const std::string& folder) {
    trace::DebugPrint(kModule, "LoadDIRSection", "Loading DIR List");
    SectionList list;
    list.columns = {{"Directory Title"}, {"Filename"}, {"Entries", true}};
    int counter = 2;
    for (const std::string& name : files::FindFiles(folder + "*.dir")) {
        // A new reader for each file, so one file's lines can't count towards the next.
        ini::INIfile file;
        file.LoadFile(folder + name);
        std::string caption;
        int entries = 0;
        for (const ini::INIline& line : file.getINIlines()) {
            // The last CAPTION line wins; without one the title stays blank and the row sorts to
            // the top of the files.
            if (line.Group == "[DIRECTORY]" && line.Section == "CAPTION") caption = line.Value;
            // Counts TITLE lines, so three [FILE] groups with one title each show 3 entries.
            if (line.Group == "[FILE]" && line.Section == "TITLE") ++entries;
        }
        list.rows.push_back({std::string(kFileKeyPrefix) + std::to_string(counter++),
                             caption,
                             {name, std::to_string(entries)},
                             FileImage,
                             false});
    }
    FinishFileSection(list, kNewDirectory);
    return list;
}

SectionList LoadRulesSection() {
    return SettingsSection("LoadRulesSection", "Loading Rules List", "RULES", "Edit Rules Settings");
}

SectionList LoadUntisSection() {
    return SettingsSection("LoadUntisSection", "Loading Units List", "UNITS", "Edit Units of Measure");
}

SectionList LoadSecuritySection() {
    return SettingsSection("LoadSecuritySection", "Loading Security List", "SECURITY",
                           "Edit Security Settings");
}

SectionList LoadSection(int section, const std::string& folder) {
    switch (section) {
        case Applications: return LoadApplicationSection(folder);
        case Popups: return LoadPopupsSection(folder);
        case Rules: return LoadRulesSection();
        case Units: return LoadUntisSection();
        case Security: return LoadSecuritySection();
        // DirectoryFiles has no case of its own and is served here.
        default: return LoadDIRSection(folder);
    }
}

// True for the sections whose rows come from a folder scan, and so depend on the folder's
// contents.
bool ListsFolderFiles(int section) {
    return section == Applications || section == Popups || section == DirectoryFiles;
}

}  // namespace jxsetup
