#pragma once
// The progress window shown while a view is read or a selection is saved: a product label, a status
// text of up to two lines and a current value between a lowest and a highest value. The window layer installs
// the real window; the headless one shows nothing. Callers let the event loop run between updates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jxselect {

inline constexpr const char* kProductLabel = "JX 5";

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void setProductLabel(const std::string&) {}
    virtual void setMinimum(int32_t) {}
    virtual void setMaximum(int32_t) {}
    virtual void setValue(int32_t) {}
    virtual void setStatusText(const std::string&) {}
};

// Shows a new window without blocking; destroying it closes it.
std::unique_ptr<ProgressWindow> ShowProgressWindow();
// The window layer's window; empty restores the headless one.
void SetProgressWindowFactory(std::function<std::unique_ptr<ProgressWindow>()> factory);

// Copies over an existing destination; false when the copy failed. Never raises.
bool CopyFile(const std::string& source, const std::string& destination);
// True when no file can be created and deleted in the folder (or the path is empty).
bool FolerReadOnly(const std::string& path);

}  // namespace jxselect
