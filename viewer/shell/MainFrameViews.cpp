// The frame's recent-file and Views menus, the view wizard and the status bar.
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/RecentList.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/ViewsMenu.h"
#include "viewer/shell/WindowTexts.h"

namespace viewer {
namespace {

constexpr const char* kViewsFunction = "V";
constexpr const char* kReadOnlySuffix = " [Read-Only View]";
// A 16-pixel picture at 15 twips a pixel.
constexpr int32_t kPictureTwips = 240;

// Enables the window again however the wizard ends.
class DisabledWindow {
public:
    // The window is disabled at construction and enabled again by the destructor, so the object's
    // scope is exactly the time the wizard may run. It holds only a reference, so the FrameState
    // must outlive it.
    explicit DisabledWindow(FrameState& state) : state_(state) { state_.enabled = false; }
    ~DisabledWindow() { state_.enabled = true; }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    FrameState& state_;
};

}  // namespace

// Brings the menu array back to element 0 and then grows it to the length of the recent list. With
// four elements loaded, 3, 2 and 1 are erased. Element 0 stays as the designed anchor and is
// hidden first, so an empty list shows no entry.
void MainFrame::LoadRecentMenu() {
    const size_t loaded = state.MenuArray("mnuRecentFiles").size();
    for (size_t i = loaded; i > 1; --i)
        state.menus.erase(ArrayItem("mnuRecentFiles", static_cast<int>(i - 1)));
    MenuItem& first = state.Menu(ArrayItem("mnuRecentFiles", 0));
    first.visible = false;
    viewer.recentFiles = ReadRecentList();
    for (size_t i = 1; i <= viewer.recentFiles.size(); ++i) {
        MenuItem& item = state.menus[ArrayItem("mnuRecentFiles", static_cast<int>(i - 1))];
        item.visible = true;
        item.caption = RecentMenuCaption(i, viewer.recentFiles[i - 1]);
        // The tag is the position counted from 1, one above the array index: element 0 carries
        // "1".
        item.tag = std::to_string(i);
    }
}

void MainFrame::LoadViews() {
    std::vector<ButtonMenuItem>& menu = state.Button("Views").menu;
    // Cleared before the check, so without a view selection the button keeps no entries of an
    // earlier application.
    menu.clear();
    if (!viewer.select) return;
    for (const ViewsMenuEntry& entry : ViewsMenuEntries(*viewer.select->JXaccess()))
        menu.push_back({entry.key, entry.text, entry.tag});
}

void MainFrame::SelectViewIfAllowed(int32_t tab) {
    if (viewer.select && viewer.select->CheckSecurity(kViewsFunction)) SelectView(tab);
}

// Runs the wizard on the given tab and, unless it is cancelled, rebuilds the window around the
// chosen view. It neither checks security nor tests viewer.select; SelectViewIfAllowed does both.
void MainFrame::SelectView(int32_t tab) {
    const bool tip = screens.ruleTipLoaded && screens.ruleTipLoaded();
    try {
        if (tip) Call(screens.ruleTipHide);
        {
            // The inner block ends before Cancel is asked, so the window is usable again for
            // everything that follows, and also when Show throws.
            DisabledWindow disabled(state);
            viewer.select->Show(viewer.repository, tab);
        }
        if (viewer.select->Cancel()) {
            if (tip) Call(screens.ruleTipUpdate);
            return;
        }
        // A view run from the wizard must not open a read-only application for writing.
        if (!viewer.select->ReadOnly() && vb::UCase(viewer.accessFlags) == "R")
            viewer.select->setReadOnly(true);
        CountViewFilterRows();
        SetWindowCaption();
        // The controls are taken down before the fields are reset and the repository refreshed,
        // and set up again only afterwards, so they start on the new view's data.
        Call(screens.TerminateControls);
        viewer.currentField = 0;
        viewer.compareField = 0;
        viewer.filterClass = nullptr;
        if (viewer.repository) {
            RefreshRepository();
            ResetRefreshTrigger();
        }
        Call(screens.InitControls);
        viewer.currentRecord = viewer.repository->RecordCount();
        ShowRecordInfo();
        viewer.returnToLog = true;
        // scrDefault means the view names no screen of its own, so the current one is shown again.
        const int32_t wanted = viewer.select->ReturnScreen();
        SetCurrentScreen(wanted == jxselect::scrDefault ? viewer.currentScreen : wanted);
        state.panels[0].text = viewer.appFile + (viewer.select->ReadOnly() ? kReadOnlySuffix : "");
        SetStatusDataViewIcon(false, false);
        if (tip) Call(screens.ruleTipUpdate);
    } catch (const vb::Error& e) {
        state.enabled = true;
        ui::MsgBox(std::to_string(e.Number()) + ":" + e.Description(), ui::vbExclamation, ProgramTitle());
    }
}

void MainFrame::ShowRecordInfo() {
    // When RecordInfoText gives nothing, the panel keeps its previous text.
    if (const auto text = RecordInfoText(viewer, viewer.currentRecord))
        state.Panel("RecordInfo").text = *text;
}

void MainFrame::SetStatusDataViewIcon(bool zoomed, bool filtered) {
    for (auto [key, on] : {std::pair{"Zoom", zoomed}, {"Filter", filtered}}) {
        PanelState& panel = state.Panel(key);
        panel.visible = on;
        panel.picture = on ? key : "";
        // A panel being hidden keeps its last width; only a shown one is measured, with
        // kPictureTwips when no measuring function is set.
        if (on) panel.widthTwips = window.pictureWidthTwips ? window.pictureWidthTwips(key) : kPictureTwips;
    }
}

}  // namespace viewer
