/*
 * Builds the white progress window and controls when it may close. Unload raises unloading_ before
 * it calls close(), and closeEvent accepts only a close made with that flag raised.
 * InstallSplashProgress registers a factory, so no window exists until one is asked for.
 */
#include "utilities/qt/frmSplash.h"

#include <QCloseEvent>
#include <memory>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowProgress.h"
#include "utilities/CommandLine.h"

namespace jxutil::qt {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

frmSplash::frmSplash()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::Tool) {
    setObjectName("frmSplash");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(jxqt::TwipsToPixels(6000), jxqt::TwipsToPixels(2160));

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setStyleSheet(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #a6caf0);");
    jxqt::PlaceInTwips(*picture, 0, 0, 6000, 960);

    // Created after the picture with the same parent, so it is stacked above it; the transparent
    // background lets the gradient show through.
    appName_ = new QLabel(QString::fromLatin1(kProgramName), this);
    appName_->setObjectName("lblAppName");
    appName_->setAlignment(Qt::AlignCenter);
    appName_->setAttribute(Qt::WA_TranslucentBackground);
    appName_->setStyleSheet("color: white; background: transparent;");
    QFont title("MS Sans Serif");
    title.setPointSizeF(13.5);
    title.setBold(true);
    appName_->setFont(title);
    jxqt::PlaceInTwips(*appName_, 4440, 480, 1455, 375);

    progress_ = new jxqt::ProgressAnimation(this);
    progress_->setObjectName("PacifierControl1");
    progress_->setStatusTextAlignment(jxqt::ProgressAnimation::AlignCenter);
    progress_->setWindowBackColor(kWhite);
    progress_->setCaptionBackColor(kWhite);
    QFont status("MS Sans Serif");
    status.setPointSizeF(8.25);
    progress_->setFont(status);
    // Starts at 960 twips, directly below the picture band, which is 960 high.
    jxqt::PlaceInTwips(*progress_, 0, 960, 6015, 1095);

    move(jxqt::CentredPosition(size(), nullptr));
}

void frmSplash::Unload() {
    // close() calls closeEvent at once, so a flag set after it would come too late and the close
    // would be refused.
    unloading_ = true;
    close();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    if (unloading_) return QDialog::closeEvent(event);
    event->ignore();
}

void InstallSplashProgress() {
    // Each call of the factory makes a new window and hands its ownership to the caller through
    // the unique_ptr.
    jxqt::InstallWindowProgress([] { return std::make_unique<frmSplash>(); });
}

}  // namespace jxutil::qt
