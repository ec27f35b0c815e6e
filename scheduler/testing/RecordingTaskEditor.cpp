#include "scheduler/testing/RecordingTaskEditor.h"

namespace schedtest {

RecordingTaskEditor::RecordingTaskEditor() {
    controls.cboRunMode.List = {"Normal", "Special"};
    controls.cboShowOption.List = {"Show Normal", "Show Maximized", "Show Minimized", "Hide"};
    controls.cboCondition.List = {">", ">=", "=", "<=", "<", "<>", "LIKE"};
    controls.cboTrigger.List = {"NONE"};
}

}  // namespace schedtest
