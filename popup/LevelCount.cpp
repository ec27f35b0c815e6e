/*
 * Gets the number of levels from the user, with -1 for a cancelled question. AskLevelCount calls
 * the prompt installed on the calling thread or, without one, a loop that feeds each typed text to
 * a LevelCountDialog until it accepts or the question is given up. A refused text leaves the
 * stored answer as it was.
 */
#include "popup/LevelCount.h"

#include <optional>

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace popup {
namespace {

inline constexpr std::string_view kInvalidCount =
    "Invalid Level Count. Level Count must be a numeric value less than the Column count in the Excel "
    "Sheet.";
// -1 stands for Cancel, so no count below 1 may pass as an answer.
inline constexpr std::string_view kCountBelowOne = "Invalid Level Count. Level Count must be at least 1.";

std::function<int32_t()>& Installed() {
    thread_local std::function<int32_t()> prompt;
    return prompt;
}

int32_t AskHeadless() {
    LevelCountDialog dialog;
    dialog.Load();
    for (;;) {
        const auto text = ui::InputBox(std::string(kLevelsLabel), std::string(kLevelsCaption));
        if (!text) {
            dialog.Cancel();
            return dialog.Answer();
        }
        // Ok runs before the check for empty text, so an empty reply still shows its message once
        // before it counts as Cancel.
        if (dialog.Ok(*text)) return dialog.Answer();
        // Headless, an unanswered question comes back as the empty default: nobody will answer.
        if (text->empty()) {
            dialog.Cancel();
            return dialog.Answer();
        }
    }
}

}  // namespace

void LevelCountDialog::Load() {
    trace::DebugPrint(kLevelsModule, "Form_Load", "");
    answer_ = -1;
}

bool LevelCountDialog::Ok(const std::string& text) {
    trace::DebugPrint(kLevelsModule, "OkButton_Click", "");
    std::optional<int32_t> count;
    const vb::Variant typed(text);
    // A text CLng cannot convert, such as a number too large for a Long, leaves count empty and
    // gets the same message as plain words. "2.5" gives 2; "0.5" rounds to 0 and is refused below.
    if (vb::IsNumeric(typed) && !vb::Trim(text).empty()) {
        try {
            count = vb::CLng(typed);
        } catch (const vb::Error&) {
        }
    }
    if (!count) {
        ui::MsgBox(std::string(kInvalidCount), ui::vbOKOnly);
        return false;
    }
    if (*count < 1) {
        ui::MsgBox(std::string(kCountBelowOne), ui::vbOKOnly);
        return false;
    }
    answer_ = *count;
    return true;
}

void LevelCountDialog::Cancel() {
    trace::DebugPrint(kLevelsModule, "CancelButton_Click", "");
    answer_ = -1;
}

int32_t AskLevelCount() {
    return Installed() ? Installed()() : AskHeadless();
}

void InstallLevelCountPrompt(std::function<int32_t()> prompt) {
    Installed() = std::move(prompt);
}

}  // namespace popup
