/*
 * Wraps the platform's message box in the few fixed forms the editor needs.
 */
#include "setup/global/GlobalTexts.h"

#include <string>

#include "platform/ui/Ui.h"

namespace jxglobal {

void ShowMessage(std::string_view title, std::string_view prompt) {
    ui::MsgBox(std::string(prompt), ui::vbOKOnly, std::string(title));
}

// Any result but vbYes counts as No, so a caller acts only on an explicit Yes.
bool AskYesNo(std::string_view prompt, std::string_view title) {
    return ui::MsgBox(std::string(prompt), ui::vbYesNo | ui::vbQuestion, std::string(title)) == ui::vbYes;
}

void ShowError(std::string_view description) {
    ui::MsgBox(std::string(description), ui::vbCritical, std::string(kProgramTitle));
}

}  // namespace jxglobal
