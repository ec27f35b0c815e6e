/*
 * Gives a hosted control a site that carries its name as the ambient display name. The site is
 * attached before InitNew runs, so the control starts with its container in place.
 */
#include "viewer/screens/qt/FormSite.h"

#include <QObject>

#include "charts/host/ControlSite.h"

namespace viewer::qt {
namespace {

// A child of the control, so the site ends with it.
class FormSite : public QObject, public jxcharts::ControlContainer {
public:
    FormSite(QWidget& widget, jxcharts::ControlHost& control, const std::string& name)
        : QObject(&widget), ControlContainer(Ambient(name)) {
        Attach(control);
    }

private:
    static jxcharts::AmbientProperties Ambient(const std::string& name) {
        jxcharts::AmbientProperties ambient;
        ambient.DisplayName = name;
        return ambient;
    }
};

}  // namespace

void SiteNewControl(QWidget& widget, jxcharts::ControlHost& control, const std::string& name) {
    // The widget is the site's Qt parent and deletes it.
    new FormSite(widget, control, name);
    control.InitNew();
}

}  // namespace viewer::qt
