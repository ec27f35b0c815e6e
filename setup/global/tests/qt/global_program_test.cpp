#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "testing/TempFolder.h"

namespace jxglobal {
namespace {

// Nobody can close a window nobody sees: each mode loads and ends by itself, with or without the
// offscreen platform named.
TEST(GlobalProgram, EachModeEndsByItselfWithoutADisplay) {
    jxtest::TempFolder temp;
    for (const char* mode : {"@UNITS", "@RULES", "@SECURITY"}) {
        for (const bool offscreenNamed : {false, true}) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(name);
            if (offscreenNamed) environment.insert("QT_QPA_PLATFORM", "offscreen");
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(JX_GLOBAL_PROGRAM, QStringList{mode});
            const bool ended = program.waitForFinished(20000);
            if (!ended) program.kill();
            ASSERT_TRUE(ended) << mode << (offscreenNamed ? " offscreen" : " without a display");
            EXPECT_EQ(program.exitCode(), 0) << mode << ": " << program.readAllStandardError().toStdString();
        }
    }
}

}  // namespace
}  // namespace jxglobal
