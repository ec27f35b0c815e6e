#pragma once
// What the three operation objects share about their wizard window: Show loads it, Quit unloads it
// and brings the menu back unless the operation runs directly, destruction unloads it.
#include <functional>
#include <utility>

#include "utilities/UtilityWindows.h"

namespace jxutil {

class WizardOwner {
public:
    explicit WizardOwner(UtilityWindow window) : window_(window) {}
    ~WizardOwner() { UnloadWindow(window_); }
    WizardOwner(const WizardOwner&) = delete;
    WizardOwner& operator=(const WizardOwner&) = delete;

    bool RunDirect = false;
    bool Visible() const { return WindowVisible(window_); }
    void Show() { ShowWindow(window_); }
    void Quit() {
        UnloadWindow(window_);
        if (!RunDirect && showMenu_) showMenu_();
    }
    // The entry object's Show, set by the entry object that owns the operation.
    void setShowMenu(std::function<void()> showMenu) { showMenu_ = std::move(showMenu); }

private:
    UtilityWindow window_;
    std::function<void()> showMenu_;
};

}  // namespace jxutil
