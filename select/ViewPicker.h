#pragma once
// The import's picker: the other application's views, ticked by the user; an entry whose name the
// current application already has carries 0 and cannot be imported.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jxselect {

class ViewPicker {
public:
    struct Entry {
        std::string name;
        int16_t number = 0;  // the other view's number; 0 for a namesake
        bool checked = false;
    };
    static constexpr std::string_view kCaption = "Import View from Another Application";

    void Clear() { entries_.clear(); }
    void Add(std::string name, int16_t number) { entries_.push_back({std::move(name), number, false}); }
    std::vector<Entry>& Entries() { return entries_; }

    // Centred and modal through the window the import installed.
    void Display();
    void ClickOk();
    void ClickCancel();
    void ClickSelectAll() { SetAll(true); }
    void ClickUnselectAll() { SetAll(false); }
    // The close box leaves Cancel False and ViewCount 0, which ends the import as Cancel does.
    void CloseBox() { hidden_ = true; }

    bool Cancel() const { return cancel_; }
    int16_t ViewCount() const { return viewCount_; }
    // Ok or Cancel has hidden the picker.
    bool Hidden() const { return hidden_; }

private:
    void SetAll(bool checked);

    std::vector<Entry> entries_;
    bool cancel_ = false;
    int16_t viewCount_ = 0;
    bool hidden_ = false;
};

// Shows the picker modally; without a window it ends as its close box does.
void SetViewPickerWindow(std::function<void(ViewPicker&)> show);

}  // namespace jxselect
