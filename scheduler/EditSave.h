#pragma once
// The task editor's OK: every value checked, then the task added or rewritten, its grid row
// updated and the schedule file written.
#include <cstdint>
#include <optional>
#include <string>

#include "scheduler/EditControls.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/StatusGridView.h"

namespace sched {

// The first refused value: its message, the editor tab (1..3) and the control to focus.
struct EditRefusal {
    std::string message;
    int16_t tab = 1;
    std::string focus;
};

// Saves the editor's values for the kind and task it was last prepared for (JXScheduler::EditKind,
// EditTask). On a refusal the message goes to DisplayError owned by `editorWindow` and nothing
// is changed.
std::optional<EditRefusal> SaveTaskEditor(JXScheduler& scheduler, StatusGridView& grid,
                                          const frmEditControls& c, void* editorWindow);

}  // namespace sched
