#pragma once
// What every chart control shares apart from its drawing: its site in a container with the
// ambient properties, the property-changed notice, the new/restore/save life cycle through a
// property bag, the assignment errors and the drawing scale. The window layer (charts/qt)
// puts a widget and a drawing surface on top.
#include <string>
#include <string_view>

#include "charts/host/ControlSite.h"
#include "charts/host/DrawingScale.h"
#include "charts/host/PropertyBag.h"

namespace jxcharts {

class ControlHost {
public:
    ControlHost() = default;
    virtual ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // The container sets the site before InitNew or Load; a control without one sees default
    // ambient values (user mode).
    void SetSite(ControlSite* site) { site_ = site; }
    ControlSite* Site() const { return site_; }

    // A new control; a restored one; saving. Each calls the control's own handler.
    void InitNew() { InitProperties(); }
    void Load(const PropertyBag& bag) { ReadProperties(bag); }
    void Save(PropertyBag& bag) const { WriteProperties(bag); }

    // The container tells the control that an ambient property changed ("Font", "UserMode", ...).
    void NotifyAmbientChanged(std::string_view name) { AmbientChanged(name); }

    const AmbientProperties& Ambient() const;
    bool UserMode() const { return Ambient().UserMode; }
    const std::string& DisplayName() const { return Ambient().DisplayName; }

    DrawingScale& Scale() { return scale_; }
    const DrawingScale& Scale() const { return scale_; }

protected:
    // Tells the container that the property changed, so that it saves it.
    void PropertyChanged(std::string_view name);

    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag&) {}
    virtual void WriteProperties(PropertyBag&) const {}
    virtual void AmbientChanged(std::string_view) {}

    // 380 with the control's display name as source.
    [[noreturn]] void RaiseInvalidPropertyValue() const;
    // The number with the library as source and the standard text (380, 387).
    [[noreturn]] static void RaiseLibraryError(int32_t number);
    // 387 while the container is in design mode.
    void RequireRunTime() const;

private:
    ControlSite* site_ = nullptr;
    DrawingScale scale_;
};

}  // namespace jxcharts
