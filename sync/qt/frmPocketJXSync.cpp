/*
 * Builds the sync tool's working window and turns its clicks into sync commands. The constructor
 * creates the widgets, menus and status panels, connects the signals and lays everything out; Send
 * opens the upload window, and the other three buttons run their functions under the wait cursor
 * through Busy. A resize of the client area or a dropped splitter leads to ArrangeControls, which
 * computes in twips from splitRatio_ and places the widgets in pixels. The connection text, the
 * log lines and the enabled state are set through public methods, while a timer keeps the clock
 * panels current.
 */
#include "sync/qt/frmPocketJXSync.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "dialogs/qt/WebLinks.h"
#include "platform/fs/Folders.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/SysTray.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WaitCursor.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "sync/CommitRecords.h"
#include "sync/Connection.h"
#include "sync/ListCommands.h"
#include "sync/ProgramEnd.h"
#include "sync/SyncState.h"
#include "sync/qt/frmLogViewer.h"
#include "sync/qt/frmUpload.h"

namespace jxsync::qt {

namespace {

constexpr const char* kFrmPocketJXSyncCaption = "PocketJXSync";
constexpr const char* kHelpFileName = "PocketJXSync.hlp";
constexpr const char* kWebMenuCaption = "Tarvenic on the &Web";
constexpr double kFrmPocketJXSyncWidthTwips = 11415;
constexpr double kFrmPocketJXSyncHeightTwips = 8550;
constexpr double kMinWidthTwips = 3000;
constexpr double kMinHeightTwips = 4000;
constexpr double kButtonWidthTwips = 2295;
constexpr double kButtonHeightTwips = 375;
constexpr int kClockMs = 1000;

// The suite's box with the program's name as title, in larger type; modal without holding up the
// caller, so the tray's timers go on while it is open.
void ShowAbout(QWidget* owner) {
    jxqt::AboutSetup about = jxqt::SuiteAbout(QString::fromLatin1(jxsync::kProgramTitle), 13.5);
    about.opening = jxqt::AboutOpening::modalReturning;
    jxqt::ShowAbout(owner, about);
}

// Names the help file by the program's own directory, so the current directory does not matter.
void ShowHelp(ui::HelpCommand command) {
    ui::HelpRequest request;
    request.file = files::ProgramDirectory() + "/" + kHelpFileName;
    request.command = command;
    ui::ShowHelp(request);
}

// The hourglass over the window while a command runs.
template <class Command>
void Busy(Command command) {
    // Lives until the function returns, so the cursor is restored after the command, even when the
    // command throws.
    const jxqt::WaitCursor wait;
    command();
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here.
// client_ and the frames must therefore be declared before the widgets that take them as parent,
// and list_ after the grid it refers to.
frmPocketJXSync::frmPocketJXSync(QWidget* parent)
    : QMainWindow(parent),
      client_(new QWidget(this)),
      fraGrid_(new QGroupBox(QStringLiteral("Current Device File List"), client_)),
      grdRecords_(new jxgrid::Grid(fraGrid_)),
      imgSplit_(new jxqt::SplitterBar(false, client_)),
      fraButtons_(new QGroupBox(client_)),
      cmdSend_(new QPushButton(QStringLiteral("Send Template"), fraButtons_)),
      cmdRemove_(new QPushButton(QStringLiteral("Remove Template"), fraButtons_)),
      cmdReceive_(new QPushButton(QStringLiteral("Commit Records to JX"), fraButtons_)),
      cmdRefresh_(new QPushButton(QStringLiteral("Refresh List"), fraButtons_)),
      fraLog_(new QGroupBox(QStringLiteral("Activity Log"), client_)),
      txtLog_(new QPlainTextEdit(fraLog_)),
      stsJX_(new QStatusBar(client_)),
      list_(*grdRecords_) {
    setWindowTitle(QString::fromLatin1(kFrmPocketJXSyncCaption));
    setCentralWidget(client_);
    setMinimumSize(jxqt::TwipsToPixels(kMinWidthTwips), jxqt::TwipsToPixels(kMinHeightTwips));
    resize(jxqt::TwipsToPixels(kFrmPocketJXSyncWidthTwips), jxqt::TwipsToPixels(kFrmPocketJXSyncHeightTwips));
    // The layout measures client_, not the whole window, so the resize is watched there;
    // eventFilter receives it.
    client_->installEventFilter(this);

    txtLog_->setReadOnly(true);
    txtLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdReceive_->setDefault(true);
    // Qt lets a default button answer Enter by itself only in a dialog. In this main window two
    // shortcuts do it, one for the main key and one for the keypad.
    for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            if (cmdReceive_->isEnabled()) cmdReceive_->click();
        });

    BuildMenus();
    // Comes before the first ArrangeControls, which asks the status bar for its height and needs
    // the panels in it.
    BuildStatusBar();
    list_.Init();

    connect(cmdSend_, &QPushButton::clicked, this, [this] { ShowSendWindow(); });
    connect(cmdRemove_, &QPushButton::clicked, this, [] { Busy(jxsync::Remove); });
    connect(cmdReceive_, &QPushButton::clicked, this, [] { Busy(jxsync::Commit_Records); });
    connect(cmdRefresh_, &QPushButton::clicked, this, [] { Busy(jxsync::RefreshInfo); });
    // Connected after list_.Init(), so cell changes during the grid's setup do not reach the
    // handler.
    grdRecords_->RowColChange.Connect([this] { CurrentCellChanged(); });
    grdRecords_->MouseUp.Connect([this](int, int, int x, int y) { ListMouseUp(QPoint(x, y)); });
    // The bar reports its top in pixels, while DropSplitter works in twips.
    connect(imgSplit_, &jxqt::SplitterBar::Dropped, this,
            [this](int top) { DropSplitter(jxqt::PixelsToTwips(top)); });

    // Form_Load
    cmdRemove_->setEnabled(false);
    cmdReceive_->setEnabled(false);
    splitRatio_ = kInitialSplitRatio;
    ArrangeControls();
}

void frmPocketJXSync::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuReconnect_ =
        file->addAction(QStringLiteral("&ReConnect to Device"), this, [] { jxsync::Reconnect(); });
    mnuExit_ = file->addAction(QStringLiteral("E&xit"), this, [] { jxsync::ShutDown(); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuViewLog_ = tools->addAction(QStringLiteral("View Log File"), this, [this] {
        // No pointer is kept: the viewer deletes itself when closed, or goes with this window as
        // its parent.
        auto* viewer = new frmLogViewer(this);
        viewer->show();
    });
    QMenu* pocketjx = tools->addMenu(QStringLiteral("PocketJX"));
    mnuInstall_ = pocketjx->addAction(QStringLiteral("Install PocketJX on a Device"), this,
                                      [] { jxsync::InstallPocketJX(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuContents_ =
        help->addAction(QStringLiteral("&Contents"), this, [] { ShowHelp(ui::HelpCommand::contents); });
    // A keyword request without a keyword opens the index.
    mnuIndex_ = help->addAction(QStringLiteral("&Index"), this, [] { ShowHelp(ui::HelpCommand::keyword); });
    help->addSeparator();
    jxdlg::qt::AddWebLinks(*help->addMenu(QString::fromLatin1(kWebMenuCaption)), jxdlg::qt::MakerPages());
    help->addSeparator();
    mnuAbout_ = help->addAction(QStringLiteral("&About PocketJXSync"), this, [this] { ShowAbout(this); });
}

void frmPocketJXSync::BuildStatusBar() {
    stsJX_->setSizeGripEnabled(false);
    // Panel 0 holds the connection text, 2 the date and 3 the time. Panel 1 alone gets a stretch
    // factor, so it takes up the spare width and pushes the date and time to the right.
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(stsJX_);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        stsJX_->addWidget(panels_[i], i == 1 ? 1 : 0);
    }
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { UpdateClock(); });
    clock->start(kClockMs);
    // Fills the clock at once; the timer's first tick comes only after a second. The panels must
    // already exist.
    UpdateClock();
}

void frmPocketJXSync::UpdateClock() {
    // One reading serves both panels, so around midnight the date and the time cannot come from
    // different days.
    const vb::Variant now = vb::Variant::FromDate(vb::Now());
    panels_[2]->setText(QString::fromLatin1(vb::FormatDateTime(now, vb::vbShortDate)));
    panels_[3]->setText(QString::fromLatin1(vb::FormatDateTime(now, vb::vbLongTime)));
}

// Takes 1 to 4 while the array counts from 0: panel 1 is the connection text in panels_[0], panel
// 4 the time in panels_[3].
std::string frmPocketJXSync::PanelText(int panel) const {
    return jxqt::ToAnsi(panels_[panel - 1]->text());
}

void frmPocketJXSync::SetConnectionPanel(const std::string& text) {
    panels_[0]->setText(jxqt::FromAnsi(text));
}

// Switches the device commands and the list together. Exit, the log viewer and the help entries
// are left out, so they stay usable while the rest is disabled.
void frmPocketJXSync::SetFormButtonsEnabled(bool enabled) {
    for (QAction* item : {mnuInstall_, mnuReconnect_}) item->setEnabled(enabled);
    // The element type is spelled out because the grid and the buttons have different pointer
    // types, from which a plain braced list could not deduce one.
    for (QWidget* control :
         std::initializer_list<QWidget*>{grdRecords_, cmdReceive_, cmdRefresh_, cmdRemove_, cmdSend_})
        control->setEnabled(enabled);
}

// Adds the text exactly where the log ends and supplies no line break, so an entry has to bring
// its own. Carriage returns are dropped: "a\r\n" goes in as "a\n".
void frmPocketJXSync::AppendLog(const std::string& entry) {
    QString text = jxqt::FromAnsi(entry);
    text.remove(QLatin1Char('\r'));
    // Text is inserted at the cursor, which a click in the log may have moved, and would replace a
    // selection there.
    txtLog_->moveCursor(QTextCursor::End);
    txtLog_->insertPlainText(text);
    // Scrolls the new entry into view.
    txtLog_->moveCursor(QTextCursor::End);
}

// Measures the client area, has the free function of the same name compute the places, and applies
// them. Call it after any change to splitRatio_ or the client size.
void frmPocketJXSync::ArrangeControls() {
    MainLayoutInput input;
    input.clientWidth = jxqt::PixelsToTwips(client_->width());
    input.clientHeight = jxqt::PixelsToTwips(client_->height());
    input.splitRatio = splitRatio_;
    // Taken from the size hint, not the present height, because the bar gets its geometry only at
    // the end of this function.
    input.statusHeight = jxqt::PixelsToTwips(stsJX_->sizeHint().height());
    input.buttonWidth = kButtonWidthTwips;
    input.buttonHeight = kButtonHeightTwips;
    // The qualification is needed: the bare name would find this member function instead of the
    // layout function.
    const MainLayout at = jxsync::qt::ArrangeControls(input);
    // setGeometry counts from the parent: the grid is placed within fraGrid_, the log box within
    // fraLog_, the commands within fraButtons_, and the frames and splitter within client_.
    imgSplit_->setGeometry(ToPixels(at.imgSplit));
    fraButtons_->setGeometry(ToPixels(at.fraButtons));
    fraGrid_->setGeometry(ToPixels(at.fraGrid));
    fraLog_->setGeometry(ToPixels(at.fraLog));
    txtLog_->setGeometry(ToPixels(at.txtLog));
    grdRecords_->setGeometry(ToPixels(at.grdRecords));
    cmdSend_->setGeometry(ToPixels(at.cmdSend));
    cmdRemove_->setGeometry(ToPixels(at.cmdRemove));
    cmdReceive_->setGeometry(ToPixels(at.cmdReceive));
    cmdRefresh_->setGeometry(ToPixels(at.cmdRefresh));
    const int statusHeight = stsJX_->sizeHint().height();
    // Placed directly in pixels, so no twip rounding comes between the bar and the bottom edge: a
    // client 500 high with a bar of 22 puts it at 478.
    stsJX_->setGeometry(0, client_->height() - statusHeight, client_->width(), statusHeight);
}

// Stores the place as a share of the height, not as a distance, so that later layouts can scale
// it. A clamped top of 1500 in a height of 6000 is kept as 0.25.
void frmPocketJXSync::DropSplitter(double topTwips) {
    const double SH = jxqt::PixelsToTwips(client_->height());
    const double top = ClampSplitter(topTwips, SH, kSplitMargin);
    // With no height there is nothing to divide by, and the former ratio stays.
    if (SH > 0) splitRatio_ = top / SH;
    ArrangeControls();
}

void frmPocketJXSync::ListMouseUp(QPoint viewportPos) {
    const jxgrid::Grid::Hit hit = grdRecords_->HitTest(viewportPos);
    // Only a release in column 0 on a row toggles a check; elsewhere the click has no effect here.
    if (hit.row < 0 || hit.col != 0) return;
    // Makes the clicked row the current one before its check changes.
    grdRecords_->Select(hit.row, 0, hit.row, 0);
    list_.ToggleCheck(hit.row);
}

void frmPocketJXSync::CurrentCellChanged() {
    // Row changes while the list is being filled are not the user's; the Remove button keeps its
    // state until the next change after loading.
    if (jxsync::SyncState::Instance().ListLoading) return;
    cmdRemove_->setEnabled(jxsync::CanRemoveCurrentRow());
}

void frmPocketJXSync::ShowSendWindow() {
    // Each call makes a new window with this one as parent, so it is destroyed with it at the
    // latest; show() returns without waiting for it to close.
    auto* upload = new frmUpload(this);
    upload->show();
}

bool frmPocketJXSync::eventFilter(QObject* watched, QEvent* event) {
    // Form_Resize: the minimum size is the window's own; nothing moves while minimised.
    if (watched == client_ && event->type() == QEvent::Resize && !isMinimized()) ArrangeControls();
    // The resize is only observed: the base class's answer is returned, so client_ still gets its
    // event.
    return QMainWindow::eventFilter(watched, event);
}

// Until AllowClose sets closing_, a close request is refused and the window merely put out of
// sight, with its list and log intact.
void frmPocketJXSync::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    // Hidden, the program would be out of reach where no notification area brings it back.
    if (jxqt::SysTray::Available())
        hide();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

}  // namespace jxsync::qt
