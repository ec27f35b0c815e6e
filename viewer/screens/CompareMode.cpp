#include "viewer/screens/CompareMode.h"

#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kWarningTitle = "Compare";
constexpr const char* kTwoVariablesWarning =
    "Compare Chart 'Two Variables' option requires two different chartable variables. Jexline will now "
    "switch "
    "to 'Single Variable' mode.";

}  // namespace

bool ChooseCompareFields(MainFrame& frame, jxrep::JxRepository& repository, const FieldTest& chartable) {
    ViewerState& viewer = frame.viewer;
    const int32_t fields = repository.Fields()->Count();
    const bool twoVariables = !repository.Compare();
    viewer.currentField = ChooseCompareCurrentField(viewer.currentField, fields, chartable);
    viewer.compareField =
        ChooseCompareField(twoVariables, viewer.currentField, viewer.compareField, fields, chartable);
    if (!twoVariables || viewer.compareField != viewer.currentField) return twoVariables;
    ui::MsgBox(kTwoVariablesWarning, ui::vbExclamation, kWarningTitle);
    viewer.compareTwo = false;
    repository.setCompare(true);
    frame.state.Menu("mnuOptionsCompareSingle").checked = true;
    frame.state.Menu("mnuOptionsCompareDouble").checked = false;
    return false;
}

}  // namespace viewer
