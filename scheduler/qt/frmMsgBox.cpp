#include "scheduler/qt/frmMsgBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/Units.h"

namespace sched::qt {

namespace {

constexpr const char* kDesignCaption = "JXSchedule";
constexpr const char* kCaption = "JXScheduler";
constexpr double kDesignWidth = 4452;
constexpr double kDesignHeight = 1188;
constexpr double kHeight = 1500;
constexpr double kWidthMargin = 400;
constexpr double kLabelMargin = 50;
constexpr double kLabelTop = 250;
constexpr double kButtonFromBottom = 350;
constexpr double kButtonWidth = 1200;

}  // namespace

frmMsgBox::frmMsgBox(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      lblMessage_(new QLabel(this)),
      cmdOK_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    lblMessage_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::close);
    setFixedSize(jxqt::TwipsToPixels(kDesignWidth), jxqt::TwipsToPixels(kDesignHeight));
}

double frmMsgBox::MessageWidthTwips() const {
    return jxqt::PixelsToTwips(
        QFontMetrics(lblMessage_->font()).horizontalAdvance(QString::fromStdString(Message)));
}

void frmMsgBox::Pre_Load() {
    setFixedSize(jxqt::TwipsToPixels(MessageWidthTwips() + kWidthMargin), jxqt::TwipsToPixels(kHeight));
    lblMessage_->setText(QString::fromStdString(Message));
    setWindowTitle(QString::fromLatin1(kCaption));
}

void frmMsgBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const double inner = jxqt::PixelsToTwips(width());
    const double labelWidth = MessageWidthTwips() + kLabelMargin;
    lblMessage_->setGeometry(jxqt::TwipsToPixels((inner - labelWidth) / 2), jxqt::TwipsToPixels(kLabelTop),
                             jxqt::TwipsToPixels(labelWidth), lblMessage_->sizeHint().height());
    const double buttonLeft = (inner - jxqt::PixelsToTwips(cmdOK_->width())) / 2;
    cmdOK_->setGeometry(jxqt::TwipsToPixels(buttonLeft),
                        jxqt::TwipsToPixels(jxqt::PixelsToTwips(height()) - kButtonFromBottom),
                        jxqt::TwipsToPixels(kButtonWidth), cmdOK_->sizeHint().height());
}

void frmMsgBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

}  // namespace sched::qt
