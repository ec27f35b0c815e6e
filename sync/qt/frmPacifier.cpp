/*
 * Builds the progress window and switches its status line and animation. PlayAVI and StopAVI keep
 * segment_ and the bar's visibility in step, so PlayingSegment tells what was last started and not
 * yet stopped. The window can go away in two ways: HidePacifier also stops the animation, while
 * the close box only hides the window and tells the owner through onCloseBox.
 */
#include "sync/qt/frmPacifier.h"

#include <QCloseEvent>
#include <QFont>
#include <QPalette>
#include <QVBoxLayout>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "sync/SyncState.h"
#include "sync/qt/Banner.h"

namespace jxsync::qt {

namespace {

constexpr const char* kCaption = "PocketJXSync ";
// Stands in the status line until the first SetStatus.
constexpr const char* kDesignStatus = "Connect";
constexpr const char* kToPCText = "PocketJX  >>>  Desktop";
constexpr const char* kToDeviceText = "Desktop  >>>  PocketJX";
constexpr double kWidthTwips = 5985;
constexpr double kHeightTwips = 4095;
constexpr double kLabelPoints = 13.5;
// Blue-green-red, as the animation stores its colours.
constexpr uint32_t kAnimationBack = 0x00A8A800;

}  // namespace

frmPacifier::frmPacifier(QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      banner_(MakeBanner(this)),
      lblApp_(new QLabel(QString::fromLatin1(jxsync::kProgramTitle), this)),
      lblStatus_(new QLabel(QString::fromLatin1(kDesignStatus), this)),
      animation_(new jxqt::ProgressAnimation(this)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));

    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    for (QLabel* label : {lblApp_, lblStatus_}) {
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(kLabelPoints);
        label->setFont(font);
        label->setStyleSheet("color: navy;");
        label->setAlignment(Qt::AlignCenter);
    }
    // The window's size is fixed, so a long status has to wrap to stay readable.
    lblStatus_->setWordWrap(true);

    animation_->setStatusTextAlignment(jxqt::ProgressAnimation::AlignCenter);
    // With blue in the higher byte, 0x00A8A800 is red 0, green 168, blue 168: the same teal that
    // fills the tray icon.
    animation_->setWindowBackColor(kAnimationBack);
    animation_->setMinimumHeight(jxqt::TwipsToPixels(600));
    // The bar stays hidden until PlayAVI names a direction.
    animation_->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner_);
    layout->addWidget(lblApp_);
    layout->addWidget(lblStatus_, 1);
    layout->addWidget(animation_);
}

void frmPacifier::SetStatus(const std::string& text) {
    lblStatus_->setText(jxqt::FromAnsi(text));
}

std::string frmPacifier::StatusText() const {
    return jxqt::ToAnsi(lblStatus_->text());
}

// Calling it again while the bar is shown simply switches direction and text; no StopAVI is needed
// in between.
void frmPacifier::PlayAVI(bool ToPC) {
    segment_ = ToPC ? AnimationSegment::ToPC : AnimationSegment::ToDevice;
    // A busy bar fills completely; its moving stripes are the animation.
    animation_->setValue(animation_->Max());
    animation_->setStatusText(QString::fromLatin1(ToPC ? kToPCText : kToDeviceText));
    animation_->setVisible(true);
}

void frmPacifier::StopAVI() {
    segment_ = AnimationSegment::None;
    animation_->setVisible(false);
}

void frmPacifier::HidePacifier() {
    StopAVI();
    hide();
}

// Ignoring the event keeps the window alive for the next show(). The animation is not stopped
// here, so a transfer under way is still displayed when the window comes back. The callback may be
// unset, hence the test before the call.
void frmPacifier::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
    if (onCloseBox) onCloseBox();
}

}  // namespace jxsync::qt
