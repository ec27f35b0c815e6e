/*
 * Hands the open repository, the selection and the cursor position to the record entry control,
 * then recalculates statistics and picks the next tab once the entry has finished. InitAdd is
 * reached through the frame's entry point and leads into the control's Display; the UpdateComplete
 * signal brings control back to JXupdateControl1_UpdateComplete, possibly before Display has
 * returned. The two share updateCompleted_, which tells a failed Display whether the entry had
 * already completed. Changes to the frame's state are followed by a Sync of the window.
 */
#include "viewer/screens/qt/AddScreen.h"

#include "charts/prioritize/PrioritizeEnums.h"
#include "charts/prioritize/qt/Prioritize.h"
#include "controls/update/EntryActions.h"
#include "controls/update/qt/JXupdateControl.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/screens/AddScreenFlow.h"
#include "viewer/screens/ControlSetup.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kAddKey = "Add";
constexpr const char* kAddCaption = "&Add";
constexpr int32_t kRuleStatistic = 25;
constexpr int16_t kRuleColumns = 2;

// The column count comes first because columns 1 and 2 are then fetched by index. Both use the
// same statistic, once as a summary and once as a Pareto column.
void ShowRuleDisplay(jxcharts::qt::Prioritize& list) {
    list.setColumnCount(kRuleColumns);
    list.setFilterText("");
    list.setLabelType(jxcharts::PLT_VALUE);
    const auto& columns = list.PrioritizeColumns();
    const auto summary = columns->Item(vb::Variant(1));
    summary->setColumnType(jxcharts::PCT_SUMMARY);
    summary->setStatistic(kRuleStatistic);
    const auto pareto = columns->Item(vb::Variant(2));
    pareto->setColumnType(jxcharts::PCT_PARETO);
    pareto->setStatistic(kRuleStatistic);
}

}  // namespace

// The ScreenSet is the QObject parent and so deletes this object. The entry point captures this
// and may be called only while the screen exists.
AddScreen::AddScreen(ScreenSet& screens, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer) {
    screens_.Frame().screens.InitAdd = [this] { InitAdd(); };
    connect(
        &screens_.JXupdateControl1(), &jxupdate::qt::JXupdateControl::UpdateComplete, this,
        [this](bool cancel, bool needsRefresh) { JXupdateControl1_UpdateComplete(cancel, needsRefresh); });
}

void AddScreen::SelectPreviousTab() {
    // The tag holds a tab's index as text, counted from 1; Val gives 0 for text without a leading
    // number.
    screens_.Frame().SelectTab(static_cast<int>(vb::Val(screens_.Frame().state.tabTag)));
}

void AddScreen::InitAdd() {
    frmMain& window = screens_.Window();
    MainFrame& frame = screens_.Frame();
    window.setEnabled(false);
    // Nothing has been handed to the control yet, so enabling the window and going back to the
    // former tab is enough to undo the attempt.
    if (!AddScreenRangeReady(*viewer_.repository)) {
        window.setEnabled(true);
        SelectPreviousTab();
        window.Sync();
        return;
    }
    frame.state.tabsEnabled = false;
    window.Sync();
    jxupdate::qt::JXupdateControl& control = screens_.JXupdateControl1();
    // The record command's action.
    control.setAction(static_cast<int16_t>(frame.state.updateAction));
    control.setRepository(viewer_.repository);
    control.setJXselect(viewer_.select);
    control.setCurrentRow(viewer_.currentRecord);
    control.setCurrentCol(viewer_.currentField);
    control.setEnabled(true);
    control.setVisible(true);
    control.setClassicColor(viewer_.classicColor);
    // Cleared before Display, because completion may run inside it and set the flag; clearing it
    // afterwards would lose that.
    updateCompleted_ = false;
    // A refused entry leaves the window and the tab strip usable.
    const auto reopenWindow = [&] {
        frame.state.tabsEnabled = true;
        // TabIndexOfKey counts from 1 and the vector from 0; a tab with this key must exist.
        frame.state.tabs[static_cast<size_t>(*TabIndexOfKey(kAddKey) - 1)].caption = kAddCaption;
        window.setEnabled(true);
        // A completed entry has its own choice of next tab, which going back would override.
        if (!updateCompleted_) SelectPreviousTab();
        window.Sync();
    };
    try {
        control.Display();
    } catch (const vb::Error& e) {
        reopenWindow();
        // The control has shown the message of its own refusals; any other error is the caller's to show.
        if (e.Number() >= jxupdate::kErrNoRepository && e.Number() <= jxupdate::kErrReadOnly) return;
        throw;
    } catch (...) {
        reopenWindow();
        throw;
    }
    window.setEnabled(true);
    window.Sync();
}

void AddScreen::JXupdateControl1_UpdateComplete(bool Cancel, bool NeedsRefresh) {
    frmMain& window = screens_.Window();
    MainFrame& frame = screens_.Frame();
    // Set first, so that an error further down does not make InitAdd go back to the previous tab
    // when this runs inside Display.
    updateCompleted_ = true;
    frame.state.waitCursor = true;
    frame.state.tabs[static_cast<size_t>(*TabIndexOfKey(kAddKey) - 1)].caption = kAddCaption;
    jxupdate::qt::JXupdateControl& control = screens_.JXupdateControl1();
    viewer_.currentRecord = control.State().CurrentRow;
    viewer_.updateCancelled = Cancel;
    UpdateOutcome outcome;
    outcome.Cancel = Cancel;
    outcome.Action = control.State().Action;
    outcome.PreviousTabKey = [&] {
        const int index = static_cast<int>(vb::Val(frame.state.tabTag));
        // With 8 tabs, tags 1 to 8 give a key; 0, as from an empty tag, or 9 gives an empty one.
        return index >= 1 && index <= static_cast<int>(frame.state.tabs.size())
                   ? frame.state.tabs[static_cast<size_t>(index - 1)].key
                   : std::string();
    }();
    // Judged before the refresh below, which may change the record count.
    outcome.WasLastRecord = viewer_.currentRecord == viewer_.repository->RecordCount();
    if (NeedsRefresh) {
        viewer_.select->Refresh(viewer_.repository, false);
        // Access flags of R, in either case, must leave the selection read-only after a refresh
        // too.
        if (!viewer_.select->ReadOnly() && vb::UCase(viewer_.accessFlags) == "R")
            viewer_.select->setReadOnly(true);
        frame.RefreshRepository();
        viewer::InitControls(screens_, viewer_);
    }
    // A field left out of the charts at the refresh would only fail again.
    const std::vector<int32_t> numeric = CalculatedFieldsInOrder(viewer_);
    for (int32_t field : numeric)
        viewer_.repository->CalcStatistics(static_cast<int16_t>(field), kWorkingRange);
    // The tests run from left to right and stop at the first false one, so the fields are searched
    // only when a violation could be added and shown.
    const bool ruleViolated = UpdateMayAddRuleViolation(outcome) &&
                              RuleStatisticVisible(*viewer_.repository) &&
                              FirstRuleViolationField(*viewer_.repository, numeric) != 0;
    const std::string next = NextTabAfterUpdate(outcome, ruleViolated);
    if (vb::UCase(next) == "PRIORITIZE") ShowRuleDisplay(screens_.Prioritize1());
    frame.ResetRefreshTrigger();
    // InitAdd copies the frame's action into the control, so without this reset the next opening
    // would repeat the last action.
    control.State().Action = jxupdate::jxAction_Add;
    frame.state.updateAction = jxupdate::jxAction_Add;
    viewer_.switchingTab = true;
    // A key without a tab leaves the present tab selected.
    if (const auto tab = TabIndexOfKey(next)) frame.SelectTab(*tab);
    viewer_.switchingTab = false;
    frame.state.waitCursor = false;
    window.Sync();
}

}  // namespace viewer::qt
