/*
 * Loads a directory list, keeps its entries while the editor window is open, and writes it back.
 * Entries go from the file to entries_ and on to the view's grid; saving takes the opposite way
 * from the view's caption and rows, not from entries_. Both must therefore be kept in step by
 * whoever adds or removes rows. Save and SaveAs validate, settle the file name and end in
 * WriteDIrFile, which alone clears the new and changed states after a successful write.
 */
#include "setup/hub/DirClass.h"

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxsetup {
namespace {

constexpr std::string_view kModule = "DirClass";
constexpr std::string_view kDuplicateMessage =
    "The application you are trying to add is already included in this Dir File. Please select a unique "
    "application.";
constexpr std::string_view kDuplicateTitle = "File Exists";
constexpr std::string_view kMissingMessage =
    "Invalid Filename, or file does not exist, Add operation canceled";
constexpr std::string_view kBlankCaption = "Dir File Caption cannot be blank";
constexpr std::string_view kNoEntries =
    "Dir File cannot have 0 File Entries. Please enter at least one Template.";
constexpr std::string_view kWriteFailed = "The Dir File could not be saved: ";
constexpr std::string_view kDirExtension = ".DIR";

}  // namespace

// Uses an engine object of its own for each call, so no state carries over from one template to
// the next. The title stays empty when the template does not exist.
TemplateCheck CheckTemplate(const std::string& filename) {
    jxaccess::JXaccess access;
    access.OpenFile(vb::Variant(filename));
    TemplateCheck check;
    check.exists = access.FileExists();
    if (check.exists) check.title = access.Title();
    return check;
}

void DirClass::setChangeFlag(bool changed) {
    changeFlag_ = changed;
    view_.SetSaveEnabled(changed);
}

void DirClass::Load_DIR(std::string_view filename) {
    trace::DebugPrint(kModule, "Load_DIR", "Loading Dir File: " + std::string(filename));
    // A trailing separator means a folder, and so a new list without a name yet; Save then goes
    // through SaveAs. Anything else is split into folder and file name and read.
    if (!filename.empty() && files::IsSeparator(filename.back())) {
        path_ = std::string(filename);
        filename_.clear();
        newFlag_ = true;
        changeFlag_ = true;
    } else {
        path_ = files::FolderOf(filename);
        filename_ = files::FileNameOf(filename);
        LoadDirFile(path_ + filename_);
    }
    view_.SetCaptionText(caption_);
    // Has to follow SetCaptionText, whose change handler marks the list as changed; otherwise a
    // list just opened would already count as edited.
    if (!newFlag_) changeFlag_ = false;
    Load_Grid();
    // Returns only when the editor closes, so caption and grid must be filled before it.
    view_.ShowModal();
}

void DirClass::LoadDirFile(std::string_view filename) {
    trace::DebugPrint(kModule, "LoadDirFile", "Reading Dir File: " + std::string(filename));
    DirFileContent content;
    ReadDirFile(filename, files::FolderOf(filename), content);
    caption_ = content.caption;
    entries_ = std::move(content.entries);
    for (DirEntry& entry : entries_) {
        const TemplateCheck check = CheckTemplate(entry.Filename);
        entry.FileExists = check.exists;
        // The template's current title replaces the one from the file. For a missing template the
        // file's title stays, so its row can still be recognised.
        if (check.exists) entry.Title = check.title;
    }
}

// rowData is the entry's 1-based index in entries_, which ties a grid row to its entry. The last
// argument marks rows whose template is missing.
void DirClass::AddGridRow(const DirEntry& entry, int rowData) {
    view_.AddRow({entry.Title, std::string(AccessText(entry.AccessRights)), entry.Filename}, rowData,
                 !entry.FileExists);
}

void DirClass::Load_Grid() {
    for (int32_t i = 1; i <= entries_.Count(); ++i) AddGridRow(entries_.Item(i), i);
    view_.AutoSizeColumns();
    if (entries_.Count() > 1) view_.SelectCell(1, 0);
}

void DirClass::AddEntry(const std::string& filename) {
    // Duplicates are looked for first, so a template already listed is refused without being
    // opened.
    for (const DirEntry& entry : entries_) {
        if (files::EqualsIgnoreCase(entry.Filename, filename)) {
            ui::MsgBox(std::string(kDuplicateMessage), ui::vbExclamation, std::string(kDuplicateTitle));
            return;
        }
    }
    const TemplateCheck check = CheckTemplate(filename);
    if (!check.exists) {
        ui::MsgBox(std::string(kMissingMessage), ui::vbOKOnly);
        return;
    }
    DirEntry& entry = entries_.Add();
    entry.Filename = filename;
    entry.Title = check.title;
    entry.AccessRights = "W";
    entry.FileExists = true;
    // The new entry is the last, so Count() is its index: added to three entries, it gets row data
    // 4 and the cell in row 4 is selected.
    AddGridRow(entry, entries_.Count());
    view_.AutoSizeColumns();
    view_.SelectCell(entries_.Count(), 0);
    setChangeFlag(true);
}

// Changes only the model. Its grid row must go as well, since saving writes the rows the view
// still has.
void DirClass::RemoveEntry(int32_t entryIndex) {
    entries_.Remove(entryIndex);
    setChangeFlag(true);
}

bool DirClass::Validate() {
    std::string_view message;
    // The caption is taken from the view because typed text is there and not in caption_. A blank
    // caption is reported before an empty list, so one call shows one message at most.
    if (view_.CaptionText().empty())
        message = kBlankCaption;
    else if (entries_.Count() == 0)
        message = kNoEntries;
    if (message.empty()) return true;
    ui::MsgBox(std::string(message), ui::vbOKOnly);
    view_.FocusCaption();
    return false;
}

bool DirClass::Save() {
    if (!Validate()) return false;
    if (newFlag_) return SaveAs();
    return WriteDIrFile();
}

bool DirClass::SaveAs() {
    if (!Validate()) return false;
    std::string defaultName = view_.CaptionText();
    if (!newFlag_) {
        defaultName = files::FileNameOf(filename_);
        // Drops the four characters of the extension: SHOP.DIR is offered as SHOP. A name shorter
        // than four gives an empty default instead of a wrapped length.
        defaultName = defaultName.substr(0, defaultName.size() >= 4 ? defaultName.size() - 4 : 0);
    }
    const std::optional<SaveChoice> choice = view_.ShowSave(defaultName, path_);
    // Cancelling leaves the file name and the flags as they were.
    if (!choice || choice->fileName.empty()) return false;
    std::string name = choice->fileName;
    // The extension is compared in any letter case: shop.dir stays, while shop becomes shop.DIR.
    // The size test comes first because substr would throw on the wrapped position of a shorter
    // name.
    if (name.size() < 4 || vb::UCase(name.substr(name.size() - 4)) != kDirExtension) name += kDirExtension;
    // The folder the user chose counts, not only the list's own.
    filename_ = choice->folder.empty() ? name : files::WithTrailingSeparator(choice->folder) + name;
    return WriteDIrFile();
}

bool DirClass::WriteDIrFile() {
    std::vector<DirRow> rows;
    for (int r = 1; r <= view_.RowCount(); ++r) rows.push_back(view_.Row(r));
    const std::string text = DirFileText(view_.CaptionText(), rows);
    // A bare name belongs in path_; a name that already has a separator is taken as it is, so a
    // folder chosen in SaveAs is not prefixed again.
    if (filename_.find('\\') == std::string::npos && filename_.find('/') == std::string::npos)
        filename_ = path_ + filename_;
    trace::DebugPrint(kModule, "WriteDIrFile", "Writing Dir File: " + filename_);
    try {
        files::replaceFile(filename_, text, kModule);
    } catch (const vb::Error& error) {
        ui::MsgBox(std::string(kWriteFailed) + filename_ + "\r\n" + error.Description(), ui::vbExclamation);
        // Leaves before the flags are cleared, so the list still counts as changed and can be
        // saved again.
        return false;
    }
    // The list now lives where it was written: the next SaveAs dialog starts in that folder, and
    // with newFlag_ off a plain Save writes without asking.
    path_ = files::FolderOf(filename_);
    newFlag_ = false;
    setChangeFlag(false);
    return true;
}

}  // namespace jxsetup
