#include "viewer/screens/CompareMode.h"

#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "viewer/shell/Globals.h"
#include "viewer/shell/MainFrame.h"

namespace viewer {
namespace {

constexpr const char* kWarningTitle = "Compare";
constexpr const char* kTwoVariablesWarning =
    "Compare Chart 'Two Variables' option requires two different chartable variables. Jexline will now "
    "switch "
    "to 'Single Variable' mode.";

}  // namespace

bool ChooseCompareFields(MainFrame& frame, jxrep::JxRepository& repository, const FieldTest& chartable) {
    Globals& g = G();
    const int32_t fields = repository.Fields()->Count();
    const bool twoVariables = !repository.Compare();
    g.gintCurrentField = ChooseCompareCurrentField(g.gintCurrentField, fields, chartable);
    g.gintCompareField =
        ChooseCompareField(twoVariables, g.gintCurrentField, g.gintCompareField, fields, chartable);
    if (!twoVariables || g.gintCompareField != g.gintCurrentField) return twoVariables;
    ui::MsgBox(kTwoVariablesWarning, ui::vbExclamation, kWarningTitle);
    frame.mblnCompareTwo = false;
    repository.setCompare(true);
    frame.state.Menu("mnuOptionsCompareSingle").checked = true;
    frame.state.Menu("mnuOptionsCompareDouble").checked = false;
    return false;
}

}  // namespace viewer
