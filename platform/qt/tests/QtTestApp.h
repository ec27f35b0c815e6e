#pragma once
// The one QApplication of a test program. It is never destroyed: at exit Qt's own globals may
// already be gone, and tearing the application down then crashes.
#include <QApplication>

namespace qttest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "jx_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace qttest
