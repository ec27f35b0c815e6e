/*
 * Creates the window's controls, makes the screens that work on them and gives the frame the
 * functions through which it reaches both. The order is fixed: controls, then the set's own entry
 * points, then the screens, which subscribe to the controls as they are built. Shared code names a
 * control by string through Control, setRepository and setFont, so the object names tie the parts
 * together. InstallScreens has a set made for a window, and ScreensOf finds it there again by its
 * object name.
 */
#include "viewer/screens/qt/ScreenSet.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <type_traits>

#include "charts/comparestats/qt/CompareStats.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/elevator/qt/Elevator.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/navigation/qt/Navigation.h"
#include "charts/prioritize/qt/Prioritize.h"
#include "charts/qt/QtPainting.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "charts/statbox/qt/StatBox.h"
#include "charts/summary/qt/Summary.h"
#include "charts/trieto/qt/Trieto.h"
#include "controls/report/qt/JXreportControl.h"
#include "controls/update/qt/JXupdateControl.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Text.h"
#include "platform/qt/grid/Grid.h"
#include "viewer/screens/qt/AddScreen.h"
#include "viewer/screens/qt/CompareScreen.h"
#include "viewer/screens/qt/FormSite.h"
#include "viewer/screens/qt/LogSheet.h"
#include "viewer/screens/qt/PrioritizeScreen.h"
#include "viewer/screens/qt/RelateScreen.h"
#include "viewer/screens/qt/ReportScreenWindow.h"
#include "viewer/screens/qt/SplitterPanes.h"
#include "viewer/screens/qt/SummaryScreen.h"
#include "viewer/screens/qt/TempRepositoryChart.h"
#include "viewer/screens/qt/TrietoScreen.h"
#include "viewer/screens/qt/frmRuleDesc.h"
#include "viewer/screens/qt/frmStats.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

// The constructor gives the set this name and ScreensOf searches for it, so both must use the same
// constant.
constexpr const char* kScreensName = "screens";

// Puts a control of the window in place of the stand-in of that name, sited and new.
template <class C>
C* Replace(jxqt::Splitter& splitter, const char* name) {
    delete splitter.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    auto* control = new C(&splitter);
    control->setObjectName(name);
    control->hide();
    // For a type not derived from ControlHost the call is dropped at compile time, so such a type
    // needs no support from SiteNew.
    if constexpr (std::is_base_of_v<jxcharts::ControlHost, C>) SiteNew(*control, name);
    return control;
}

// Uses the widget's own vertical resolution, so one StdFont can give different logical sizes on
// screens of different density.
QFont WidgetFont(const jxcharts::StdFont& font, const QWidget& widget) {
    return jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(font, widget.logicalDpiY()));
}

}  // namespace

// MakeControls has to come before the screens: PrioritizeScreen, for one, subscribes to
// Prioritize1 in its constructor. PrioritizeScreen and RelateScreen make this set their Qt parent,
// so their pointers need not be kept; the log sheet's is kept in a member.
ScreenSet::ScreenSet(frmMain& window) : QObject(&window), window_(window), viewer_(window.Frame().viewer) {
    setObjectName(kScreensName);
    MakeControls();
    ConnectEntryPoints();
    ConnectChartEvents();
    // The Prioritize and Summary screens share the recent chart.
    auto* recent = new TempRepositoryChart(*this, viewer_);
    new PrioritizeScreen(*this, *recent, viewer_);
    new SummaryScreen(*this, *recent, viewer_);
    new TrietoScreen(*this, viewer_);
    logSheet_ = new viewer::qt::LogSheet(*this, viewer_);
    new CompareScreen(*this, viewer_);
    new RelateScreen(*this, viewer_);
    ConnectReportScreen(*this);
    new AddScreen(*this, viewer_);
}

ScreenSet::~ScreenSet() = default;

MainFrame& ScreenSet::Frame() {
    return window_.Frame();
}

void ScreenSet::MakeControls() {
    jxqt::Splitter& split = window_.ssSplit();
    using namespace jxcharts::qt;
    Histogram1_ = Replace<Histogram>(split, "Histogram1");
    Histogram2_ = Replace<Histogram>(split, "Histogram2");
    StatBox1_ = Replace<StatBox>(split, "StatBox1");
    StatBox2_ = Replace<StatBox>(split, "StatBox2");
    Elevator1_ = Replace<Elevator>(split, "Elevator1");
    HatChart1_ = Replace<HatChart>(split, "HatChart1");
    ScatterPlot1_ = Replace<ScatterPlot>(split, "ScatterPlot1");
    // The form's stored value: the plot's own default leaves no room for the axis labels.
    ScatterPlot1_->setBandLabelType(jxcharts::BLT_STRINGS);
    CompareStats1_ = Replace<CompareStats>(split, "CompareStats1");
    Prioritize1_ = Replace<Prioritize>(split, "Prioritize1");
    Summary1_ = Replace<Summary>(split, "Summary1");
    Trieto1_ = Replace<Trieto>(split, "Trieto1");
    vsfgIntervalStats_ = Replace<jxgrid::Grid>(split, "vsfgIntervalStats");
    JXreportControl1_ = Replace<jxreport::qt::JXreportControl>(split, "JXreportControl1");
    JXupdateControl1_ = Replace<jxupdate::qt::JXupdateControl>(split, "JXupdateControl1");
    // Leaving the histogram ends the limit table as releasing the button does.
    Histogram1_->installEventFilter(this);
}

// The window and the navigation control are answered directly, the rest by a search among the
// splitter's direct children. An unknown name gives null.
QWidget* ScreenSet::Control(const std::string& name) const {
    if (name == "frmMain") return &window_;
    if (name == "Navigation1") return &window_.Navigation1();
    return window_.ssSplit().findChild<QWidget*>(jxqt::FromAnsi(name), Qt::FindDirectChildrenOnly);
}

jxcharts::qt::ControlChart& ScreenSet::ControlChart(int chart) {
    return window_.ControlChart(chart);
}

// The lambdas capture `this` and read controls and viewer state when they are called, so a later
// change of screen or repository needs no new connection.
void ScreenSet::ConnectEntryPoints() {
    ScreenEntryPoints& screens = Frame().screens;
    screens.InitSplitter = [this] { InitSplitter(); };
    screens.InitControlChart = [this] { InitControlChart(); };
    screens.InitControls = [this] { viewer::InitControls(*this, viewer_); };
    screens.TerminateControls = [this] { viewer::TerminateControls(*this); };
    screens.SetControlFonts = [this] { viewer::SetControlFonts(*this, viewer_); };
    screens.SetMethodPanel = [this] { SetMethodPanel(); };
    screens.InitCurrentScreen = [this] { viewer::InitCurrentScreen(Frame().screens, viewer_); };
    screens.ruleTipLoaded = [this] { return ruleTipLoaded(); };
    screens.ruleTipUpdate = [this] { UpdateRuleTip(); };
    screens.ruleTipHide = [this] {
        // The tip may not be loaded, and hiding it then does nothing.
        if (ruleTip_) ruleTip_->hide();
    };
    screens.ruleTipLoad = [this] { LoadRuleTip(); };
    screens.ruleTipUnload = [this] { UnloadRuleTip(); };
    Frame().window.showStatisticsDialog = [this] { ShowStatistics(); };
    // The report's and Trieto's own copy, print and export, and the report page of the web document.
    screens.exportReport = [this](const std::string& file, const std::string& type) {
        JXreportControl1_->ExportReport(file, type);
    };
    screens.copyReport = [this] { JXreportControl1_->CopyReport(); };
    screens.printReport = [this](bool setup, int16_t orientation, const std::string& name) {
        return JXreportControl1_->PrintReport(setup, orientation, name);
    };
    screens.reportHtml = [this] { return JXreportControl1_->GenerateHTML(); };
    screens.copyTrieto = [this] { Trieto1_->CopyReport(); };
    screens.printTrieto = [this](bool setup, int16_t orientation, const std::string& name) {
        return Trieto1_->PrintReport(setup, orientation, name);
    };
    screens.focusPane = [this](int pane) {
        jxqt::Splitter& split = window_.ssSplit();
        // With two panes, 0 and 1 pass while -1 and 2 return. A pane whose control is missing or
        // hidden gets no focus either.
        if (pane < 0 || pane >= split.Count()) return;
        QWidget* control = split.Control(pane);
        if (control && control->isVisible()) control->setFocus();
    };
    connections_.push_back(window_.Navigation1().ItemChanged.Subscribe(
        [this](const jxcharts::NavigationItemPtr& item) { Navigation1_ItemChanged(item); }));
}

// Gathers what the layout depends on into plain values, so viewer::InitSplitter needs neither the
// window nor the viewer state. The panes find their controls through Control, by name.
void ScreenSet::InitSplitter() {
    SplitterInputs inputs;
    inputs.screen = viewer_.currentScreen;
    inputs.prioritizeDisplay = viewer_.prioritizeDisplay;
    inputs.summaryDisplay = viewer_.summaryDisplay;
    inputs.hideTrietoInterval = viewer_.hideTrietoInterval;
    // False without a repository: the && stops before the pointer is used.
    inputs.compare = viewer_.repository && viewer_.repository->Compare();
    inputs.compareStatsHeight = static_cast<int32_t>(CompareStats1_->ControlHeightMax());
    inputs.twipsPerPixelY = window_.TwipsPerPixelY();
    SplitterPanes panes(window_.ssSplit(), [this](const std::string& name) { return Control(name); });
    viewer::InitSplitter(panes, inputs);
}

// Does nothing unless a switch of screen is under way. The window's controls are arranged before
// the splitter's panes are laid out.
void ScreenSet::LayOutSwitchedScreen() {
    if (!viewer_.screenChanging) return;
    window_.ArrangeControls();
    InitSplitter();
}

// The table is built at each call; its lambdas refer to the arguments, which works because the
// chosen one runs before the function returns.
void ScreenSet::setRepository(const std::string& control, const jxrep::JxRepositoryPtr& repository) {
    using namespace jxcharts::qt;
    const std::map<std::string, std::function<void()>> setters = {
        {"ControlChart1", [&] { ControlChart(1).setRepository(repository); }},
        {"ControlChart2", [&] { ControlChart(2).setRepository(repository); }},
        {"ControlChart3", [&] { ControlChart(3).setRepository(repository); }},
        {"ControlChart4", [&] { ControlChart(4).setRepository(repository); }},
        {"Histogram1", [&] { Histogram1_->setRepository(repository); }},
        {"StatBox1", [&] { StatBox1_->setRepository(repository); }},
        {"ScatterPlot1", [&] { ScatterPlot1_->setRepository(repository); }},
        {"Prioritize1", [&] { Prioritize1_->setRepository(repository); }},
        {"HatChart1", [&] { HatChart1_->setRepository(repository); }},
        {"Summary1", [&] { Summary1_->setRepository(repository); }},
        {"Trieto1", [&] { Trieto1_->setRepository(repository); }},
    };
    // `at` throws std::out_of_range for a name not in the table. Histogram2 is such a name, so
    // asking for it raises an error and is not passed over.
    setters.at(control)();
}

// Controls in the table take the StdFont through their own setter. A name outside it, such as
// vsfgIntervalStats, falls through to the plain widget font at the end.
void ScreenSet::setFont(const std::string& control, const jxcharts::StdFont& font) {
    using namespace jxcharts::qt;
    const std::map<std::string, std::function<void()>> setters = {
        {"Navigation1", [&] { window_.Navigation1().setFont(font); }},
        {"ControlChart1", [&] { ControlChart(1).setFont(font); }},
        {"ControlChart2", [&] { ControlChart(2).setFont(font); }},
        {"ControlChart3", [&] { ControlChart(3).setFont(font); }},
        {"ControlChart4", [&] { ControlChart(4).setFont(font); }},
        {"Histogram1", [&] { Histogram1_->setFont(font); }},
        {"ScatterPlot1", [&] { ScatterPlot1_->setFont(font); }},
        {"StatBox1", [&] { StatBox1_->setFont(font); }},
        {"Prioritize1", [&] { Prioritize1_->setFont(font); }},
        {"CompareStats1", [&] { CompareStats1_->setFont(font); }},
        {"JXreportControl1", [&] { JXreportControl1_->setFont(font); }},
        {"JXupdateControl1", [&] { JXupdateControl1_->setFont(font); }},
        {"HatChart1", [&] { HatChart1_->setFont(font); }},
        {"Summary1", [&] { Summary1_->setFont(font); }},
        {"Trieto1", [&] { Trieto1_->setFont(font); }},
    };
    if (const auto setter = setters.find(control); setter != setters.end()) return setter->second();
    // The window and the grids take the font as widgets do.
    QWidget* widget = Control(control);
    // The name must be one that Control knows, since the result is used without a test for null.
    widget->setFont(WidgetFont(font, *widget));
}

void ScreenSet::setUpdateFont(const jxcharts::StdFont& font) {
    JXupdateControl1_->setFont2(font);
}

// Needs a loaded tip, unlike UpdateRuleTip, which tests for one; ruleTipLoaded tells whether it
// may be called.
void ScreenSet::setRuleTipFont(const jxcharts::StdFont& font) {
    ruleTip_->setGeneralFont(font);
}

void ScreenSet::Sync() {
    window_.Sync();
}

frmRuleDesc* ScreenSet::mfrmRuleDesc() const {
    return ruleTip_;
}

bool ScreenSet::ruleTipLoaded() const {
    return ruleTip_ != nullptr;
}

void ScreenSet::LoadRuleTip() {
    // A second load keeps the tip that is there, so the set holds no more than one.
    if (!ruleTip_) ruleTip_ = new frmRuleDesc(window_, viewer_);
}

void ScreenSet::UnloadRuleTip() {
    // ruleTip_ is a QPointer and turns null when its object is deleted, so ruleTipLoaded then
    // answers false and LoadRuleTip can make a new tip. Without a tip this does nothing.
    delete ruleTip_.data();
}

void ScreenSet::ShowStatistics() {
    ShowStatsChooser(window_, viewer_);
}

void ScreenSet::UpdateRuleTip() {
    if (ruleTip_) ruleTip_->Update();
}

// Acts only when the mouse leaves Histogram1 while the control screen is current; other screens
// keep their panes. The event is passed on to the base class in either case, so the histogram
// still handles it.
bool ScreenSet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Histogram1_ && event->type() == QEvent::Leave &&
        viewer_.currentScreen == jxselect::scrControl)
        SwapStatisticsPane(false);
    return QObject::eventFilter(watched, event);
}

void InstallScreens() {
    // The bare `new` needs no owner here, because the set's constructor makes the window its Qt
    // parent.
    frmMain::setScreensInstaller([](frmMain& window) { new ScreenSet(window); });
}

// Gives null for a window on which no set was made, so callers must allow for that.
ScreenSet* ScreensOf(frmMain& window) {
    return window.findChild<ScreenSet*>(kScreensName, Qt::FindDirectChildrenOnly);
}

}  // namespace viewer::qt
