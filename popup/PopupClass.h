#pragma once
// One popup in memory: title, levels, fields and the answer tree, with the loading and the saving
// of its file set (NAME.YPT template, NAME.YPD table, NAME.YPI index, NAME.INF index list).
// Every failure reaches the caller as a vb::Error.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Properties.h"
#include "platform/dbase/Table.h"
#include "popup/PopupModel.h"

namespace jxaccess {
class RewriteLocks;
}

namespace popup {

inline constexpr std::string_view kTraceModule = "PopupClass";

// PopupPath: the folder of the set, with or without its trailing separator; Levels: L.
#define JX_POPUP_CLASS_PROPERTIES(X) \
    X(std::string, PopupPath, "", )  \
    X(int16_t, Levels, 0, )
// DataSource: NAME, which names the four files; Title: kept trimmed.
#define JX_POPUP_CLASS_OWN_SETTERS(X) \
    X(std::string, DataSource, "", )  \
    X(std::string, Title, "", )

class PopupClass : public com::Dispatchable<PopupClass> {
public:
    using Self = PopupClass;
    PopupClass() = default;
    ~PopupClass() override;
    PopupClass(const PopupClass&) = delete;
    PopupClass& operator=(const PopupClass&) = delete;
    JX_PROPERTIES(JX_POPUP_CLASS_PROPERTIES)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_POPUP_CLASS_OWN_SETTERS)
    static const com::MemberTable<PopupClass>& Members();

    // Collections are created empty on first read and are the same object afterwards.
    const std::shared_ptr<PopupValues>& Values();
    void SetValues(std::shared_ptr<PopupValues> values) { values_ = std::move(values); }
    const std::shared_ptr<PopupLevels>& LevelList();
    void SetPopupLevels(std::shared_ptr<PopupLevels> levels) { levels_ = std::move(levels); }
    const std::shared_ptr<PopupFields>& Fields();
    void SetPopupFields(std::shared_ptr<PopupFields> fields) { fields_ = std::move(fields); }
    const std::shared_ptr<PopupItems>& Items();
    void SetPopupItems(std::shared_ptr<PopupItems> items) { items_ = std::move(items); }

    // Loading: the template, then the table's answers level by level.
    void OpenPopup(std::string_view source = {});
    void ClosePopup();
    void LoadTemplate();

    // Saving, called in this order: WriteTemplate, SavePopup, WritePopupRecord per item (each
    // before its children), MakeIndex, SaveClose.
    void WriteTemplate();
    void SavePopup();
    void WritePopupRecord(PopupItem& item);
    void MakeIndex();
    void WriteINF();
    void SaveClose();

    // `key`: an identity number in decimal; no live item makes SelectedItem none.
    void SetSelectedItem(std::string_view key);
    std::shared_ptr<PopupItem> SelectedItem() const { return selected_.lock(); }
    void SetSelectedItemObject(const std::shared_ptr<PopupItem>& item) { selected_ = item; }

    // Gives the subtree of `item` the number `newKey` for level `startLevel` in the stored keys
    // (collection keys stay as they were added).
    void ModifyKey(std::string_view newKey, PopupItem& item, int16_t startLevel);
    // Removes every item of `levelToDelete` and below from the tree `items`.
    void deleteLevel(int16_t levelToDelete, PopupItems& items);

    // File names of the set (no folder).
    const std::string& TableFile() const { return tableFile_; }
    const std::string& TemplateFile() const { return templateFile_; }
    const std::string& IndexFile() const { return indexFile_; }
    const std::string& SettingsFile() const { return settingsFile_; }
    const std::string& WorkTableFile() const { return workTableFile_; }
    const std::string& KeyField() const { return keyField_; }
    int32_t RecordCount() const { return recordCount_; }

private:
    // The table read once, with its live rows' places in ascending key order.
    struct OpenTable {
        dbase::Table table;
        std::vector<size_t> byKey;
    };

    std::string Folder() const;
    // True when the item hangs in this popup's tree.
    bool InTree(const std::shared_ptr<PopupItem>& item);
    void LoadTopLevel();
    void LoadChildren(const std::shared_ptr<PopupItem>& parent);
    void AddRowValues(PopupItem& item, size_t row) const;
    std::vector<size_t> ChildRows(std::string_view pattern) const;
    // `file` with its last three characters replaced by `extension`.
    static std::string WorkingName(const std::string& file, std::string_view extension);
    // The lock of the set's name, taken as the save writes its first working file and let go once
    // its exchange has ended: two saves of one popup never write the same working files at once.
    // Taken, it finishes what a save ended on the way left; a popup read from its files that is no
    // longer under its name (renamed or removed meanwhile) is refused, with nothing written.
    void HoldForSaving();
    // Held through a step of the save: a step that fails ends the save and lets its lock go.
    class SaveStep {
    public:
        explicit SaveStep(PopupClass& popup) : popup_(popup) {}
        ~SaveStep() {
            if (std::uncaught_exceptions() > raised_) popup_.saveLock_.reset();
        }
        SaveStep(const SaveStep&) = delete;
        SaveStep& operator=(const SaveStep&) = delete;

    private:
        PopupClass& popup_;
        int raised_ = std::uncaught_exceptions();
    };

    std::shared_ptr<PopupValues> values_;
    std::shared_ptr<PopupLevels> levels_;
    std::shared_ptr<PopupFields> fields_;
    std::shared_ptr<PopupItems> items_;
    std::weak_ptr<PopupItem> selected_;
    JX_PROPERTY_FIELDS(JX_POPUP_CLASS_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_POPUP_CLASS_OWN_SETTERS)

    std::string tableFile_;
    std::string templateFile_;
    std::string indexFile_;
    std::string settingsFile_;
    std::string workTableFile_;
    std::string keyField_;
    int32_t recordCount_ = 0;
    std::optional<OpenTable> database_;
    std::optional<dbase::Table> workTable_;
    std::shared_ptr<jxaccess::RewriteLocks> saveLock_;
    std::string loadedFrom_;  // folder and name of the set last read or saved; "" for none
};

// The popup the editor has open, shared on this thread by the editor and the Excel import and export.
PopupClass& CurrentPopup();
// Replaces the open popup of this thread by a new, empty one (the editor's OpenPopup).
PopupClass& NewCurrentPopup();

// Lets scripts and programs create PopupClass and PopupItems by program identifier.
void RegisterPopupClasses();

}  // namespace popup
