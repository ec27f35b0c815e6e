/*
 * Chooses the two digits that set a new answer apart from its siblings and appends that answer to
 * their collection. GetNewKey tries the step first and turns to AskNewKey only when there is no
 * room; AskNewKey repeats the dialog until the number is free or the user cancels.
 * AddpopupDataItem then builds the full key from the parent's key and the number. The installed
 * prompt is kept per thread.
 */
#include "popup/NewKeys.h"

#include <algorithm>

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "popup/PopupDesign.h"
#include "popup/PopupKeys.h"

namespace popup {
namespace {

// Serves as the upper neighbour when no sibling follows, so 99 can still be given out: after 98
// with step 1 the gap is 2.
inline constexpr int32_t kPastLastNumber = 100;

std::function<std::string()>& NewKeysInstalled() {
    thread_local std::function<std::string()> prompt;
    return prompt;
}

std::string NewKeysAskHeadless() {
    NewKeyDialog dialog;
    dialog.Load();
    for (;;) {
        const auto text = ui::InputBox(std::string(kNewKeyLabel), std::string(kNewKeyCaption));
        if (!text) return std::string(kNewKeyCancelled);
        if (dialog.Ok(*text)) return dialog.Answer();
        // Headless, an unanswered question comes back as the empty default: nobody will answer.
        if (text->empty()) return std::string(kNewKeyCancelled);
    }
}

int32_t OwnValue(const PopupItem& item) {
    return static_cast<int32_t>(vb::Val(OwnNumber(item.PopupKey())));
}

// The cut to two characters would turn 100 into "10", so callers must pass at most 99.
std::string NewKeysTwoDigits(int32_t number) {
    std::string text = std::to_string(number);
    if (text.size() == 1) text = "0" + text;
    return text.substr(0, 2);
}

}  // namespace

void NewKeyDialog::Load() {
    trace::DebugPrint(kNewKeyModule, "Form_Load", "");
    answer_ = std::string(kNewKeyCancelled);
}

bool NewKeyDialog::Ok(const std::string& text) {
    trace::DebugPrint(kNewKeyModule, "OKButton_Click", "");
    const std::string typed = vb::Trim(text);
    if (typed.empty()) {
        ui::MsgBox("Key cannot be blank. Please enter a unique number between 1-99", ui::vbOKOnly);
        return false;
    }
    // The length and digit tests come first so that stoi never sees a text it would throw on;
    // signs, decimals and inner blanks become 0 and fail the range test.
    const bool digits = typed.size() <= 2 && typed.find_first_not_of("0123456789") == std::string::npos;
    const int32_t number = digits ? std::stoi(typed) : 0;
    if (number < 1 || number > 99) {
        ui::MsgBox("Key must be a numeric. Please enter a unique number between 1-99", ui::vbOKOnly);
        return false;
    }
    answer_ = typed.size() == 1 ? "0" + typed : typed;
    return true;
}

std::string AskNewKeyOnce() {
    return NewKeysInstalled() ? NewKeysInstalled()() : NewKeysAskHeadless();
}

void InstallNewKeyPrompt(std::function<std::string()> prompt) {
    NewKeysInstalled() = std::move(prompt);
}

// The comparison is between texts, so an installed prompt has to answer with two digits as the
// dialog does: "7" would not match a sibling's "07". A number in use just brings the question up
// again.
int32_t AskNewKey(const PopupItems& items) {
    for (;;) {
        const std::string answer = AskNewKeyOnce();
        if (answer == kNewKeyCancelled) return -1;
        bool used = false;
        for (const auto& item : items) used = used || OwnNumber(item->PopupKey()) == answer;
        if (!used) return static_cast<int32_t>(vb::Val(answer));
    }
}

int32_t GetNewKey(const PopupItems& items, int32_t step, std::string_view currentDigits) {
    trace::DebugPrint(kEditorModule, "GetNewKey", "Start");
    int32_t low = 0;
    int32_t high = kPastLastNumber;
    if (currentDigits.empty()) {
        for (const auto& item : items) low = std::max(low, OwnValue(*item));
    } else {
        low = static_cast<int32_t>(vb::Val(currentDigits));
        for (const auto& item : items) {
            const int32_t own = OwnValue(*item);
            if (own > low) high = std::min(high, own);
        }
    }
    // The gap must be larger than the step, or the new number would land on the next sibling. With
    // siblings 10, 20 and 30 and current digits 10, step 5 gives 15, while step 10 asks the user.
    if (high - low > step) return static_cast<int32_t>(vb::Val(NewKeysTwoDigits(low + step)));
    return AskNewKey(items);
}

std::shared_ptr<PopupItem> AddpopupDataItem(PopupClass& popup, PopupItems& items, int32_t step,
                                            std::string_view parentKey, std::string_view currentDigits,
                                            const NewItemPlace& place) {
    trace::DebugPrint(kEditorModule, "AddpopupDataItem", "Start");
    // Two blanks per level, and at least one pair, so that the last two characters replaced below
    // always exist.
    std::string key(2 * static_cast<size_t>(std::max<int16_t>(popup.Levels(), 1)), ' ');
    if (!parentKey.empty()) {
        const std::string compact = CompactKey(parentKey);
        key.replace(0, std::min(compact.size(), key.size()), compact.substr(0, key.size()));
    }
    const int32_t number = GetNewKey(items, step, currentDigits);
    // Leaving before Add keeps the collection unchanged on Cancel.
    if (number == -1) return nullptr;
    // The number goes into the last pair whatever the level: in a popup of three levels, compact
    // parent key "10" and number 5 give "10  05".
    key.replace(key.size() - 2, 2, NewKeysTwoDigits(number));
    const auto item = items.Add(key);
    item->Values()->Add(kUndefinedValue);
    // Starts at 3 because the undefined text already fills the place of field 2; four fields give
    // three values.
    for (int32_t f = 3; f <= popup.Fields()->Count(); ++f) item->Values()->Add("");
    item->setLevel(place.level);
    if (place.level != 1) item->SetParent(place.parent);
    return item;
}

}  // namespace popup
