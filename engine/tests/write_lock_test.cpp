// A writer meeting another program's write lock waits for it, a bounded time; one whose files were
// put in place by an exchange while it waited appends to the new files, not to the replaced ones.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFileLock.h"
#include "engine/FileSetExchange.h"
#include "engine/RewriteLocks.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/WaitNotice.h"
#include "testing/FileStepFaults.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// What the writer of the test shows while it waits (ui::ShowWaiting), kept, and told to another
// thread as soon as it begins to wait.
class WaitWatch {
public:
    WaitWatch() {
        ui::InstallWaitNotice([this](const std::string& what) {
            const std::lock_guard<std::mutex> guard(lock_);
            shown_.push_back(what);
            waiting_ = waiting_ || !what.empty();
            began_.notify_all();
        });
    }
    ~WaitWatch() { ui::InstallWaitNotice(nullptr); }
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

    // Returns once the writer waits; false when it did not begin to in 30 s.
    bool AwaitWaiting() {
        std::unique_lock<std::mutex> guard(lock_);
        return began_.wait_for(guard, std::chrono::seconds(30), [this] { return waiting_; });
    }
    std::vector<std::string> Shown() {
        const std::lock_guard<std::mutex> guard(lock_);
        return shown_;
    }

private:
    std::mutex lock_;
    std::condition_variable began_;
    bool waiting_ = false;
    std::vector<std::string> shown_;
};

class WriteLockTest : public RecordTest {
protected:
    void SetUp() override {
        JXaccess a;
        Open(a, FileUpdate, LineTemplate());
        Append(a, "24-05-01", "08:00:00", "A");
        Append(a, "24-05-01", "09:00:00", "B");
        a.CloseFile();
    }
    // Another program's hold of the data file's lock, let go once the writer waits for it. Taken on
    // a thread of its own: a lock taken on the writer's thread is one its own operation holds, which
    // the writer joins.
    std::thread HoldLock(DataFileLock& lock, WaitWatch& watch) {
        return HeldOnItsThread(
            [&] {
                EXPECT_TRUE(lock.Open(Path("app/line.jxd")));
                EXPECT_TRUE(lock.TryAcquire());
            },
            [&lock, &watch] {
                EXPECT_TRUE(watch.AwaitWaiting());
                lock.Release();
            });
    }
    // Another program's hold of the application's write lock, as a rewrite holds it, let go once the
    // writer waits for it, with `meanwhile` run just before.
    std::thread HoldRewriteLock(RewriteLocks& locks, WaitWatch& watch, std::function<void()> meanwhile) {
        return HeldOnItsThread(
            [&] {
                locks.Hold(Path("app/line"));
                EXPECT_TRUE(locks.Holds(Path("app/line")));
            },
            [&locks, &watch, meanwhile] {
                EXPECT_TRUE(watch.AwaitWaiting());
                meanwhile();
                locks.ReleaseAll();
            });
    }

    // A set of one record beside the application, under the name `stem`: its template, that record
    // and the record's index entry.
    void WriteSetOfOne(const std::string& stem, const std::string& record) {
        temp.Write(stem + ".jxt", temp.Read("app/line.jxt"));
        temp.Write(stem + ".jxd", record);
        temp.Write(stem + ".jxi", record.substr(0, 17));
    }
    // Appends one record with `a` while `holder` holds the lock, then joins `holder` and closes `a`:
    // what the append said when it failed, or nothing.
    static std::string FailureOfAppend(JXaccess& a, std::thread& holder) {
        std::string failure;
        try {
            Append(a, "24-05-01", "10:00:00", "C");
        } catch (const vb::Error& e) {
            failure = e.Description();
        }
        holder.join();
        a.CloseFile();
        return failure;
    }

private:
    // A thread that runs `take`, returned once that has run, then `release`.
    static std::thread HeldOnItsThread(const std::function<void()>& take, std::function<void()> release) {
        std::promise<void> taken;
        std::future<void> hold = taken.get_future();
        std::thread thread([&take, &taken, release = std::move(release)] {
            take();
            taken.set_value();
            release();
        });
        hold.wait();
        return thread;
    }
};

TEST_F(WriteLockTest, AWriterWaitsForAnotherWriteAndAppendsAfterIt) {
    JXaccess a;
    Open(a);
    // What the program shows while it waits: the lock it waits for, then nothing.
    WaitWatch watch;
    DataFileLock other;
    std::thread holder = HoldLock(other, watch);
    Append(a, "24-05-01", "10:00:00", "C");
    holder.join();
    a.CloseFile();
    EXPECT_EQ(DataFile().size(), 3u * kLineRecordLen);
    const std::vector<std::string> shown = watch.Shown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), "Waiting for the write lock of " + Path("app/line.jxd"));
    EXPECT_EQ(shown.back(), "");
}

// The exchange puts in a set of one record while the writer waits: its record follows that one.
TEST_F(WriteLockTest, AWriterWhoseFilesWereExchangedAppendsToTheNewOnes) {
    JXaccess a;
    Open(a);
    const std::string one = DataFile().substr(0, kLineRecordLen);
    RewriteLocks other;
    WaitWatch watch;
    std::thread holder = HoldRewriteLock(other, watch, [&] {
        WriteSetOfOne("app/new", one);
        EXPECT_TRUE(
            ExchangeFiles(PlanSetExchange(Path("app/line"), Path("app/new"), MemberScope::RecordFiles), other)
                .done);
    });
    Append(a, "24-05-01", "10:00:00", "C");
    holder.join();
    a.CloseFile();
    const std::string data = DataFile();
    ASSERT_EQ(data.size(), 2u * kLineRecordLen);
    EXPECT_EQ(data.substr(0, kLineRecordLen), one);
    EXPECT_EQ(data.substr(kLineRecordLen + 17, 1), "C");
}

// A template rewritten by the exchange may lay records out otherwise: the write fails and says why.
// One written anew with the same keys and values, laid out otherwise (as the engine's writer lays
// out one a person wrote), is the same template: the write goes on, into the new files.
TEST_F(WriteLockTest, AWriterWhoseTemplateWasRewrittenGoesOnOnlyWhenItSaysTheSame) {
    std::string laidOutOtherwise;
    for (const std::string& line : files::SplitLines(LineTemplate())) {
        const size_t equals = line.find('=');
        laidOutOtherwise += equals == std::string::npos
                                ? line + "\r\n\r\n"
                                : "   " + line.substr(0, equals) + " =  " + line.substr(equals + 1) + " \r\n";
    }
    const struct Case {
        const char* name;
        std::string rewritten;
        bool goesOn;
    } cases[] = {
        {"the same keys and values laid out otherwise", laidOutOtherwise, true},
        {"another title", LineTemplate({"TITLE=Other"}), false},
    };
    for (const Case& c : cases) {
        SetUp();
        JXaccess a;
        Open(a);
        RewriteLocks other;
        WaitWatch watch;
        std::thread holder = HoldRewriteLock(other, watch, [&] {
            temp.Write("app/new.jxt", c.rewritten);
            temp.Write("app/new.jxd", "");
            EXPECT_TRUE(
                ExchangeFiles(PlanSetExchange(Path("app/line"), Path("app/new"), MemberScope::RecordFiles),
                              other)
                    .done);
        });
        const std::string failure = FailureOfAppend(a, holder);
        if (c.goesOn) {
            EXPECT_EQ(failure, "") << c.name;
            EXPECT_EQ(DataFile().size(), kLineRecordLen) << c.name;
        } else {
            EXPECT_NE(failure.find("template was rewritten"), std::string::npos) << c.name << ": " << failure;
            EXPECT_EQ(DataFile(), "") << c.name;
        }
    }
}

}  // namespace

namespace {

// A program that ended in the middle of its exchange, the new data file in place and the new
// template still aside, while the writer waited for its lock: the writer finishes the exchange and
// appends to the whole new set instead of reading a template that is not there.
TEST_F(WriteLockTest, AWriterGrantedASetNotYetWholeFinishesItsExchangeFirst) {
    JXaccess a;
    Open(a);
    const std::string one = DataFile().substr(0, kLineRecordLen);
    RewriteLocks other;
    WaitWatch watch;
    std::thread holder = HoldRewriteLock(other, watch, [&] {
        WriteSetOfOne("app/$TEMP$line", one);
        const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
            files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
                if (step == files::FileStep::Rename && path.ends_with("/app/$TEMP$line.jxt"))
                    kill(getpid(), SIGKILL);
                return 0;
            });
            const ExchangePlan plan =
                PlanSetExchange(Path("app/line"), Path("app/$TEMP$line"), MemberScope::RecordFiles);
            return ExchangeFiles(plan, other).done ? 0 : 1;
        });
        EXPECT_TRUE(end.killed);
    });
    const std::string failure = FailureOfAppend(a, holder);
    EXPECT_EQ(failure, "");
    const std::string data = DataFile();
    ASSERT_EQ(data.size(), 2u * kLineRecordLen);
    EXPECT_EQ(data.substr(0, kLineRecordLen), one);
    EXPECT_FALSE(ExchangePending(Path("app/line")));
}

// One application named through a linked folder or in other letters is one lock: held once, at
// once, and let go whole.
TEST_F(WriteLockTest, OneApplicationUnderTwoSpellingsIsHeldOnce) {
    std::filesystem::create_directory_symlink(temp / "app", temp / "link");
    const struct Case {
        const char* name;
        std::string other;
    } cases[] = {
        {"a linked folder", Path("link/line")},
        {"other letters", Path("app/LINE")},
        {"the template's name", Path("link/line.jxt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewriteLocks locks;
        const auto started = std::chrono::steady_clock::now();
        locks.HoldAll({Path("app/line"), c.other});
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_TRUE(locks.Holds(Path("app/line")));
        EXPECT_TRUE(locks.Holds(c.other));
        ASSERT_NE(locks.Opened(c.other), nullptr);
        EXPECT_EQ(locks.Opened(c.other), locks.Opened(Path("app/line")));
        locks.ReleaseAll();
        EXPECT_FALSE(files::lockedByAnother(Path("app/line.jxd")));
        DataFileLock free;
        ASSERT_TRUE(free.Open(Path("app/line.jxd")));
        EXPECT_TRUE(free.TryAcquire()) << "the lock was let go whole";
    }
}

// Every spelling of one application's name comes at one place in the lock order, whatever folder the
// program runs in: relative (whose last component is no file of its own, only the template beside
// it), absolute, through "." and "..", a linked folder, other letters, with or without an extension;
// so two programs naming it differently take their locks in the same order. A missing application
// (held by the lock made for its name) alike.
TEST_F(WriteLockTest, EverySpellingOfAnApplicationOrdersAtOnePlace) {
    std::filesystem::create_directory(temp / "app" / "sub");
    std::filesystem::create_directory_symlink(temp / "app", temp / "link");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(temp / "app");
    for (const char* name : {"line", "missing"}) {
        SCOPED_TRACE(name);
        const std::string absolute = Path("app/") + name;
        const std::string key = ApplicationKey(absolute);
        EXPECT_TRUE(std::filesystem::path(key).is_absolute()) << key;
        const std::string folded = LockOrderKey(absolute);
        for (const std::string& spelling :
             {std::string(name), std::string(name) + ".jxt", std::string(name) + ".JXD",
              std::string("./") + name, std::string("sub/../") + name, std::string("../app/") + name,
              Path("link/") + name, Path("link/sub/../") + name, absolute + ".jxt"}) {
            SCOPED_TRACE(spelling);
            EXPECT_EQ(ApplicationKey(spelling), key);
            EXPECT_EQ(LockOrderKey(spelling), folded);
        }
    }
    // Other letters reach the existing application; a missing one orders among its like by letters
    // folded.
    EXPECT_EQ(ApplicationKey("LINE"), ApplicationKey(Path("app/line")));
    EXPECT_EQ(LockOrderKey("MISSING"), LockOrderKey(Path("app/missing")));
    std::filesystem::current_path(before);
}

// Two applications whose names differ only in letter case are two on this file system: each is held
// with its own lock.
TEST_F(WriteLockTest, TwoApplicationsWhoseNamesDifferOnlyInLetterCaseAreHeldEach) {
    for (const char* extension : {".jxt", ".jxd", ".jxi"})
        std::filesystem::copy_file(temp / "app" / (std::string("line") + extension),
                                   temp / "app" / (std::string("LINE") + extension));
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{Path("app/line"), Path("app/LINE")},
          std::vector<std::string>{Path("app/LINE"), Path("app/line")}}) {
        RewriteLocks locks;
        locks.HoldAll(names);
        ASSERT_NE(locks.Opened(Path("app/line")), nullptr);
        ASSERT_NE(locks.Opened(Path("app/LINE")), nullptr);
        EXPECT_NE(locks.Opened(Path("app/line")), locks.Opened(Path("app/LINE")));
        EXPECT_TRUE(locks.Opened(Path("app/LINE"))->HoldsWriteLock());
    }
}

// A second object of the program writing the application whose lock the first holds goes on at once
// under that lock, and the lock stays the first one's until it lets go.
TEST_F(WriteLockTest, ALockThisProgramHoldsNestsThroughAnotherObject) {
    JXaccess holder;
    Open(holder);
    ASSERT_TRUE(holder.LockForWriting());
    WaitWatch watch;
    {
        JXaccess second;
        Open(second);
        Append(second, "24-05-01", "10:00:00", "C");
        second.CloseFile();
    }
    EXPECT_EQ(watch.Shown(), std::vector<std::string>{}) << "the second object waited";
    EXPECT_EQ(DataFile().size(), 3u * kLineRecordLen);
    // Still held by the first object: another thread, as another program, finds it taken.
    std::thread([&] {
        DataFileLock another;
        ASSERT_TRUE(another.Open(Path("app/line.jxd")));
        EXPECT_FALSE(another.TryAcquire());
    }).join();
    holder.UnlockForWriting();
    holder.CloseFile();
    DataFileLock free;
    ASSERT_TRUE(free.Open(Path("app/line.jxd")));
    EXPECT_TRUE(free.TryAcquire());
}

}  // namespace

namespace {

// A lock is taken on a regular file only: a FIFO or a folder under the data file's name is refused
// at once, where opening it for the lock would wait for a peer that never comes.
TEST_F(WriteLockTest, ALockIsRefusedAtOnceOnWhatIsNoRegularFile) {
    alarm(60);
    std::filesystem::create_directories(temp / "other");
    ASSERT_EQ(mkfifo(Path("other/line.jxd").c_str(), 0600), 0);
    std::filesystem::create_directories(temp / "other/folder.jxd");
    for (const char* name : {"other/line.jxd", "other/folder.jxd", "other/missing.jxd"}) {
        DataFileLock lock;
        EXPECT_FALSE(lock.Open(Path(name))) << name;
        EXPECT_FALSE(lock.TryAcquire()) << name;
        EXPECT_FALSE(files::lockedByAnother(Path(name))) << name;
    }
    DataFileLock regular;
    EXPECT_TRUE(regular.Open(Path("app/line.jxd")));
    alarm(0);
}

}  // namespace
