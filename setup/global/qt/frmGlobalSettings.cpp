/*
 * Runs the main window around one current editor screen. A Show method creates the screen of its
 * mode and passes it to ShowScreen, which makes it current; File Save, resizing and closing then
 * reach it through EditorScreen, whichever it is. Until then screen_ is null, so Layout does
 * nothing, Save returns false and closing goes ahead. ReadRegWindowInfo applies the stored
 * placement and shows the window, and closeEvent writes the placement back.
 */
#include "setup/global/qt/frmGlobalSettings.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "dialogs/qt/WebLinks.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Text.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/ui/Ui.h"
#include "setup/global/GlobalTexts.h"
#include "setup/global/RulesEditor.h"
#include "setup/global/UsersEditor.h"
#include "setup/global/qt/RulesScreen.h"
#include "setup/global/qt/SecurityScreen.h"
#include "setup/global/qt/UnitsScreen.h"

namespace jxglobal::qt {
namespace {

// These sizes are in twips; at 96 dots per inch 15 twips make a pixel, so the minimum is about 587
// x 560 pixels.
constexpr int kMinimumWidth = 8800;
constexpr int kMinimumHeight = 8400;
constexpr int kDefaultWidth = 9600;
constexpr int kDefaultHeight = 9000;

}  // namespace

frmGlobalSettings::frmGlobalSettings(std::string unitsFile)
    : unitsFile_(std::move(unitsFile)),
      central_(new QWidget(this)),
      datePanel_(new QLabel(this)),
      timePanel_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("JX Setup - Rules"));
    setCentralWidget(central_);
    setMinimumSize(jxqt::TwipsToPixels(kMinimumWidth), jxqt::TwipsToPixels(kMinimumHeight));
    if (QScreen* screen = this->screen()) setMaximumSize(screen->size());
    statusBar()->addPermanentWidget(datePanel_);
    statusBar()->addPermanentWidget(timePanel_);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { Tick(); });
    clock->start(1000);
    // Fills the date and time at once; the timer would leave them empty for the first second.
    Tick();
    BuildMenus();
    resize(jxqt::TwipsToPixels(kDefaultWidth), jxqt::TwipsToPixels(kDefaultHeight));
}

frmGlobalSettings::~frmGlobalSettings() = default;

void frmGlobalSettings::Tick() {
    const QDateTime now = QDateTime::currentDateTime();
    datePanel_->setText(now.date().toString(QStringLiteral("M/d/yyyy")));
    timePanel_->setText(now.time().toString(QStringLiteral("h:mm AP")));
}

void frmGlobalSettings::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuSave = file->addAction(QStringLiteral("&Save"), this, [this] { Save(); });
    file->addAction(QStringLiteral("E&xit"), this, [this] { close(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents"), this, [] { OpenHelpContents(); });
    help->addAction(QStringLiteral("&Index"), this, [] { OpenHelpIndex(); });
    help->addSeparator();
    jxdlg::qt::AddWebLinks(*help->addMenu(QStringLiteral("Tarvenic on the &Web")), jxdlg::qt::MakerPages());
    help->addSeparator();
    help->addAction(QStringLiteral("&About JX Setup"), this, [this] {
        jxqt::ShowAbout(
            this, jxqt::SuiteAbout(jxqt::FromAnsi(std::string(kProgramTitle)), jxqt::kAboutLargeTitlePoints));
    });
}

void frmGlobalSettings::ShowScreen(QGroupBox* frame, EditorScreen* screen, const char* caption, Mode mode) {
    // Screens not created yet are still null and are passed over.
    for (QWidget* other : std::initializer_list<QWidget*>{fraRules, fraSecurity, FraUnits}) {
        if (other && other != frame) other->hide();
    }
    frame->show();
    // Both pointers lead to the same object through its two bases: QGroupBox to place it,
    // EditorScreen to resize, save and close it. They and mode_ have to be set before Layout,
    // which reads all three.
    frame_ = frame;
    screen_ = screen;
    setWindowTitle(QString::fromLatin1(caption));
    mode_ = mode;
    Layout();
}

void frmGlobalSettings::ShowRules(std::unique_ptr<RulesEditor> editor) {
    fraRules = new RulesScreen(central_, std::move(editor));
    ShowScreen(fraRules, fraRules, "JX Setup - Rules", Mode::Rules);
    // The rules load after their screen is shown and laid out, whereas the users and units load
    // before.
    fraRules->LoadRulesListMode();
}

void frmGlobalSettings::ShowSecurity(std::unique_ptr<UsersEditor> editor) {
    fraSecurity = new SecurityScreen(central_, std::move(editor));
    fraSecurity->LoadSecurity();
    ShowScreen(fraSecurity, fraSecurity, "JX Setup - Security", Mode::Security);
}

void frmGlobalSettings::ShowUnits() {
    FraUnits = new UnitsScreen(central_, unitsFile_);
    FraUnits->LoadUnitsData();
    ShowScreen(FraUnits, FraUnits, "JX Setup - Units of Measure", Mode::Units);
}

void frmGlobalSettings::Layout() {
    // Resize events can arrive before a screen exists, and a minimized window has no useful size
    // to lay out.
    if (isMinimized() || !screen_) return;
    const int sw = jxqt::PixelsToWholeTwips(central_->width()),
              sh = jxqt::PixelsToWholeTwips(central_->height());
    // The frame starts 50 twips in and leaves 50 free at the right, or 150 for the rules: a width
    // of 9600 gives 9500, or 9400 for the rules.
    jxqt::PlaceInTwips(*frame_, 50, 50, sw - (mode_ == Mode::Rules ? 200 : 100), sh - 100);
    // Comes after the frame is placed, because the screens work out their parts from their own
    // current width and height.
    screen_->ResizeScreen();
}

void frmGlobalSettings::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Layout();
}

bool frmGlobalSettings::Save() {
    return screen_ && screen_->Save();
}

bool frmGlobalSettings::QueryClose() {
    return !screen_ || screen_->QueryClose();
}

void frmGlobalSettings::closeEvent(QCloseEvent* event) {
    // A refused close keeps the window open and stores no placement.
    if (!QueryClose()) {
        event->ignore();
        return;
    }
    WriteRegWindowInfo();
    event->accept();
}

void frmGlobalSettings::ReadRegWindowInfo() {
    const WindowInfo info = jxglobal::ReadRegWindowInfo();
    // Without a stored key the constructor's default size stands. The window is shown in either
    // case, so the caller need not do it.
    if (info.keyFound) {
        jxqt::WindowPlacement placement{info.left, info.top, info.width, info.height, info.state};
        jxqt::ApplyPlacement(*this, placement, {QSize(kMinimumWidth, kMinimumHeight), false});
    }
    show();
}

void frmGlobalSettings::WriteRegWindowInfo() const {
    const jxqt::WindowPlacement placement = jxqt::PlacementOf(*this);
    // Any state but maximized is stored as normal, so a window closed while minimized does not
    // come back minimized.
    const int state = placement.windowState == jxqt::vbMaximized ? jxqt::vbMaximized : jxqt::vbNormal;
    jxglobal::WriteRegWindowInfo(
        {placement.left, placement.top, placement.width, placement.height, state, true});
}

}  // namespace jxglobal::qt
