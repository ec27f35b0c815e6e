#pragma once
// The open-application dialog object: a caller sets its properties, calls ShowOpen and reads the
// user's choice back from FileName, Path, AccessFlags and SelectedField.
#include <memory>
#include <string>

#include "dialogs/DialogTexts.h"
#include "dialogs/JxOpenDialogConstants.h"
#include "dialogs/RecentFiles.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"

namespace jxdlg::qt {

// Plain stored properties: type, name, value at creation.
#define JX_OPEN_DIALOG_PROPERTIES(X)                                  \
    X(std::string, FileName, "")                                      \
    X(std::string, InitialPath, "")                                   \
    X(bool, ShowVariables, false)                                     \
    X(std::string, WindowCaption, std::string(kDefaultWindowCaption)) \
    X(std::string, Path, "")                                          \
    X(std::string, AppTitle, "")                                      \
    X(std::string, AccessFlags, "")                                   \
    X(bool, MultiSelect, false)

class OpenDialog : public com::Dispatchable<OpenDialog> {
public:
    // Reads the details switch, the recent templates and the home directory from the settings store.
    OpenDialog();
    static const com::MemberTable<OpenDialog>& Members();

#define JX_OPEN_DIALOG_ACCESSORS(type, name, init) \
    const type& name() const {                     \
        return name##_;                            \
    }                                              \
    void set##name(type value) {                   \
        name##_ = std::move(value);                \
    }
    JX_OPEN_DIALOG_PROPERTIES(JX_OPEN_DIALOG_ACCESSORS)
#undef JX_OPEN_DIALOG_ACCESSORS

    // A get on an empty reference makes a new empty list.
    const RecentFilesPtr& RecentFiles();
    void setRecentFiles(RecentFilesPtr list) {
        recentFiles_ = std::move(list);
    }

    int flags() const {
        return flags_;
    }
    // A new kind reads that kind's recent list, so the list stored under a kind is always its own.
    void setflags(int kind);

    const std::string& HomeDirectory() const {
        return homeDirectory_;
    }
    // Stores the value at once.
    void setHomeDirectory(std::string folder);
    bool ShowTemplateDetails() const {
        return showTemplateDetails_;
    }
    // Stores the value at once.
    void setShowTemplateDetails(bool details);

    const std::string& SelectedField() const {
        return selectedField_;
    }
    void setSelectedField(std::string field) {
        selectedField_ = std::move(field);
    }
    // Never set by the dialog: callers see a cancel as an empty FileName.
    bool Cancel() const {
        return false;
    }

    const vb::ObjectPtr& Picture() const {
        return picture_;
    }
    void setPicture(vb::ObjectPtr picture) {
        picture_ = std::move(picture);
    }

    // Shows the window modally; returns when it has been closed.
    void ShowOpen();
    // Stores RecentFiles under the key of the dialog's kind.
    void WriteRecentFiles();

    // The lists behind the directory-list and folder tabs, made empty on first use.
    const RecentFilesPtr& DirFiles();
    const RecentFilesPtr& ExistingFiles();

    // Declared for callers that connect to them; the dialog raises neither.
    com::Event<> OnShowVariables;
    com::Event<> OnShowTemplateDetails;

private:
#define JX_OPEN_DIALOG_MEMBER(type, name, init) type name##_ = init;
    JX_OPEN_DIALOG_PROPERTIES(JX_OPEN_DIALOG_MEMBER)
#undef JX_OPEN_DIALOG_MEMBER
    RecentFilesPtr recentFiles_;
    RecentFilesPtr dirFiles_;
    RecentFilesPtr existingFiles_;
    int flags_ = JxDlg_Templates;
    std::string homeDirectory_;
    bool showTemplateDetails_ = false;
    std::string selectedField_;
    vb::ObjectPtr picture_;
};
using OpenDialogPtr = std::shared_ptr<OpenDialog>;

}  // namespace jxdlg::qt
