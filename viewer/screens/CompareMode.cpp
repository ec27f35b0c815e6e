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
    ViewerState& g = TheViewerState();
    const int32_t fields = repository.Fields()->Count();
    const bool twoVariables = !repository.Compare();
    g.currentField = ChooseCompareCurrentField(g.currentField, fields, chartable);
    g.compareField = ChooseCompareField(twoVariables, g.currentField, g.compareField, fields, chartable);
    if (!twoVariables || g.compareField != g.currentField) return twoVariables;
    ui::MsgBox(kTwoVariablesWarning, ui::vbExclamation, kWarningTitle);
    frame.viewer.compareTwo = false;
    repository.setCompare(true);
    frame.state.Menu("mnuOptionsCompareSingle").checked = true;
    frame.state.Menu("mnuOptionsCompareDouble").checked = false;
    return false;
}

}  // namespace viewer
