/*
 * Exports the popup's answers to a workbook, one row for each answer of the deepest level.
 * ExportPopup checks the design, asks for the target and fills a table in memory, following the
 * order of the Data View rows. BuildExcelArray turns each answer into cells, and ExportDatatoExcel
 * tests the target, hands the table to the writer and opens the result. The table is indexed from
 * 1 in both directions, so row 0 and column 0 stay empty. Since the walk selects each answer in
 * turn, a guard restores the user's selection at the end.
 */
#include "popup/ExcelExport.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "popup/ImportTree.h"
#include "popup/SaveDialog.h"

namespace popup {
namespace {

inline constexpr std::string_view kMissingQuestion =
    "Source Popup for exprt must contain at least one Question Level in order to export";
inline constexpr std::string_view kMissingQuestionTitle = "Error Missing Question";
inline constexpr std::string_view kMissingFields =
    "Source Popup for exprt must contain at least one Field in order to export";
inline constexpr std::string_view kMissingFieldsTitle = "Error Missing Fields";
inline constexpr std::string_view kMissingPointer = "missing pointer";
inline constexpr std::string_view kWorkbookKey = "Export To Excel";

// True when the file the name reaches exists and nobody may write it: the user's to keep.
bool ReadOnly(const std::string& path) {
    struct stat reached {};
    // stat follows links, and a file that does not exist gives false. The mode bits decide, not
    // the rights of this process: 0444 & 0222 is 0 and counts as read-only even for root, while
    // 0644 & 0222 leaves 0200.
    return ::stat(files::resolve(path).c_str(), &reached) == 0 && (reached.st_mode & 0222) == 0;
}

// Why the write failed, in the user's words: the file layer's description, the system's reason for a
// failed rename, or what the failure says.
std::string ReasonOf(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const vb::Error*>(&failure))
        return error->Description().empty() ? vb::StandardDescription(error->Number()) : error->Description();
    // The message of the error code leaves out the paths that what() would add.
    if (const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&failure))
        return system->code().message();
    return failure.what();
}

// `d` counts from 1. An answer may hold fewer values than there are fields, and the missing ones
// read as empty text.
std::string Value(PopupItem& item, int32_t d) {
    auto& values = *item.Values();
    return d <= values.Count() ? values.Item(vb::Variant(d))->Value() : std::string();
}

bool Blank(const std::string& text) {
    return vb::Trim(text).empty();
}

// A new stage of the export: its status, 0 to `maximum`, at 0.
void StartStage(std::string_view status, int32_t maximum) {
    ui::CurrentProgress().SetRange(status, 0, maximum);
    ui::CurrentProgress().SetValue(0);
}

// Puts the popup's selected item back however the export ends.
class SelectionKept {
public:
    explicit SelectionKept(PopupClass& popup) : popup_(popup), item_(popup.SelectedItem()) {}
    ~SelectionKept() { popup_.SetSelectedItemObject(item_); }
    SelectionKept(const SelectionKept&) = delete;
    SelectionKept& operator=(const SelectionKept&) = delete;

private:
    PopupClass& popup_;
    // The shared pointer keeps the item alive during the export; when nothing was selected, null
    // is put back.
    std::shared_ptr<PopupItem> item_;
};

}  // namespace

// Reports a refusal by throwing, which ExportDatatoExcel turns into a message before the writer is
// called.
void RefuseWorkbookTarget(const std::string& path) {
    jxaccess::RefuseOutputFile(kWorkbookKey, path);
    if (ReadOnly(path))
        throw vb::Error(
            vb::err::PathFileAccessError, std::string(kImportModule),
            std::string(kWorkbookKey) + " names " + path + ", a read-only file: nothing is written to it");
}

// `exportRow` is the last finished row, and the cells go into the one after it. An answer above
// the deepest level only leaves its text there and does not advance the row; the next deepest
// answer completes it. With 2 levels and exportRow 1, "Red" at level 1 goes to array[2][2]; its
// child "0101" then fills the rest of row 2 and sets exportRow to 2.
void BuildExcelArray(PopupClass& popup, PopupItem& item, ExportArray& array, int32_t& exportRow) {
    trace::DebugPrint(kImportModule, "BuildExcelArray", "Start");
    const int32_t n = exportRow + 1;
    const int levels = popup.Levels();
    auto& row = array[static_cast<size_t>(n)];
    if (item.Level() < levels) {
        row[static_cast<size_t>(item.Level()) + 1] = Value(item, 1);
        return;
    }
    row[1] = item.PopupKey();
    // Group texts are written once, so later answers of a group take them from the row above: the
    // second child of "Red" finds row 3, column 2 empty and copies "Red" from row 2.
    for (int c = 2; c <= levels + 1; ++c) {
        if (row[static_cast<size_t>(c)].empty())
            row[static_cast<size_t>(c)] = array[static_cast<size_t>(n) - 1][static_cast<size_t>(c)];
    }
    const auto parent = item.Parent();
    for (int32_t d = 1; d <= item.Values()->Count(); ++d) {
        std::string& cell = row[static_cast<size_t>(levels + d)];
        // A value the parent has and this answer lacks is taken from the parent only if all the
        // parent's children lack it. If one sibling has its own text, the blank is kept as a real
        // difference.
        if (levels > 1 && parent && Blank(Value(item, d)) && !Blank(Value(*parent, d))) {
            bool allBlank = true;
            for (const auto& child : *parent->Children()) allBlank = allBlank && Blank(Value(*child, d));
            cell = allBlank ? Value(*parent, d) : std::string();
        } else {
            cell = Value(item, d);
        }
    }
    exportRow = n;
}

bool ExportDatatoExcel(const ExportArray& array, const std::string& path, WorkbookWriter& writer) {
    trace::DebugPrint(kImportModule, "ExportDatatoExcel", "Start");
    try {
        RefuseWorkbookTarget(path);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, "Error");
        return false;
    }
    StartStage("Copying Data to Excel", 2);
    try {
        ui::CurrentProgress().Step(1);
        // Caught as std::exception because ReasonOf handles file system errors as well as
        // vb::Error.
        writer.Write(path, array);
    } catch (const std::exception& e) {
        ui::MsgBox("The workbook " + path + " could not be written: " + ReasonOf(e),
                   ui::vbOKOnly | ui::vbExclamation, "Error");
        return false;
    }
    ui::CurrentProgress().Step(2);
    // The workbook is shown to the user as Excel showed its new sheet; a shell that cannot open it
    // leaves the written file, so the export still succeeded.
    ui::ShellOpenRequest open;
    open.file = path;
    ui::ShellOpen(open);
    trace::DebugPrint(kImportModule, "ExportDatatoExcel", "Export Succeeded");
    return true;
}

bool ExportPopup(ExcelEditor& editor, PopupClass& popup, WorkbookWriter& writer) {
    // Applied before the level and field lists are counted, so the export sees the design as
    // shown.
    if (!editor.Opening() && editor.DesignViewSelected()) {
        if (!editor.ValidateDesign()) return false;
        editor.SaveDesign();
    }
    auto& levels = *popup.LevelList();
    auto& fields = *popup.Fields();
    if (levels.Count() == 0) {
        ui::MsgBox(std::string(kMissingQuestion), ui::vbOKOnly, std::string(kMissingQuestionTitle));
        return false;
    }
    if (fields.Count() == 0) {
        ui::MsgBox(std::string(kMissingFields), ui::vbOKOnly, std::string(kMissingFieldsTitle));
        return false;
    }
    const SaveDialogResult chosen = ShowSave(editor.OwnerWindow(), popup.DataSource(), "", "",
                                             std::string(kWorkbookFilter), "xlsx", true);
    if (chosen.Cancelled) return false;
    // Created before the walk below starts moving the selection, and after the last early return
    // that leaves it alone.
    SelectionKept selection(popup);
    ui::ProgressShown shown;
    const int32_t L = levels.Count();
    const int32_t F = fields.Count();
    const std::vector<uint64_t> identities = editor.DataViewIdentities();
    const size_t rows = identities.size() + 2;
    // Row 1 is the header and each identity fills at most one row, so the highest index used is
    // identities + 1. With F + L + 1 columns, an answer has room for F values after its level
    // columns.
    ExportArray array(rows + 1, std::vector<std::string>(static_cast<size_t>(F + L) + 1));
    array[1][1] = "KEY";
    StartStage("Writing Headers", 2);
    ui::DoEvents();
    for (int32_t k = 1; k <= L - 1; ++k)
        array[1][static_cast<size_t>(k) + 1] = levels.Item(vb::Variant(k))->QuestionText();
    ui::CurrentProgress().Step(1);
    // Field 1 gets no column of its own name, as column 1 is "KEY". With L = 2 and F = 3 the
    // header is KEY, the first question, the second question joined by "|" to the name of field 2,
    // then field 3. Value d of an answer lands in column L + d, under field d + 1.
    for (int32_t j = 1; j <= F - 1; ++j) {
        if (j == 1) {
            array[1][static_cast<size_t>(L) + 1] = levels.Item(vb::Variant(L))->QuestionText() + "|" +
                                                   fields.Item(vb::Variant(int32_t{2}))->Name();
        } else {
            array[1][static_cast<size_t>(L + j)] = fields.Item(vb::Variant(j + 1))->Name();
        }
    }
    ui::CurrentProgress().Step(2);
    StartStage("Copying Data to memory", static_cast<int32_t>(rows) - 1);
    int32_t exportRow = 1;
    for (size_t i = 0; i < identities.size(); ++i) {
        // The stage runs to identities + 1, which i + 2 reaches exactly on the last row.
        ui::CurrentProgress().Step(static_cast<int32_t>(i) + 2);
        // A row without an identity is reported and skipped; exportRow does not move, so no gap
        // appears in the sheet.
        if (identities[i] == 0) {
            ui::MsgBox(std::string(kMissingPointer), ui::vbOKOnly);
            continue;
        }
        popup.SetSelectedItem(std::to_string(identities[i]));
        if (const auto item = popup.SelectedItem()) BuildExcelArray(popup, *item, array, exportRow);
    }
    // The folder and name are joined as they are, so the folder must already end with its
    // separator. FileNames is read from index 1.
    return ExportDatatoExcel(array, chosen.Folder + chosen.FileNames[1], writer);
}

}  // namespace popup
