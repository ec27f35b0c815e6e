#pragma once
// What the chart window tests share beyond the application object and screenshots: where other
// files for a person go, and a blank page to draw on.
#include <QApplication>
#include <QImage>
#include <QString>

#include "testing/QtTesting.h"

namespace jxcharts::qt::testing {

using jxtesting::App;

// In the build folder of the test program.
inline QString OutputPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/" + name;
}

inline QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace jxcharts::qt::testing
