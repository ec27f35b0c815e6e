#include "setup/appl/qt/frmPacifier.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "platform/qt/Units.h"
#include "setup/appl/FileCommands.h"

namespace jxappl::qt {
namespace {

constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 2160;
constexpr int kBannerWidthTwips = 4800;
constexpr int kBannerHeightTwips = 768;
constexpr int kBarHeightTwips = 1095;

QPixmap Banner() {
    QPixmap banner(jxqt::TwipsToPixels(kBannerWidthTwips), jxqt::TwipsToPixels(kBannerHeightTwips));
    QPainter painter(&banner);
    QLinearGradient gradient(0, 0, banner.width(), 0);
    gradient.setColorAt(0, QColor(0, 51, 128));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(banner.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(16);
    painter.setFont(font);
    painter.drawText(banner.rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Jexline");
    return banner;
}

}  // namespace

frmPacifier::frmPacifier(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));
    auto* banner = new QLabel(this);
    banner->setPixmap(Banner());
    banner->move(0, 0);
    appName_ = new QLabel(QString::fromLatin1(std::string(kProgramTitle).c_str()), this);
    QFont bold("MS Sans Serif");
    bold.setPointSizeF(7.8);
    bold.setBold(true);
    appName_->setFont(bold);
    appName_->setAlignment(Qt::AlignCenter);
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
