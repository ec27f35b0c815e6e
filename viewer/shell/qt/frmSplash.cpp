/*
 * Builds the progress window with a title banner above a progress control, and keeps the main
 * window disabled while it is up. The constructor disables the main window and records the new
 * splash in one static slot, which the static calls read. An accepted close, or the destructor of
 * the splash still recorded, empties the slot and enables the main window again.
 */
#include "viewer/shell/qt/frmSplash.h"

#include <QCloseEvent>
#include <QLabel>

#include "platform/qt/Pacifier.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/Banner.h"

namespace viewer::qt {
namespace {

constexpr int kWidth = 6000, kHeight = 2160, kBanner = 960, kPacifierHeight = 1095;
constexpr uint32_t kWhite = 0xFFFFFF;

// Gives a reference to the slot, so callers both read and assign through it; null means that no
// splash is loaded.
frmSplash*& LoadedSplash() {
    static frmSplash* splash = nullptr;
    return splash;
}

}  // namespace

frmSplash::frmSplash(QWidget* mainWindow)
    : ProgressWindow(mainWindow, kWidth, kHeight),
      mainWindow_(mainWindow),
      appName_(new QLabel(this)),
      pacifier_(new jxqt::JxPacifier(this)) {
    setObjectName("frmSplash");
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    const double dpi = jxqt::ScreenDpi();
    auto* banner = new Banner(this, kBanner);
    appName_->setObjectName("lblAppName");
    appName_->setParent(banner);
    appName_->setGeometry(banner->width() / 2, 0, banner->width() / 2, banner->height());
    appName_->setAlignment(Qt::AlignCenter);
    appName_->setAttribute(Qt::WA_TranslucentBackground);
    appName_->setStyleSheet("color: white;");
    QFont title("MS Sans Serif");
    title.setPointSizeF(13.5);
    title.setBold(true);
    appName_->setFont(title);
    appName_->setText(jxqt::FromAnsi(ProgramTitle()));

    pacifier_->setObjectName("PacifierControl1");
    QFont text("MS Sans Serif");
    text.setPointSizeF(8.25);
    pacifier_->setFont(text);
    pacifier_->setBackColor(kWhite);
    const int top = banner->height();
    // The control takes its nominal height or what the banner leaves, whichever is less, so it
    // cannot reach below the window.
    pacifier_->setGeometry(0, top, width(),
                           std::min(jxqt::TwipsToPixels(kPacifierHeight, dpi), height() - top));

    CentreOnScreen(*this);
    if (mainWindow_) mainWindow_->setEnabled(false);
    // Disabling the owner disables its windows too; the splash itself stays drawn as enabled.
    setEnabled(true);
    LoadedSplash() = this;
}

frmSplash::~frmSplash() {
    // After an accepted close the slot no longer names this splash, so the main window is not
    // enabled a second time.
    if (LoadedSplash() == this) EnableMainWindow();
}

frmSplash* frmSplash::Loaded() {
    return LoadedSplash();
}

void frmSplash::UnloadShown() {
    if (frmSplash* splash = LoadedSplash()) splash->Unload();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    ProgressWindow::closeEvent(event);
    // A refused close leaves the splash up, so the main window stays disabled.
    if (event->isAccepted()) EnableMainWindow();
}

void frmSplash::EnableMainWindow() {
    if (LoadedSplash() == this) LoadedSplash() = nullptr;
    if (mainWindow_) mainWindow_->setEnabled(true);
}

}  // namespace viewer::qt
