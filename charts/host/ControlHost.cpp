/*
 * Connects controls with the container that holds them. A control reads ambient values from its
 * site and reports changed properties to it, while the container stores those values and announces
 * each change by name to the attached controls. The container keeps plain pointers and owns no
 * control, so a control must be detached before it is destroyed.
 */
#include "charts/host/ControlHost.h"

#include <algorithm>

#include "charts/chart_module/ChartErrors.h"
#include "platform/vb/Error.h"

namespace jxcharts {

ControlHost::~ControlHost() = default;

const AmbientProperties& ControlHost::Ambient() const {
    // One set of defaults serves all controls without a site.
    static const AmbientProperties standalone;
    return site_ ? site_->Ambient() : standalone;
}

void ControlHost::PropertyChanged(std::string_view name) {
    if (site_) site_->PropertyChanged(name);
}

void ControlHost::RaiseInvalidPropertyValue() const {
    throw vb::Error(vb::err::InvalidPropertyValue, DisplayName());
}

void ControlHost::RaiseLibraryError(int32_t number) {
    throw vb::Error(number, std::string(kLibrarySource));
}

void ControlHost::RequireRunTime() const {
    if (!UserMode()) RaiseLibraryError(kSettingNotPermitted);
}

void ControlContainer::Attach(ControlHost& control) {
    control.SetSite(this);
    // Attaching twice keeps a single entry, so the control is notified once.
    if (std::find(controls_.begin(), controls_.end(), &control) == controls_.end())
        controls_.push_back(&control);
}

void ControlContainer::Detach(ControlHost& control) {
    std::erase(controls_, &control);
    // A control that has since been sited elsewhere keeps its new site.
    if (control.Site() == this) control.SetSite(nullptr);
}

void ControlContainer::PropertyChanged(std::string_view name) {
    // Reports of A, B, A leave B, A.
    std::erase(changed_, name);
    changed_.emplace_back(name);
}

void ControlContainer::SetUserMode(bool userMode) {
    ambient_.UserMode = userMode;
    Notify("UserMode");
}

void ControlContainer::SetDisplayName(std::string name) {
    ambient_.DisplayName = std::move(name);
    Notify("DisplayName");
}

void ControlContainer::SetFont(const StdFont& font) {
    ambient_.Font = font;
    Notify("Font");
}

void ControlContainer::SetBackColor(Color color) {
    ambient_.BackColor = color;
    Notify("BackColor");
}

void ControlContainer::Notify(std::string_view name) {
    // Loops over a copy, so a handler may attach or detach controls without invalidating the
    // iteration.
    const std::vector<ControlHost*> current = controls_;
    for (ControlHost* control : current) control->NotifyAmbientChanged(name);
}

}  // namespace jxcharts
