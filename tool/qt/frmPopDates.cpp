#include "tool/qt/frmPopDates.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/Colors.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "select/qt/frmPopCal.h"
#include "tool/qt/PopDates.h"

namespace jxtool::qt {
namespace {

constexpr uint32_t kBackColor = 8421376;
constexpr uint32_t kLabelColor = 14737632;
constexpr double kBoxLeft = 3720;
constexpr double kBeginTop = 120;
constexpr double kEndTop = 480;
constexpr double kRowHeight = 315;
constexpr double kFontPoints = 7.5;

QLabel* Prompt(QWidget* parent, const char* text, double top) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(top), jxqt::TwipsToPixels(3615),
                       jxqt::TwipsToPixels(kRowHeight));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, jxqt::ToQColor(kLabelColor));
    label->setPalette(palette);
    return label;
}

QLineEdit* DateBox(QWidget* parent, const char* name, double top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(jxqt::TwipsToPixels(kBoxLeft), jxqt::TwipsToPixels(top), jxqt::TwipsToPixels(2295),
                     jxqt::TwipsToPixels(kRowHeight));
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    return box;
}

QPushButton* PickButton(QWidget* parent, const char* name, double top, double width, const char* tip) {
    auto* button = new QPushButton("v", parent);
    button->setObjectName(name);
    button->setGeometry(jxqt::TwipsToPixels(6000), jxqt::TwipsToPixels(top), jxqt::TwipsToPixels(width),
                        jxqt::TwipsToPixels(kRowHeight));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmPopDates::frmPopDates(PopDates& owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner) {
    setObjectName("frmPopDates");
    setWindowTitle("PopDates");
    // The window's small dialog font, so that the prompts fit their boxes.
    QFont small = font();
    small.setPointSizeF(kFontPoints);
    setFont(small);
    setFixedSize(jxqt::TwipsToPixels(6330), jxqt::TwipsToPixels(1440));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, jxqt::ToQColor(kBackColor));
    setPalette(palette);

    Prompt(this, "Enter Begin Date:  YYYY-MM-DD HH:MM:SS ", kBeginTop);
    Prompt(this, "Enter Ending Date:  YYYY-MM-DD HH:MM:SS ", kEndTop);
    txtBegin_ = DateBox(this, "txtBegDate", kBeginTop);
    txtEnd_ = DateBox(this, "txtEndDate", kEndTop);
    cmdBegin_ =
        PickButton(this, "cmdBegDate", kBeginTop, 255, "Display a popup calendar to select a From date");
    QPushButton* cmdEnd =
        PickButton(this, "cmdEndDate", kEndTop, 252, "Display a popup calendar to select a To date");
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(jxqt::TwipsToPixels(3720), jxqt::TwipsToPixels(960), jxqt::TwipsToPixels(975),
                            jxqt::TwipsToPixels(375));
    cmdCancel_->setAutoDefault(false);
    cmdOk_ = new QPushButton("Ok", this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setGeometry(jxqt::TwipsToPixels(5280), jxqt::TwipsToPixels(960), jxqt::TwipsToPixels(975),
                        jxqt::TwipsToPixels(375));
    cmdOk_->setDefault(true);

    txtBegin_->installEventFilter(this);
    txtEnd_->installEventFilter(this);
    connect(cmdBegin_, &QPushButton::clicked, this, [this] { PickBegin(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { PickEnd(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] {
        owner_.cancel_ = false;
        accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
    move(jxqt::CentredPosition(size(), nullptr));
}

void frmPopDates::ShowDates() {
    txtBegin_->setText(jxqt::FromAnsi(owner_.BegDateTimeStr()));
    txtEnd_->setText(jxqt::FromAnsi(owner_.EndDateTimeStr()));
    jxqt::RunModal(*this);
}

double frmPopDates::Pick(double current, const QLineEdit* box) {
    jxselect::qt::frmPopCal calendar(this);
    const int32_t left = static_cast<int32_t>(jxqt::PixelsToTwips(x()) + jxqt::PixelsToTwips(box->x()));
    const int32_t top = static_cast<int32_t>(jxqt::PixelsToTwips(y()) + jxqt::PixelsToTwips(box->y()) +
                                             2 * jxqt::PixelsToTwips(box->height()));
    double picked = current;
    calendar.DisplayDialog(current, left, top, picked);
    return picked;
}

void frmPopDates::PickBegin() {
    owner_.begDateTime_ = vb::Date{Pick(owner_.begDateTime_.serial, txtBegin_)};
    txtBegin_->setText(jxqt::FromAnsi(owner_.BegDateTimeStr()));
}

void frmPopDates::PickEnd() {
    owner_.endDateTime_ = vb::Date{Pick(owner_.endDateTime_.serial, txtEnd_)};
    txtEnd_->setText(jxqt::FromAnsi(owner_.EndDateTimeStr()));
}

void frmPopDates::reject() {
    if (!closing_) owner_.cancel_ = true;
    QDialog::reject();
}

void frmPopDates::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}

bool frmPopDates::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == txtBegin_) PickBegin();
        if (watched == txtEnd_) PickEnd();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace jxtool::qt
