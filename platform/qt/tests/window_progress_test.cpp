/*
 * Tests the progress window that WindowProgress makes on demand from a factory function. Range,
 * value and title may be set while no form exists, and they appear once Show has made one. Unload
 * destroys the form, and the next Show calls the factory again. The clock can be passed in, which
 * lets the repaint limit be tested without waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/Pacifier.h"
#include "platform/qt/WindowProgress.h"
#include "platform/qt/tests/QtTestApp.h"

namespace {

using Clock = std::chrono::steady_clock;

// A form as the programs make them: a title over the progress display.
std::unique_ptr<QWidget> Form(QPointer<QWidget>* made = nullptr) {
    auto form = std::make_unique<QWidget>();
    form->resize(400, 90);
    auto* layout = new QVBoxLayout(form.get());
    auto* title = new QLabel("JXPopup", form.get());
    title->setObjectName("lblAppName");
    layout->addWidget(title);
    layout->addWidget(new jxqt::JxPacifier(form.get()));
    // The caller gets a QPointer, which turns null when the form is deleted; that is how a test
    // can tell that Unload destroyed it and did not just hide it.
    if (made) *made = form.get();
    return form;
}

// Searches the form's children at any depth by type. The form must be up, because the window
// pointer is followed without a check.
jxqt::ProgressAnimation& Display(const jxqt::WindowProgress& progress) {
    return *progress.Window()->findChild<jxqt::ProgressAnimation*>();
}

// The fraction is measured from the minimum, not from zero: 3 in 1 to 5 is (3 - 1) / (5 - 1) =
// 0.5, and 0 in -10 to 10 is 10 / 20 = 0.5.
TEST(WindowProgressTest, TheFormShowsTheRangeFromItsLowestValueAndGoesOnUnload) {
    qttest::App();
    struct Case {
        int32_t minimum, maximum, value;
        double fraction;
    };
    const Case cases[] = {{0, 100, 25, 0.25}, {1, 5, 3, 0.5}, {2000, 2004, 2001, 0.25}, {-10, 10, 0, 0.5}};
    for (const Case& c : cases) {
        QPointer<QWidget> made;
        jxqt::WindowProgress progress([&] { return Form(&made); });
        progress.SetRange("Loading", c.minimum, c.maximum);  // before the form is up
        progress.Show();
        progress.SetValue(c.value);
        ASSERT_NE(progress.Window(), nullptr);
        EXPECT_TRUE(progress.Window()->isVisible());
        EXPECT_EQ(Display(progress).Min(), c.minimum);
        EXPECT_EQ(Display(progress).Max(), c.maximum);
        EXPECT_DOUBLE_EQ(Display(progress).Fraction(), c.fraction);
        EXPECT_EQ(Display(progress).StatusText(), "Loading");
        progress.Unload();
        EXPECT_EQ(progress.Window(), nullptr);
        EXPECT_TRUE(made.isNull());
    }
}

// Time moves only when the test moves it. Ten thousand steps of 100 microseconds make one second,
// in which four repaints are allowed, about one each quarter of a second. The value is still
// stored on each call, whether or not it is painted.
TEST(WindowProgressTest, ChangesRepaintAtMostOnceAFrame) {
    qttest::App();
    Clock::time_point now{};
    jxqt::WindowProgress progress([] { return Form(); }, [&] { return now; });
    progress.SetRange("Reading", 0, 10000);
    progress.Show();
    // The repaints made so far are taken off, so only those caused by the loop count.
    const int shown = progress.Repaints();
    // Ten thousand records a second: four frames' worth of repaints, not ten thousand.
    for (int32_t record = 1; record <= 10000; ++record) {
        now += std::chrono::microseconds(100);
        progress.SetValue(record);
    }
    EXPECT_EQ(progress.Repaints() - shown, 4);
    EXPECT_EQ(Display(progress).Value(), 10000);  // the next frame shows the last value
    // A step a second apart shows at once.
    now += std::chrono::seconds(1);
    progress.SetCaption("Sorting");
    EXPECT_EQ(progress.Repaints() - shown, 5);
}

TEST(WindowProgressTest, TheTitleTheWorkNamesShowsForThatWorkOnly) {
    qttest::App();
    jxqt::WindowProgress progress([] { return Form(); });
    // Looks the label up on each call, because Unload destroys the form and Show makes another
    // with a new label.
    auto title = [&] { return progress.Window()->findChild<QLabel*>("lblAppName")->text(); };
    progress.SetTitle("JXLogView");  // before the form is up
    progress.Show();
    EXPECT_EQ(title(), "JXLogView");
    progress.SetTitle("JX 5");
    EXPECT_EQ(title(), "JX 5");
    progress.Unload();
    progress.Show();
    EXPECT_EQ(title(), "JXPopup");  // the form's own
    EXPECT_EQ(progress.Title(), "");
}

// The owner deletes the form as its child, so WindowProgress must notice the loss, accept calls
// without a window, and make a new form on the next Show. The value 5 set in between is kept and
// survives Unload.
TEST(WindowProgressTest, AFormThatWentWithItsOwnerIsMadeAgain) {
    qttest::App();
    auto owner = std::make_unique<QWidget>();
    QPointer<QWidget> ownerAlive = owner.get();
    jxqt::WindowProgress progress([&] {
        auto form = Form();
        // The Qt::Tool flag keeps the form a window of its own although it has a parent. On the
        // second call the owner is gone, the pointer is null and the form has no parent.
        form->setParent(ownerAlive.data(), Qt::Tool);
        return form;
    });
    progress.Show();
    owner.reset();
    EXPECT_EQ(progress.Window(), nullptr);
    progress.SetValue(5);  // nothing to show it in, and no fault
    progress.Unload();
    progress.Show();
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_EQ(Display(progress).Value(), 5);
}

}  // namespace
