#pragma once
// One directory list being edited: the model behind the directory list editor. The editor window
// implements DirEditorView; saving reads the caption and the rows back from it in grid order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/hub/DirEntries.h"
#include "setup/hub/DirFile.h"

namespace jxsetup {

inline constexpr std::string_view kSaveDirTitle = "Save Dir File As...";
inline constexpr std::string_view kDirFilter = "Jexline Dir File (*.DIR)|*.DIR";

// The save dialog's answer: the chosen folder (ending in a separator) and the bare file name.
struct SaveChoice {
    std::string folder;
    std::string fileName;
};

class DirEditorView {
public:
    virtual ~DirEditorView() = default;
    virtual std::string CaptionText() const = 0;
    // The editor's change handler sets ChangeFlag through the property, as typing would.
    virtual void SetCaptionText(const std::string& caption) = 0;
    virtual void FocusCaption() = 0;
    // Data rows, 1-based, in the order the grid shows them.
    virtual int RowCount() const = 0;
    virtual DirRow Row(int row) const = 0;
    virtual void AddRow(const DirRow& row, int rowData, bool missing) = 0;
    virtual void AutoSizeColumns() = 0;
    virtual void SelectCell(int row, int column) = 0;
    virtual void SetSaveEnabled(bool enabled) = 0;
    // Shows the editor modally; returns when it closes.
    virtual void ShowModal() = 0;
    virtual std::optional<SaveChoice> ShowSave(const std::string& defaultName, const std::string& folder) = 0;
};

class DirClass {
public:
    explicit DirClass(DirEditorView& view) : view_(view) {}

    const std::string& Filename() const { return filename_; }
    const std::string& Path() const { return path_; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    bool NewFlag() const { return newFlag_; }
    bool ChangeFlag() const { return changeFlag_; }
    // Also enables or disables the editor's Save command.
    void setChangeFlag(bool changed);
    DirEntries& getDirEntries() { return entries_; }

    // A .DIR path, or a folder ending in a separator for a new list; returns when the editor closes.
    void Load_DIR(std::string_view filename);
    void LoadDirFile(std::string_view filename);
    // Refuses a template already listed (any letter case) or missing, with a message.
    void AddEntry(const std::string& filename);
    void RemoveEntry(int32_t entryIndex);
    bool Validate();
    // True when the list was written.
    bool Save();
    bool SaveAs();
    bool WriteDIrFile();

private:
    void Load_Grid();
    void AddGridRow(const DirEntry& entry, int rowData);

    DirEditorView& view_;
    std::string filename_;
    std::string path_;
    std::string caption_;
    bool newFlag_ = false;
    bool changeFlag_ = false;
    DirEntries entries_;
};

// Whether a template exists and its title, as a new engine object opening it finds them.
struct TemplateCheck {
    bool exists = false;
    std::string title;
};
TemplateCheck CheckTemplate(const std::string& filename);

}  // namespace jxsetup
