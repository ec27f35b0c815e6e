/*
 * Saves the popup from the editor, asking for a file name first when one is needed. SaveChanges
 * settles the name, tests the target and then lets SaveData write. SaveData applies an open design
 * before anything is written, then writes one record for each Data View row whose answer is still
 * in the tree. A cancelled dialog, a refused target or a failed design check ends the save with
 * the changed flag untouched.
 */
#include "popup/EditorSave.h"

#include <unordered_set>

#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "popup/EditorFiles.h"
#include "popup/PopupDesign.h"
#include "popup/SaveDialog.h"

namespace popup {
namespace {

inline constexpr std::string_view kSaveTitle = "JXPopup - Select or Type a Filename";
inline constexpr std::string_view kPopupFilter = "Jexline Popup File (*.ypt)|*.ypt";
inline constexpr std::string_view kNoAccess =
    "You do not have File Access to the file or folder you are saving to. Please contact you system "
    "Administrator for assistance.";

// Asks until a valid base name is chosen; false when cancelled.
bool ChooseFile(ExcelEditor& editor, PopupClass& popup) {
    for (;;) {
        const SaveDialogResult chosen =
            ShowSave(editor.OwnerWindow(), popup.DataSource(), std::string(kSaveTitle), popup.PopupPath(),
                     std::string(kPopupFilter), "", true);
        if (chosen.Cancelled) return false;
        // The check upper-cases its argument, so it gets a copy: "colours" is tested as "COLOURS"
        // but stored as "colours". The popup is changed only after the check passes, so a cancel
        // leaves its path and name alone.
        std::string checked = GetBaseName(chosen.FileNames[1]);
        if (!DosFileNameCheck(checked)) continue;
        popup.setPopupPath(chosen.Folder);
        popup.setDataSource(GetBaseName(chosen.FileNames[1]));
        return true;
    }
}

// Walks the whole tree, children included, since a Data View row can stand for an answer at a
// lower level.
void AddIdentities(PopupItems& items, std::unordered_set<uint64_t>& identities) {
    for (const auto& item : items) {
        identities.insert(item->IdentityNumber());
        AddIdentities(*item->Children(), identities);
    }
}

std::unordered_set<uint64_t> TreeIdentities(PopupItems& items) {
    std::unordered_set<uint64_t> identities;
    AddIdentities(items, identities);
    return identities;
}

}  // namespace

bool SaveData(ExcelEditor& editor, PopupClass& popup) {
    trace::DebugPrint(kEditorModule, "SaveData", "Start");
    if (editor.DesignViewSelected()) {
        // A failed check returns before the first write call, so the saved set stays as it was.
        if (!editor.ValidateDesign()) return false;
        editor.SaveDesign();
        // The Data View may still list answers the design removed: it is filled from the model again.
        editor.LoadDataTree();
    }
    popup.WriteTemplate();
    popup.SavePopup();
    // A row whose answer left the tree is not written; one walk of the tree tells them all.
    const std::unordered_set<uint64_t> live = TreeIdentities(*popup.Items());
    for (const uint64_t identity : editor.DataViewIdentities()) {
        // 0 marks a row without an answer. The set lookup keeps identities that are no longer in
        // the tree away from the dereference below.
        if (identity == 0 || !live.contains(identity)) continue;
        const auto item = PopupItem::FindByIdentity(identity);
        popup.SetSelectedItemObject(item);
        popup.WritePopupRecord(*item);
    }
    popup.MakeIndex();
    popup.SaveClose();
    return true;
}

void SaveChanges(ExcelEditor& editor, PopupClass& popup, bool saveAs) {
    trace::DebugPrint(kEditorModule, "SaveChanges", "Start");
    if (popup.DataSource().empty() || saveAs) {
        if (!ChooseFile(editor, popup)) return;
    }
    // Tested before SaveData starts writing. For folder "/data" and name "COLOURS" the path is
    // "/data/COLOURS.ypt".
    if (isFileReadOnly(files::WithTrailingSeparator(popup.PopupPath()) + popup.DataSource() + ".ypt")) {
        ui::MsgBox(std::string(kNoAccess), ui::vbOKOnly);
        return;
    }
    if (SaveData(editor, popup)) editor.SetDataChanged(false);
}

}  // namespace popup
