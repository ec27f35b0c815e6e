#pragma once
// The rows of the hub's list for each section of the section bar, built without widgets: the
// window copies columns and rows into its list view.
#include <string>
#include <string_view>
#include <vector>

namespace jxsetup {

enum Section : int { Applications = 0, Popups = 1, Rules = 2, Units = 3, Security = 4, DirectoryFiles = 5 };

inline constexpr std::string_view kSectionCaptions[] = {"Applications",     "Popups",   "Rules",
                                                        "Units of Measure", "Security", "Directory Files"};

// Image numbers of the main window's image list.
enum RowImage : int { SettingsImage = 2, FileImage = 6, NewImage = 7 };

struct SectionColumn {
    std::string header;
    bool rightAligned = false;
};

struct SectionRow {
    std::string key;
    std::string text;
    std::vector<std::string> subItems;  // columns 2 onwards
    int image = FileImage;
    bool bold = false;
};

struct SectionList {
    std::vector<SectionColumn> columns;
    std::vector<SectionRow> rows;
    int selected = -1;           // 0-based row, -1 for none
    bool settingsWidth = false;  // the one column spans the list less 300 twips
    bool autoSize = false;       // columns fit header and contents
};

// `folder` ends in a separator. Errors of listing or reading reach the caller.
SectionList LoadApplicationSection(const std::string& folder);
SectionList LoadPopupsSection(const std::string& folder);
SectionList LoadDIRSection(const std::string& folder);
SectionList LoadRulesSection();
SectionList LoadUntisSection();
SectionList LoadSecuritySection();
SectionList LoadSection(int section, const std::string& folder);

// Only the file sections depend on the project folder.
bool ListsFolderFiles(int section);

}  // namespace jxsetup
