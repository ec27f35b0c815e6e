#pragma once
// The current progress (platform/ui/Progress.h) shown in a window: the program's own progress form,
// made on Show and taken down on Unload, with its progress display taking the caption, the range
// and the value, and its "lblAppName" label the title where the work names one. A change repaints the display
// at once unless it repainted less than a frame ago; then the display's next frame shows it. Work that
// reports every record so pays for at most a few repaints a second, and work that reports now and then
// without letting the event loop run still shows each report.
#include <QPointer>
#include <QWidget>
#include <chrono>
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
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kRepaintGap{250};

    explicit WindowProgress(MakeWindow make, Clock clock = std::chrono::steady_clock::now);
    ~WindowProgress() override;

    // The form while it is shown; nullptr otherwise.
    QWidget* Window() const { return window_.data(); }
    // How often a change repainted the display at once.
    int Repaints() const { return repaints_; }

    void Show() override;
    void Unload() override;
    void SetTitle(std::string_view title) override;
    void SetCaption(std::string_view caption) override;
    void SetMinimum(int32_t value) override;
    void SetMaximum(int32_t value) override;
    void SetValue(int32_t value) override;

private:
    void ShowTitle();
    void Changed();

    MakeWindow make_;
    Clock clock_;
    QPointer<QWidget> window_;
    QPointer<ProgressAnimation> display_;
    std::chrono::steady_clock::time_point lastRepaint_{};
    bool repainted_ = false;
    int repaints_ = 0;
};

// Installs `make`'s form as the current progress of the process.
void InstallWindowProgress(WindowProgress::MakeWindow make);

}  // namespace jxqt
