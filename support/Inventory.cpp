/*
 * Builds the packing list of a folder as a flat vector of rows that refer to each other by index,
 * and keeps their marks in step. Load_Grid reads the folder's names once, then opens each template
 * in turn and appends its row, its groups and their files, so a parent always stands before its
 * children. Groups that stay empty are taken off again before the next row is added. Afterwards
 * Toggle changes a mark and carries it down to the children and up towards the parents.
 */
#include "support/Inventory.h"

#include <sys/stat.h>

#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace support {
namespace {

// The key becomes part of the row's id and the text its description. ListTemplateFiles also tells
// the groups apart by the address of these constants.
struct Group {
    const char* key;
    const char* text;
};
constexpr Group kAppFiles{"APPFILES", "Application Files"};
constexpr Group kPopupFiles{"POPUPFILES", "Popup Files"};
constexpr Group kInputFiles{"INPUTFILES", "Input Files"};
constexpr Group kOutputFiles{"OUTPUTFILES", "Output Files"};
constexpr Group kHelpFiles{"HELPFILES", "Help Files"};
constexpr Group kViewFiles{"VIEWFILES", "Views"};

// Live-value addresses name no file; the prefixes are compared exactly.
bool IsLiveAddress(std::string_view value) {
    // A value shorter than four characters is compared whole and so matches none of the prefixes.
    std::string_view head = value.substr(0, 4);
    return head == "DDE:" || head == "OPC:" || head == "DNA:";
}

std::string Id(int n, std::string_view key) {
    return std::to_string(n) + "-" + std::string(key);
}

}  // namespace

std::string Get_Filename(std::string_view path) {
    return files::BaseNameOf(path);
}

std::string Get_Path(std::string_view path) {
    return files::FolderOf(path);
}

// Only a regular file counts. If the name as written leads to a folder, the answer is false at
// once and the slower search isn't tried.
bool FileFound(std::string_view path) {
    if (path.empty()) return false;
    struct stat info {};
    // The name as written first: finding it in another letter case reads its whole folder.
    if (::stat(files::NativePath(path).c_str(), &info) == 0) return S_ISREG(info.st_mode);
    return ::stat(files::resolve(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Both texts are put in upper case first, so the folder is recognised in any letter case:
// "/data/run.bat" with folder "/Data/" is shown as "RUN.BAT".
std::string ShownName(std::string_view text, std::string_view folder) {
    std::string upper = vb::UCase(text);
    if (!folder.empty() && upper.find(vb::UCase(folder)) != std::string::npos)
        return upper.substr(folder.size());
    return upper;
}

namespace {
// Names are folded the same way when they are stored and when they are looked up; a difference
// between the two would make InFolder miss files.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = files::FoldCase(c);
    return folded;
}
}  // namespace

bool Inventory::InFolder(std::string_view name) const {
    return folderNames_.count(Folded(name)) > 0;
}

// The parent must already be in the list. Links are indexes rather than pointers because push_back
// may move the rows, so a reference to a row must not be kept across this call.
int Inventory::AddRow(InventoryRow row) {
    int index = static_cast<int>(rows_.size());
    if (row.parent >= 0) rows_[static_cast<std::size_t>(row.parent)].children.push_back(index);
    rows_.push_back(std::move(row));
    return index;
}

// Works only while the group is the last row and the last child of its parent, so it has to be
// called before another row is added. Taking a row out of the middle would shift the indexes
// stored in the others.
void Inventory::DropIfEmpty(int group) {
    if (!rows_[static_cast<std::size_t>(group)].children.empty()) return;
    auto& siblings = rows_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(group)].parent)].children;
    siblings.pop_back();
    rows_.pop_back();
}

void Inventory::ListTemplate(int n, const std::string& path, jxaccess::JXaccess& access) {
    const int t = AddRow({Id(n, "TEMPLATEFILE"),
                          "",
                          vb::UCase(Get_Filename(path) + ".JXT"),
                          path,
                          1,
                          0,
                          {},
                          Mark::Selected,
                          RowLook::Template,
                          false});
    try {
        ListTemplateFiles(n, path, t, access);
    } catch (const vb::Error& e) {
        // A template that cannot be read is listed alone, with the reason as its description.
        rows_.resize(static_cast<std::size_t>(t) + 1);
        // The rows cut off were all added below this template, and its child indexes would now
        // point past the end, where SelectChildren would follow them.
        rows_[static_cast<std::size_t>(t)].children.clear();
        rows_[static_cast<std::size_t>(t)].description = e.Description();
    }
    // Runs after success and after failure alike, because the same access object opens the next
    // template.
    access.CloseFile();
}

void Inventory::ListTemplateFiles(int n, const std::string& path, int t, jxaccess::JXaccess& access) {
    const std::string base = Get_Filename(path);
    // Takes off the four characters of the extension: "/data/LINE1.jxt" leaves "/data/LINE1".
    // Paths for packing are built from this stem, while base is the bare name used to look in the
    // folder.
    const std::string stem = path.substr(0, path.size() - 4);
    access.OpenFile(vb::Variant(path));
    // A missing file is raised as an error here so that ListTemplate's handler can put the reason
    // in the template's row.
    if (!access.FileExists()) throw vb::Error(vb::err::FileNotFound, "JXaccess.OpenFile");
    rows_[static_cast<std::size_t>(t)].description = access.Title();
    auto fileRow = [&](int parent, std::string id, std::string text, std::string shown, std::string file) {
        AddRow({std::move(id),
                std::move(text),
                std::move(shown),
                std::move(file),
                3,
                parent,
                {},
                Mark::Selected,
                RowLook::Plain,
                true});
    };
    auto group = [&](const Group& g) {
        return AddRow({Id(n, g.key), g.text, "", "", 2, t, {}, Mark::Selected, RowLook::Group, true});
    };
    // The data file hangs directly under the template at level 2, beside the groups, and is listed
    // only if the folder has it.
    if (InFolder(base + ".jxd"))
        AddRow({Id(n, "JXD"),
                "Jexline Data File",
                vb::UCase(base + ".jxd"),
                stem + ".JXD",
                2,
                t,
                {},
                Mark::Selected,
                RowLook::Plain,
                true});

    int g = group(kAppFiles);
    // Reads g at the moment of the call, so the row goes to whichever group is current. It may be
    // used only while g is the application group.
    auto valueRow = [&](const char* key, const char* text, const std::string& value) {
        if (!value.empty()) fileRow(g, Id(n, key), text, ShownName(value, folder_), value);
    };
    valueRow("PRE", "Add Screen Options - Batch Filename to Execute", access.PreProcess());
    valueRow("LOG", "Transaction Audit Trail - Log Filename to Update", access.LogFile());
    valueRow("POST", "Transaction Audit Trail - Batch Filename to Execute", access.PostProcess());
    // These two files aren't named in the template but follow from its own name, so they are
    // listed only if present. The three values above are listed whether or not the file exists.
    for (const auto& [key, text, extension] : {std::tuple{"JXN", "Jexline Autonumber File", ".jxn"},
                                               std::tuple{"JXX", "Jexline Script File", ".jxx"}})
        if (InFolder(base + extension))
            fileRow(g, Id(n, key), text, vb::UCase(base + extension), stem + extension);
    DropIfEmpty(g);

    auto fields = access.Fields();
    struct FieldGroup {
        // Must stay a reference: the loop below compares the address with kPopupFiles and the
        // others, and a copy would match none of them.
        const Group& group;
        const char* suffix;
    };
    for (const FieldGroup& fg : {FieldGroup{kPopupFiles, "-POPUP"}, FieldGroup{kInputFiles, "-INPUT"},
                                 FieldGroup{kOutputFiles, "-OUTPUT"}, FieldGroup{kHelpFiles, "-HELP"}}) {
        g = group(fg.group);
        for (int i = 1; i <= fields->Count(); ++i) {
            auto field = fields->Item(vb::Variant(i));
            std::string value;
            if (&fg.group == &kPopupFiles) {
                // Only fields of type P or L contribute a popup; the field holds the name without
                // extension, which is added here.
                if (field->FieldType() == "P" || field->FieldType() == "L") value = field->Popup() + ".YPT";
            } else if (&fg.group == &kHelpFiles) {
                value = field->HelpFile();
            } else {
                value = &fg.group == &kInputFiles ? field->InputFile() : field->OutputFile();
                if (IsLiveAddress(value)) value.clear();
            }
            if (value.empty()) continue;
            // The field's position goes into the id, so two fields that use the same file still
            // get separate rows. Field 3 of template 1 with an input file has the id "1-V3-INPUT"
            // and a description starting with "V3-".
            std::string v = "V" + std::to_string(i);
            fileRow(g, Id(n, v + fg.suffix), v + "-" + field->Name(), ShownName(value, folder_), value);
        }
        DropIfEmpty(g);
    }

    access.LoadViewsDirectory();
    g = group(kViewFiles);
    auto views = access.Views();
    for (int i = 1; i <= views->Count(); ++i) {
        auto view = (*views)(i);
        // The file extension comes from the view's own number, not from its place in the list:
        // number 2 of LINE1 is looked up as "LINE1.V2", and the view is passed over if the folder
        // lacks it.
        std::string suffix = ".V" + std::to_string(view->No());
        if (!InFolder(base + suffix)) continue;
        fileRow(g, Id(n, base + suffix), view->Name(), vb::UCase(base + suffix), stem + suffix);
    }
    DropIfEmpty(g);
}

// Starts from nothing each time, so marks set in an earlier listing are lost. The names must be
// collected before the first template is listed, since InFolder answers from them.
void Inventory::Load_Grid(std::string_view folder) {
    trace::DebugPrint(kPackModule, "Load_Grid", "Start");
    folder_ = files::WithTrailingSeparator(folder);
    templates_.clear();
    rows_.clear();
    folderNames_.clear();
    for (const std::string& name : files::FindFiles(folder_ + "*")) {
        folderNames_.insert(Folded(name));
        if (files::MatchesPattern(name, "*.jxt")) templates_.push_back(folder_ + name);
    }
    // This row gets index 0, the parent that ListTemplate gives to every template.
    AddRow({"", "Found Templates", "", "", 0, -1, {}, Mark::Selected, RowLook::Top, true});
    {
        jxaccess::JXaccess access;
        for (std::size_t n = 0; n < templates_.size(); ++n) {
            trace::DebugPrint(kPackModule, "Load_Grid", "Open template: " + templates_[n]);
            ListTemplate(static_cast<int>(n + 1), templates_[n], access);
        }
    }
    // Even an unreadable template leaves its own row, so a single row means that no template was
    // found. The list is then left empty instead of showing a lone heading.
    if (rows_.size() == 1) rows_.clear();
    trace::DebugPrint(kPackModule, "Load_Grid", "End");
}

void Inventory::SetMark(int row, Mark mark) {
    rows_[static_cast<std::size_t>(row)].mark = mark;
}

void Inventory::Toggle(int row) {
    trace::DebugPrint(kPackModule, "grdFiles_Mouseup", "Start");
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // Only an unselected row becomes selected. A partly selected one is cleared, along with
    // everything below it.
    bool select = rows_[static_cast<std::size_t>(row)].mark == Mark::NotSelected;
    SetMark(row, select ? Mark::Selected : Mark::NotSelected);
    SelectChildren(row, !select);
    SelectParent(row, select);
}

void Inventory::SelectChildren(int row, bool unselect) {
    trace::DebugPrint(kPackModule, "SelectChildren", "Start");
    for (int child : rows_[static_cast<std::size_t>(row)].children) {
        SetMark(child, unselect ? Mark::NotSelected : Mark::Selected);
        if (!rows_[static_cast<std::size_t>(child)].children.empty()) SelectChildren(child, unselect);
    }
}

void Inventory::SelectParent(int row, bool nowSelected) {
    trace::DebugPrint(kPackModule, "SelectParent", "Start");
    const Mark mark = rows_[static_cast<std::size_t>(row)].mark;
    // Once a sibling differs, partly stays true for the rest of the climb, as a parent with a
    // partly selected child can't be fully selected. If one of two selected files is cleared, its
    // group and then its template become Partly.
    bool partly = false;
    int current = row;
    do {
        int parent = rows_[static_cast<std::size_t>(current)].parent;
        if (parent < 0) break;
        if (!partly) {
            for (int child : rows_[static_cast<std::size_t>(parent)].children)
                if (rows_[static_cast<std::size_t>(child)].mark != mark) partly = true;
        }
        SetMark(parent, partly ? Mark::Partly : (nowSelected ? Mark::Selected : Mark::NotSelected));
        // The level is tested after the step so that toggling a template, itself at level 1, still
        // updates its parent. The climb ends once a row of level 1 or lower has been marked.
        current = parent;
    } while (rows_[static_cast<std::size_t>(current)].level > 1);
}

}  // namespace support
