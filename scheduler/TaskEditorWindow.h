#pragma once
// The task editor as the scheduler's preparation reaches it; the window target implements it.
#include "scheduler/EditControls.h"

namespace sched {

class TaskEditorWindow {
public:
    virtual ~TaskEditorWindow() = default;
    virtual frmEditControls& Controls() = 0;
    // Each sets the editor's task type and shows that type's detail page.
    virtual void ShowSchedule() = 0;
    virtual void ShowEvent() = 0;
    virtual void ShowDowntime() = 0;
    virtual void SelectFirstTab() = 0;
    // Shows the editor without waiting, owned by `owner` (the main window, or null).
    virtual void ShowModeless(void* owner) = 0;
};

}  // namespace sched
