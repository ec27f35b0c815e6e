// The Save tab: saving the entries under a name, deleting a view, the default mark and the order.
#include <algorithm>
#include <functional>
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
constexpr std::string_view kOrderTitle = "Views";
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

void WizardFlow::ShowSavedViews() {
    jxaccess::JXaccess& access = RequireAccess();
    savedViews_.clear();
    int position = 0;
    for (const jxaccess::ViewPtr& view : *access.Views())
        savedViews_.push_back(SavedViewEntry(view->Name(), ++position == access.DefaultView()));
}

bool WizardFlow::ChangeViews(std::string_view title, const std::function<bool(jxaccess::JXaccess&)>& change,
                             const std::function<void(jxaccess::JXaccess&)>& written) {
    jxaccess::JXaccess& access = RequireAccess();
    // What the list showed, for a directory that cannot even be read again.
    std::vector<std::pair<std::string, int16_t>> shown;
    for (const jxaccess::ViewPtr& view : *access.Views()) shown.emplace_back(view->Name(), view->No());
    const int16_t shownDefault = access.DefaultView();
    bool changed = false;
    try {
        access.ChangeViewsDirectory([&] { return change(access); },
                                    [&] {
                                        changed = true;
                                        if (written) written(access);
                                    });
    } catch (const vb::Error& e) {
        changed = false;
        // The list shows the directory as it is, whatever the change left in memory.
        try {
            access.LoadViewsDirectory();
        } catch (const vb::Error&) {
            access.Views()->Clear();
            for (const auto& [name, number] : shown) access.Views()->Add(name, number);
            access.setDefaultView(shownDefault);
        }
        ShowSavedViews();
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, std::string(title));
        return false;
    }
    ShowSavedViews();
    return changed;
}

std::string WizardFlow::SelectedViewName() const {
    const std::shared_ptr<jxaccess::Views> views = RequireAccess().Views();
    return savedIndex_ >= 0 && savedIndex_ < views->Count() ? (*views)(savedIndex_ + 1)->Name()
                                                            : std::string();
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
    if (FolderReadOnly()) return Warn(kSaveReadOnly, kSaveTitle);
    // Asked before the lock is taken: no other writer waits for the answer.
    bool overwrites = FindView(*RequireAccess().Views(), name) != 0;
    if (overwrites && !AskYes(kOverwrite, kSaveTitle)) {
        saveNameFocus_ = true;
        return;
    }
    wizard_->SaveResults();
    int position = 0;
    bool saved = false;
    for (;;) {
        bool namesake = false;
        // Numbered from the directory as it is under the lock: a view another program saved
        // meanwhile keeps its number. Its file is written first, under the same lock: the
        // directory never lists a view whose file is not there, even when the save is cut short.
        saved = ChangeViews(kSaveTitle, [&](jxaccess::JXaccess& access) {
            jxaccess::Views& views = *access.Views();
            position = FindView(views, name);
            if (position != 0 && !overwrites) {
                namesake = true;
                return false;
            }
            if (position == 0) {
                views.Add(name, static_cast<int16_t>(HighestNumber(views) + 1));
                position = views.Count();
            } else {
                views(position)->setName(name);
            }
            WriteViewFile(access, name, access.Filename());
            return true;
        });
        if (!namesake) break;
        // Another program saved a view of this name meanwhile: asked now, with the lock let go.
        if (!AskYes(kOverwrite, kSaveTitle)) {
            saveNameFocus_ = true;
            return;
        }
        overwrites = true;
    }
    if (!saved) return;
    CurrentView().CurrentViewName = name;
    SelectSavedView(position - 1);
}

void WizardFlow::ClickDeleteView() {
    if (savedIndex_ < 0) return Warn(kNoSelection, kDeleteTitle);
    if (FolderReadOnly()) return Warn(kDeleteReadOnly, kDeleteTitle);
    if (!AskYes(kAreYouSure, kDeleteTitle)) return;
    const std::string picked = SelectedViewName();
    if (picked.empty()) return;
    int16_t number = 0;
    // The directory no longer lists the view before its file goes: both under the lock, so that
    // no other program's new view takes the number between.
    ChangeViews(
        kDeleteTitle,
        [&](jxaccess::JXaccess& access) {
            jxaccess::Views& views = *access.Views();
            const int position = FindView(views, picked);
            if (position == 0) return false;
            if (access.DefaultView() == position)
                access.setDefaultView(0);
            else if (access.DefaultView() > position)
                access.setDefaultView(static_cast<int16_t>(access.DefaultView() - 1));
            number = views(position)->No();
            views.Remove(vb::Variant(static_cast<int32_t>(position)));
            return true;
        },
        [&](jxaccess::JXaccess& access) { DeleteView(ViewFilePath(access.Filename(), number)); });
    const int remaining = static_cast<int>(savedViews_.size());
    SelectSavedView(remaining == 0 ? -1 : std::min(savedIndex_, remaining - 1));
}

void WizardFlow::SetDefaultView(bool toSelected) {
    const std::string picked = toSelected ? SelectedViewName() : std::string();
    if (FolderReadOnly()) {
        // Shown as chosen, written nowhere.
        RequireAccess().setDefaultView(static_cast<int16_t>(toSelected ? savedIndex_ + 1 : 0));
        return ShowSavedViews();
    }
    ChangeViews(kDefaultTitle, [&](jxaccess::JXaccess& access) {
        access.setDefaultView(static_cast<int16_t>(picked.empty() ? 0 : FindView(*access.Views(), picked)));
        return true;
    });
}

void WizardFlow::ClickSetDefault() {
    if (savedIndex_ < 0) return Warn(kNoSelection, kDefaultTitle);
    SetDefaultView(true);
}

void WizardFlow::ClickClearDefault() {
    SetDefaultView(false);
}

// The selected view and the one `step` places after it change places; each keeps its number, so
// its file stays. Answers the selected view's new place, -1 when it is no longer listed.
int WizardFlow::SwapSelectedView(int step) {
    const std::string picked = SelectedViewName();
    int moved = -1;
    auto swap = [&](jxaccess::JXaccess& access) {
        jxaccess::Views& views = *access.Views();
        const int from = FindView(views, picked), to = from + step;
        if (from == 0 || to < 1 || to > views.Count()) {
            moved = from - 1;
            return false;
        }
        const jxaccess::ViewPtr first = views(from), second = views(to);
        const std::string name = first->Name();
        const int16_t number = first->No();
        first->setName(second->Name());
        first->setNo(second->No());
        second->setName(name);
        second->setNo(number);
        if (access.DefaultView() == from)
            access.setDefaultView(static_cast<int16_t>(to));
        else if (access.DefaultView() == to)
            access.setDefaultView(static_cast<int16_t>(from));
        moved = to - 1;
        return true;
    };
    if (FolderReadOnly()) {
        swap(RequireAccess());
        ShowSavedViews();
    } else {
        ChangeViews(kOrderTitle, swap);
    }
    return moved;
}

void WizardFlow::MoveViewUp() {
    if (savedIndex_ < 1) return;
    SelectSavedView(SwapSelectedView(-1));
}

void WizardFlow::MoveViewDown() {
    if (savedIndex_ < 0 || savedIndex_ + 1 >= static_cast<int>(savedViews_.size())) return;
    SelectSavedView(SwapSelectedView(1));
}

void WizardFlow::PressOrder(int y, int height) {
    if (y * 2 < height)
        MoveViewUp();
    else
        MoveViewDown();
}

}  // namespace jxselect
