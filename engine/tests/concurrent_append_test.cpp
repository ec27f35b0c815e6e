#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

constexpr int kWriters = 4;
constexpr int kRecordsEach = 60;

class ConcurrentAppendTest : public RecordTest {};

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
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) Writer(Path("app/line"), w);
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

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
