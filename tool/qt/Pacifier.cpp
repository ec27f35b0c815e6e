/*
 * Drives a progress window for a script and turns its Cancel button into an event. A host widget
 * that is not shown here owns the timer and is passed to the display when it is placed. Between
 * ShowProgress and HideProgress the timer calls CheckCancel every 1000 ms, which reads the
 * display's cancel state; Cancelled reads the same state directly, so polling does not depend on
 * the timer.
 */
#include "tool/qt/Pacifier.h"

#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"
#include "tool/qt/ProgressDisplay.h"

namespace jxtool::qt {
namespace {

constexpr int kCancelCheckMs = 1000;

}  // namespace

Pacifier::Pacifier()
    : frmPacifier_(std::make_unique<QWidget>()), display_(std::make_unique<ProgressDisplay>()) {
    frmPacifier_->setObjectName("frmPacifier");
    frmPacifier_->setWindowTitle("Form1");
    frmPacifier_->resize(jxqt::TwipsToPixels(3750), jxqt::TwipsToPixels(735));
    // The host widget is the timer's parent and deletes it, hence the raw pointer.
    tmrProgressCancel_ = new QTimer(frmPacifier_.get());
    tmrProgressCancel_->setObjectName("tmrProgressCancel");
    tmrProgressCancel_->setInterval(kCancelCheckMs);
    QObject::connect(tmrProgressCancel_, &QTimer::timeout, frmPacifier_.get(), [this] { CheckCancel(); });
}

Pacifier::~Pacifier() {
    // The timer stops before the display goes, so that no tick can reach CheckCancel without one.
    tmrProgressCancel_->stop();
    display_.reset();
}

const com::MemberTable<Pacifier>& Pacifier::Members() {
    using C = Pacifier;
    static const auto table = com::MemberTable<C>("Pacifier")
                                  .Property("Caption", &C::Caption, &C::setCaption)
                                  .Property("Cancelled", &C::Cancelled)
                                  .Method("ShowProgress", &C::ShowProgress)
                                  .Method("HideProgress", &C::HideProgress)
                                  .Method("SetProgress", &C::SetProgress)
                                  .Method("SetProgressMessage", &C::SetProgressMessage)
                                  .Event("Cancelled", &C::CancelledEvent);
    return table;
}

void Pacifier::setCaption(const vb::Variant& value) {
    caption_ = vb::CStr(value);
    display_->setCaption(caption_);
}

bool Pacifier::Cancelled() const {
    return display_->CancelState() != 0;
}

void Pacifier::ShowProgress() {
    display_->ShowOver(*frmPacifier_);
    tmrProgressCancel_->start();
}

void Pacifier::HideProgress() {
    tmrProgressCancel_->stop();
    display_->hide();
}

void Pacifier::SetProgress(int32_t ProgressValue, int32_t ProgressGoal) {
    display_->SetProgress(ProgressValue, ProgressGoal);
}

void Pacifier::SetProgressMessage(int32_t LineNumber, const std::string& Message) {
    display_->SetMessage(LineNumber, Message);
}

void Pacifier::CheckCancel() {
    // The state stays at -1 after a cancel, so the event is raised again on each tick until
    // HideProgress stops the timer.
    if (display_->CancelState() == -1) CancelledEvent.Raise();
}

}  // namespace jxtool::qt
