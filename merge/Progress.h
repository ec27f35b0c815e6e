#pragma once
// The progress window the writers drive. Headless it shows nothing and keeps the values, so that
// callers and tests can read them back; the window layer installs a real window.
#include <cstdint>
#include <memory>
#include <string>

namespace jxmerge {

class Progress {
public:
    virtual ~Progress() = default;

    virtual void setMessage(const std::string& message) { message_ = message; }
    const std::string& Message() const { return message_; }
    virtual void setMin(int32_t value) { min_ = value; }
    int32_t Min() const { return min_; }
    virtual void setMax(int32_t value) { max_ = value; }
    int32_t Max() const { return max_; }
    virtual void setValue(int32_t value) { value_ = value; }
    int32_t Value() const { return value_; }
    // Modeless, in front of the main window or on its own.
    virtual void ShowModeless(bool withOwner) {
        shown_ = true;
        withOwner_ = withOwner;
    }
    virtual void Unload() { shown_ = false; }
    bool Shown() const { return shown_; }
    bool WithOwner() const { return withOwner_; }

private:
    std::string message_;
    int32_t min_ = 0, max_ = 0, value_ = 0;
    bool shown_ = false, withOwner_ = false;
};

// The progress window in use; a headless one until another is installed.
Progress& ProgressWindow();
// nullptr goes back to a new headless one.
void SetProgressWindow(std::unique_ptr<Progress> progress);

}  // namespace jxmerge
