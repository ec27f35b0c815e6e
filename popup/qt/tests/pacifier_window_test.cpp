/*
 * Checks the progress window that stands on the screen while a popup is loading. The test saves a
 * popup with four answers, installs a progress object that forwards to the real window, and loads
 * the popup through a second model. Because the load reports its progress from inside OpenPopup,
 * the checks run in the middle of that call, when the value reaches 2. The window must be gone
 * once the load returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Progress.h"
#include "popup/PopupClass.h"
#include "popup/qt/PacifierWindow.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/TempFolder.h"

namespace {

// Looks at the window while the loader reads the answers, from the loader's own progress calls.
class Watching : public ui::Progress {
public:
    QWidget* Window() const { return window_->Window(); }
    explicit Watching(std::shared_ptr<jxqt::WindowProgress> window) : window_(std::move(window)) {}

    // The flag is set first, so a failed ASSERT, which leaves this method only, still counts as a
    // run and the checks are not repeated.
    void Check() {
        checked = true;
        auto* shown = dynamic_cast<popup::qt::PacifierWindow*>(window_->Window());
        ASSERT_NE(shown, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->windowFlags() & Qt::FramelessWindowHint);
        // A QCloseEvent starts out accepted, so the expectation below holds only if the window's
        // own handler ignores the event.
        QCloseEvent close;
        QApplication::sendEvent(shown, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(shown->isVisible());
        const QWidget* image = shown->findChild<QWidget*>("Image1");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(shown->width(), image->width());
        const QRect screen = QApplication::primaryScreen()->geometry();
        // QRect::center() works in whole pixels, so odd and even sizes can differ by one.
        EXPECT_LE(std::abs(shown->geometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(shown->geometry().center().y() - screen.center().y()), 1);
        EXPECT_EQ(shown->Progress().Value(), 2);
        EXPECT_EQ(shown->Progress().Max(), 4);
        EXPECT_EQ(shown->Progress().StatusText(), "Reading Popup Data.. this may take a few minutes");
        jxtesting::Screenshot(*shown, "popup_pacifier.png");
    }
    bool checked = false;

    void Show() override { window_->Show(); }
    void SetCaption(std::string_view t) override { window_->SetCaption(t); }
    void SetMinimum(int32_t v) override { window_->SetMinimum(v); }
    void SetMaximum(int32_t v) override { window_->SetMaximum(v); }
    void SetValue(int32_t v) override {
        // The window gets the value before Check runs, since Check expects to read 2 from it.
        Progress::SetValue(v);
        window_->SetValue(v);
        if (v == 2 && !checked) Check();
    }
    void Unload() override { window_->Unload(); }

private:
    std::shared_ptr<jxqt::WindowProgress> window_;
};

TEST(PacifierWindow, ShownDuringALoadAndRefusesTheUsersClose) {
    qttest::App();
    jxtest::TempFolder folder;
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    popup::PopupClass model;
    model.setPopupPath(folder.path().string());
    model.setDataSource("DEFECTS");
    popuptest::Build(model, "Defects", {"Class", "Defect"}, {{"Description", 30}},
                     {{"01", {"Paint"}}, {"0101", {"Scratch"}}, {"0102", {"Run"}}, {"02", {"Weld"}}});
    popuptest::Save(model);

    auto watching = std::make_shared<Watching>(popup::qt::MakePacifierWindow());
    ui::InstallProgress(watching);
    popup::PopupClass loaded;
    loaded.setPopupPath(folder.path().string());
    loaded.setDataSource("DEFECTS");
    loaded.OpenPopup();
    EXPECT_TRUE(watching->checked);
    EXPECT_EQ(watching->Window(), nullptr);
    // Takes the watcher out again, so later tests in this process do not report to it.
    ui::InstallProgress(nullptr);
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
