// The frame's recent-file and Views menus, the view wizard and the status bar.
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/Globals.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/RecentList.h"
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
    explicit DisabledWindow(FrameState& state) : state_(state) { state_.enabled = false; }
    ~DisabledWindow() { state_.enabled = true; }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    FrameState& state_;
};

}  // namespace

void MainFrame::LoadRecentMenu() {
    const size_t loaded = state.MenuArray("mnuRecentFiles").size();
    for (size_t i = loaded; i > 1; --i)
        state.menus.erase(ArrayItem("mnuRecentFiles", static_cast<int>(i - 1)));
    MenuItem& first = state.Menu(ArrayItem("mnuRecentFiles", 0));
    first.visible = false;
    Globals& g = G();
    g.gcolRecentFiles = ReadRecentList();
    for (size_t i = 1; i <= g.gcolRecentFiles.size(); ++i) {
        MenuItem& item = state.menus[ArrayItem("mnuRecentFiles", static_cast<int>(i - 1))];
        item.visible = true;
        item.caption = RecentMenuCaption(i, g.gcolRecentFiles[i - 1]);
        item.tag = std::to_string(i);
    }
}

void MainFrame::LoadViews() {
    std::vector<ButtonMenuItem>& menu = state.Button("Views").menu;
    menu.clear();
    if (!G().gobjSelect) return;
    for (const ViewsMenuEntry& entry : ViewsMenuEntries(*G().gobjSelect->JXaccess()))
        menu.push_back({entry.key, entry.text, entry.tag});
}

void MainFrame::SelectViewIfAllowed(int32_t tab) {
    if (G().gobjSelect && G().gobjSelect->CheckSecurity(kViewsFunction)) SelectView(tab);
}

void MainFrame::SelectView(int32_t tab) {
    Globals& g = G();
    const bool tip = screens.ruleTipLoaded && screens.ruleTipLoaded();
    try {
        if (tip) Call(screens.ruleTipHide);
        {
            DisabledWindow disabled(state);
            g.gobjSelect->Show(g.gobjRepository, tab);
        }
        if (g.gobjSelect->Cancel()) {
            if (tip) Call(screens.ruleTipUpdate);
            return;
        }
        // A view run from the wizard must not open a read-only application for writing.
        if (!g.gobjSelect->ReadOnly() && vb::UCase(g.gstrAccessFlags) == "R") g.gobjSelect->setReadOnly(true);
        CountViewFilterRows();
        SetWindowCaption();
        Call(screens.TerminateControls);
        g.gintCurrentField = 0;
        g.gintCompareField = 0;
        g.gobjFilterClass = nullptr;
        if (g.gobjRepository) {
            RefreshRepository();
            ResetRefreshTrigger();
        }
        Call(screens.InitControls);
        mlngCurrentRecord = g.gobjRepository->RecordCount();
        ShowRecordInfo();
        mblnReturnToLog = true;
        const int32_t wanted = g.gobjSelect->ReturnScreen();
        SetCurrentScreen(wanted == jxselect::scrDefault ? g.gintCurrentScreen : wanted);
        state.panels[0].text = g.gstrAppFile + (g.gobjSelect->ReadOnly() ? kReadOnlySuffix : "");
        SetStatusDataViewIcon(false, false);
        if (tip) Call(screens.ruleTipUpdate);
    } catch (const vb::Error& e) {
        state.enabled = true;
        ui::MsgBox(std::to_string(e.Number()) + ":" + e.Description(), ui::vbExclamation, ProgramTitle());
    }
}

void MainFrame::ShowRecordInfo() {
    if (const auto text = RecordInfoText(mlngCurrentRecord)) state.Panel("RecordInfo").text = *text;
}

void MainFrame::SetStatusDataViewIcon(bool zoomed, bool filtered) {
    for (auto [key, on] : {std::pair{"Zoom", zoomed}, {"Filter", filtered}}) {
        PanelState& panel = state.Panel(key);
        panel.visible = on;
        panel.picture = on ? key : "";
        if (on) panel.widthTwips = window.pictureWidthTwips ? window.pictureWidthTwips(key) : kPictureTwips;
    }
}

}  // namespace viewer
