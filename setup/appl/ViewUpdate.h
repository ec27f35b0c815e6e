#pragma once
// The views of the previous application brought to the new variable numbers and written into the
// temporary file set of a save.
#include <string>

#include "platform/ui/Progress.h"
#include "setup/appl/EditorState.h"

namespace jxappl {

// `oldTemplate` and `newTemplate` are template paths (with ".JXT"). A view that cannot be updated
// is told about and goes into the set unchanged; the save goes on.
void ModifyViews(const EditorState& state, ui::Progress& progress, const std::string& oldTemplate,
                 const std::string& newTemplate);

}  // namespace jxappl
