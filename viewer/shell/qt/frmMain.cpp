/*
 * Builds the main window's widgets, hands the user's commands to frame_ and copies the frame's
 * state back onto the widgets. Load creates everything in a fixed order and gives the frame its
 * hooks into the window. Menu, toolbar, tab and key handlers run through Guarded, which reports
 * errors and then calls Sync, so a handler changes frame_.state and the widgets follow.
 * ArrangeControls places the navigation bar, the tabs and the splitter after each Sync and when
 * the window or its central area is resized.
 */
#include "viewer/shell/qt/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <set>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/navigation/qt/Navigation.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Text.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/MainLayout.h"
#include "viewer/shell/MenuTree.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/Shortcuts.h"
#include "viewer/shell/StatisticsReport.h"
#include "viewer/shell/StatusPanels.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/About.h"
#include "viewer/shell/qt/ScreenHelpers.h"
#include "viewer/shell/qt/ToolbarImages.h"
#include "viewer/shell/qt/WebDocument.h"
#include "viewer/shell/qt/WindowControls.h"
#include "viewer/shell/qt/frmAppProps.h"
#include "viewer/shell/qt/frmVarInfo.h"

namespace viewer::qt {
namespace {

constexpr int kClockMs = 1000;
constexpr int32_t kMinimised = 1;
constexpr int32_t kMaximised = 2;
// Menu items that come in numbered rows whose length changes at run time. SyncArray adjusts each
// of them to the frame's state.
constexpr const char* kArrays[] = {"mnuRecentFiles", "mnuScriptMacro", "mnuRefreshRate", "mnuLineWidthNum"};
// The screen controls of the window; each screen issue puts its own control in place of its stand-in.
constexpr const char* kStandIns[] = {"vsfgIntervalStats", "Histogram1",      "Histogram2", "StatBox1",
                                     "StatBox2",          "ScatterPlot1",    "Elevator1",  "HatChart1",
                                     "CompareStats1",     "Prioritize1",     "Summary1",   "Trieto1",
                                     "JXupdateControl1",  "JXreportControl1"};
// The log sheet's own pane while no screen has arranged the splitter.
constexpr int kLogSheetPane = 0;

QString Q(const std::string& text) {
    return jxqt::FromAnsi(text);
}

// Shortcuts start the program that runs now.
std::string RunningProgram() {
    return jxqt::ToAnsi(QCoreApplication::applicationFilePath());
}

// Items of a menu array carry their index in brackets, as in "mnuRecentFiles(0)".
bool IsArrayItem(const std::string& name) {
    return name.find('(') != std::string::npos;
}

// Cuts "mnuRecentFiles(0)" down to "mnuRecentFiles". A name without a bracket comes back whole.
std::string ArrayName(const std::string& item) {
    return item.substr(0, item.find('('));
}

// One installer shared by all windows. As a local static it is constructed on first use, so it can
// be set at any time before Load.
frmMain::ScreensInstaller& Installer() {
    static frmMain::ScreensInstaller installer;
    return installer;
}

}  // namespace

void frmMain::setScreensInstaller(ScreensInstaller installer) {
    Installer() = std::move(installer);
}

QMenuBar& frmMain::MenuBar() const {
    return *menuBar();
}

frmMain::frmMain(ViewerState& viewer, QWidget* parent) : QtMainWindow(parent), frame_(viewer) {
    setObjectName("frmMain");
}

frmMain::~frmMain() {
    // Covers a window destroyed without having been closed. After closeEvent the filter is already
    // gone, and removing it again does nothing.
    qApp->removeEventFilter(this);
}

// Runs a handler and turns its vb::Error or standard exception into a message box. The title is
// the error's own source, or the handler's name if that is empty. A handler may throw while the
// window is disabled, so it is enabled before the message. Sync runs after success and after a
// reported error alike.
void frmMain::Guarded(const std::string& source, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const vb::Error& e) {
        setEnabled(true);
        ui::MsgBox(e.Description() + " (" + std::to_string(e.Number()) + ")", ui::vbExclamation,
                   e.Source().empty() ? source : e.Source());
    } catch (const std::exception& e) {
        setEnabled(true);
        ui::MsgBox(e.what(), ui::vbExclamation, source);
    }
    Sync();
}

// The order matters. The tabs need the central widget made by BuildControls, the commands need the
// actions made by BuildMenus, and the clock needs the panels of the status bar. Hooks and screen
// controls are in place before Form_Load, which may use them.
void frmMain::Load() {
    BuildMenus();
    BuildToolbar();
    BuildControls();
    BuildTabs();
    BuildStatusBar();
    ScreenEntryPoints& screens = frame_.screens;
    screens.ArrangeControls = [this] { ArrangeControls(); };
    // Panes without a control are skipped. Controls are shown whether they are being enabled or
    // disabled.
    screens.setPaneControlsEnabled = [this](bool on) {
        for (int pane = 0; pane < ssSplit_->Count(); ++pane)
            if (QWidget* control = ssSplit_->Control(pane)) {
                control->setEnabled(on);
                control->show();
            }
    };
    // A negative row means that the grid has no current one, and row 1 is given instead.
    screens.logSheetRow = [this] { return VSFlexGrid1_->Row() < 0 ? 1 : VSFlexGrid1_->Row(); };
    screens.logSheetFixedRows = [this] { return VSFlexGrid1_->Model().FixedRows(); };
    screens.SwapChartPane = [this](bool hatChart) { SwapChartPane(hatChart); };
    screens.clearNavigation = [this] {
        Navigation1_->NavigationItems()->Clear();
        Navigation1_->setSelectedItem(nullptr);
        Navigation1_->Refresh();
    };
    // The window counts as active as long as no modal dialog is open.
    frame_.window.isActive = [this] { return QApplication::activeModalWidget() == nullptr; };
    frame_.window.gridBackColor = [] { return GetGridBackColor(); };
    // This hook and the similar ones below trigger the menu action, so they take the same guarded
    // path as a click in the menu.
    frame_.window.openApplicationCommand = [this] { actions_.at("mnuOpenApplication")->trigger(); };
    frame_.window.helpContents = [this] { actions_.at("mnuHelpContents")->trigger(); };
    frame_.window.helpIndex = [this] { actions_.at("mnuHelpIndex")->trigger(); };
    frame_.window.about = [this] { actions_.at("mnuAbout")->trigger(); };
    frame_.window.ShowVariableInfo = [this] { actions_.at("mnuViewVarInfo")->trigger(); };
    frame_.window.nativeId = [this] { return static_cast<uint64_t>(effectiveWinId()); };
    frame_.window.PrintCurrentScreen = [this] { PrintCurrentScreen(); };
    frame_.window.showVariableInfoWindow = [this] { ShowVarInfoWindow(frame_.viewer, this); };
    frame_.window.showState = [this] { Sync(); };
    if (Installer()) Installer()(*this);
    ConnectCommands();
    frame_.Form_Load();
    // The hint is used because the bar may not have been laid out yet. The frame keeps the height
    // in twips.
    frame_.viewer.toolbarHeight =
        static_cast<int32_t>(std::lround(tbrMain_->sizeHint().height() * TwipsPerPixelY()));
    // Installed on the application, so that key presses are seen before the focused widget gets
    // them.
    qApp->installEventFilter(this);
    connect(&clock_, &QTimer::timeout, this, [this] { ShowClock(); });
    clock_.start(kClockMs);
    ShowClock();
    // Load does not run through Guarded, so it has to bring the widgets up to date itself.
    Sync();
}

void frmMain::setApplicationObject(std::shared_ptr<Application> application) {
    QtMainWindow::setApplicationObject(application);
    frame_.setApplicationObject(application);
    // The subscriptions to the previous application are dropped first, also when there is no new
    // one, so that its events no longer cause a Sync.
    connections_.clear();
    if (!application) return;
    for (com::Event<>* event :
         {&application->OnOpenApplication, &application->OnCloseApplication, &application->OnRepositoryChange,
          &application->OnZoom, &application->OnFilter})
        connections_.push_back(event->Subscribe([this] { Sync(); }));
}

void frmMain::BuildMenus() {
    // A first pass collects the names that appear as a parent. The second pass makes those nodes
    // submenus and the remaining ones plain actions.
    std::set<std::string> parents;
    for (const MenuNode& node : MenuTree()) parents.insert(node.parent);
    for (const MenuNode& node : MenuTree()) {
        // A parent must come before its children in the tree, or at() throws. Separators and plain
        // items need a parent, so only a submenu can stand at the top level.
        QMenu* parent = node.parent.empty() ? nullptr : menus_.at(node.parent);
        if (node.separator) {
            parent->addSeparator();
            continue;
        }
        if (parents.count(node.name)) {
            auto* menu = new QMenu(Q(node.item.caption), this);
            menu->setObjectName(Q(node.name));
            menu->menuAction()->setObjectName(Q(node.name));
            // "mnuUpdate" is created and can be found by name, but it is not placed on the menu
            // bar.
            if (parent)
                parent->addMenu(menu);
            else if (node.name != "mnuUpdate")
                menuBar()->addMenu(menu);
            menus_[node.name] = menu;
            actions_[node.name] = menu->menuAction();
            continue;
        }
        auto* action = new QAction(Q(node.item.caption), this);
        action->setObjectName(Q(node.name));
        if (!node.item.shortcut.empty()) action->setShortcut(QKeySequence(Q(node.item.shortcut)));
        parent->addAction(action);
        actions_[node.name] = action;
        if (IsArrayItem(node.name)) {
            // The index is the number of items registered so far, so the first item gets 0. It has
            // to be read before the push_back below.
            ConnectArrayItem(ArrayName(node.name), static_cast<int>(arrays_[ArrayName(node.name)].size()),
                             action);
            arrays_[ArrayName(node.name)].push_back(action);
        }
    }
}

void frmMain::ConnectCommands() {
    // Ties a menu item to its handler under a name such as "mnuExit_Click". The lambda keeps the
    // item's pointer, not a copy of the text, so the names must be string literals or live equally
    // long.
    const auto command = [this](const char* item, std::function<void()> run) {
        connect(actions_.at(item), &QAction::triggered, this,
                [this, item, run = std::move(run)] { Guarded(std::string(item) + "_Click", run); });
    };
    command("mnuOpenApplication", [this] { frame_.mnuOpenApplication_Click(); });
    command("mnuCloseApplication", [this] { frame_.mnuCloseApplication_Click(); });
    command("mnuLoadRecords", [this] { frame_.mnuLoadRecords_Click(); });
    command("mnuSaveView", [this] { frame_.mnuSaveView_Click(); });
    command("mnuSaveReport", [this] { frame_.mnuSaveReport_Click(); });
    command("mnuProperties", [this] {
        frmAppProps properties(frame_.viewer, this);
        properties.move(jxqt::CentredPosition(properties.size(), this));
        // Without an open application the window is shown with its boxes empty, as nothing has
        // loaded them.
        if (ApplicationObject()) properties.setfilename(ApplicationObject()->filename());
        jxqt::RunModal(properties);
    });
    command("mnuExit", [this] { close(); });
    command("mnuPrint", [this] {
        if (ChoosePrinter() == 1) PrintCurrentScreen();
    });
    command("mnuPrintSetup", [this] { ShowPrintSetup(); });
    command("mnuCopyData", [this] { frame_.mnuCopyData_Click(); });
    const std::pair<const char*, int32_t> records[] = {{"mnuAddRecord", 1},
                                                       {"mnuEditRecord", 2},
                                                       {"mnuInsertRecord", 3},
                                                       {"mnuCopyRecord", 4},
                                                       {"mnuDeleteRecord", 5}};
    // The init-capture copies the code into each handler. The loop's own binding would be gone by
    // the time the item is clicked.
    for (const auto& [item, action] : records)
        command(item, [this, action = action] { frame_.RecordCommand(action); });
    command("mnuViewVarInfo", [this] { frame_.ShowVariableInfo(); });
    command("mnuDisplayPrioritizeNormal", [this] { frame_.mnuDisplayPrioritize_Click(0); });
    command("mnuDisplayPrioritizePareto", [this] { frame_.mnuDisplayPrioritize_Click(1); });
    const std::pair<const char*, PrioritizeMode> modes[] = {
        {"mnuOutOfSpec", PrioritizeMode::OutOfSpec},
        {"mnuHatChart", PrioritizeMode::HatChart},
        {"mnuMaxAvgMin", PrioritizeMode::MaxAvgMin},
        {"mnuSixSigma", PrioritizeMode::SixSigma},
        {"mnuPrioritizeRules", PrioritizeMode::RuleViolations}};
    for (const auto& [item, mode] : modes)
        command(item, [this, mode = mode] { frame_.PrioritizeMode_Click(mode); });
    command("mnuHelpContents", [this] { frame_.mnuHelpContents_Click(); });
    command("mnuHelpIndex", [this] { frame_.mnuHelpIndex_Click(); });
    command("mnuAbout", [this] {
        // The tip is hidden while the About box is open, and it is brought back only if
        // HideRuleTip reported that there was one.
        const bool tip = frame_.HideRuleTip();
        jxqt::ShowAbout(this, ViewerAbout());
        if (tip) frame_.UpdateRuleTip();
    });
    command("mnuSaveAsBitmap", [this] { mnuSaveAsBitmap_Click(); });
    command("mnuCopyScreen", [this] { mnuCopyScreen_Click(); });
    command("mnuSaveAsWebDoc", [this] { ShowWebDocument(*this); });
    command("mnuReportStats", [this] { SaveStatisticsReport(frame_.viewer, effectiveWinId()); });
    ConnectOptions(command);
    command("mnuShortCutOnDesktop",
            [this] { mnuShortCutOnDesktop_Click(frame_.viewer, RunningProgram(), CreateDesktopShortcut); });
    command("mnuShortcutInJXLaunch", [this] {
        // The window state goes along as a number: 2 when maximised, 1 when minimised, 0
        // otherwise.
        mnuShortcutInJXLaunch_Click(frame_.viewer, RunningProgram(),
                                    isMaximized()   ? kMaximised
                                    : isMinimized() ? kMinimised
                                                    : 0);
    });
}

// Connects one item of a menu array to its handler, and does nothing for other names. The index is
// captured for the life of the action. That stays right because SyncArray adds and removes items
// at the end only.
void frmMain::ConnectArrayItem(const std::string& name, int index, QAction* action) {
    if (name == "mnuRecentFiles")
        connect(action, &QAction::triggered, this, [this, index] {
            Guarded("mnuRecentFiles_Click", [&] { frame_.mnuRecentFiles_Click(index); });
        });
    if (name == "mnuScriptMacro")
        connect(action, &QAction::triggered, this, [this, index] {
            Guarded("mnuScriptMacro_Click", [&] { frame_.mnuScriptMacro_Click(index); });
        });
    if (name == "mnuRefreshRate")
        connect(action, &QAction::triggered, this, [this, index] {
            Guarded("mnuRefreshRate_Click", [&] { frame_.mnuRefreshRate_Click(index); });
        });
    if (name == "mnuLineWidthNum")
        connect(action, &QAction::triggered, this, [this, index] {
            Guarded("mnuLineWidthNum_Click", [&] { frame_.mnuLineWidthNum_Click(index); });
        });
}

// Exchanges the control in pane 1 between the third control chart and the hat chart. It acts only
// if the pane holds the opposite kind, so calling it twice with the same value changes nothing the
// second time.
void frmMain::SwapChartPane(bool hatChart) {
    constexpr int kChartPane = 1;
    if (ssSplit_->Count() <= kChartPane) return;
    QWidget* held = ssSplit_->Control(kChartPane);
    if (!held) return;
    QWidget* hat = ssSplit_->findChild<QWidget*>("HatChart1");
    const bool holdsHat = held == hat;
    const bool holdsChart = dynamic_cast<jxcharts::qt::ControlChart*>(held) != nullptr;
    // To show the hat chart the pane must hold a control chart now, and to go back it must hold
    // the hat chart. Anything else in the pane belongs to another arrangement and is left alone.
    if (hatChart ? !holdsChart : !holdsHat) return;
    QWidget* next = hatChart ? hat : ControlCharts_[2];
    held->hide();
    // The pane is emptied before the new control goes in. The old one has only been hidden, so it
    // can be swapped back later.
    ssSplit_->setControl(kChartPane, nullptr);
    ssSplit_->setControl(kChartPane, next);
    next->show();
}

void frmMain::BuildToolbar() {
    tbrMain_ = addToolBar("tbrMain");
    tbrMain_->setObjectName("tbrMain");
    tbrMain_->setMovable(false);
    tbrMain_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarButtonState& state : frame_.state.buttons) {
        auto* button = new QToolButton(tbrMain_);
        button->setObjectName(Q(state.key));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The handlers need a copy of their own, as state refers to an entry in the frame's list.
        const std::string key = state.key;
        if (state.style == ButtonStyle::check) button->setCheckable(true);
        if (state.style == ButtonStyle::dropDown) {
            auto* menu = new QMenu(button);
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
            // The frame may change the entries just before the menu opens, so the menu is filled
            // again after its handler has run.
            connect(menu, &QMenu::aboutToShow, this, [this, key] {
                Guarded("tbrMain_ButtonDropDown", [&] { frame_.tbrMain_ButtonDropDown(key); });
                FillButtonMenu(key);
            });
        }
        connect(button, &QToolButton::clicked, this, [this, key, button] {
            Guarded("tbrMain_ButtonClick", [&] {
                // Qt has already toggled a check button when clicked arrives. The new position
                // goes into the state before the frame acts on it, or the Sync that follows would
                // put the button back.
                frame_.state.Button(key).pressed = button->isChecked();
                frame_.tbrMain_ButtonClick(key);
            });
        });
        tbrMain_->addWidget(button);
        buttons_[key] = button;
        // FillButtonMenu finds the button through buttons_, so the entry above has to be made
        // first.
        FillButtonMenu(key);
    }
}

// Rebuilds a button's drop-down from the frame's state. Buttons without a menu are passed over, so
// it can be called for every style.
void frmMain::FillButtonMenu(const std::string& key) {
    QMenu* menu = buttons_.at(key)->menu();
    if (!menu) return;
    // The old entries belong to the menu, so clearing it deletes them along with their
    // connections.
    menu->clear();
    for (const ButtonMenuItem& entry : frame_.state.Button(key).menu) {
        if (entry.text == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Q(entry.text));
        action->setObjectName(Q(entry.key));
        const std::string entryKey = entry.key;
        connect(action, &QAction::triggered, this, [this, key, entryKey] {
            Guarded("tbrMain_ButtonMenuClick", [&] { frame_.tbrMain_ButtonMenuClick(key, entryKey); });
        });
    }
}

void frmMain::BuildControls() {
    centre_ = new QWidget(this);
    centre_->setObjectName("centre");
    // The main window lays out its bars first; the area between them is known once it has resized.
    centre_->installEventFilter(this);
    setCentralWidget(centre_);
    Navigation1_ = new jxcharts::qt::Navigation(centre_);
    Navigation1_->setObjectName("Navigation1");
    // As tall as its list; ArrangeControls keeps the height.
    Navigation1_->resize(Navigation1_->width(), Navigation1_->ComboBox().sizeHint().height() + 2);
    Navigation1_->hide();
    ssSplit_ = new jxqt::Splitter(centre_);
    ssSplit_->setObjectName("ssSplit");
    ssSplit_->hide();
    VSFlexGrid1_ = new jxgrid::Grid(ssSplit_);
    VSFlexGrid1_->setObjectName("VSFlexGrid1");
    // The empty log sheet: its heading row only.
    VSFlexGrid1_->Model().SetRows(1);
    VSFlexGrid1_->Model().SetFixedCols(0);
    VSFlexGrid1_->hide();
    ssSplit_->setControl(kLogSheetPane, VSFlexGrid1_);
    for (size_t i = 0; i < ControlCharts_.size(); ++i) {
        ControlCharts_[i] = new jxcharts::qt::ControlChart(ssSplit_);
        ControlCharts_[i]->setObjectName(Q("ControlChart" + std::to_string(i + 1)));
        ControlCharts_[i]->hide();
    }
    // Made once all three charts and the grid exist, as it takes their pointers and keeps them.
    // The frame in turn only gets a pointer to this object, which controls_ owns.
    controls_ = std::make_unique<WindowControls>(
        std::array<jxcharts::qt::ControlChart*, 3>{ControlCharts_[0], ControlCharts_[1], ControlCharts_[2]},
        *VSFlexGrid1_);
    frame_.setControls(controls_.get());
    // Empty widgets under the names of the screen controls, so that a lookup by name finds
    // something even where no screen has supplied the real control.
    for (const char* name : kStandIns) {
        auto* standIn = new QWidget(ssSplit_);
        standIn->setObjectName(name);
        standIn->hide();
    }
}

void frmMain::BuildTabs() {
    tabMain_ = new QTabBar(centre_);
    tabMain_->setObjectName("tabMain");
    tabMain_->setFocusPolicy(Qt::NoFocus);
    tabMain_->setExpanding(false);
    // The filter takes over presses and wheel turns, so the tab bar does not change its selection
    // by itself.
    tabMain_->installEventFilter(this);
    tabMain_->hide();
}

void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbrMain");
    bar->setSizeGripEnabled(false);
    const double tpp = TwipsPerPixelX();
    for (size_t i = 0; i < kStatusPanels.size(); ++i) {
        const StatusPanel& panel = kStatusPanels[i];
        auto* label = new QLabel(bar);
        label->setObjectName(Q(std::string("panel") + std::to_string(i + 1)));
        label->setToolTip(Q(panel.tooltip));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment((panel.alignment == PanelAlignment::centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        // Converted from twips: 1440 at 15 twips per pixel make 96 pixels.
        label->setMinimumWidth(static_cast<int>(std::lround(panel.minimumTwips / tpp)));
        if (panel.size == PanelSize::fixed)
            label->setFixedWidth(static_cast<int>(std::lround(panel.minimumTwips / tpp)));
        // Only a spring panel has a stretch factor, so it takes up the width that the others
        // leave.
        bar->addPermanentWidget(label, panel.size == PanelSize::spring ? 1 : 0);
        // Kept in the order of kStatusPanels, since ShowClock and SyncPanels address the labels by
        // position.
        panels_.push_back(label);
    }
}

// Writes the date to the sixth panel and the time to the seventh. SyncPanels stops after the
// fifth, so it does not overwrite them.
void frmMain::ShowClock() {
    const vb::Variant now = vb::Variant::FromDate(vb::Now());
    panels_[5]->setText(Q(vb::FormatDateTime(now, vb::vbShortDate)));
    panels_[6]->setText(Q(vb::FormatDateTime(now, vb::vbLongTime)));
}

// Copies the frame's state onto the widgets and takes nothing back, so it can be called at any
// time after Load has built them. The layout comes last, as a navigation bar that appears or goes
// away moves the tabs and the splitter.
void frmMain::Sync() {
    const FrameState& s = frame_.state;
    setWindowTitle(Q(s.caption));
    QtMainWindow::setEnabled(s.enabled);
    if (s.waitCursor)
        centre_->setCursor(Qt::WaitCursor);
    else
        centre_->unsetCursor();
    SyncMenus();
    SyncToolbar();
    SyncTabs();
    SyncPanels();
    Navigation1_->setVisible(s.navigationVisible);
    Navigation1_->setEnabled(s.navigationEnabled);
    VSFlexGrid1_->setVisible(frame_.viewer.currentScreen == jxselect::scrLogSheet);
    ArrangeControls();
}

void frmMain::SyncMenus() {
    // The arrays get their length first, so that actions for new items exist when the loop below
    // sets captions and flags.
    for (const char* name : kArrays) SyncArray(name);
    for (const auto& [name, item] : frame_.state.menus) {
        const auto it = actions_.find(name);
        if (it == actions_.end()) continue;
        QAction* action = it->second;
        action->setText(Q(item.caption));
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
        // An action becomes checkable the first time its state is checked, and it stays so. That
        // is what lets the next line remove the mark later.
        if (item.checked) action->setCheckable(true);
        if (action->isCheckable()) action->setChecked(item.checked);
    }
}

// Makes a menu array as long as the frame's list. From one loaded item to three wanted, items 1
// and 2 are created right behind item 0. Captions are not set here but in SyncMenus.
void frmMain::SyncArray(const std::string& name) {
    std::vector<QAction*>& loaded = arrays_[name];
    // One item stays even for an empty list: its place in the menu shows where later ones belong.
    const size_t wanted = std::max<size_t>(1, frame_.state.MenuArray(name).size());
    QMenu* menu = nullptr;
    // The array does not record its menu, so the menu is found by looking for the first item.
    for (const auto& [parentName, parentMenu] : menus_)
        if (parentMenu->actions().contains(loaded.front())) menu = parentMenu;
    while (loaded.size() > wanted) {
        // The entry goes before the action is deleted, so that no pointer to it stays behind in
        // actions_.
        actions_.erase(ArrayItem(name, static_cast<int>(loaded.size() - 1)));
        delete loaded.back();
        loaded.pop_back();
    }
    while (loaded.size() < wanted && menu) {
        const QList<QAction*> present = menu->actions();
        // New items go directly behind the last one. If that is at position 4 of 7 actions, the
        // new one is inserted before position 5. At the end of the menu the null pointer appends
        // it.
        const qsizetype after = present.indexOf(loaded.back()) + 1;
        auto* action = new QAction(this);
        action->setObjectName(Q(ArrayItem(name, static_cast<int>(loaded.size()))));
        menu->insertAction(after < present.size() ? present[after] : nullptr, action);
        actions_[ArrayItem(name, static_cast<int>(loaded.size()))] = action;
        ConnectArrayItem(name, static_cast<int>(loaded.size()), action);
        loaded.push_back(action);
    }
}

void frmMain::SyncToolbar() {
    for (const ToolbarButtonState& state : frame_.state.buttons) {
        QToolButton* button = buttons_.at(state.key);
        button->setText(Q(state.caption));
        button->setToolTip(Q(state.tooltip));
        button->setEnabled(state.enabled);
        // A new icon lays the toolbar out again: only a changed picture is set.
        std::string& shown = shownImages_[state.key];
        if (!state.image.empty() && state.image != shown) button->setIcon(QIcon(ToolbarImage(state.image)));
        // An empty image name keeps the picture shown so far, and the remembered name with it.
        if (!state.image.empty()) shown = state.image;
        if (button->isCheckable()) button->setChecked(state.pressed);
    }
}

void frmMain::SyncTabs() {
    const FrameState& s = frame_.state;
    // The changes below come from the state, not from the user, so the tab bar must not signal
    // them.
    const QSignalBlocker block(tabMain_);
    while (tabMain_->count() < static_cast<int>(s.tabs.size())) tabMain_->addTab(QString());
    for (size_t i = 0; i < s.tabs.size(); ++i) {
        tabMain_->setTabText(static_cast<int>(i), Q(s.tabs[i].caption));
        tabMain_->setTabData(static_cast<int>(i), Q(s.tabs[i].key));
    }
    // The frame counts tabs from 1 and Qt from 0. The event filter adds the 1 again on a click.
    tabMain_->setCurrentIndex(s.selectedTab - 1);
    tabMain_->setEnabled(s.tabsEnabled);
    tabMain_->show();
    ssSplit_->show();
}

void frmMain::SyncPanels() {
    const double tpp = TwipsPerPixelX();
    // Panels six and seven belong to the clock.
    for (size_t i = 0; i < panels_.size() && i < 5; ++i) {
        const PanelState& panel = frame_.state.panels[i];
        QLabel* label = panels_[i];
        label->setVisible(panel.visible);
        // A panel shows either a picture or text, so the pixmap is removed before the text is set.
        if (panel.picture.empty()) {
            label->setPixmap(QPixmap());
            label->setText(Q(panel.text));
        } else {
            label->setPixmap(ToolbarImage(panel.picture, true));
        }
        // The state can give a fixed panel another width than the one it was built with. A hidden
        // panel keeps its old width.
        if (kStatusPanels[i].size == PanelSize::fixed && panel.visible)
            label->setFixedWidth(static_cast<int>(std::lround(panel.widthTwips / tpp)));
    }
}

void frmMain::SettleBars() {
    SyncToolbar();
    SyncPanels();
    // activate() lays out the bars now instead of when the event loop next runs, so the central
    // area has its real size on return.
    if (QLayout* bars = layout()) bars->activate();
}

void frmMain::ArrangeControls() {
    // Settling the bars can resize the central area, and its resize event leads back here through
    // the event filter. The flag stops that second run. Resize events can also arrive before Load
    // has made the central area.
    if (arranging_ || !centre_) return;
    arranging_ = true;
    // The toolbar and the status bar take the heights the frame's state gives them before the
    // area between them is measured: a screen built now draws its charts at the size they keep,
    // not once more when the window lays out its bars later.
    SettleBars();
    // The screen being built may have shown or hidden the bar: the splitter gets its size now, so
    // that the screen's charts are drawn at the size they are shown at.
    Navigation1_->setVisible(frame_.state.navigationVisible);
    const double tpx = TwipsPerPixelX(), tpy = TwipsPerPixelY();
    const TwipsRect client{0, 0, centre_->width() * tpx, centre_->height() * tpy};
    // The navigation bar's drop-down reports no width, so the bar takes half the window.
    const double navigationWidth = NavigationWidth(Navigation1_->DropDownWidth() * tpx, client.width);
    // isHidden() asks about the bar's own setting. isVisible() would be false for every child
    // while the window itself has not been shown.
    const double navigationHeight = Navigation1_->isHidden() ? 0 : Navigation1_->height() * tpy;
    Navigation1_->setGeometry(0, 0, static_cast<int>(navigationWidth / tpx), Navigation1_->height());
    // The toolbar and the status bar lie outside the central area, so their heights count as 0
    // here.
    const auto place = TabStripPlace(client, {0, navigationHeight, 0});
    if (!place || TooSmallToLayOut(navigationHeight)) {
        // Only a window in its normal state is put back to the reset size. A maximised or
        // minimised one is left as it is.
        if (IsNormal())
            resize(static_cast<int>(kResetWidthTwips / tpx), static_cast<int>(kResetHeightTwips / tpy));
        // The flag has to be cleared on this way out as well, or no later call would lay out
        // anything.
        arranging_ = false;
        return;
    }
    const QRect strip(static_cast<int>(place->left / tpx), static_cast<int>(place->top / tpy),
                      static_cast<int>(place->width / tpx), static_cast<int>(place->height / tpy));
    const int tabsHeight = tabMain_->sizeHint().height();
    // The tab row takes its preferred height and the splitter the rest: with a strip of 600 pixels
    // and tabs of 24, the splitter starts 24 lower and is 576 high.
    tabMain_->setGeometry(strip.left(), strip.top(), strip.width(), tabsHeight);
    ssSplit_->setGeometry(strip.left(), strip.top() + tabsHeight, strip.width(),
                          std::max(0, strip.height() - tabsHeight));
    arranging_ = false;
}

// Repeats the placement test on the whole window, this time with the real heights of toolbar,
// navigation bar and status bar. The menu bar is taken off the client height beforehand.
bool frmMain::TooSmallToLayOut(double navigationHeight) const {
    // Measured on the window: the central area never gets less than no height, as the layout keeps
    // the bars whole, and it may not have its new size yet.
    const double tpx = TwipsPerPixelX(), tpy = TwipsPerPixelY();
    const auto barHeight = [tpy](const QWidget& bar) {
        return bar.isHidden() ? 0 : bar.sizeHint().height() * tpy;
    };
    const double menu = barHeight(*menuBar());
    const TwipsRect client{0, 0, width() * tpx, height() * tpy - menu};
    const auto strip =
        TabStripPlace(client, {barHeight(*tbrMain_), navigationHeight, barHeight(*statusBar())});
    // The splitter goes below the tabs: a strip lower than its tab row leaves it no room.
    return !strip || strip->height < tabMain_->sizeHint().height() * tpy;
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QtMainWindow::resizeEvent(event);
    // A minimised window has no useful size to lay out for.
    if (isMinimized()) return;
    ArrangeControls();
    // A new size can change which rows fit, so the log sheet's record is shown again if a screen
    // has set that hook.
    if (frame_.viewer.currentScreen == jxselect::scrLogSheet && frame_.screens.ShowLogSheetRecord)
        frame_.screens.ShowLogSheetRecord();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Sent before the frame unloads, while the repository pointer still tells whether an
    // application was open.
    emit closing(frame_.viewer.repository != nullptr);
    Guarded("Form_QueryUnload", [&] { frame_.Form_QueryUnload(); });
    connections_.clear();
    if (savesPlacement_) {
        // The normal rectangle is stored even for a maximised window, with the state kept apart,
        // so both can be restored. A left edge of 100 pixels at 15 twips per pixel is saved as
        // 1500.
        const QRect normal = jxqt::NormalFrameRect(*this);
        const double tpx = TwipsPerPixelX(), tpy = TwipsPerPixelY();
        SaveWindowPlacement(static_cast<int32_t>(std::lround(normal.left() * tpx)),
                            static_cast<int32_t>(std::lround(normal.top() * tpy)),
                            static_cast<int32_t>(std::lround(normal.width() * tpx)),
                            static_cast<int32_t>(std::lround(normal.height() * tpy)),
                            isMaximized() ? kMaximised : 0);
    }
    SaveRefreshRate(frame_.viewer);
    clock_.stop();
    qApp->removeEventFilter(this);
    // The window closes in any case: a failure in the unload handler is reported by Guarded and
    // does not stop it.
    event->accept();
}

// Serves the central widget, the tab bar and the whole application, so it sees events of other
// windows too and has to test the receiver. Returning true keeps an event from its receiver.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centre_ && event->type() == QEvent::Resize) ArrangeControls();
    if (watched == tabMain_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)) {
        // A press selects a tab through the frame, and SyncTabs then moves the highlight. Wheel
        // turns, and presses on a disabled bar, are swallowed without effect.
        if (event->type() == QEvent::MouseButtonPress && tabMain_->isEnabled()) {
            const int index = tabMain_->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // tabAt gives -1 beside the tabs. The first tab, 0 for Qt, is number 1 for the frame.
            if (index >= 0) Guarded("tabMain_Click", [&] { frame_.SelectTab(index + 1); });
        }
        return true;
    }
    // The next press is a new key even where it reuses the address of the one before.
    if (event->type() == QEvent::KeyRelease) previewedKey_ = nullptr;
    if (event->type() == QEvent::KeyPress) {
        // The cast gives null for receivers that are not widgets, such as the native window object
        // that a key press passes through first. Those are skipped without marking the key as
        // seen.
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key travels up from the focused widget to its parents: the window sees it once.
        if (widget && widget->window() == this && event != previewedKey_) {
            previewedKey_ = event;
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // Only keys that produce one printable character go to the frame, so arrows, function
            // keys and Enter pass by. A character outside Latin-1 arrives there as 0.
            if (text.size() == 1 && text[0].isPrint()) {
                // Stays false if the handler throws, so the key then goes on to the focused
                // widget.
                bool swallowed = false;
                const char key = static_cast<char>(text[0].toLatin1());
                Guarded("Form_KeyPress", [&] { swallowed = frame_.Form_KeyPress(key); });
                if (swallowed) return true;
            }
        }
    }
    return QtMainWindow::eventFilter(watched, event);
}

}  // namespace viewer::qt
