#pragma once
// The input prompt of the merge utility: one line of text to type or pick from the recent texts,
// an optional Include/Exclude choice, OK and Cancel.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "select/RecentFilters.h"

namespace jxdlg::qt {

// The recent texts are the selection engine's list: its prompt and this one share the class.
using jxselect::RecentFilter;
using jxselect::RecentFilterPtr;
using jxselect::RecentFilters;
using jxselect::RecentFiltersPtr;

class frmInputDialog;

// Plain stored properties: type, name, value at creation.
#define JX_INPUT_DIALOG_PROPERTIES(X) \
    X(std::string, InputText, "")     \
    X(std::string, DefaultText, "")   \
    X(std::string, Prompt, "")        \
    X(std::string, Title, "")         \
    X(bool, ShowOptions, false)       \
    X(bool, Excluded, false)          \
    X(bool, ShowCancel, false)

class InputDialog : public com::Dispatchable<InputDialog> {
public:
    InputDialog();
    // Unloads the window.
    ~InputDialog() override;
    static const com::MemberTable<InputDialog>& Members();

#define JX_INPUT_DIALOG_ACCESSORS(type, name, init) \
    const type& name() const {                      \
        return name##_;                             \
    }                                               \
    void set##name(type value) {                    \
        name##_ = std::move(value);                 \
    }
    JX_INPUT_DIALOG_PROPERTIES(JX_INPUT_DIALOG_ACCESSORS)
#undef JX_INPUT_DIALOG_ACCESSORS

    // Made empty on first use.
    const RecentFiltersPtr& RecentFilters();
    void setRecentFilters(RecentFiltersPtr list) {
        recentFilters_ = std::move(list);
    }

    // True after Cancel, False after OK; only the window sets it.
    bool Cancel() const {
        return cancel_;
    }
    void setCancel(bool cancel) {
        cancel_ = cancel;
    }

    // Loads the window, puts its top-left corner at (x, y) twips and shows it modally; returns once
    // the window has been unloaded.
    void ShowDialog(float x, float y);
    // The window's size in twips; reading either loads the window with the properties set so far.
    int32_t Width();
    int32_t Height();

    // The loaded window, or nullptr.
    frmInputDialog* Window() const {
        return window_.get();
    }

private:
    frmInputDialog& LoadedWindow();

#define JX_INPUT_DIALOG_MEMBER(type, name, init) type name##_ = init;
    JX_INPUT_DIALOG_PROPERTIES(JX_INPUT_DIALOG_MEMBER)
#undef JX_INPUT_DIALOG_MEMBER
    RecentFiltersPtr recentFilters_;
    bool cancel_ = false;
    std::unique_ptr<frmInputDialog> window_;
};
using InputDialogPtr = std::shared_ptr<InputDialog>;

}  // namespace jxdlg::qt
