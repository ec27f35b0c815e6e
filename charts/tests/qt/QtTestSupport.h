#pragma once
// The application object the window tests need, and where they leave pictures for a person.
#include <QApplication>
#include <QImage>
#include <QString>

namespace jxcharts::qt::testing {

// Never destroyed: Qt's input devices must not outlive it at exit, and static destruction order
// cannot promise that.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "JxCharts_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The build folder of the test program.
inline QString OutputPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/" + name;
}

inline QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace jxcharts::qt::testing
