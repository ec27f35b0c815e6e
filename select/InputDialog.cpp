#include "select/InputDialog.h"

#include "platform/com/ClassFactory.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/RecordSelection.h"

namespace jxselect {
namespace {

constexpr const char* kNullEntry = "NULL";

InputDialogWindow& Window() {
    static InputDialogWindow window;
    return window;
}

ScreenTwips& Screen() {
    static ScreenTwips screen;
    return screen;
}

}  // namespace

const com::MemberTable<InputDialog>& InputDialog::Members() {
    using C = InputDialog;
    static const auto table = com::MemberTable<C>("InputDialog")
                                  .Property("Variable", &C::Variable, &C::setVariable)
                                  .Property("JXFile", &C::JXFile, &C::setJXFile)
                                  .Property("RecentFilters", &C::RecentFilters, &C::setRecentFilters)
                                  .Property("InputText", &C::InputText, &C::setInputText)
                                  .Property("DefaultText", &C::DefaultText, &C::setDefaultText)
                                  .Property("Cancel", &C::Cancel)
                                  .Property("Prompt", &C::Prompt, &C::setPrompt)
                                  .Property("Title", &C::Title, &C::setTitle)
                                  .Method("ShowDialog", &C::ShowDialog)
                                  .Property("ShowOptions", &C::ShowOptions, &C::setShowOptions)
                                  .Property("Excluded", &C::Excluded, &C::setExcluded)
                                  .Property("Width", &C::Width)
                                  .Property("Height", &C::Height)
                                  .Property("ShowCancel", &C::ShowCancel, &C::setShowCancel);
    return table;
}

RecentFiltersPtr InputDialog::RecentFilters() {
    if (!recentFilters_) recentFilters_ = std::make_shared<jxselect::RecentFilters>();
    return recentFilters_;
}

void InputDialog::Load() {
    if (isLoaded_) return;
    isLoaded_ = true;
    loaded_ = {title_, prompt_, defaultText_, showOptions_, excluded_, showCancel_};
}

int32_t InputDialog::Width() {
    Load();
    return kWidth;
}

int32_t InputDialog::Height() {
    Load();
    return loaded_.showOptions ? kHeightWithOptions : kHeightPlain;
}

void InputDialog::ShowDialog(float x, float y) {
    Load();
    if (Window()) {
        Window()(*this, x, y);
    } else {
        const std::optional<std::string> typed =
            ui::InputBox(loaded_.prompt, loaded_.title, loaded_.defaultText);
        if (typed)
            Confirm(*typed);
        else if (loaded_.showCancel)
            Dismiss();
    }
    Unload();
}

void InputDialog::Confirm(const std::string& text) {
    inputText_ = text;
    cancel_ = false;
}

void InputDialog::Dismiss() {
    inputText_.clear();
    cancel_ = true;
}

std::vector<std::string> InputDialog::ListValues() {
    std::vector<std::string> values{kNullEntry};
    if (!jxFile_) return values;
    jxaccess::JXaccess& file = *jxFile_;
    Selection().SetFilter(file, {});
    file.SortFields()->Clear();
    file.SortFields()->Add(static_cast<int16_t>(variable_), jxaccess::Sort_DISTINCT);
    Selection().SortFile(file);
    for (int32_t recNo : file.Sorted()->Numbers()) {
        file.GetRecord(vb::Variant(recNo));
        const vb::Variant v = file.Value(vb::Variant(variable_));
        if (v.IsEmpty() || v.IsNull()) continue;
        if (vb::IsNumeric(v) && !v.IsString()) {
            values.push_back(vb::CStr(v));
            continue;
        }
        const std::string text = vb::Trim(vb::CStr(v));
        if (text.empty()) continue;
        values.push_back(text);
    }
    file.SortFields()->Clear();
    return values;
}

void SetInputDialogWindow(InputDialogWindow window) {
    Window() = std::move(window);
}

ScreenTwips ScreenSize() {
    return Screen();
}

void SetScreenSize(ScreenTwips size) {
    Screen() = size;
}

void RegisterInputDialog() {
    com::RegisterClass(kInputDialogProgId, [] { return std::make_shared<InputDialog>(); });
    com::RegisterClass(kRecentFiltersProgId, [] { return std::make_shared<RecentFilters>(); });
}

}  // namespace jxselect
