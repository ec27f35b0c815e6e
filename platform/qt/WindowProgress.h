#pragma once
// The current progress (platform/ui/Progress.h) shown in a window: the program's own progress form,
// made on Show and taken down on Unload, with its progress display taking the caption, the range
// and the value. The display repaints at most once a frame while it is shown.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/ProgressAnimation.h"
#include "platform/ui/Progress.h"

namespace jxqt {

class WindowProgress : public ui::Progress {
public:
    // Makes the form; it holds one ProgressAnimation (a JxPacifier is one). A form with an owner
    // may go with its owner.
    using MakeWindow = std::function<std::unique_ptr<QWidget>()>;
    explicit WindowProgress(MakeWindow make);
    ~WindowProgress() override;

    // The form while it is shown; nullptr otherwise.
    QWidget* Window() const { return window_.data(); }

    void Show() override;
    void Unload() override;
    void SetCaption(std::string_view caption) override;
    void SetMinimum(int32_t value) override;
    void SetMaximum(int32_t value) override;
    void SetValue(int32_t value) override;

private:
    MakeWindow make_;
    QPointer<QWidget> window_;
    QPointer<ProgressAnimation> display_;
};

// Installs `make`'s form as the current progress of the process.
void InstallWindowProgress(WindowProgress::MakeWindow make);

}  // namespace jxqt
