#pragma once
// What window tests share: the one application object of a test program, and screenshots saved
// beside the test program in the build folder. The application is never destroyed: at exit Qt's own
// globals may already be gone, and tearing it down then crashes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "testing/Legibility.h"

namespace jxtesting {

// Makes the test program's screen one of `dpi` logical dots an inch, with Qt's own scaling off, so
// that what converts by the screen's dpi shows it; call before the application is made.
inline void UseScreenDpi(int dpi) {
    qputenv("QT_FONT_DPI", QByteArray::number(dpi));
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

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

// Opens `window` on each of `screens` and expects every text of it whole (link jx_legibility);
// saves the window at each as `<name>_<width>.png`.
inline void ExpectLegible(QWidget& window, const std::string& name,
                          std::initializer_list<QSize> screens = {kScreen1024, kScreen1280}) {
    for (const QSize& screen : screens) {
        const std::vector<std::string> cuts = CutTextsOnScreen(window, screen);
        const std::string shot = name + "_" + std::to_string(screen.width()) + ".png";
        Screenshot(window, shot.c_str());
        std::string all;
        for (const std::string& cut : cuts) all += "\n  " + cut;
        EXPECT_TRUE(cuts.empty()) << name << " at " << screen.width() << " x " << screen.height() << ":"
                                  << all;
    }
}

}  // namespace jxtesting
