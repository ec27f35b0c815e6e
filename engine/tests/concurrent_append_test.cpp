#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/DataFileLock.h"
#include "engine/RewriteLocks.h"
#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

constexpr int kWriters = 4;
constexpr int kRecordsEach = 60;

class ConcurrentAppendTest : public RecordTest {
protected:
    // Forks kWriters programs, program `w` running `writer(w)` (which ends it with its status), runs
    // `meanwhile`, then waits for them all: each must end with status 0.
    static void RunWriters(const std::function<void(int)>& writer,
                           const std::function<void()>& meanwhile = {}) {
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                writer(w);
                _exit(1);
            }
            children.push_back(pid);
        }
        if (meanwhile) meanwhile();
        for (pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
};

// One writer process: its own object appending records that name the writer and the record; it
// fails when RecordNo after an append names another writer's record.
[[noreturn]] void Writer(const std::string& app, int writer) {
    int status = 0;
    try {
        JXaccess a;
        a.setOpenMode(FileUpdate);
        a.OpenFile(vb::Variant(app));
        for (int i = 0; i < kRecordsEach; ++i) {
            a.InitRecord();
            a.setValue(vb::Variant(4), vb::Variant(writer));
            a.setValue(vb::Variant(5), vb::Variant(i));
            a.PutRecord(vb::Variant(0));
            // RecordNo names the record this writer appended, whatever the others added meanwhile.
            a.GetRecord(vb::Variant(a.RecordNo()));
            if (vb::CLng(a.Value(vb::Variant(4))) != writer || vb::CLng(a.Value(vb::Variant(5))) != i)
                status = 2;
        }
    } catch (...) {
        status = 1;
    }
    _exit(status);
}

}  // namespace

TEST_F(ConcurrentAppendTest, EveryRecordArrivesWholeWithItsOwnNumber) {
    temp.Write("app/line.jxt", LineTemplate({"AUTONUMBER=3"}));
    ASSERT_NO_FATAL_FAILURE(RunWriters([&](int w) { Writer(Path("app/line"), w); }));

    JXaccess a;
    Open(a, FileReadOnly);
    ASSERT_EQ(a.RecordCount(), kWriters * kRecordsEach);
    std::set<std::pair<int, int>> records;
    std::set<std::string> numbers;
    a.SeekFirst();
    while (!a.Eof()) {
        a.GetNext();
        records.insert({vb::CLng(a.Value(vb::Variant(4))), vb::CLng(a.Value(vb::Variant(5)))});
        numbers.insert(vb::CStr(a.Value(vb::Variant(3))));
    }
    EXPECT_EQ(records.size(), static_cast<size_t>(kWriters * kRecordsEach));
    EXPECT_EQ(records.begin()->first, 0);
    EXPECT_EQ(records.rbegin()->first, kWriters - 1);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(kWriters * kRecordsEach));
    for (int n = 1; n <= kWriters * kRecordsEach; ++n) EXPECT_EQ(numbers.count(std::to_string(n)), 1u) << n;
    EXPECT_EQ(temp.Read("app/line.jxi").size(), static_cast<size_t>(17 * kWriters * kRecordsEach));
}

namespace {

// One writer process started with the others: it opens the application once `go` is there and
// appends one record naming itself; exit status 0 once it is written.
[[noreturn]] void OneRecordWriter(const std::string& app, const std::string& go, int writer) {
    int status = 0;
    try {
        while (::access(go.c_str(), F_OK) != 0) usleep(100);
        JXaccess a;
        a.setOpenMode(FileUpdate);
        a.OpenFile(vb::Variant(app));
        a.InitRecord();
        a.setValue(vb::Variant(4), vb::Variant(writer));
        a.PutRecord(vb::Variant(0));
        a.CloseFile();
    } catch (...) {
        status = 1;
    }
    _exit(status);
}

}  // namespace

// Four programs open a template written by hand, without data files, at the same moment, one of
// them while another program holds the lock of the application's name a moment longer (it makes or
// moves the application's files): each waits for the one making the files and writes into them.
TEST_F(ConcurrentAppendTest, FourOpensOfATemplateWithoutDataFilesAtOnceEachWrite) {
    for (const bool nameHeld : {false, true}) {
        SCOPED_TRACE(nameHeld ? "the name's lock held a moment" : "nothing held");
        temp.Write("app/line.jxt", LineTemplate());
        for (const char* extension : {".jxd", ".jxi", ".jxk"})
            std::filesystem::remove(Path("app/line") + extension);
        const std::string go = Path("go");
        std::filesystem::remove(go);
        DataFileLock name;
        if (nameHeld) {
            ASSERT_TRUE(TryTakeMakingLock(Path("app/line"), name));
        }
        ASSERT_NO_FATAL_FAILURE(RunWriters([&](int w) { OneRecordWriter(Path("app/line"), go, w); },
                                           [&] {
                                               temp.Write("go", "");
                                               if (nameHeld) {
                                                   usleep(300000);
                                                   ReleaseMakingLock(name);
                                               }
                                           }));
        JXaccess a;
        Open(a, FileReadOnly);
        std::set<int> writers;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            writers.insert(vb::CLng(a.Value(vb::Variant(4))));
        }
        EXPECT_EQ(a.RecordCount(), kWriters);
        EXPECT_EQ(writers, (std::set<int>{0, 1, 2, 3}));
        a.CloseFile();
    }
}
