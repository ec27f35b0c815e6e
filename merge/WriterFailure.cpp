/*
 * Turns an exception from a writer into one message box, whichever kind of exception it is.
 */
#include "merge/WriterFailure.h"

#include <string>

#include "merge/MergeState.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxmerge {

void ShowWriterFailure(const std::exception& error) {
    std::string text = error.what();
    // The pointer cast gives null for other exception types, which then keep their what() text.
    if (const auto* raised = dynamic_cast<const vb::Error*>(&error)) {
        text =
            raised->Description().empty() ? vb::StandardDescription(raised->Number()) : raised->Description();
    }
    ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, kProgramTitle);
}

}  // namespace jxmerge
