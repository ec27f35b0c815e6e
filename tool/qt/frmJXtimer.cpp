#include "tool/qt/frmJXtimer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "platform/qt/Colors.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "tool/qt/Timer.h"

namespace jxtool::qt {
namespace {

constexpr int kTickMs = 250;
constexpr double kSecondsPerDay = 86400;
constexpr double kTitlePoints = 28.5;
constexpr int kValuePoints = 48;
const QColor kDarkGreen(0, 128, 0);
const QColor kGreen(0, 192, 0);

QLabel* Title(QWidget* parent, double top) {
    auto* label = new QLabel(parent);
    label->setGeometry(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(top), jxqt::TwipsToPixels(4692),
                       jxqt::TwipsToPixels(612));
    label->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setPointSizeF(kTitlePoints);
    label->setFont(font);
    return label;
}

QLabel* Value(QWidget* parent, double top) {
    auto* frame = new QLabel(parent);
    frame->setGeometry(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(top), jxqt::TwipsToPixels(4692),
                       jxqt::TwipsToPixels(1452));
    frame->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(kDarkGreen.name()));
    auto* label = new QLabel(parent);
    label->setGeometry(jxqt::TwipsToPixels(240), jxqt::TwipsToPixels(top + 120), jxqt::TwipsToPixels(4452),
                       jxqt::TwipsToPixels(1212));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString("color: %1; background-color: %2; border: 1px solid black;")
                             .arg(kDarkGreen.name(), kGreen.name()));
    QFont font("Arial", kValuePoints);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The clock to the whole second, as a date serial.
double Now() {
    return std::round(vb::Now() * kSecondsPerDay) / kSecondsPerDay;
}

std::string Elapsed(int64_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

// The value's font, made smaller where this machine's font is wider than the label allows.
void FitFont(QLabel* label) {
    QFont font = label->font();
    font.setPointSize(kValuePoints);
    const int room = label->width() - 8;
    while (font.pointSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
}

void SetIfChanged(QLabel* label, const std::string& text) {
    const QString shown = jxqt::FromAnsi(text);
    if (label->text() == shown) return;
    label->setText(shown);
    FitFont(label);
}

}  // namespace

frmJXtimer::frmJXtimer(Timer& owner)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner) {
    setObjectName("frmJXtimer");
    setWindowTitle("Jexline Timer Program");
    setFixedSize(jxqt::TwipsToPixels(4905), jxqt::TwipsToPixels(5385));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    lblHeaderTitle_ = Title(this, 120);
    lblHeaderValue_ = Value(this, 840);
    lblHeaderValue_->setText("00:00:00");
    lblFooterTitle_ = Title(this, 2520);
    lblFooterValue_ = Value(this, 3240);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    cancel->setGeometry(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(4800), jxqt::TwipsToPixels(1332),
                        jxqt::TwipsToPixels(492));
    cancel->setAutoDefault(false);
    cmdOk_ = new QPushButton("Ok", this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setGeometry(jxqt::TwipsToPixels(3480), jxqt::TwipsToPixels(4800), jxqt::TwipsToPixels(1332),
                        jxqt::TwipsToPixels(492));
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, [this] { Finish(false); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(true); });
    tmrMaster_.setInterval(kTickMs);
    connect(&tmrMaster_, &QTimer::timeout, this, [this] { Tick(); });
    move(jxqt::CentredPosition(size(), nullptr));
}

void frmJXtimer::Run() {
    finished_ = false;
    owner_.start_ = Now();
    lblHeaderTitle_->setText(jxqt::FromAnsi(owner_.headerTitle_));
    lblFooterTitle_->setText(jxqt::FromAnsi(owner_.footerTitle_));
    lblHeaderValue_->setText("00:00:00");
    lblFooterValue_->clear();
    tmrMaster_.start();
    jxqt::RunModal(*this);
    tmrMaster_.stop();
}

void frmJXtimer::Tick() {
    owner_.end_ = Now();
    const int64_t seconds = std::llround((owner_.end_ - owner_.start_) * kSecondsPerDay);
    SetIfChanged(lblHeaderValue_, Elapsed(seconds));
    if (owner_.footerTitle_.empty()) return;
    const double value = owner_.footerBaseValue_ + owner_.footerMultiplier_ * static_cast<double>(seconds);
    SetIfChanged(lblFooterValue_, vb::Format(vb::Variant(value), owner_.footerFormat_));
}

void frmJXtimer::Finish(bool cancelled) {
    owner_.end_ = Now();
    const double seconds = std::round((owner_.end_ - owner_.start_) * kSecondsPerDay);
    owner_.elapsedSeconds_ = static_cast<int32_t>(seconds);
    owner_.cancel_ = cancelled;
    finished_ = true;
    tmrMaster_.stop();
    if (cancelled)
        QDialog::reject();
    else
        accept();
}

void frmJXtimer::reject() {
    if (!finished_) Finish(true);
}

}  // namespace jxtool::qt
