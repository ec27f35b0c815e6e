#include "viewer/screens/qt/SplitterPanes.h"

#include "platform/qt/Text.h"
#include "platform/vb/Error.h"

namespace viewer::qt {

QWidget& SplitterPanes::Named(const std::string& control) const {
    QWidget* widget = controls_(control);
    // A layout naming a control the window lacks is a fault of the program, not of the user.
    if (!widget) throw vb::Error(5, "InitSplitter", "No control " + control);
    return *widget;
}

std::string SplitterPanes::Control(int pane) const {
    const QWidget* held = splitter_.Control(pane);
    return held ? jxqt::ToAnsi(held->objectName()) : std::string();
}

void SplitterPanes::setControl(int pane, const std::string& control) {
    splitter_.setControl(pane, control.empty() ? nullptr : &Named(control));
}

void SplitterPanes::HideControl(const std::string& control) {
    Named(control).hide();
}

}  // namespace viewer::qt
