#pragma once
// The own two digits of a new answer in the Data View: the key step when it fits between the
// neighbours' digits, else the number the user gives in frmNewKeyDialog.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "popup/PopupClass.h"

namespace popup {

inline constexpr std::string_view kNewKeyModule = "frmNewKeyDialog";
inline constexpr std::string_view kNewKeyCaption = "Invalid Key Step";
inline constexpr std::string_view kNewKeyLabel = "Please enter key position for New Data Field:";
inline constexpr std::string_view kNewKeyCancelled = "-1";
inline constexpr std::string_view kUndefinedValue = "<.Undefined.>";
inline constexpr int kNewKeyMaxLength = 2;

// The answer is "-1" until OK accepts a number from 1 to 99 (two digits), and after Cancel.
class NewKeyDialog {
public:
    void Load();
    // True when `text` is a whole number from 1 to 99 and the dialog closes; else its message.
    bool Ok(const std::string& text);
    void Cancel() { answer_ = std::string(kNewKeyCancelled); }
    const std::string& Answer() const { return answer_; }

private:
    std::string answer_{kNewKeyCancelled};
};

// One showing of the dialog: its answer ("-1" when cancelled). The installed window, else
// ui::InputBox with the dialog's texts.
std::string AskNewKeyOnce();
// The window layer's dialog; an empty function puts the headless one back.
void InstallNewKeyPrompt(std::function<std::string()> prompt);

// Asks until a number no answer of `items` has as its own digits is given; -1 when cancelled.
int32_t AskNewKey(const PopupItems& items);
// The next number after `currentDigits` (empty: after the largest) by `step`, or the user's.
int32_t GetNewKey(const PopupItems& items, int32_t step, std::string_view currentDigits);

// Where the next new answer goes, set by each add and copy before it is created.
struct NewItemPlace {
    int16_t level = 1;
    std::shared_ptr<PopupItem> parent;  // none for level 1
};

// Appends a new answer to `items` with "<.Undefined.>" and empty values; none when cancelled.
std::shared_ptr<PopupItem> AddpopupDataItem(PopupClass& popup, PopupItems& items, int32_t step,
                                            std::string_view parentKey, std::string_view currentDigits,
                                            const NewItemPlace& place);

}  // namespace popup
