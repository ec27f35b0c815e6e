#pragma once
// The main window as the container of the controls it hosts: each control gets a site of its own,
// named after it and living as long as it, and then starts as a new control (InitNew) before the
// window sets anything on it.
#include <QWidget>
#include <string>

#include "charts/host/ControlHost.h"

namespace viewer::qt {

void SiteNewControl(QWidget& widget, jxcharts::ControlHost& control, const std::string& name);

template <class C>
C& SiteNew(C& control, const std::string& name) {
    SiteNewControl(control, control, name);
    return control;
}

}  // namespace viewer::qt
