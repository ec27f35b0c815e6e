#pragma once
// The progress window the loader, the import and the export show: shown without waiting, a status
// text, a range and a value. The window layer installs the real window; without one the values
// are only kept, so that headless runs and tests can read them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace popup {

class Pacifier {
public:
    virtual ~Pacifier() = default;
    virtual void Show() { shown_ = true; }
    virtual void SetStatus(const std::string& text) { status_ = text; }
    virtual void SetMinimum(int32_t value) { minimum_ = value; }
    virtual void SetMaximum(int32_t value) { maximum_ = value; }
    virtual void SetValue(int32_t value) { value_ = value; }
    virtual void Unload() { shown_ = false; }

    bool Shown() const { return shown_; }
    const std::string& Status() const { return status_; }
    int32_t Minimum() const { return minimum_; }
    int32_t Maximum() const { return maximum_; }
    int32_t Value() const { return value_; }

private:
    bool shown_ = false;
    std::string status_;
    int32_t minimum_ = 0;
    int32_t maximum_ = 100;
    int32_t value_ = 0;
};

// Shows the current progress window for its lifetime: taken down however the work ends.
class PacifierShown {
public:
    PacifierShown();
    ~PacifierShown();
    PacifierShown(const PacifierShown&) = delete;
    PacifierShown& operator=(const PacifierShown&) = delete;
};

// The progress window of this thread (the headless one until a window is installed).
Pacifier& CurrentPacifier();
// The current window's status text and range.
void ProgressRange(std::string_view status, int32_t minimum, int32_t maximum);
// The current window's value; then the message loop runs once, so that the window repaints.
void ProgressStep(int32_t value);
// nullptr puts the headless one back.
void InstallPacifier(std::shared_ptr<Pacifier> pacifier);

}  // namespace popup
