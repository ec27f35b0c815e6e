#pragma once
// What window tests share: the one application object of a test program, and screenshots saved
// beside the test program in the build folder. The application is never destroyed: at exit Qt's own
// globals may already be gone, and tearing it down then crashes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace jxtesting {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "jx_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Saves `widget` as it is drawn now under `name` (with its extension) in the test program's folder.
inline void Screenshot(QWidget& widget, const char* name) {
    QApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + "/" + QString::fromLatin1(name);
    EXPECT_TRUE(widget.grab().save(path)) << name;
}

}  // namespace jxtesting
