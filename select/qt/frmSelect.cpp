// The wizard window's frame: the tabs, the button row, the Views tab, and its showing and closing.
#include "select/qt/frmSelect.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "platform/qt/RunModal.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "select/EngineSteps.h"
#include "select/ViewState.h"
#include "select/qt/OrderArrows.h"
#include "select/qt/WizardWidgets.h"
#include "select/qt/frmPopCal.h"
#include "select/qt/frmVarInfo.h"

namespace jxselect::qt {
namespace {

using namespace wizard_widgets;

// The position is the tab index. The constructor pairs caption i with builder i, so both arrays
// must keep the same order.
constexpr std::array<std::string_view, kWizardTabs> kTabCaptions = {"Views",   "Variables", "Filtering",
                                                                    "Options", "Report",    "Save"};
constexpr std::string_view kCancelTip = "Click to cancel current view definition";
constexpr std::string_view kDefaultsTip = "Reset view to default values";
constexpr std::string_view kBackCaption = "<< &Back";
constexpr std::string_view kBackTip = "Go to previous tab in view wizard";
constexpr std::string_view kNextTip = "Go to next tab in view wizard";
constexpr std::string_view kViewsLabel = "Select a View to Run or Edit";
constexpr double kFontPoints = 8.25;
constexpr double kButtonTop = 6090, kButtonHeight = 375, kButtonWidth = 1095;

}  // namespace

frmSelect::frmSelect()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      flow_(std::make_unique<WizardFlow>()) {
    setObjectName("frmSelect");
    setFixedSize(jxqt::TwipsToPixels(8070), jxqt::TwipsToPixels(6555));
    // The layout's twips were measured for a small dialog font.
    QFont small = font();
    // Set before the tabs are built, because the children inherit this font and BuildFilterTab
    // sizes its columns with TextWidthTwips, which measures in it.
    small.setPointSizeF(kFontPoints);
    setFont(small);
    tabSelect_ = Make<QTabWidget>(this, "tabSelect", 0, 0, 8052, 6012);
    using Build = void (frmSelect::*)(QWidget*);
    const std::array<Build, kWizardTabs> builders = {
        &frmSelect::BuildViewsTab,   &frmSelect::BuildVariablesTab, &frmSelect::BuildFilterTab,
        &frmSelect::BuildOptionsTab, &frmSelect::BuildReportTab,    &frmSelect::BuildSaveTab};
    for (size_t i = 0; i < builders.size(); ++i) {
        auto* page = new QWidget;
        tabSelect_->addTab(page, Q(kTabCaptions[i]));
        (this->*builders[i])(page);
    }
    BuildButtons();
    flow_->Wizard().editFilterCell = [this](int row, int col) { EditWhereCell(row, col); };
    flow_->onClosed = [this] {
        CloseDialogs();
        hide();
    };
    // Connected after the pages are added: adding the first page already emits currentChanged,
    // which would otherwise reach the model as a tab change by the user.
    connect(tabSelect_, &QTabWidget::currentChanged, this,
            [this](int tab) { Handle([&] { flow_->ChangeTab(tab); }); });
}

frmSelect::~frmSelect() {
    CloseDialogs();
}

void frmSelect::BuildButtons() {
    cmdCancel_ =
        MakeButton(this, "cmdCancel", "&Cancel", kCancelTip, 120, kButtonTop, kButtonWidth, kButtonHeight);
    cmdDefaults_ = MakeButton(this, "cmdDefaults", flow_text::NewCaption, kDefaultsTip, 1320, kButtonTop,
                              kButtonWidth, kButtonHeight);
    cmdBack_ =
        MakeButton(this, "cmdBack", kBackCaption, kBackTip, 4320, kButtonTop, kButtonWidth, kButtonHeight);
    cmdNext_ = MakeButton(this, "cmdNext", flow_text::EditCaption, kNextTip, 5520, kButtonTop, kButtonWidth,
                          kButtonHeight);
    // The caption and tip of Run are read once, here; RefreshButtons later updates only whether
    // the button is enabled.
    const ViewState& s = CurrentView();
    cmdRun_ =
        MakeButton(this, "cmdRun", s.RunCaption, s.RunTooltip, 6840, kButtonTop, kButtonWidth, kButtonHeight);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickCancel(); }); });
    connect(cmdDefaults_, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickDefaults(); }); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickBack(); }); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { Handle([&] { flow_->ClickNext(); }); });
    connect(cmdRun_, &QPushButton::clicked, this, [this] {
        // Switched off before the run starts so that a second click cannot start another. The
        // Refresh at the end of Handle sets it again from RunEnabled, unless the run closed the
        // flow.
        cmdRun_->setEnabled(false);
        Handle([&] { flow_->ClickRun(); });
    });
}

void frmSelect::BuildViewsTab(QWidget* tab) {
    Make<QLabel>(tab, "lblViews", 120, 120, 7680, 255, Q(kViewsLabel));
    lstQueries_ = Make<QListWidget>(tab, "lstQueries", 120, 420, 7680, 5040);
    connect(lstQueries_, &QListWidget::currentRowChanged, this,
            [this](int row) { Handle([&] { flow_->SelectQuery(row); }); });
    connect(lstQueries_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = lstQueries_->row(item);
        Handle([&] { flow_->DoubleClickQuery(row); });
    });
}

void frmSelect::Open() {
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    FillVariableLists();
    Handle([&] { flow_->Open(); });
}

// The gate between widget events and the model. Events are dropped while Refresh is writing to the
// widgets and once the flow is closed. Only vb::Error is caught; other exceptions pass through.
// After a caught error the refresh still runs, so the widgets fall back to what the model really
// holds. The flow is tested again after the handler, because the handler itself may have closed
// it.
void frmSelect::Handle(const std::function<void()>& handler) {
    if (refreshing_ || !flow_ || flow_->Closed()) return;
    try {
        handler();
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle().toStdString());
    }
    if (flow_->Closed()) return;
    Refresh();
}

void frmSelect::Refresh() {
    // While this is set Handle returns at once, which covers signals that a single refresh step
    // does not block.
    refreshing_ = true;
    setWindowTitle(Q(flow_->Caption()));
    RefreshButtons();
    RefreshViews();
    RefreshVariables();
    RefreshRange();
    RefreshWhereGrid();
    RefreshOptions();
    RefreshReport();
    RefreshSave();
    refreshing_ = false;
}

void frmSelect::RefreshButtons() {
    {
        QSignalBlocker block(tabSelect_);
        tabSelect_->setCurrentIndex(flow_->CurrentTab());
    }
    cmdBack_->setEnabled(flow_->BackEnabled());
    cmdNext_->setEnabled(flow_->NextEnabled());
    cmdRun_->setEnabled(flow_->RunEnabled());
    cmdDefaults_->setText(Q(flow_->DefaultsCaption()));
    cmdNext_->setText(Q(flow_->NextCaption()));
}

void frmSelect::RefreshViews() {
    QSignalBlocker block(lstQueries_);
    const std::vector<std::string>& queries = flow_->Queries();
    // The list is rebuilt only when its size or a text differs, so an ordinary refresh keeps the
    // items and the scroll position.
    bool same = lstQueries_->count() == static_cast<int>(queries.size());
    for (int i = 0; same && i < lstQueries_->count(); ++i)
        same = lstQueries_->item(i)->text() == Q(queries[static_cast<size_t>(i)]);
    if (!same) {
        lstQueries_->clear();
        for (const std::string& name : queries) lstQueries_->addItem(Q(name));
    }
    lstQueries_->setCurrentRow(flow_->QueryIndex());
}

int frmSelect::TextWidthTwips(const QString& text) const {
    return static_cast<int>(jxqt::PixelsToTwips(QFontMetrics(font()).horizontalAdvance(text)));
}

// For "Avg_Speed" the wider of "Avg" and "Speed" counts, not their sum. An empty name still gets
// the width of the "W".
int frmSelect::GetColumnWidth(const std::string& name) const {
    int widest = 0;
    for (const QString& part : Q(name).split('_')) widest = std::max(widest, TextWidthTwips(part));
    return widest + TextWidthTwips("W");
}

// The moves are member pointers, so one routine can serve different arrow pairs. The returned
// timer belongs to the window.
QTimer* frmSelect::RepeatWhileHeld(OrderArrows* arrows, const char* timerName, RepeatMoves moves) {
    auto* timer = new QTimer(this);
    timer->setObjectName(timerName);
    arrows->pressed = [this, timer, moves](int position, int length) {
        // A press in the first half of the pair means the first arrow: with length 40, position 19
        // gives 38 < 40 and is first, while 20 gives 40 and is second.
        Handle([&] { (Wizard().*moves.press)(position * 2 < length); });
        // Started after the press has run, so that the interval comes from the state the press
        // left behind. If the press closed the flow, no timer starts.
        if (!flow_->Closed()) timer->start((Wizard().*moves.repeat)().Interval());
    };
    arrows->released = [this, timer, moves] {
        timer->stop();
        Handle([&] { (Wizard().*moves.release)(); });
    };
    connect(timer, &QTimer::timeout, this, [this, timer, moves] {
        Handle([&] { (Wizard().*moves.tick)(); });
        // The tick may have ended the repeat or closed the flow, so both are checked before the
        // next interval is taken.
        if (flow_->Closed() || !(Wizard().*moves.repeat)().Running()) return timer->stop();
        timer->setInterval((Wizard().*moves.repeat)().Interval());
    });
    return timer;
}

void frmSelect::CloseDialogs() {
    // The pointer is null when no calendar is open. Hiding an open one makes its DisplayDialog
    // return inside ShowCalendar, which then finds the flow closed and drops the answer.
    if (calendar_) calendar_->hide();
    if (frmVarInfo* info = OpenVarInfoDialog()) info->close();
}

void frmSelect::reject() {
    // Going through the button means that Esc does nothing while Cancel is disabled.
    cmdCancel_->click();
}

void frmSelect::closeEvent(QCloseEvent* event) {
    // The close box: as Cancel.
    if (flow_ && !flow_->Closed()) Handle([&] { flow_->CloseBox(); });
    CloseDialogs();
    event->accept();
}

void InstallWizardWindow() {
    // A new window and flow are made for each showing and destroyed at its end. Opening may
    // already close the flow, in which case nothing is shown. If the modal run ends with the flow
    // still open, it is closed here as by the close box, so the model does not stay open without a
    // window.
    SetWizardWindow([](JXselect&) {
        frmSelect window;
        window.Open();
        if (window.Flow().Closed()) return;
        window.Flow().Wizard().SetShown(true);
        jxqt::RunModal(window);
        if (!window.Flow().Closed()) window.Flow().CloseBox();
    });
}

}  // namespace jxselect::qt
