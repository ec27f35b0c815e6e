/*
 * Tests that a lock file decides which copy of the program is the first, and that a later copy
 * reaches it through a named local server. A copy asks OtherCopyRuns() first and calls Listen()
 * only when it is alone. Requests are delivered by the event loop of the thread that listens, so
 * the tests either run events themselves or give the first copy a thread with its own loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/qt/SingleInstance.h"
#include "platform/qt/tests/QtTestApp.h"
#include "testing/TempFolder.h"

namespace {

using jxqt::SingleInstance;

// Gives up after five seconds without saying so; callers check the condition again afterwards.
void RunEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QString LockIn(const jxtest::TempFolder& temp, const char* name) {
    return QString::fromStdString((temp / name).string());
}

TEST(SingleInstance, LockDecidesAndAsksTheFirstToRaise) {
    qttest::App();
    jxtest::TempFolder temp;
    const QString server = SingleInstance::ServerName("jx_qt_tests", LockIn(temp, "a").toUtf8());

    SingleInstance first(LockIn(temp, "a.lck"), server);
    ASSERT_FALSE(first.OtherCopyRuns());
    EXPECT_FALSE(first.OtherCopyRuns()) << "the holder asking again is still the only copy";
    int raised = 0;
    first.Listen([&raised] { ++raised; });
    EXPECT_TRUE(std::filesystem::exists(temp / "a.lck"));

    // Two objects in one process on the same lock file count as two copies, so no second process
    // is needed.
    SingleInstance second(LockIn(temp, "a.lck"), server);
    EXPECT_TRUE(second.OtherCopyRuns());
    RunEventsUntil([&raised] { return raised == 1; });
    EXPECT_EQ(raised, 1);

    SingleInstance elsewhere(LockIn(temp, "b.lck"), SingleInstance::ServerName("jx_qt_tests", "b"));
    EXPECT_FALSE(elsewhere.OtherCopyRuns());
}

// The first copy in a thread of its own, so that it can answer while the second waits for it.
class FirstCopy {
public:
    // The flags are declared before thread_, so they exist before the thread that uses them is
    // made, and it starts only in the body.
    FirstCopy(const QString& lock, const QString& server, bool hasWindow)
        : thread_(QThread::create([this, lock, server, hasWindow] {
              SingleInstance first(lock, server);
              if (first.OtherCopyRuns()) return;
              first.Listen([this] { raised_ = true; }, [hasWindow] { return hasWindow; });
              ready_ = true;
              // The listener lives in this thread and is served by this loop. Turns are kept short
              // so that stop_ is noticed soon.
              QEventLoop loop;
              while (!stop_) loop.processEvents(QEventLoop::AllEvents, 20);
          })) {
        thread_->start();
        // A thread that finds the lock taken returns without setting ready_, so its end must stop
        // the wait too.
        RunEventsUntil([this] { return ready_.load() || thread_->isFinished(); });
    }
    ~FirstCopy() {
        // Must come before the wait, as the thread's loop ends on nothing else.
        stop_ = true;
        thread_->wait();
    }
    bool Ready() const { return ready_; }
    bool Raised() const { return raised_; }

private:
    std::atomic<bool> ready_ = false;
    std::atomic<bool> raised_ = false;
    std::atomic<bool> stop_ = false;
    std::unique_ptr<QThread> thread_;
};

TEST(SingleInstance, RaisesOnlyWhenTheRunningCopyHasItsWindow) {
    qttest::App();
    for (const bool hasWindow : {true, false}) {
        jxtest::TempFolder temp;
        const QString server = SingleInstance::ServerName("jx_qt_tests", LockIn(temp, "w").toUtf8());
        FirstCopy first(LockIn(temp, "w.lck"), server, hasWindow);
        ASSERT_TRUE(first.Ready()) << hasWindow;
        SingleInstance second(LockIn(temp, "w.lck"), server);
        EXPECT_TRUE(second.OtherCopyRuns()) << hasWindow;
        EXPECT_EQ(second.OtherHasWindow(), hasWindow);
        // Without a window no raise is expected, so there is nothing to wait for.
        if (hasWindow) RunEventsUntil([&first] { return first.Raised(); });
        EXPECT_EQ(first.Raised(), hasWindow);
    }
}

TEST(SingleInstance, OtherCopyWithoutServerStillCounts) {
    qttest::App();
    jxtest::TempFolder temp;
    // Never calls Listen(), so the second copy can learn of it only from the lock, and the missing
    // answer counts as no window.
    SingleInstance first(LockIn(temp, "s.lck"), SingleInstance::ServerName("jx_qt_tests", "silent"));
    ASSERT_FALSE(first.OtherCopyRuns());
    SingleInstance second(LockIn(temp, "s.lck"), SingleInstance::ServerName("jx_qt_tests", "silent"));
    EXPECT_TRUE(second.OtherCopyRuns());
    EXPECT_FALSE(second.OtherHasWindow());
}

TEST(SingleInstance, LockIsFreeOnceTheFirstCopyEnds) {
    qttest::App();
    jxtest::TempFolder temp;
    const QString server = SingleInstance::ServerName("jx_qt_tests", "ends");
    {
        // The inner scope ends this copy and with it the hold on the lock, even though it was
        // listening.
        SingleInstance first(LockIn(temp, "e.lck"), server);
        ASSERT_FALSE(first.OtherCopyRuns());
        first.Listen([] {});
    }
    SingleInstance later(LockIn(temp, "e.lck"), server);
    EXPECT_FALSE(later.OtherCopyRuns());
}

TEST(SingleInstance, ServerNameIsBoundedAndDependsOnTheKey) {
    const QString a = SingleInstance::ServerName("Prog", QByteArray(500, 'a'));
    EXPECT_TRUE(a.startsWith("Prog-"));
    // Five characters for "Prog-" and 16 for the key, however long the key is.
    EXPECT_EQ(a.size(), 5 + 16);
    EXPECT_EQ(a, SingleInstance::ServerName("Prog", QByteArray(500, 'a')));
    // One character less at the end changes the name, so the whole key counts and not just its
    // beginning.
    EXPECT_NE(a, SingleInstance::ServerName("Prog", QByteArray(499, 'a')));
}

}  // namespace
