// The main window's Options menu: each item hands over to the frame; the frame asks for the date
// and time formats and the fonts through the windows set here.
#include "charts/control_chart/ChartEnums.h"
#include "platform/qt/RunModal.h"
#include "viewer/shell/qt/FontDialog.h"
#include "viewer/shell/qt/frmDateTime.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {

// Sets two window hooks on the frame, then ties each menu item name to a frame handler through the
// given command. The lambdas run long after this method has returned, so they may capture this,
// which owns frame_, but no reference to a local.
void frmMain::ConnectOptions(const MenuCommand& command) {
    frame_.window.showDateTimeDialog = [this] {
        // The dialog lives on the stack with this window as its parent. It is destroyed as the
        // lambda ends, which also takes it off the parent's child list, so Qt does not delete it a
        // second time.
        frmDateTime formats(this);
        jxqt::RunModal(formats);
    };
    // The dialog's result goes back to the frame unchanged; nothing is applied to the window here.
    frame_.window.chooseFont = [this](const std::string& title, const jxcharts::StdFont& font) {
        return ShowFontDialog(this, title, font);
    };
    command("mnuFreezeCol", [this] { frame_.mnuFreezeCol_Click(); });
    command("mnuLogShowTarget", [this] { frame_.mnuLogShowTarget_Click(); });
    // Both summary items share one handler and differ only in the index: 0 for normal, 1 for
    // rules.
    command("mnuDisplaySummaryNormal", [this] { frame_.mnuDisplaySummary_Click(0); });
    command("mnuDisplaySummaryRules", [this] { frame_.mnuDisplaySummary_Click(1); });
    struct StyleItems {
        const char* control;
        const char* range;
        int32_t style;
    };
    // Each row pairs a control chart item with the range chart item of the same style, so a
    // further style needs one more row and no new loop code.
    const StyleItems styles[] = {{"mnuControlChartPoints", "mnuRangeChartPoints", jxcharts::CSC_POINTS},
                                 {"mnuControlChartLines", "mnuRangeChartLines", jxcharts::CSC_LINES},
                                 {"mnuControlChartBars", "mnuRangeChartBars", jxcharts::CSC_BARS}};
    for (const StyleItems& items : styles) {
        // The style is copied into the lambda because items refers to a row of the local table,
        // which is gone by the time a menu item is clicked. The first row, for example, leaves
        // mnuControlChartPoints holding its own CSC_POINTS.
        command(items.control, [this, style = items.style] { frame_.ControlChartStyle_Click(style); });
        command(items.range, [this, style = items.style] { frame_.RangeChartStyle_Click(style); });
    }
    command("mnuRangeDisplayOn", [this] { frame_.mnuRangeDisplayOn_Click(); });
    command("mnuControlTickMarks", [this] { frame_.mnuControlTickMarks_Click(); });
    command("mnuOptionsCompareSingle", [this] { frame_.mnuOptionsCompare_Click(false); });
    command("mnuOptionsCompareDouble", [this] { frame_.mnuOptionsCompare_Click(true); });
    command("mnuTrietoShowPercents", [this] { frame_.mnuTrietoShowPercents_Click(); });
    command("mnuTrietoShowInterval", [this] { frame_.mnuTrietoShowInterval_Click(); });
    command("mnuRefreshNever", [this] { frame_.mnuRefreshNever_Click(); });
    // On and Off pass a fixed value instead of toggling, so choosing the same item twice sends the
    // same request twice.
    command("mnuRuleViolationsOn", [this] { frame_.mnuRuleViolations_Click(true); });
    command("mnuRuleViolationsOff", [this] { frame_.mnuRuleViolations_Click(false); });
    command("mnuDateTimeFormats", [this] { frame_.mnuDateTimeFormats_Click(); });
    command("mnuChooseGeneralFont", [this] { frame_.mnuChooseGeneralFont_Click(); });
    command("mnuChooseUpdateFont", [this] { frame_.mnuChooseUpdateFont_Click(); });
    command("mnuClassicColorScheme", [this] { frame_.mnuClassicColorScheme_Click(); });
    command("mnuGreyScale", [this] { frame_.mnuGreyScale_Click(); });
    command("mnuOptStatistics", [this] { frame_.mnuOptStatistics_Click(); });
    command("mnuZoomIn", [this] { frame_.mnuZoomIn_Click(); });
    command("mnuZoomOut", [this] { frame_.mnuZoomOut_Click(); });
}

}  // namespace viewer::qt
