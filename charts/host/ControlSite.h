#pragma once
// What a control knows of the form or designer that holds it: the ambient properties and a way
// to say that one of its own properties changed (so that the container saves it).
#include <string>
#include <string_view>
#include <vector>

#include "charts/host/StdFont.h"

namespace jxcharts {

class ControlHost;

struct AmbientProperties {
    bool UserMode = true;  // false while the container is designing its form
    std::string DisplayName = "Control1";
    StdFont Font;
    Color BackColor = static_cast<Color>(0x8000000F);
    Color ForeColor = static_cast<Color>(0x80000012);
};

class ControlSite {
public:
    virtual ~ControlSite() = default;
    virtual const AmbientProperties& Ambient() const = 0;
    virtual void PropertyChanged(std::string_view name) = 0;
};

// A plain container: holds the ambient values, tells its controls when one changes and keeps
// the names of the properties its controls reported changed, each once, the last reported last:
// a control whose properties its host sets at every refresh adds nothing after the first.
class ControlContainer : public ControlSite {
public:
    explicit ControlContainer(AmbientProperties ambient = {}) : ambient_(std::move(ambient)) {}

    // Sites the control here; it stays attached until Detach or the container's end.
    void Attach(ControlHost& control);
    void Detach(ControlHost& control);

    const AmbientProperties& Ambient() const override { return ambient_; }
    void PropertyChanged(std::string_view name) override;

    void SetUserMode(bool userMode);
    void SetDisplayName(std::string name);
    void SetFont(const StdFont& font);
    void SetBackColor(Color color);

    const std::vector<std::string>& ChangedProperties() const { return changed_; }
    void ClearChangedProperties() { changed_.clear(); }

private:
    void Notify(std::string_view name);

    AmbientProperties ambient_;
    std::vector<ControlHost*> controls_;
    std::vector<std::string> changed_;
};

}  // namespace jxcharts
