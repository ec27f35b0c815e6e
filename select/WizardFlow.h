#pragma once
// The view wizard window as a model: its opening, the tab moves and the button row, the views list
// of the first tab, and the view list of the Save tab with saving, deleting, the default mark,
// ordering and importing. The window binds to it; without a window the tests drive it directly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "select/ViewWizard.h"

namespace jxselect {

inline constexpr int kWizardTabs = 6;

namespace flow_text {
inline constexpr std::string_view CurrentUnsavedView = "Current Unsaved View";
inline constexpr std::string_view NewCaption = "&New";
inline constexpr std::string_view DefaultsCaption = "&Defaults";
inline constexpr std::string_view EditCaption = "&Edit >>";
inline constexpr std::string_view NextCaption = "N&ext >>";
// The Run caption that executes the view; any other only stores it.
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view DefaultMark = " + ";
inline constexpr std::string_view PlainMark = "    ";
}  // namespace flow_text

class WizardFlow {
public:
    // A fresh wizard form; the form closes with the flow.
    WizardFlow();
    ~WizardFlow();
    WizardFlow(const WizardFlow&) = delete;
    WizardFlow& operator=(const WizardFlow&) = delete;

    // The opening steps: caption, views directory, both view lists, the start tab kept by Show,
    // the fill from the view state.
    void Open();
    ViewWizard& Wizard() { return *wizard_; }
    const std::string& Caption() const { return caption_; }
    bool Closed() const { return closed_; }
    // The window binds this to leave the screen the moment the wizard closes, before Run goes on
    // to execute the view.
    std::function<void()> onClosed;

    // --- Tabs and buttons ---
    int CurrentTab() const { return currentTab_; }
    // The tab control's change, by the user or by code; the handling runs even for the same tab.
    void ChangeTab(int tab);
    bool BackEnabled() const { return backEnabled_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool RunEnabled() const { return runEnabled_; }
    std::string_view DefaultsCaption() const { return defaultsCaption_; }
    std::string_view NextCaption() const { return nextCaption_; }
    void ClickNext();
    void ClickBack();
    void ClickDefaults();
    void ClickRun();
    void ClickCancel();
    // The window's close box: as Cancel.
    void CloseBox() { ClickCancel(); }

    // --- Views tab ---
    const std::vector<std::string>& Queries() const { return queries_; }
    int QueryIndex() const { return queryIndex_; }
    void SelectQuery(int index) { queryIndex_ = index; }
    void DoubleClickQuery(int index);
    void FillViewsList();

    // --- Save tab ---
    const std::vector<std::string>& SavedViews() const { return savedViews_; }
    int SavedViewIndex() const { return savedIndex_; }
    // Puts the view's name into the name box; -1 selects nothing and keeps the box.
    void SelectSavedView(int index);
    const std::string& SaveName() const { return saveName_; }
    void SetSaveName(const std::string& text) { saveName_ = text; }
    // True once after the model asked for the focus in the name box.
    bool TakeSaveNameFocus();
    void ClickSaveView();
    void ClickDeleteView();
    void ClickSetDefault();
    void ClickClearDefault();
    void MoveViewUp();
    void MoveViewDown();
    // A press on the order arrows: the upper half moves up.
    void PressOrder(int y, int height);
    void ImportViews();

private:
    void SetCaption() { caption_ = wizard_->Caption(); }
    bool LoadSelectedView(std::string_view title);
    void ShowCheckTab();
    void Close();
    // The Save tab's list as Views and DefaultView hold it.
    void ShowSavedViews();
    // `change` applied to the views directory as it is on disk, under the application's lock
    // (JXaccess::ChangeViewsDirectory), `written` once it is written; the list shows the directory
    // afterwards. False, with the reason shown once the lock is let go, when nothing was written.
    bool ChangeViews(std::string_view title, const std::function<bool(jxaccess::JXaccess&)>& change,
                     const std::function<void(jxaccess::JXaccess&)>& written = {});
    // The name of the view selected in the list; "" for none.
    std::string SelectedViewName() const;
    void SetDefaultView(bool toSelected);
    int SwapSelectedView(int step);
    bool FolderReadOnly() const;

    ViewWizard* wizard_;
    bool closed_ = false;
    std::string caption_;
    int currentTab_ = SelectTabViews;
    bool backEnabled_ = false, nextEnabled_ = true, runEnabled_ = true;
    std::string_view defaultsCaption_ = flow_text::NewCaption;
    std::string_view nextCaption_ = flow_text::EditCaption;
    std::vector<std::string> queries_;
    int queryIndex_ = -1;
    std::vector<std::string> savedViews_;
    int savedIndex_ = -1;
    std::string saveName_;
    bool saveNameFocus_ = false;
};

// The view's entry in the Save tab's list.
std::string SavedViewEntry(const std::string& name, bool isDefault);

// The open-application dialog of the import: the chosen file name, empty when cancelled. The
// window layer installs it; without one the import ends as cancelled.
void SetOtherApplicationPicker(std::function<std::string()> pick);

}  // namespace jxselect
