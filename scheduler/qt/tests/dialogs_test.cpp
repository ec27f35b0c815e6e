// The message window, the delete confirmation and the splash, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "scheduler/FileDialogs.h"
#include "scheduler/StatusGrid.h"
#include "scheduler/qt/WindowDialogs.h"
#include "scheduler/qt/frmConfirm.h"
#include "scheduler/qt/frmSplash.h"
#include "scheduler/qt/tests/QtTestSupport.h"
#include "scheduler/testing/RecordingStatusGrid.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::qt::testing::App;
using sched::qt::testing::Screenshot;

// These tests build the scheduler's small windows directly, click them or let them time out, and
// check both the window and the state it changes. The headless log and queued answers are shared
// by the whole process, so SetUp clears them before a test. Confirm extends this fixture with a
// scheduler and a grid that hold three tasks. Closing often finishes in the event loop, so several
// tests process events before they look at the outcome.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
};

TEST_F(Dialogs, MessageWindowIsAsWideAsItsTextAndIsReplaced) {
    sched::qt::WindowDialogs dialogs;
    struct Case {
        std::string message;
    };
    const std::string longMessage =
        "Error Writing Schedule File /opt/jexline/program/JXSchedule.ijx: No space left on device (28)";
    for (const std::string& message : {std::string("Short"), longMessage}) {
        SCOPED_TRACE(message);
        dialogs.ShowMessage(message, nullptr);
        // The pointer is fetched anew for each message, because ShowMessage replaces the window
        // and the one from the previous round may be gone.
        sched::qt::frmMsgBox* box = dialogs.MessageWindow();
        ASSERT_NE(box, nullptr);
        const double textTwips = jxqt::PixelsToTwips(
            QFontMetrics(box->lblMessage().font()).horizontalAdvance(QString::fromStdString(message)));
        // The width is the text's width in the label's own font plus 400 twips; the height stays
        // 1500 twips whatever the text.
        EXPECT_EQ(box->width(), jxqt::TwipsToPixels(textTwips + 400));
        EXPECT_EQ(box->height(), jxqt::TwipsToPixels(1500));
        EXPECT_EQ(box->lblMessage().text().toStdString(), message);
        EXPECT_EQ(box->windowTitle(), "JXScheduler");
        EXPECT_TRUE(box->isVisible());
    }
    sched::qt::frmMsgBox* box = dialogs.MessageWindow();
    EXPECT_LT(jxqt::TwipsToPixels(4452), box->width());
    // Pending resize and layout events have to run before the button's place can be measured.
    QApplication::processEvents();
    EXPECT_EQ(box->cmdOK().width(), jxqt::TwipsToPixels(1200));
    // The button's top lies 350 twips above the bottom edge: 1500 - 350 = 1150 twips.
    EXPECT_EQ(box->cmdOK().y(), jxqt::TwipsToPixels(1500 - 350));
    Screenshot(*box, "scheduler_message_window.png");
    QTest::mouseClick(&box->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();
    // Once the window has closed, MessageWindow() has to answer null and not a pointer to the old
    // window.
    EXPECT_EQ(dialogs.MessageWindow(), nullptr);
}

TEST_F(Dialogs, MessageWindowClosesWhenItLosesTheFocus) {
    sched::qt::WindowDialogs dialogs;
    dialogs.ShowMessage("Short", nullptr);
    QWidget other;
    other.show();
    // An ActivationChange event does not say whether activation was won or lost, so another window
    // is activated first.
    other.activateWindow();
    QEvent deactivate(QEvent::ActivationChange);
    // Sent directly, the event arrives before the call returns, and it may live on the stack
    // because sendEvent does not take ownership of it.
    QApplication::sendEvent(dialogs.MessageWindow(), &deactivate);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.MessageWindow(), nullptr);
}

class Confirm : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        world.scheduler.objTaskGrid->setSelectedList();
        for (const char* name : {"A", "B", "C"}) {
            // The task goes into both the task list and the grid, so task n stands in grid row n
            // below the heading row, and a deletion can be checked in both.
            sched::Add2Grid(world.scheduler, grid, world.scheduler.getJXTasks().Add(name, 0, 0, "", ""));
        }
    }
    // The index counts from 1. The window has no parent; a test that does not answer it has to own
    // it, as EveryDialogShowsItsTextsWhole does with a unique_ptr.
    sched::qt::frmConfirm* Open(int32_t index) {
        auto* confirm = new sched::qt::frmConfirm(world.scheduler, grid,
                                                  world.scheduler.getJXTasks().ItemPtr(index), nullptr);
        confirm->show();
        return confirm;
    }
    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    schedtest::RecordingStatusGrid grid;
};

TEST_F(Confirm, YesDeletesNoKeeps) {
    sched::qt::frmConfirm* no = Open(2);
    EXPECT_EQ(no->windowTitle(), "JXSchedule - Confime Delete");
    // With No as the default button, pressing Enter keeps the task.
    EXPECT_TRUE(no->cmdNo().isDefault());
    Screenshot(*no, "scheduler_confirm_delete.png");
    QTest::mouseClick(&no->cmdNo(), Qt::LeftButton);
    EXPECT_EQ(world.scheduler.getJXTasks().Count(), 3);
    EXPECT_FALSE(world.scheduler.flags.DeletePending);

    sched::qt::frmConfirm* yes = Open(2);
    QTest::mouseClick(&yes->cmdyes(), Qt::LeftButton);
    EXPECT_EQ(world.scheduler.getJXTasks().Count(), 2);
    // The tasks close up after a deletion: with B gone, C moves from index 3 to 2. The grid keeps
    // its heading and two tasks, so three rows.
    EXPECT_EQ(world.scheduler.getJXTasks().Item(2).TaskName(), "C");
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_TRUE(world.scheduler.flags.DeletePending);
    QApplication::processEvents();
}

TEST_F(Dialogs, SplashDisableAndTimeout) {
    sched::SchedulerFlags flags;
    // Set beforehand to show that the splash's constructor clears it; otherwise an earlier choice
    // would survive a new start.
    flags.DisableAllTasks = true;
    {
        sched::qt::frmSplash splash(flags);
        EXPECT_FALSE(flags.DisableAllTasks);
        splash.show();
        Screenshot(splash, "scheduler_splash.png");
        QTest::mouseClick(&splash.cmdDisable(), Qt::LeftButton);
        EXPECT_TRUE(flags.DisableAllTasks);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_FALSE(splash.tmrsplash().isActive());
    }
    {
        sched::qt::frmSplash splash(flags);
        // One millisecond replaces the normal display time. The timeout needs a running event
        // loop, which qWaitFor provides while it waits.
        splash.tmrsplash().setInterval(1);
        splash.tmrsplash().start();
        splash.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }));
        // The click in the first block left the flag set; the second splash cleared it, and
        // running out of time does not set it again.
        EXPECT_FALSE(flags.DisableAllTasks);
    }
}

}  // namespace

namespace {

// The save dialog the scheduler asks for, built as the platform shows it.
std::unique_ptr<QFileDialog> SaveDialogFor(QWidget* owner, bool centre) {
    std::optional<ui::FileDialogRequest> asked;
    ui::Hooks hooks;
    // The hook records the request and answers as a cancelled dialog would, so nothing waits for a
    // user.
    hooks.saveFile = [&](const ui::FileDialogRequest& r) -> std::optional<std::string> {
        asked = r;
        return std::nullopt;
    };
    ui::InstallHooks(hooks);
    sched::ShowSave(owner ? static_cast<uint64_t>(owner->winId()) : 0, "a.log", "T", "/tmp",
                    "Log (*.log)|*.log", "", centre);
    // The hook refers to the local `asked`, so it must be removed before this function returns.
    ui::RemoveHooks();
    EXPECT_TRUE(asked.has_value());
    return jxqt::MakeFileDialog(*asked, true);
}

TEST_F(Dialogs, SaveDialogIsCentredOverItsOwnerOrTheScreen) {
    QWidget owner;
    owner.setGeometry(40, 60, 500, 400);
    owner.show();
    const auto first = SaveDialogFor(&owner, true);
    EXPECT_EQ(first->pos(), jxqt::CentredPosition(first->size(), &owner));
    // The owner moves between the two dialogs, so a position that ignored the owner could not
    // match both times.
    owner.move(300, 200);
    const auto second = SaveDialogFor(&owner, true);
    EXPECT_EQ(second->pos(), jxqt::CentredPosition(second->size(), &owner));
    EXPECT_NE(second->pos(), first->pos());
    // With `centre` false the owner is still passed, yet the dialog is centred on the screen.
    const auto screen = SaveDialogFor(&owner, false);
    EXPECT_EQ(screen->pos(), jxqt::CentredPosition(screen->size(), nullptr));
    EXPECT_FALSE(screen->testOption(QFileDialog::DontConfirmOverwrite));
}

}  // namespace

// The message window, the delete confirmation and the splash show their texts whole.
TEST_F(Confirm, EveryDialogShowsItsTextsWhole) {
    std::unique_ptr<sched::qt::frmConfirm> confirm(Open(2));
    jxtesting::ExpectLegible(*confirm, "scheduler_confirm");
    sched::qt::WindowDialogs dialogs;
    dialogs.ShowMessage("Error Writing Schedule File /opt/jexline/program/JXSchedule.ijx", nullptr);
    ASSERT_NE(dialogs.MessageWindow(), nullptr);
    jxtesting::ExpectLegible(*dialogs.MessageWindow(), "scheduler_message");
    sched::SchedulerFlags flags;
    sched::qt::frmSplash splash(flags);
    // With its timer stopped, the splash cannot hide itself while its texts are being measured.
    splash.tmrsplash().stop();
    jxtesting::ExpectLegible(splash, "scheduler_splash");
}
