#pragma once
// The one application of the window tests, and their screenshots in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace schedwintest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "JXSchedule_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void Screenshot(QWidget& widget, const char* name) {
    QApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + "/" + QString::fromLatin1(name);
    EXPECT_TRUE(widget.grab().save(path)) << name;
}

}  // namespace schedwintest
