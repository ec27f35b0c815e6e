/*
 * Builds the scheduler's main window and connects its menus, grids, status bar and tray icon to a
 * shared JXScheduler object. User actions mostly set fields in scheduler_.flags or call the
 * scheduler, while callbacks installed by the constructor let the scheduler and the tick object
 * reach back into the window. Form_Load prepares the views and loads the tick and the watcher, and
 * Show fills the task grid and then starts the timer. Layout works in twips: a resize or a moved
 * split bar goes through Arrange_Controls, which recomputes the rectangles and applies them in
 * pixels. Closing the window normally only minimizes it, and Shutdown is the path that really
 * closes it.
 */
#include "scheduler/qt/frmJXScheduler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "platform/qt/AboutBox.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Rounding.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/qt/GridScheme.h"
#include "scheduler/qt/frmConfirm.h"
#include "scheduler/qt/frmEdit.h"
#include "scheduler/qt/frmOptions.h"

namespace sched::qt {

namespace {

constexpr const char* kCaption = "JXSchedule";
constexpr QRgb kBackColor = 0x363173;  // RGB(54,49,115)
constexpr int kSwatchWidth = 20;
constexpr int kSwatchHeight = 50;
constexpr double kHeadingPoints = 12;

// One entry of the status bar's legend. The swatch colour is not stored here: BuildStatusBar asks
// ColorsOf for it by state.
struct Legend {
    sched::RowState state;
    const char* text;
    const char* tip;
};
// BuildStatusBar adds one panel per entry in this order, ahead of the date and time, so adding or
// removing an entry shifts the numbers passed to Panel().
constexpr Legend kLegend[5] = {
    {sched::RowState::Waiting, "Waiting", "Task is currently waiting for its next time or event to run"},
    {sched::RowState::Running, "Running", "Task is Currently Running"},
    {sched::RowState::Condition, "Condition", "The task's run condition has not been met"},
    {sched::RowState::Error, "Error",
     "The task encountered an Error while trying to run; check your filenames, paths, and event address'"},
    {sched::RowState::Disabled, "Disabled", "Task is disabled"},
};

// The lowest byte is red and the third is blue, the reverse of QRgb. For example 0xC00000 gives
// red 0, green 0, blue 192.
QColor FromBgr(uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Window positions and sizes are kept as 16-bit twips. The limit is applied before the cast, so a
// value such as 40000 becomes 32767 instead of wrapping to a negative number.
int16_t Clamped16(double twips) {
    return static_cast<int16_t>(std::clamp(vb::RoundHalfEven(twips), -32768.0, 32767.0));
}

QLabel* Heading(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(kHeadingPoints);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// The bar between the two grids, with its shadow while it is dragged.
class SplitBar : public QFrame {
public:
    // The shadow is a child of the bar's parent, not of the bar, so it can be drawn anywhere
    // between the grids and shares the bar's coordinate system.
    SplitBar(frmJXScheduler& owner, QWidget* parent)
        : QFrame(parent), owner_(owner), shadow_(new QWidget(parent)) {
        setFrameShape(QFrame::Box);
        setCursor(Qt::SizeVerCursor);
        shadow_->setAutoFillBackground(true);
        shadow_->setPalette(QPalette(QApplication::palette().color(QPalette::Dark)));
        shadow_->hide();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        dragging_ = true;
        // The shadow starts exactly over the bar, so a press released without a move reports the
        // bar's own position.
        shadow_->setGeometry(geometry());
        shadow_->show();
        shadow_->raise();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // The event's position is relative to the bar, which stays put during the drag while only
        // the shadow moves. With the bar at y = 200 and the mouse 30 pixels below its top, the
        // shadow goes to 230.
        if (dragging_) shadow_->move(x(), y() + static_cast<int>(event->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        dragging_ = false;
        shadow_->hide();
        owner_.ReleaseSplitter(jxqt::PixelsToTwips(shadow_->y()));
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { owner_.ResetSplitter(); }

private:
    frmJXScheduler& owner_;
    QWidget* shadow_;
    bool dragging_ = false;
};

// Each grid is created inside the initializer of its view. C++ initializes members in the order
// the class declares them, so the grid pointers must be declared before the views, or the nullptr
// initializers would wipe the pointers just assigned. tick_ in turn needs statusView_ to exist
// already.
frmJXScheduler::frmJXScheduler(sched::JXScheduler& scheduler,
                               std::unique_ptr<sched::LiveValueClient> watcherClient)
    : scheduler_(scheduler),
      grdTasks_(nullptr),
      grdLog_(nullptr),
      statusView_(*(grdTasks_ = new jxgrid::Grid)),
      logView_(*(grdLog_ = new jxgrid::Grid)),
      tick_(scheduler, statusView_),
      watcher_(
          scheduler.flags, scheduler.getJXTasks(), scheduler.getTaskAddresses(),
          [&scheduler] { return scheduler.SingleMode; }, std::move(watcherClient)),
      tray_(new jxqt::SysTray(this)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    auto* inner = new QWidget(this);
    inner->setAutoFillBackground(true);
    inner->setPalette(QPalette(QColor(kBackColor)));
    setCentralWidget(inner);
    lblStatus_ = Heading("Status Window", inner);
    lblLog_ = Heading("Log Window", inner);
    // The grids were created without a parent. This puts them inside the central widget, which
    // from here on owns and deletes them.
    grdTasks_->setParent(inner);
    grdLog_->setParent(inner);
    split_ = new SplitBar(*this, inner);
    BuildMenus();
    BuildStatusBar();
    resize(jxqt::TwipsToPixels(12276), jxqt::TwipsToPixels(8832));
    // The scheduler now points into this window. This pointer and the taskRowOrder and taskEditor
    // callbacks below have to be withdrawn in the destructor.
    scheduler_.logView = &logView_;
    tick_.showClock = [this](const std::string& time) {
        Panel(7).setText(QString::fromLatin1(time.c_str()));
        Panel(6).setText(
            QString::fromLatin1(vb::Format(vb::Variant::FromDate(vb::Now()), "Short Date").c_str()));
    };
    tick_.repaintLog = [this] { sched::Repaint_log(logView_, *scheduler_.objReport); };
    // Gives the task indexes in the order the rows are shown. Row 0 is the heading, so the loop
    // starts at 1, and a grid with only its heading gives an empty list.
    scheduler_.taskRowOrder = [this] {
        std::vector<int32_t> order;
        for (int32_t row = 1; row < statusView_.Rows(); ++row) order.push_back(statusView_.RowData(row));
        return order;
    };
    grdTasks_->SetSelectionMode(jxgrid::gridSelectionByRow);
    grdTasks_->MouseDown.Connect([this](int button, int, int x, int y) { GridMouseDown(button, x, y); });
    grdTasks_->MouseUp.Connect([this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
    grdTasks_->MouseMove.Connect([this](int, int, int x, int y) { GridMouseMove(x, y); });
    grdTasks_->BeforeMouseDown.Connect([this](int button, int, int x, int y, bool&) {
        const jxgrid::Grid::Hit hit = grdTasks_->HitTest(QPoint(x, y));
        if (hit.row >= 0 && hit.col == 0 && button == 2) grdTasks_->Select(hit.row, 0, hit.row, 0);
    });
    scheduler_.taskEditor = [this]() -> sched::TaskEditorWindow& {
        // The editor is created on first demand and used again as long as editor_ still refers to
        // one.
        if (!editor_) editor_ = new frmEdit(scheduler_, statusView_, this);
        return *editor_;
    };
    connect(tray_, &jxqt::SysTray::MouseDown, this, [this](int, int) { tray_->RestoreWindow(false); });
}

// The scheduler is held by reference and can outlive the window, so what captured `this` is
// cleared. logView is cleared only while it still points at this window's view, so that another
// view set since then is kept.
frmJXScheduler::~frmJXScheduler() {
    if (scheduler_.logView == &logView_) scheduler_.logView = nullptr;
    scheduler_.taskRowOrder = nullptr;
    scheduler_.taskEditor = nullptr;
}

QWidget& frmJXScheduler::imgSplit() {
    return *split_;
}

// Nothing is deleted here: the index is recorded and a confirmation window is opened, and the call
// returns without waiting for the answer.
void frmJXScheduler::DeleteCurrentTask(int32_t Index) {
    scheduler_.flags.DeleteTaskIndex = Index;
    auto* confirm = new frmConfirm(scheduler_, statusView_, scheduler_.getJXTasks().ItemPtr(Index), this);
    confirm->show();
}

// Index is the task's place in the task collection, while EditRow is the grid row, and the two can
// differ. The flags are set before the editor is asked to show, so it opens for an existing task
// and not a new one.
void frmJXScheduler::EditTask(int32_t Index) {
    scheduler_.flags.IsNewTask = false;
    scheduler_.flags.EditIndex = Index;
    scheduler_.flags.EditRow = grdTasks_->Row();
    const sched::JXTask& task = scheduler_.getJXTasks().Item(Index);
    // A downtime task also counts as an event, so the combined test must come first; after a plain
    // IsEvent test it would never be reached.
    if (task.IsEvent() && task.IsDowntime()) {
        scheduler_.ShowAddDowntime(nullptr);
    } else if (task.IsEvent()) {
        scheduler_.ShowAddEvent(nullptr);
    } else {
        scheduler_.ShowAddSchedule(nullptr);
    }
}

void frmJXScheduler::ShowOptions() {
    if (!options_) options_ = new frmOptions(scheduler_, tick_.tmrScheduler, watcher_.tmrComsrv, this);
    options_->show();
    options_->raise();
    options_->activateWindow();
}

void frmJXScheduler::BuildMenus() {
    mnuTask_ = menuBar()->addMenu(QStringLiteral("Task"));
    QMenu* add = mnuTask_->addMenu(QStringLiteral("&Add"));
    using Show = void (sched::JXScheduler::*)(const sched::JXTask*);
    const std::pair<const char*, Show> kinds[] = {{"Scheduled Task", &sched::JXScheduler::ShowAddSchedule},
                                                  {"Event Task", &sched::JXScheduler::ShowAddEvent},
                                                  {"Downtime Task", &sched::JXScheduler::ShowAddDowntime}};
    for (const auto& kind : kinds) {
        // The member pointer is copied out because the lambda runs long after the local table is
        // gone.
        const Show show = kind.second;
        sched::JXScheduler* scheduler = &scheduler_;
        connect(add->addAction(QString::fromLatin1(kind.first)), &QAction::triggered, this,
                [scheduler, show] {
                    // Marks the task as new before the editor opens; EditTask sets the same flag
                    // to false.
                    scheduler->flags.IsNewTask = true;
                    (scheduler->*show)(nullptr);
                });
    }
    for (const char* caption : {"&EditTask", "&Copy Task", "&Delete Task"}) {
        taskCommands_.push_back(mnuTask_->addAction(QString::fromLatin1(caption)));
    }
    connect(taskCommands_[0], &QAction::triggered, this, [this] {
        // The index is read when the command is chosen, not when the menu is built. 0 means that
        // no task row is current, and the command then does nothing.
        const int32_t index = CurrentTaskIndex();
        if (index > 0) EditTask(index);
    });
    connect(taskCommands_[1], &QAction::triggered, this, [this] {
        const int32_t index = CurrentTaskIndex();
        if (index > 0) scheduler_.CopyVar(index);
    });
    // back() is the Delete command only at this point, since the Force command is appended to the
    // same list further down. Keep this connection ahead of that push_back.
    connect(taskCommands_.back(), &QAction::triggered, this, [this] {
        const int32_t index = CurrentTaskIndex();
        if (index > 0) DeleteCurrentTask(index);
    });
    mnuTask_->addSeparator();
    QAction* force = mnuTask_->addAction(QStringLiteral("&Force Task to Run"));
    taskCommands_.push_back(force);
    connect(force, &QAction::triggered, this, [this] {
        const int32_t index = CurrentTaskIndex();
        // Only records the request; the task is not run from inside the menu handler.
        if (index > 0) scheduler_.flags.ForceTaskIndex = index;
    });
    mnuTask_->addSeparator();
    connect(mnuTask_->addAction(QStringLiteral("&Shutdown JXSchedule")), &QAction::triggered, this,
            [this] { Shutdown(); });
    connect(menuBar()->addAction(QStringLiteral("Options")), &QAction::triggered, this,
            [this] { ShowOptions(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    connect(help->addAction(QStringLiteral("&About")), &QAction::triggered, this, [this] {
        jxqt::AboutSetup about = jxqt::SuiteAbout(QString::fromLatin1(kCaption));
        about.opening = jxqt::AboutOpening::modeless;
        jxqt::ShowAbout(this, about);
    });
}

void frmJXScheduler::BuildStatusBar() {
    for (const Legend& legend : kLegend) {
        auto* panel = new QWidget;
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(2, 0, 2, 0);
        // QPixmap takes the width first, so the swatch is 50 pixels wide and 20 high.
        QPixmap swatch(kSwatchHeight, kSwatchWidth);
        swatch.fill(FromBgr(sched::ColorsOf(legend.state).back));
        {
            // The painter lives in its own block so that it has finished with the pixmap before
            // the label takes it.
            QPainter frame(&swatch);
            frame.setPen(Qt::black);
            // With a one-pixel pen, drawRect reaches one pixel past the rectangle's width and
            // height. Shrinking it to 49 by 19 keeps the right and bottom edges inside the 50 by
            // 20 swatch.
            frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        }
        auto* picture = new QLabel;
        picture->setPixmap(swatch);
        auto* text = new QLabel(QString::fromLatin1(legend.text));
        row->addWidget(picture);
        row->addWidget(text);
        panel->setToolTip(QString::fromLatin1(legend.tip));
        text->setToolTip(panel->toolTip());
        picture->setToolTip(panel->toolTip());
        statusBar()->addWidget(panel);
        panels_.push_back(text);
    }
    // These two labels follow the five legend texts in panels_. They are written through Panel(6)
    // for the date and Panel(7) for the time.
    for (int i = 0; i < 2; ++i) {
        auto* text = new QLabel;
        text->setMinimumWidth(80);
        statusBar()->addPermanentWidget(text);
        panels_.push_back(text);
    }
    Panel(6).setText(QString::fromLatin1(vb::Format(vb::Variant::FromDate(vb::Now()), "Short Date").c_str()));
}

void frmJXScheduler::Set_Colors() {
    ApplyGridScheme(*grdTasks_);
    ApplyGridScheme(*grdLog_);
    ApplyHeadingScheme(*lblStatus_);
    ApplyHeadingScheme(*lblLog_);
}

void frmJXScheduler::Form_Load() {
    // If a shutdown has already been flagged, the application is told to quit and nothing below is
    // loaded or painted.
    if (scheduler_.flags.ShuttingDown) {
        QApplication::quit();
        return;
    }
    scheduler_.flags.ForceTaskIndex = 0;
    tick_.PriorityRepeat = 0;
    setWindowTitle(QString::fromLatin1(kCaption));
    // GridMouseMove ignores the tip until this object exists.
    tip_ = std::make_unique<jxqt::cToolTip>();
    Set_Colors();
    tick_.Load();
    watcher_.Load(scheduler_.TimerInterval);
    sched::Repaint_Status(statusView_, *scheduler_.objTaskGrid);
    sched::Repaint_log(logView_, *scheduler_.objReport);
}

void frmJXScheduler::Show() {
    trace::DebugPrint("JXScheduler Class", "Show", "");
    sched::Load_GridINfo(scheduler_, statusView_);
    show();
    // At least as wide as the status bar's legend needs in this platform's font.
    const int legend = statusBar()->minimumSizeHint().width();
    if (width() < legend) resize(legend, height());
    // The timer starts last, after the grid is loaded and the window is shown and sized.
    tick_.tmrScheduler.Start();
}

double frmJXScheduler::InnerWidthTwips() const {
    return jxqt::PixelsToTwips(centralWidget()->width());
}

// The central widget ends above the status bar, so a visible bar's height is added back. The
// layout gets this full height and the bar's height as separate values.
double frmJXScheduler::InnerHeightTwips() const {
    return jxqt::PixelsToTwips(centralWidget()->height() +
                               (statusBar()->isVisible() ? statusBar()->height() : 0));
}

void frmJXScheduler::Arrange_Controls() {
    const double statusBarTwips = jxqt::PixelsToTwips(statusBar()->height());
    // The sched:: prefix is needed because the plain name would find this member function. The
    // previous layout is passed in and replaced by the result.
    layout_ = sched::Arrange_Controls(layout_, InnerWidthTwips(), InnerHeightTwips(), scheduler_.Splitpercent,
                                      statusBarTwips);
    ApplyLayout();
    // While LoadFlag is set, the window's position and size are not copied to the scheduler, so
    // the values it holds are left alone.
    if (!scheduler_.LoadFlag) {
        scheduler_.left = Clamped16(jxqt::PixelsToTwips(x()));
        scheduler_.top = Clamped16(jxqt::PixelsToTwips(y()));
        scheduler_.Width = Clamped16(jxqt::PixelsToTwips(width()));
        scheduler_.Height = Clamped16(jxqt::PixelsToTwips(height()));
    }
}

void frmJXScheduler::ApplyLayout() {
    const auto place = [](QWidget* widget, const sched::TwipRect& r) {
        widget->setGeometry(jxqt::TwipsToPixels(r.left), jxqt::TwipsToPixels(r.top),
                            jxqt::TwipsToPixels(r.width), jxqt::TwipsToPixels(r.height));
    };
    place(split_, layout_.imgSplit);
    place(lblLog_, layout_.lblLog);
    place(lblStatus_, layout_.lblStatus);
    place(grdTasks_, layout_.grdTasks);
    place(grdLog_, layout_.grdLog);
}

void frmJXScheduler::ReleaseSplitter(double shadowTopTwips) {
    const double H = InnerHeightTwips();
    const double top = sched::SplitterReleaseTop(shadowTopTwips, H);
    layout_.imgSplit.top = top;
    // Despite its name, Splitpercent is a fraction of the inner height: a top of 3600 in a height
    // of 9000 stores 0.4. With a height of zero the old fraction is kept, which avoids a division
    // by zero.
    if (H > 0) scheduler_.Splitpercent = top / H;
    Arrange_Controls();
}

void frmJXScheduler::ResetSplitter() {
    scheduler_.Splitpercent = 0.5;
    Arrange_Controls();
}

void frmJXScheduler::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ArrangeAtItsSize();
}

// A minimized window keeps its controls where they were; the restore brings no resize when the
// size stayed, so both the resize and the state change arrange them.
void frmJXScheduler::ArrangeAtItsSize() {
    if (scheduler_.flags.ShuttingDown || isMinimized()) return;
    // ResizeArranges decides from the outer size, in twips, whether a new layout is made;
    // otherwise the controls stay where they are.
    if (sched::ResizeArranges(jxqt::PixelsToTwips(width()), jxqt::PixelsToTwips(height())))
        Arrange_Controls();
}

void frmJXScheduler::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || scheduler_.flags.ShuttingDown) return;
    ArrangeAtItsSize();
    // Without a notification area a hidden window could not come back: it stays on the taskbar.
    // Decided once the state has settled: the platform may report a state change late.
    if (isMinimized() && jxqt::SysTray::Available()) {
        // The conditions are tested again when the timer fires, because the window may have been
        // restored or a shutdown begun meanwhile. Passing `this` as context drops the call if the
        // window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized() && jxqt::SysTray::Available() && !scheduler_.flags.ShuttingDown) hide();
        });
    }
}

void frmJXScheduler::closeEvent(QCloseEvent* event) {
    // The program's own unload and the end of the session close it; the close box only hides it.
    if (shuttingDownClose_ || QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    event->ignore();
    // The flag is added to the current state, so a maximized window remembers that for its
    // restore. The state change then reaches changeEvent, which hides the window if there is a
    // notification area.
    setWindowState(windowState() | Qt::WindowMinimized);
}

// Turns the grid's current row into a task index through the row's data, since row numbers and
// task indexes need not match. The heading, no row, or a row past the end gives 0.
int32_t frmJXScheduler::CurrentTaskIndex() const {
    const int row = grdTasks_->Row();
    if (row < 1 || row >= grdTasks_->Model().Rows()) return 0;
    return statusView_.RowData(row);
}

void frmJXScheduler::SetTaskCommands(bool enabled) {
    for (QAction* action : taskCommands_) action->setEnabled(enabled);
}

// SetTaskCommands switches the commands together, so the first one stands for all of them.
bool frmJXScheduler::TaskCommandsEnabled() const {
    return !taskCommands_.empty() && taskCommands_.front()->isEnabled();
}

void frmJXScheduler::GridMouseDown(int, int x, int y) {
    const jxgrid::Grid::Hit hit = grdTasks_->HitTest(QPoint(x, y));
    // Runs on the press, so the commands are already enabled or disabled when the right button's
    // release opens the menu. A press on the heading or outside the rows disables them.
    SetTaskCommands(hit.row >= 1);
    // The selection runs from column 1 to the last, leaving out column 0, where a click toggles
    // the task.
    if (hit.row != -1 && hit.col != -1) grdTasks_->Select(hit.row, 1, hit.row, grdTasks_->Model().Cols() - 1);
}

void frmJXScheduler::GridMouseUp(int button, int x, int y) {
    if (button == 2) {
        mnuTask_->popup(QCursor::pos());
        return;
    }
    const jxgrid::Grid::Hit hit = grdTasks_->HitTest(QPoint(x, y));
    // Only column 0 of a task row toggles the task; the heading and clicks outside the rows are
    // ignored.
    if (hit.col == 0 && hit.row >= 1) sched::ToggleTaskEnabled(scheduler_, statusView_, hit.row);
}

void frmJXScheduler::GridMouseMove(int x, int y) {
    const jxgrid::Grid::Hit hit = grdTasks_->HitTest(QPoint(x, y));
    const int row = hit.row;
    const int col = hit.col;
    // Mouse moves arrive many times within one cell, so the tip is rebuilt only when the cell
    // changes.
    if (row == tipRow_ && col == tipCol_) return;
    tipRow_ = row;
    tipCol_ = col;
    if (!tip_) return;
    // The heading row, column 0 and positions outside the cells have no tip, so the one from the
    // previous cell is removed.
    if (row <= 0 || col <= 0) {
        tip_->DelToolTip(grdTasks_, -1);
        return;
    }
    tip_->setBkColor(0xFFFFFF);
    tip_->setTxtColor(0xC00000);  // RGB(0,0,192)
    tip_->setDelayTime(500);
    tip_->setVisibleTime(-1);
    tip_->setStyle(2);
    tip_->DelToolTip(grdTasks_, -1);
    const int32_t index = statusView_.RowData(row);
    // Valid task indexes run from 1 to Count. The old tip is already gone here, so a row without a
    // valid task shows none.
    if (index < 1 || index > scheduler_.getJXTasks().Count()) return;
    tip_->SetToolTipObj(grdTasks_, sched::Task_TipText(scheduler_.getJXTasks().Item(index)), false);
}

void frmJXScheduler::CloseSecondaryWindows() {
    for (QWidget* window : {static_cast<QWidget*>(editor_.data()), static_cast<QWidget*>(options_.data())}) {
        if (!window) continue;
        window->close();
        // Deleting the windows here, rather than leaving them to their parent, means they are gone
        // before the remaining shutdown steps run.
        delete window;
    }
}

void frmJXScheduler::Shutdown() {
    tick_.tmrScheduler.Stop();
    ui::DoEvents();
    // Only a window in its normal state has its position and size recorded. For a minimized or
    // maximized one the scheduler keeps the values it already had.
    if (windowState() == Qt::WindowNoState) {
        scheduler_.top = Clamped16(jxqt::PixelsToTwips(y()));
        scheduler_.left = Clamped16(jxqt::PixelsToTwips(x()));
        scheduler_.Width = Clamped16(jxqt::PixelsToTwips(width()));
        scheduler_.Height = Clamped16(jxqt::PixelsToTwips(height()));
    }
    // The rest of the unload is handed over as a callback, so code that must follow it belongs
    // inside the lambda, not after this call.
    tick_.RequestShutdown([this] {
        trace::DebugPrint("mGLobalMain", "UnloadAll", "Unload Procedure Started");
        CloseSecondaryWindows();
        tray_->NotifyRemove();
        watcher_.Unload();
        tick_.tmrScheduler.Stop();
        ui::DoEvents();
        ui::Sleep(scheduler_.TimerInterval);
        scheduler_.CloseHandles();
        // Set before close(), so that resize and state changes during the close no longer arrange
        // or hide the window.
        scheduler_.flags.ShuttingDown = true;
        trace::DebugPrint("mGLobalMain", "UnloadAll", "JXSchedule Successfully Unloaded");
        scheduler_.WriteTaskFile();
        // Without this flag closeEvent would refuse the close() below and minimize the window
        // instead.
        shuttingDownClose_ = true;
        close();
        if (onShutdown) onShutdown();
    });
}

}  // namespace sched::qt
