#include "select/ViewPicker.h"

#include "platform/ui/Ui.h"

namespace jxselect {
namespace {

constexpr std::string_view kErrorTitle = "ERROR";
constexpr std::string_view kNoneTicked = "No Views Selected!";

std::function<void(ViewPicker&)>& PickerWindow() {
    static std::function<void(ViewPicker&)> show;
    return show;
}

void Warn(const std::string& message) {
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, std::string(kErrorTitle));
}

}  // namespace

void SetViewPickerWindow(std::function<void(ViewPicker&)> show) {
    PickerWindow() = std::move(show);
}

void ViewPicker::Display() {
    viewCount_ = 0;
    hidden_ = false;
    if (PickerWindow()) PickerWindow()(*this);
}

void ViewPicker::ClickOk() {
    viewCount_ = 0;
    int16_t ticked = 0;
    for (const Entry& e : entries_) {
        if (!e.checked) continue;
        if (e.number == 0) return Warn("View '" + e.name + "' already exists in Application");
        ++ticked;
    }
    if (ticked == 0) return Warn(std::string(kNoneTicked));
    viewCount_ = ticked;
    cancel_ = false;
    hidden_ = true;
}

void ViewPicker::ClickCancel() {
    cancel_ = true;
    hidden_ = true;
}

void ViewPicker::SetAll(bool checked) {
    for (Entry& e : entries_) e.checked = checked;
}

}  // namespace jxselect
