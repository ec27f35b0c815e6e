/*
 * Builds a frameless tool window of fixed size in its constructor and turns down close events.
 * Measures are kept in twips and converted to pixels where they are used. The banner and the title
 * share the top strip, and the progress control fills the full width at the bottom edge. The
 * window is the Qt parent of these widgets and deletes them with itself.
 */
#include "setup/appl/qt/frmPacifier.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "platform/qt/Banner.h"
#include "platform/qt/Units.h"
#include "setup/appl/FileCommands.h"

namespace jxappl::qt {
namespace {

// A twip is 1/1440 inch. The strip (768) and the bar (1095) take 1863 of the 2160 high, leaving
// 297 between them.
constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 2160;
constexpr int kBannerWidthTwips = 4800;
constexpr int kBannerHeightTwips = 768;
constexpr int kBarHeightTwips = 1095;

}  // namespace

frmPacifier::frmPacifier(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    // Showing the window does not take the focus from the one in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));
    auto* banner = new QLabel(this);
    banner->setPixmap(jxqt::SuiteBanner(
        QSize(jxqt::TwipsToPixels(kBannerWidthTwips), jxqt::TwipsToPixels(kBannerHeightTwips))));
    banner->move(0, 0);
    appName_ = new QLabel(QString::fromLatin1(std::string(kProgramTitle).c_str()), this);
    QFont bold("MS Sans Serif");
    bold.setPointSizeF(7.8);
    bold.setBold(true);
    appName_->setFont(bold);
    appName_->setAlignment(Qt::AlignCenter);
    // The title starts where the pixmap really ends, not at the requested width; width() is final
    // because setFixedSize ran earlier.
    appName_->setGeometry(banner->pixmap().width(), 0, width() - banner->pixmap().width(),
                          jxqt::TwipsToPixels(kBannerHeightTwips));
    appName_->setWordWrap(true);
    pacifier_ = new jxqt::JxPacifier(this);
    pacifier_->setObjectName("PacifierControl1");
    pacifier_->setBackColor(0xFFFFFF);
    QFont plain("MS Sans Serif");
    plain.setPointSizeF(7.8);
    pacifier_->setFont(plain);
    pacifier_->setGeometry(0, height() - jxqt::TwipsToPixels(kBarHeightTwips), width(),
                           jxqt::TwipsToPixels(kBarHeightTwips));
    if (QScreen* screen = this->screen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
}

void frmPacifier::closeEvent(QCloseEvent* event) {
    // Only the save takes the window down, by unloading the progress.
    event->ignore();
}

}  // namespace jxappl::qt
