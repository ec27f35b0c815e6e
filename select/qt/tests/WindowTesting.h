#pragma once
// What the selection windows' tests share: one application object, and screenshots saved into
// the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

namespace jxselect::testing {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

inline void Screenshot(QWidget& w, const std::string& name) {
    ASSERT_TRUE(w.grab().save(QString::fromStdString(std::string(JX_BUILD_DIR) + "/" + name + ".png")));
}

}  // namespace jxselect::testing
