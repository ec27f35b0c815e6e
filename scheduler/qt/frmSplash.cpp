#include "scheduler/qt/frmSplash.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"

namespace sched::qt {

namespace {

constexpr const char* kTitle = "JXSchedule";
constexpr const char* kMessage =
    "Click the disable button below to disable all tasks before loading JXSchedule";
constexpr int kSplashMilliseconds = 4000;
constexpr double kWidth = 6000;
constexpr double kHeight = 2508;
constexpr double kBannerHeight = 900;
constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 375;

// The banner: the program's colours with its name.
QPixmap Banner() {
    QPixmap banner(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kBannerHeight));
    banner.fill(QColor(54, 49, 115));
    QPainter painter(&banner);
    painter.setPen(QColor(167, 254, 163));
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(banner.rect(), Qt::AlignCenter, QString::fromLatin1(kTitle));
    return banner;
}

}  // namespace

frmSplash::frmSplash(sched::SchedulerFlags& flags)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Tool),
      flags_(flags),
      Image1_(new QLabel(this)),
      lblAppTitle_(new QLabel(QString::fromLatin1(kTitle), this)),
      lblMessage_(new QLabel(QString::fromLatin1(kMessage), this)),
      cmdDisable_(new QPushButton(QStringLiteral("&Disable"), this)),
      Line1_(new QFrame(this)),
      tmrsplash_(new QTimer(this)) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    Image1_->setPixmap(Banner());
    Image1_->resize(Image1_->pixmap().size());
    QFont title = lblAppTitle_->font();
    title.setPointSize(12);
    title.setBold(true);
    lblAppTitle_->setFont(title);
    lblAppTitle_->setAlignment(Qt::AlignCenter);
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setWordWrap(true);
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Sunken);
    cmdDisable_->resize(jxqt::TwipsToPixels(kButtonWidth), jxqt::TwipsToPixels(kButtonHeight));
    resize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kHeight));
    flags_.DisableAllTasks = false;
    tmrsplash_->setInterval(kSplashMilliseconds);
    tmrsplash_->setSingleShot(true);
    connect(tmrsplash_, &QTimer::timeout, this, &QDialog::accept);
    connect(cmdDisable_, &QPushButton::clicked, this, &frmSplash::cmdDisable_Click);
    tmrsplash_->start();
}

void frmSplash::cmdDisable_Click() {
    tmrsplash_->stop();
    flags_.DisableAllTasks = true;
    trace::DebugPrint("fmrSplash", "cmdDisable_Click", "All Tasks Have been set to Disable");
    accept();
}

void frmSplash::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The banner gives the width; every other control follows it.
    if (width() != Image1_->width()) {
        resize(Image1_->width(), height());
        return;
    }
    const int inner = width();
    Image1_->move(0, 0);
    const int titleHeight = lblAppTitle_->sizeHint().height();
    lblAppTitle_->setGeometry(0, Image1_->height() + jxqt::TwipsToPixels(100), inner, titleHeight);
    lblMessage_->setGeometry(
        jxqt::TwipsToPixels(100), lblAppTitle_->geometry().bottom() + 1 + jxqt::TwipsToPixels(100),
        inner - jxqt::TwipsToPixels(200), lblMessage_->heightForWidth(inner - jxqt::TwipsToPixels(200)));
    cmdDisable_->move((inner - cmdDisable_->width()) / 2,
                      height() - jxqt::TwipsToPixels(50) - cmdDisable_->height());
    const int lineTop = (lblMessage_->geometry().bottom() + cmdDisable_->y()) / 2;
    Line1_->setGeometry(jxqt::TwipsToPixels(100), lineTop, inner - jxqt::TwipsToPixels(300), 2);
}

}  // namespace sched::qt
