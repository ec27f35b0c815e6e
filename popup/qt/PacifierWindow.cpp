#include "popup/qt/PacifierWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "platform/qt/Banner.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowProgress.h"
#include "platform/trace/Trace.h"

namespace popup::qt {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kBannerWidth = 4800;

}  // namespace

PacifierWindow::PacifierWindow() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName("frmPacifierJX");
    setStyleSheet("QDialog { background: white; }");
    resize(jxqt::TwipsToPixels(6000), jxqt::TwipsToPixels(1980));
    trace::DebugPrint("frmPacifierJX", "Form_Load", "");
    image_ = new QLabel(this);
    image_->setObjectName("Image1");
    jxqt::PlaceInTwips(*image_, 0, 0, kBannerWidth, 768);
    image_->setPixmap(jxqt::SuiteBanner(image_->size()));
    appName_ = new QLabel(this);
    appName_->setObjectName("lblAppName");
    appName_->setAlignment(Qt::AlignCenter);
    appName_->setAttribute(Qt::WA_TranslucentBackground);
    QFont nameFont("MS Sans Serif");
    nameFont.setPointSizeF(9.6);
    nameFont.setBold(true);
    appName_->setFont(nameFont);
    // Designed for a 6000-twip form that the load narrows to the banner's width: the name and the
    // progress keep their size but end at the narrowed form's right edge, so neither is cut off.
    jxqt::PlaceInTwips(*appName_, kBannerWidth - 1455, 480, 1455, 495);
    appName_->setText(kAppName);
    progress_ = new jxqt::ProgressAnimation(this);
    progress_->setObjectName("jxPacifier");
    progress_->setStatusTextAlignment(jxqt::ProgressAnimation::AlignCenter);
    progress_->setWindowBackColor(kWhite);
    progress_->setCaptionBackColor(kWhite);
    QFont small("MS Sans Serif");
    small.setPointSizeF(7.8);
    progress_->setFont(small);
    jxqt::PlaceInTwips(*progress_, -15, 945, kBannerWidth + 15, 1095);
    setFixedSize(image_->width(), height());
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void PacifierWindow::closeEvent(QCloseEvent* event) {
    // Only the program takes the window down (by destroying it).
    event->ignore();
}

std::shared_ptr<jxqt::WindowProgress> MakePacifierWindow() {
    return std::make_shared<jxqt::WindowProgress>([] { return std::make_unique<PacifierWindow>(); });
}

void InstallPacifierWindow() {
    ui::InstallProgress(MakePacifierWindow());
}

}  // namespace popup::qt
