/*
 * Checks the progress window through the interface its callers use. ShowProgressWindow installs
 * the Qt windows and returns a holder; the window is on screen while that holder lives, and the
 * tests find it among the top-level widgets by object name. Each test drops the holder before it
 * uninstalls the progress display.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "platform/qt/ProgressAnimation.h"
#include "platform/qt/Units.h"
#include "platform/ui/Progress.h"
#include "select/qt/SelectWindows.h"

namespace jxselect {
namespace {

jxqt::ProgressAnimation* ShownProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash" && w->isVisible())
            return w->findChild<jxqt::ProgressAnimation*>("PacifierControl1");
    return nullptr;
}

// The engine's progress window, shown as a caller shows it.
std::unique_ptr<ui::ProgressShown> ShowProgressWindow() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    // Never deleted, so one application object serves the later tests too. QApplication keeps
    // references to argc and argv, which is why they are static.
    if (!QApplication::instance()) new QApplication(argc, argv);
    qt::InstallSelectWindows();
    return std::make_unique<ui::ProgressShown>();
}

TEST(ProgressWindowTest, TheCallersValuesReachTheProgressDisplay) {
    auto progress = ShowProgressWindow();
    jxqt::ProgressAnimation* shown = ShownProgress();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->StatusTextAlignment(), jxqt::ProgressAnimation::AlignCenter);
    EXPECT_EQ(shown->WindowBackColor(), 0xFFFFFFu);
    EXPECT_EQ(shown->CaptionBackColor(), 0xFFFFFFu);
    EXPECT_TRUE(shown->Animating());

    (*progress)->SetMaximum(1);  // before the number of records is known
    (*progress)->SetValue(0);
    EXPECT_EQ(shown->Fraction(), 0.0);
    (*progress)->SetMaximum(250);
    (*progress)->SetValue(100);
    (*progress)->SetCaption("line1.jxt\r\nLoading Jexline Data - Record 100");
    EXPECT_EQ(shown->Max(), 250);
    EXPECT_EQ(shown->Value(), 100);
    // 100 of 250 is 0.4, so the fraction follows the new maximum and not the earlier placeholder
    // of 1.
    EXPECT_DOUBLE_EQ(shown->Fraction(), 0.4);
    EXPECT_EQ(shown->StatusText(), "line1.jxt\r\nLoading Jexline Data - Record 100");
    progress.reset();
    EXPECT_EQ(ShownProgress(), nullptr);
    ui::InstallProgress(nullptr);
}

// The window carries the suite's banner across its top, under the product label.
TEST(ProgressWindowTest, TheBannerFillsTheStripAcrossTheTop) {
    auto progress = ShowProgressWindow();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash" && w->isVisible()) window = w;
    ASSERT_NE(window, nullptr);
    const QImage shot = window->grab().toImage();
    shot.save("select_progress_window.png");
    // At 15 twips to the pixel the strip is 64 pixels high: the samples at y = 2 and y = 61 must
    // be coloured, and the one at y = 68, just below it, must be white.
    const int strip = jxqt::TwipsToPixels(960);
    for (const QPoint at : {QPoint(2, 2), QPoint(shot.width() - 3, 2), QPoint(shot.width() / 2, strip - 3)})
        EXPECT_NE(shot.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
    EXPECT_EQ(shot.pixelColor(2, strip + 4), QColor(Qt::white));
    progress.reset();
    ui::InstallProgress(nullptr);
}

}  // namespace
}  // namespace jxselect
