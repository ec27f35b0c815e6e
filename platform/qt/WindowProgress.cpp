/*
 * Puts a window on the progress state that the Progress base class holds. Setters store in the
 * base first and then pass the value to display_ if there is one, so values set before the first
 * Show are kept and copied in when the window is made. Each change ends in Changed, which limits
 * how often the display is painted.
 */
#include "platform/qt/WindowProgress.h"

#include <QLabel>

#include "platform/qt/Text.h"

namespace jxqt {

WindowProgress::WindowProgress(MakeWindow make, Clock clock)
    : make_(std::move(make)), clock_(std::move(clock)) {}

WindowProgress::~WindowProgress() {
    delete window_.data();
}

void WindowProgress::Show() {
    Progress::Show();
    if (!window_) {
        // Ownership passes from the maker's result to this object, which deletes the window in
        // Unload or in the destructor.
        window_ = make_().release();
        display_ = window_->findChild<ProgressAnimation*>();
        if (display_) {
            display_->setStatusText(FromAnsi(Caption()));
            display_->setMin(Minimum());
            display_->setMax(Maximum());
            display_->setValue(Value());
        }
    }
    ShowTitle();
    window_->show();
    window_->raise();
    Changed();
}

void WindowProgress::Unload() {
    Progress::Unload();
    // The next Show finds no window and makes a new one, filled from the values in the base.
    delete window_.data();
}

void WindowProgress::SetTitle(std::string_view title) {
    Progress::SetTitle(title);
    ShowTitle();
    Changed();
}

void WindowProgress::ShowTitle() {
    // An empty title leaves the label with the text it already has.
    if (!window_ || Title().empty()) return;
    if (auto* label = window_->findChild<QLabel*>("lblAppName")) label->setText(FromAnsi(Title()));
}

void WindowProgress::SetCaption(std::string_view caption) {
    Progress::SetCaption(caption);
    if (!display_) return;
    display_->setStatusText(FromAnsi(Caption()));
    Changed();
}

void WindowProgress::SetMinimum(int32_t value) {
    Progress::SetMinimum(value);
    if (!display_) return;
    display_->setMin(value);
    Changed();
}

void WindowProgress::SetMaximum(int32_t value) {
    Progress::SetMaximum(value);
    if (!display_) return;
    display_->setMax(value);
    Changed();
}

void WindowProgress::SetValue(int32_t value) {
    Progress::SetValue(value);
    if (!display_) return;
    display_->setValue(value);
    Changed();
}

void WindowProgress::Changed() {
    if (!display_ || !display_->isVisible()) return;
    const auto now = clock_();
    // The first change is painted at once; later ones within kRepaintGap of the last painting are
    // skipped, so fast loops do not spend their time drawing. A skipped value is already in the
    // display and appears with the next painting.
    if (repainted_ && now - lastRepaint_ < kRepaintGap) return;
    // repaint() draws immediately, without the event loop, so progress shows while the caller's
    // work keeps the thread busy.
    display_->repaint();
    lastRepaint_ = now;
    repainted_ = true;
    ++repaints_;
}

void InstallWindowProgress(WindowProgress::MakeWindow make) {
    ui::InstallProgress(std::make_shared<WindowProgress>(std::move(make)));
}

}  // namespace jxqt
