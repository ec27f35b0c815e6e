// The Save tab: saving the entries under a name, deleting a view, the default mark and the order.
#include <algorithm>
#include <utility>

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/ProgressWindow.h"
#include "select/ViewFiles.h"
#include "select/WizardFlow.h"

namespace jxselect {
namespace {

constexpr std::string_view kSaveTitle = "Save View";
constexpr std::string_view kDeleteTitle = "Delete View";
constexpr std::string_view kDefaultTitle = "Set Default View";
constexpr std::string_view kNoName = "Error - Please enter a View Name.";
constexpr std::string_view kBadCharacter = "Error - Invalid character in View Name";
constexpr std::string_view kSaveReadOnly = "Error - Application Folder is ReadOnly - Can Not Save View!";
constexpr std::string_view kOverwrite = "View already Exists.  Overwrite? ";
constexpr std::string_view kNoSelection = "Please Select a View first";
constexpr std::string_view kDeleteReadOnly = "Application Folder is Read Only - Can Not Delete View!";
constexpr std::string_view kAreYouSure = "Are you sure? ";
constexpr std::string_view kNameCharacters =
    " +-(){}[]_.ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

void Warn(std::string_view message, std::string_view title) {
    ui::MsgBox(std::string(message), ui::vbOKOnly | ui::vbExclamation, std::string(title));
}

bool AskYes(std::string_view question, std::string_view title) {
    return ui::MsgBox(std::string(question), ui::vbYesNo | ui::vbExclamation, std::string(title)) ==
           ui::vbYes;
}

// 1-based; 0 when none. Letter case is ignored, as the view file's lookup ignores it, so that two
// entries never share one file.
int FindView(const jxaccess::Views& views, const std::string& name) {
    const std::string wanted = vb::UCase(name);
    for (int i = 1; i <= views.Count(); ++i)
        if (vb::UCase(views(i)->Name()) == wanted) return i;
    return 0;
}

int16_t HighestNumber(const jxaccess::Views& views) {
    int16_t highest = 0;
    for (const jxaccess::ViewPtr& view : views) highest = std::max(highest, view->No());
    return highest;
}

}  // namespace

bool WizardFlow::FolderReadOnly() const {
    return FolerReadOnly(RequireAccess().FilePath());
}

void WizardFlow::SaveDirectoryWhenWritable() {
    if (!FolderReadOnly()) RequireAccess().SaveViewsDirectory();
}

bool WizardFlow::TakeSaveNameFocus() {
    return std::exchange(saveNameFocus_, false);
}

void WizardFlow::SelectSavedView(int index) {
    savedIndex_ = index;
    if (index < 0) return;
    const std::shared_ptr<jxaccess::Views> views = RequireAccess().Views();
    if (index < views->Count()) saveName_ = (*views)(index + 1)->Name();
}

void WizardFlow::ClickSaveView() {
    if (!wizard_->CheckResults()) return ShowCheckTab();
    const std::string name = vb::Trim(saveName_);
    if (name.empty()) {
        saveNameFocus_ = true;
        return Warn(kNoName, kSaveTitle);
    }
    if (name.find_first_not_of(kNameCharacters) != std::string::npos) {
        saveNameFocus_ = true;
        return Warn(kBadCharacter, kSaveTitle);
    }
    jxaccess::JXaccess& access = RequireAccess();
    std::shared_ptr<jxaccess::Views> views = access.Views();
    int position = FindView(*views, name);
    if (FolderReadOnly()) return Warn(kSaveReadOnly, kSaveTitle);

    const bool added = position == 0;
    std::string previousName;
    if (added) {
        savedViews_.push_back(std::string(flow_text::PlainMark) + saveName_);
        views->Add(name, static_cast<int16_t>(HighestNumber(*views) + 1));
        position = views->Count();
    } else {
        if (!AskYes(kOverwrite, kSaveTitle)) {
            saveNameFocus_ = true;
            return;
        }
        previousName = (*views)(position)->Name();
        (*views)(position)->setName(name);
        RewriteSavedViews();
    }
    access.SaveViewsDirectory();
    wizard_->SaveResults();
    if (!SaveFromView(name, access.Filename())) {
        // The directory must not list a view whose file was not written.
        views = access.Views();
        if (added) {
            savedViews_.pop_back();
            if (position <= views->Count()) views->Remove(vb::Variant(static_cast<int32_t>(position)));
        } else if (position <= views->Count()) {
            (*views)(position)->setName(previousName);
            RewriteSavedViews();
        }
        access.SaveViewsDirectory();
        return;
    }
    CurrentView().CurrentViewName = name;
    SelectSavedView(position - 1);
}

void WizardFlow::ClickDeleteView() {
    if (savedIndex_ < 0) return Warn(kNoSelection, kDeleteTitle);
    if (FolderReadOnly()) return Warn(kDeleteReadOnly, kDeleteTitle);
    if (!AskYes(kAreYouSure, kDeleteTitle)) return;
    jxaccess::JXaccess& access = RequireAccess();
    const std::shared_ptr<jxaccess::Views> views = access.Views();
    const int position = savedIndex_ + 1;
    if (position > views->Count()) return;
    if (access.DefaultView() == position)
        access.setDefaultView(0);
    else if (access.DefaultView() > position)
        access.setDefaultView(static_cast<int16_t>(access.DefaultView() - 1));
    const int16_t number = (*views)(position)->No();
    savedViews_.erase(savedViews_.begin() + savedIndex_);
    views->Remove(vb::Variant(static_cast<int32_t>(position)));
    const int remaining = static_cast<int>(savedViews_.size());
    SelectSavedView(remaining == 0 ? -1 : std::min(savedIndex_, remaining - 1));
    DeleteView(ViewFilePath(access.Filename(), number));
    SaveDirectoryWhenWritable();
}

void WizardFlow::ClickSetDefault() {
    if (savedIndex_ < 0) return Warn(kNoSelection, kDefaultTitle);
    RequireAccess().setDefaultView(static_cast<int16_t>(savedIndex_ + 1));
    RewriteSavedViews();
    SaveDirectoryWhenWritable();
}

void WizardFlow::ClickClearDefault() {
    RequireAccess().setDefaultView(0);
    RewriteSavedViews();
    SaveDirectoryWhenWritable();
}

void WizardFlow::RewriteSavedViews() {
    jxaccess::JXaccess& access = RequireAccess();
    const std::shared_ptr<jxaccess::Views> views = access.Views();
    for (int k = 0; k < static_cast<int>(savedViews_.size()) && k < views->Count(); ++k)
        savedViews_[static_cast<size_t>(k)] =
            SavedViewEntry((*views)(k + 1)->Name(), access.DefaultView() == k + 1);
}

// Entries upper and upper + 1 change places; each view keeps its number, so its file stays.
void WizardFlow::SwapViews(int upper) {
    jxaccess::JXaccess& access = RequireAccess();
    const std::shared_ptr<jxaccess::Views> views = access.Views();
    if (upper + 2 > views->Count()) return;
    std::swap(savedViews_[static_cast<size_t>(upper)], savedViews_[static_cast<size_t>(upper + 1)]);
    const jxaccess::ViewPtr first = (*views)(upper + 1), second = (*views)(upper + 2);
    const std::string name = first->Name();
    const int16_t number = first->No();
    first->setName(second->Name());
    first->setNo(second->No());
    second->setName(name);
    second->setNo(number);
    if (access.DefaultView() == upper + 2)
        access.setDefaultView(static_cast<int16_t>(upper + 1));
    else if (access.DefaultView() == upper + 1)
        access.setDefaultView(static_cast<int16_t>(upper + 2));
}

void WizardFlow::MoveViewUp() {
    const int k = savedIndex_;
    if (k < 1) return;
    SwapViews(k - 1);
    SelectSavedView(k - 1);
    SaveDirectoryWhenWritable();
}

void WizardFlow::MoveViewDown() {
    const int k = savedIndex_;
    if (k < 0 || k + 1 >= static_cast<int>(savedViews_.size())) return;
    SwapViews(k);
    SelectSavedView(k + 1);
    SaveDirectoryWhenWritable();
}

void WizardFlow::PressOrder(int y, int height) {
    if (y * 2 < height)
        MoveViewUp();
    else
        MoveViewDown();
}

}  // namespace jxselect
