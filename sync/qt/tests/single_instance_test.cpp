/*
 * Checks that one program folder admits one running copy, first with two guards inside this
 * process, then with two real processes. A guard decides by a lock file in the folder; a later
 * guard on the same folder finds the first and asks it to raise its window. That request arrives
 * through the event loop, so the tests have to pump events.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "platform/ui/Ui.h"
#include "sync/qt/SyncMain.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace jxsync::qt::testing {
namespace {

// Gives up after about five seconds without reporting it, so the caller checks the condition
// again.
void RunEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(SingleInstance, LockDecidesPerFolderAndAsksTheFirstToRaise) {
    jxtesting::App();
    jxtest::TempFolder temp;
    const std::string folder = (temp / "a").string();
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(temp / "b");

    auto first = ProgramGuard(folder);
    ASSERT_FALSE(first->OtherCopyRuns());
    int raised = 0;
    first->Listen([&raised] { ++raised; });
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / kLockFileName));

    auto second = ProgramGuard(folder);
    EXPECT_TRUE(second->OtherCopyRuns());
    // Nothing but OtherCopyRuns was called on the second guard, so the request to raise is already
    // under way.
    RunEventsUntil([&raised] { return raised == 1; });
    EXPECT_EQ(raised, 1);

    auto elsewhere = ProgramGuard((temp / "b").string());
    EXPECT_FALSE(elsewhere->OtherCopyRuns());
}

TEST(SingleInstance, SecondCopyAlwaysWarnsEvenWithoutWindow) {
    jxtesting::App();
    jxtest::TempFolder temp;
    auto first = ProgramGuard(temp.path().string());
    ASSERT_FALSE(CheckPrevInstance(*first));
    auto second = ProgramGuard(temp.path().string());
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    // Quiet mode must not swallow this warning: it still has to reach the log, exactly once.
    EXPECT_TRUE(CheckPrevInstance(*second));
    ui::headless::SetQuiet(false);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, kAlreadyOpen);
    EXPECT_EQ(ui::headless::Log()[0].title, "PocketJXSync");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly | ui::vbExclamation);
}

TEST(SingleInstance, ProgramStartedTwiceEndsTheSecond) {
    jxtest::TempFolder temp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("JX_PROGRAM_DIR", QString::fromStdString(temp.path().string()));
    env.remove("JX_DEVICE");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(JX_SYNC_PROGRAM, {});
    ASSERT_TRUE(first.waitForStarted());
    // The lock file shows that the first copy has got as far as its guard; starting the second
    // sooner would leave open which of them wins. waitForFinished(50) serves as the pause between
    // looks.
    const std::filesystem::path lock = temp / kLockFileName;
    QElapsedTimer clock;
    clock.start();
    while (!std::filesystem::exists(lock) && clock.elapsed() < 10000) first.waitForFinished(50);
    ASSERT_TRUE(std::filesystem::exists(lock));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(JX_SYNC_PROGRAM, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_NE(second.readAllStandardError().toStdString().find(kAlreadyOpen), std::string::npos);

    // The first copy must outlive the second's attempt, and since it does not end by itself it is
    // killed.
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

}  // namespace
}  // namespace jxsync::qt::testing
