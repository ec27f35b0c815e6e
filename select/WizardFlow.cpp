// Opening the wizard, moving between its tabs, and its Next, Back, Defaults, Run and Cancel.
#include "select/WizardFlow.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/DefaultView.h"
#include "select/EngineSteps.h"
#include "select/ViewFiles.h"
#include "select/WizardLists.h"

namespace jxselect {

WizardFlow::WizardFlow() {
    CloseWizard();
    wizard_ = &LoadWizard();
}

WizardFlow::~WizardFlow() {
    if (!closed_) CloseWizard();
}

void WizardFlow::Open() {
    SetCaption();
    jxaccess::JXaccess& access = RequireAccess();
    access.LoadViewsDirectory();
    savedViews_.clear();
    int position = 0;
    for (const jxaccess::ViewPtr& view : *access.Views())
        savedViews_.push_back(SavedViewEntry(view->Name(), ++position == access.DefaultView()));
    FillViewsList();
    const int32_t start = CurrentView().WizardStartTab;
    ChangeTab(start >= 0 && start < kWizardTabs ? start : SelectTabViews);
    wizard_->SetFormDefaults();
    queryIndex_ = 0;
    SetCaption();
}

void WizardFlow::FillViewsList() {
    jxaccess::JXaccess& access = RequireAccess();
    access.LoadViewsDirectory();
    queries_.assign(1, std::string(flow_text::CurrentUnsavedView));
    for (const jxaccess::ViewPtr& view : *access.Views()) queries_.push_back(view->Name());
    queryIndex_ = 0;
}

void WizardFlow::ChangeTab(int tab) {
    currentTab_ = tab;
    wizard_->SetCurrentTab(tab);
    backEnabled_ = tab != SelectTabViews;
    nextEnabled_ = tab != SelectTabSave;
    defaultsCaption_ = tab == SelectTabViews ? flow_text::NewCaption : flow_text::DefaultsCaption;
    nextCaption_ = tab == SelectTabViews ? flow_text::EditCaption : flow_text::NextCaption;
    if (tab == SelectTabViews) FillViewsList();
    if (tab != SelectTabSave) return;
    const std::string current = vb::Trim(CurrentView().CurrentViewName);
    if (!current.empty()) {
        const std::shared_ptr<jxaccess::Views> views = RequireAccess().Views();
        for (int i = 0; i < static_cast<int>(savedViews_.size()) && i < views->Count(); ++i) {
            if (vb::Trim((*views)(i + 1)->Name()) == current) {
                SelectSavedView(i);
                break;
            }
        }
        saveName_ = CurrentView().CurrentViewName;
    }
    saveNameFocus_ = true;
}

// The view picked on the Views tab, loaded through the engine. A refused or missing view shows
// its reason (the wizard's check has already shown its own) and keeps the window on this tab.
bool WizardFlow::LoadSelectedView(std::string_view title) {
    if (queryIndex_ < 1 || queryIndex_ >= static_cast<int>(queries_.size())) return true;
    try {
        LoadFromView(queries_[static_cast<size_t>(queryIndex_)]);
    } catch (const vb::Error& e) {
        if (e.Number() != kViewRefused)
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, std::string(title));
        wizard_->SetCurrentTab(currentTab_);
        return false;
    }
    return true;
}

void WizardFlow::ClickNext() {
    if (currentTab_ == SelectTabViews) {
        if (!LoadSelectedView(wizard_text::EditView)) return;
        if (queryIndex_ > 0) SetCaption();
        queryIndex_ = 0;
    }
    if (currentTab_ < kWizardTabs - 1) ChangeTab(currentTab_ + 1);
}

void WizardFlow::ClickBack() {
    if (currentTab_ > 0) ChangeTab(currentTab_ - 1);
}

void WizardFlow::ClickDefaults() {
    if (currentTab_ == SelectTabViews) ChangeTab(SelectTabVariables);
    SetDefaults();
    wizard_->ResetFormDefaults();
    CurrentView().CurrentViewName.clear();
    SetCaption();
}

void WizardFlow::ShowCheckTab() {
    if (wizard_->CurrentTab() != currentTab_) ChangeTab(wizard_->CurrentTab());
}

void WizardFlow::ClickRun() {
    runEnabled_ = false;
    if (currentTab_ == SelectTabViews) {
        const bool picked = queryIndex_ > 0;
        if (!LoadSelectedView(wizard_text::RunView)) {
            runEnabled_ = true;
            return;
        }
        if (picked) {
            wizard_->SetFormDefaults();
            SetCaption();
        }
        queryIndex_ = 0;
    }
    if (!wizard_->CheckResults()) {
        runEnabled_ = true;
        ShowCheckTab();
        return;
    }
    wizard_->SaveResults();
    const bool execute = CurrentView().RunCaption == flow_text::Run;
    Close();
    if (!execute) return;
    ui::DoEvents();
    CurrentView().PromptAnswers.clear();
    ExecuteCurrentView(false);
}

void WizardFlow::DoubleClickQuery(int index) {
    queryIndex_ = index;
    ClickRun();
}

void WizardFlow::ClickCancel() {
    CurrentView().Cancel = true;
    Close();
}

void WizardFlow::Close() {
    if (closed_) return;
    closed_ = true;
    CloseWizard();
    wizard_ = nullptr;
    if (onClosed) onClosed();
}

std::string SavedViewEntry(const std::string& name, bool isDefault) {
    return std::string(isDefault ? flow_text::DefaultMark : flow_text::PlainMark) + name;
}

}  // namespace jxselect
