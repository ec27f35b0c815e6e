#include "setup/appl/qt/frmPacifier.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/Units.h"
#include "setup/appl/FileCommands.h"

namespace jxappl {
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
    auto* lower = new QWidget(this);
    lower->setGeometry(0, height() - jxqt::TwipsToPixels(kBarHeightTwips), width(),
                       jxqt::TwipsToPixels(kBarHeightTwips));
    auto* layout = new QVBoxLayout(lower);
    status_ = new QLabel(lower);
    status_->setAlignment(Qt::AlignCenter);
    QFont plain("MS Sans Serif");
    plain.setPointSizeF(7.8);
    status_->setFont(plain);
    bar_ = new QProgressBar(lower);
    bar_->setTextVisible(false);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    if (QScreen* screen = this->screen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
}

void frmPacifier::Show(const std::string& status, int lowest, int highest) {
    status_->setText(QString::fromLatin1(status.c_str()));
    bar_->setRange(lowest, highest);
    bar_->setValue(lowest);
    show();
    raise();
}

void frmPacifier::SetStatus(const std::string& status) {
    status_->setText(QString::fromLatin1(status.c_str()));
}

void frmPacifier::SetValue(int value) {
    bar_->setValue(value);
}

int frmPacifier::Highest() const {
    return bar_->maximum();
}

void frmPacifier::Unload() {
    unloading_ = true;
    close();
    unloading_ = false;
}

void frmPacifier::closeEvent(QCloseEvent* event) {
    if (unloading_)
        event->accept();
    else
        event->ignore();
}

}  // namespace jxappl
