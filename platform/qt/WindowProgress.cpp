#include "platform/qt/WindowProgress.h"

#include "platform/qt/Text.h"

namespace jxqt {

WindowProgress::WindowProgress(MakeWindow make) : make_(std::move(make)) {}

WindowProgress::~WindowProgress() {
    delete window_.data();
}

void WindowProgress::Show() {
    Progress::Show();
    if (!window_) {
        window_ = make_().release();
        display_ = window_->findChild<ProgressAnimation*>();
        if (display_) {
            display_->setStatusText(FromAnsi(Caption()));
            display_->setMin(Minimum());
            display_->setMax(Maximum());
            display_->setValue(Value());
        }
    }
    window_->show();
    window_->raise();
}

void WindowProgress::Unload() {
    Progress::Unload();
    delete window_.data();
}

void WindowProgress::SetCaption(std::string_view caption) {
    Progress::SetCaption(caption);
    if (display_) display_->setStatusText(FromAnsi(Caption()));
}

void WindowProgress::SetMinimum(int32_t value) {
    Progress::SetMinimum(value);
    if (display_) display_->setMin(value);
}

void WindowProgress::SetMaximum(int32_t value) {
    Progress::SetMaximum(value);
    if (display_) display_->setMax(value);
}

void WindowProgress::SetValue(int32_t value) {
    Progress::SetValue(value);
    if (display_) display_->setValue(value);
}

void InstallWindowProgress(WindowProgress::MakeWindow make) {
    ui::InstallProgress(std::make_shared<WindowProgress>(std::move(make)));
}

}  // namespace jxqt
