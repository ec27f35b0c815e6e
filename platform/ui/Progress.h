#pragma once
// The progress window of long work: a caption, a value between a lowest and a highest value, shown
// without waiting. Core code drives the current one; the window layer installs a real window.
// Without one the values are only kept, so that headless runs and tests can read them back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Progress {
public:
    virtual ~Progress() = default;

    // A window overrides these to show what it is told, after the base kept it.
    virtual void Show() { shown_ = true; }
    // The title goes with the window: the next work names itself again.
    virtual void Unload() {
        shown_ = false;
        title_.clear();
    }
    // The program or product the window names over its caption; empty keeps the form's own.
    virtual void SetTitle(std::string_view title) { title_ = title; }
    virtual void SetCaption(std::string_view caption) { caption_ = caption; }
    virtual void SetMinimum(int32_t value) { minimum_ = value; }
    virtual void SetMaximum(int32_t value) { maximum_ = value; }
    virtual void SetValue(int32_t value) { value_ = value; }
    // Caption, lowest and highest value at once.
    void SetRange(std::string_view caption, int32_t minimum, int32_t maximum);
    // The range with the value at its lowest, then shown.
    void ShowRange(std::string_view caption, int32_t minimum, int32_t maximum);
    // The value, then the message loop runs once so that the window repaints.
    void Step(int32_t value);
    // Whether the user asked to stop the work; only a window with a cancel button says so.
    virtual bool CancelRequested() const { return false; }

    bool Shown() const { return shown_; }
    const std::string& Title() const { return title_; }
    const std::string& Caption() const { return caption_; }
    int32_t Minimum() const { return minimum_; }
    int32_t Maximum() const { return maximum_; }
    int32_t Value() const { return value_; }

private:
    bool shown_ = false;
    std::string title_;
    std::string caption_;
    int32_t minimum_ = 0;
    int32_t maximum_ = 100;
    int32_t value_ = 0;
};

// The progress window in use (a headless one until a window is installed).
Progress& CurrentProgress();
// nullptr puts a new headless one back.
void InstallProgress(std::shared_ptr<Progress> progress);

// Shows the current progress window for its lifetime: taken down however the work ends.
class ProgressShown {
public:
    ProgressShown();
    ~ProgressShown();
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;
    Progress& operator*() const { return *progress_; }
    Progress* operator->() const { return progress_.get(); }

private:
    std::shared_ptr<Progress> progress_;
};

}  // namespace ui
