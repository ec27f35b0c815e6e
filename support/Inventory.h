#pragma once
// The file packer's list: every template of a folder with the files it uses, grouped by kind, as
// an outline of rows, each marked for packing.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace jxaccess {
class JXaccess;
}

namespace support {

enum class Mark { Selected = 1, Partly = 2, NotSelected = 3 };
enum class RowLook { Top, Template, Group, Plain };

struct InventoryRow {
    std::string id;           // "1-TEMPLATEFILE", "1-V3-POPUP", ...; "" for the top row
    std::string description;  // column 0
    std::string shown;        // column 1
    std::string path;         // column 2: exactly what packing takes
    int level = 0;
    int parent = -1;  // index of the parent row; -1 for the top row
    std::vector<int> children;
    Mark mark = Mark::Selected;
    RowLook look = RowLook::Plain;
    bool expanded = true;
};

inline constexpr const char* kPackModule = "frmFilePack";

class Inventory {
public:
    // Lists the templates of folder (the folder keeps its letter case; names are found ignoring it).
    void Load_Grid(std::string_view folder);
    const std::vector<InventoryRow>& Rows() const { return rows_; }
    const std::string& Folder() const { return folder_; }
    const std::vector<std::string>& Templates() const { return templates_; }

    // The mouse released over column 0 of a row.
    void Toggle(int row);
    void SelectChildren(int row, bool unselect);
    void SelectParent(int row, bool nowSelected);

private:
    int AddRow(InventoryRow row);
    // A group that received no rows goes again.
    void DropIfEmpty(int group);
    void ListTemplate(int n, const std::string& path, jxaccess::JXaccess& access);
    void ListTemplateFiles(int n, const std::string& path, int templateRow, jxaccess::JXaccess& access);
    void SetMark(int row, Mark mark);
    // Whether the folder holds a file of that name, in any letter case.
    bool InFolder(std::string_view name) const;

    std::string folder_;
    std::vector<std::string> templates_;
    std::vector<InventoryRow> rows_;
    // The folder's file names, case-folded, read once per listing.
    std::unordered_set<std::string> folderNames_;
};

std::string Get_Filename(std::string_view path);
std::string Get_Path(std::string_view path);
bool FileFound(std::string_view path);
std::string ShownName(std::string_view text, std::string_view folder);

}  // namespace support
