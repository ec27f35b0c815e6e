#pragma once
// The one QApplication of the window tests and where their screenshots go.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <string>

namespace viewer::testing {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "JXviewerWindows_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Saves what the widget shows into the build folder, for a person to look at.
inline bool SaveScreenshot(QWidget& widget, const std::string& name) {
    return widget.grab().toImage().save(
        QString::fromStdString(std::string(JX_SCREENSHOTS) + "/" + name + ".png"));
}

}  // namespace viewer::testing
