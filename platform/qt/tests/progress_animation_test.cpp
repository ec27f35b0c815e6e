#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "platform/qt/ProgressAnimation.h"
#include "platform/qt/tests/QtTestApp.h"

namespace {

using jxqt::ProgressAnimation;

TEST(ProgressAnimationTest, TheBarFollowsTheValueInsideItsRange) {
    qttest::App();
    ProgressAnimation progress;
    const struct {
        int32_t min, max, value;
        double fraction;
    } cases[] = {
        {0, 100, 0, 0.0},  {0, 200, 50, 0.25},
        {10, 20, 15, 0.5}, {0, 1, 0, 0.0},  // the maximum before the record count is known
        {0, 10, 12, 1.0},                   // past the maximum: a full bar
        {5, 10, 2, 0.0},                    // below the minimum: an empty one
        {0, 0, 0, 0.0},                     // an empty range divides by nothing
        {10, 5, 7, 0.0},   {INT32_MIN, INT32_MAX, 0, 0.5},
    };
    for (const auto& c : cases) {
        progress.setMin(c.min);
        progress.setMax(c.max);
        progress.setValue(c.value);
        EXPECT_EQ(progress.Value(), c.value);  // read back as set, to add to it
        EXPECT_NEAR(progress.Fraction(), c.fraction, 1e-6) << c.min << " " << c.max << " " << c.value;
    }
}

TEST(ProgressAnimationTest, ItAnimatesOnlyWhileShownAndDrawsTheStatusText) {
    qttest::App();
    QWidget window;
    window.setStyleSheet("background: white;");
    window.resize(400, 90);
    auto* progress = new ProgressAnimation(&window);
    progress->setGeometry(0, 0, 400, 73);
    progress->setStatusTextAlignment(ProgressAnimation::AlignCenter);
    progress->setWindowBackColor(0xFFFFFF);
    progress->setCaptionBackColor(0xFFFFFF);
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    progress->setFont(font);
    progress->setStatusText("line1.jxt\r\nLoading Jexline Data - Record 40");
    progress->setMax(100);
    progress->setValue(40);
    EXPECT_FALSE(progress->Animating());
    window.show();
    EXPECT_TRUE(progress->Animating());
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    EXPECT_TRUE(shot.save("qt_progress_animation.png"));
    // The left part of the bar is filled, the right part is not.
    const int barRow = 60;
    EXPECT_NE(shot.pixelColor(40, barRow), shot.pixelColor(360, barRow));
    window.hide();
    EXPECT_FALSE(progress->Animating());
}

// A long job lets the event loop run after every step; the bar repaints a few times a second.
TEST(ProgressAnimationTest, ManyStepsRepaintAFewTimesASecond) {
    qttest::App();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    ProgressAnimation progress;
    progress.resize(400, 73);
    progress.setMax(20000);
    progress.show();
    QApplication::processEvents();
    progress.installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    for (int32_t record = 1; record <= 20000 || clock.elapsed() < 300; ++record) {
        progress.setValue(record % 20000);
        QApplication::processEvents();
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, 5 * seconds + 2) << seconds << " s";
}

}  // namespace
