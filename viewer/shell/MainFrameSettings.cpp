// Options menu: the refresh rate, the rule tip, date and time formats, fonts, colours, statistics
// and zoom.
#include <string>

#include "repository/JxRepository.h"
#include "repository/basRegistry.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Handles the settings of the options menu that reach beyond one chart: refresh rate, rule tip,
// formats, fonts, colours, statistics and zoom. Handlers put a choice into the viewer state, the
// repository or the watch, and those that change what is drawn then rebuild the current screen or
// refresh the grid. Dialogs for fonts and statistics hide the rule tip while they are open and
// bring it back if it was there.
constexpr const char* kRateItems = "mnuRefreshRate";
constexpr const char* kGeneralFontTitle = "Choose Global Font";
constexpr const char* kUpdateFontTitle = "Choose Add/Edit Font";
constexpr const char* kGeneralFontName = "Font";
constexpr const char* kUpdateFontName = "Font2";
constexpr int32_t kDateField = 1;
constexpr int32_t kTimeField = 2;
// The controls that are no chart of FrameControls yet but take the grey set too.
constexpr const char* kOtherColoredControls[] = {"Histogram1", "ScatterPlot1", "HatChart1", "Prioritize1"};

// A format never stored reads back as the one the repository itself starts with, so that dates
// still show formatted.
std::string OrDefault(std::string format, const char* fallback) {
    return format.empty() ? std::string(fallback) : format;
}

// The first checked rate item, scanning from item 0, loses its check.
void UncheckFirstRate(FrameState& state) {
    for (MenuItem* item : state.MenuArray(kRateItems))
        if (item->checked) {
            item->checked = false;
            return;
        }
}

}  // namespace

void MainFrame::mnuRefreshRate_Click(int index) {
    // The rate can be changed only while a data file is watched. The range test comes before the
    // index is used on the rate table.
    if (!refreshWatch || index < 0 || static_cast<size_t>(index) >= kRefreshRates.size()) return;
    UncheckFirstRate(state);
    state.Menu("mnuRefreshNever").checked = false;
    refreshWatch->setInterval(kRefreshRates[static_cast<size_t>(index)]);
    state.Menu(ArrayItem(kRateItems, index)).checked = true;
    // The rate is read back from the watch, so the viewer state holds the interval that is really
    // in use.
    viewer.refreshRate = refreshWatch->Interval();
}

void MainFrame::mnuRefreshNever_Click() {
    if (!refreshWatch) return;
    UncheckFirstRate(state);
    MenuItem& never = state.Menu("mnuRefreshNever");
    never.checked = !never.checked;
    // Choosing no refresh sets the interval to 0 in both the watch and the viewer state, which
    // StartRefreshTrigger passes on to the next watch.
    if (never.checked) {
        refreshWatch->setInterval(0);
        viewer.refreshRate = 0;
        return;
    }
    refreshWatch->setInterval(viewer.refreshRate);
    for (size_t i = 0; i < kRefreshRates.size(); ++i)
        if (kRefreshRates[i] == viewer.refreshRate)
            state.Menu(ArrayItem(kRateItems, static_cast<int>(i))).checked = true;
}

void MainFrame::mnuRuleViolations_Click(bool on) {
    Call(on ? screens.ruleTipLoad : screens.ruleTipUnload);
    state.Menu("mnuRuleViolationsOn").checked = on;
    state.Menu("mnuRuleViolationsOff").checked = !on;
}

void MainFrame::mnuDateTimeFormats_Click() {
    // The dialog hands nothing back, so the formats are read from the stored settings afterwards,
    // however the dialog was closed.
    Call(window.showDateTimeDialog);
    if (viewer.repository) {
        jxrep::JxRepository& repository = *viewer.repository;
        repository.setDateFormat(OrDefault(ReadDateFormat(), jxrep::DefaultDateFormat));
        repository.setTimeFormat(OrDefault(ReadTimeFormat(), jxrep::DefaultTimeFormat));
        const jxrep::jxDataFieldsPtr& fields = repository.Fields();
        // Fields count from 1, so a count of at least 2 is what makes Item(2) valid. The formats
        // go to the two fields as well as to the repository, because each field holds its own
        // format string.
        if (fields->Count() >= kDateField) fields->Item(kDateField)->setFormatString(repository.DateFormat());
        if (fields->Count() >= kTimeField) fields->Item(kTimeField)->setFormatString(repository.TimeFormat());
    }
    RefreshScreen();
}

// Returns true only if a font was chosen; then the font is replaced and saved under the given
// name. A cancelled dialog, or no dialog callback, leaves it unchanged, so callers can skip their
// redraw.
bool MainFrame::ChooseFont(const char* title, jxcharts::StdFont& font, const char* name) {
    if (!window.chooseFont) return false;
    const bool tip = HideRuleTip();
    const std::optional<jxcharts::StdFont> chosen = window.chooseFont(title, font);
    if (chosen) {
        font = *chosen;
        SaveFontOption(name, font);
    }
    // The tip comes back only if HideRuleTip reported that it was showing.
    if (tip) UpdateRuleTip();
    return chosen.has_value();
}

void MainFrame::mnuChooseGeneralFont_Click() {
    if (!ChooseFont(kGeneralFontTitle, viewer.generalFont, kGeneralFontName)) return;
    // The controls get the new font before the screen is built again with it.
    Call(screens.SetControlFonts);
    Call(screens.InitCurrentScreen);
}

void MainFrame::mnuChooseUpdateFont_Click() {
    if (ChooseFont(kUpdateFontTitle, viewer.updateFont, kUpdateFontName))
        state.updateFont2 = viewer.updateFont;
}

void MainFrame::mnuClassicColorScheme_Click() {
    viewer.classicColor = !viewer.classicColor;
    SaveClassicColor(viewer);
    state.Menu("mnuClassicColorScheme").checked = viewer.classicColor;
    Controls().RefreshGrid();
}

void MainFrame::mnuGreyScale_Click() {
    MenuItem& item = state.Menu("mnuGreyScale");
    item.checked = !item.checked;
    // A null colour set takes the place of the grey one when the item is unchecked. The same
    // pointer goes to the three numbered charts and to the controls listed by name, so they change
    // together.
    const jxrep::jxChartColorsPtr colors = item.checked ? GetGreyScaleColors() : nullptr;
    for (int chart = 1; chart <= 3; ++chart) Controls().setChartColors(chart, colors);
    for (const char* name : kOtherColoredControls) state.chartColors[name] = colors;
    RefreshScreen();
}

void MainFrame::mnuOptStatistics_Click() {
    const bool tip = HideRuleTip();
    Call(window.showStatisticsDialog);
    if (tip) UpdateRuleTip();
    RefreshScreen();
}

void MainFrame::mnuZoomIn_Click() {
    mobjApplicationObject->Zoom();
}

void MainFrame::mnuZoomOut_Click() {
    // Zooming out runs the current view again, which drops the zoom. Because returnToLog is set,
    // the tab switch that follows falls back to the log sheet if the current screen is refused.
    RefreshCurrentView();
    viewer.returnToLog = true;
    SetCurrentScreen(viewer.currentScreen);
}

}  // namespace viewer
