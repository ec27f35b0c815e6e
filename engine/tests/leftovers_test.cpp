// What runs that ended on the way left beside an application, removed by the next holder of its
// write lock as it begins: the temporary sets named for the application and the replacements of its
// files that nobody writes any more. Everything else of the folder stays as it is.
#include "engine/Leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/FileSetExchange.h"
#include "engine/RewriteLocks.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "testing/FileStepFaults.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

using Files = std::map<std::string, std::string>;

class LeftoversTest : public RecordTest {
protected:
    void SetUp() override {
        JXaccess a;
        Open(a, FileUpdate, LineTemplate());
        Append(a, "24-05-01", "08:00:00", "A");
        a.CloseFile();
    }
    Files Folder() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(temp / "app"))
            files[entry.path().filename().string()] = files::ReadAllBytes(entry.path().string());
        return files;
    }
    std::string Base(const std::string& name = "line") const { return Path("app/" + name); }
    // The merged set a writer makes under the lock it holds: the application and one record more.
    void MakeMergedSet(const std::string& set) const {
        ASSERT_EQ(FreeTemporarySet(Base(), kMergedSetPrefix), set);
        for (const char* extension : {".jxt", ".jxd", ".jxi"})
            files::copyFile(Base() + extension, set + extension);
        JXaccess merged;
        merged.setOpenMode(FileUpdate);
        merged.OpenFile(vb::Variant(set));
        Append(merged, "24-06-01", "10:00:00", "NEW");
        merged.CloseFile();
    }
};

// A process other than this one holding the file open until it is killed.
pid_t HoldOpen(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        (void)!write(ready[1], fd >= 0 ? "1" : "0", 1);
        pause();
        _exit(0);
    }
    char c = 0;
    (void)!read(ready[0], &c, 1);
    close(ready[0]);
    close(ready[1]);
    return c == '1' ? pid : -1;
}

void Release(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The holder of the lock of an existing application and of one not made yet: the record files of its
// temporary sets and the replacements of its files and of theirs go, nothing of another application
// or of the editor's own sets (only their replacements), nor a file of its own.
TEST_F(LeftoversTest, TheNextHolderOfTheLockRemovesWhatEarlierRunsLeft) {
    struct Case {
        const char* name;
        const char* application;
        std::vector<const char*> marked;                  // the sets a run marked as its own
        std::vector<std::pair<const char*, bool>> files;  // a file, and whether it goes
    };
    const Case cases[] = {
        {"existing application",
         "line",
         {kRewrittenSetPrefix, kStagedArchivePrefix, kMergedSetPrefix, kExportedSetPrefix},
         {{"$TEMP$line.jxt", true},
          {"$TEMP$line.jxd", true},
          {"$TEMP$line.jxi", true},
          {"$ARCHIVE$line.jxd", true},
          {"$JXM$line.jxt", true},
          {"$JXM$LINE.JXD", true},
          {"$JXE$line.jxa", true},
          {".jx-replace-line.jxt-AbC123", true},
          {".jx-replace-LINE.V1-AbC123", true},
          {".jx-replace-line.jxj-AbC123", true},
          {".jx-replace-$JXM$line.jxt-AbC123", true},
          {"$TEMP$line.yvm", false},
          {"$line.jxt", false},
          {"$sort$line.jxt", false},
          {".jx-replace-$line.jxt-AbC123", true},
          {".jx-replace-$sort$line.jxd-AbC123", true},
          {"$TEMP$line2.jxt", false},
          {"$JXM$other.jxt", false},
          {".jx-replace-line2.jxt-AbC123", false},
          {"line.mrg", false}}},
        {"application not made yet",
         "new",
         {kExportedSetPrefix, kStagedArchivePrefix},
         {{"$JXE$new.jxt", true},
          {"$JXE$new.jxd", true},
          {"$ARCHIVE$new.jxt", true},
          {".jx-replace-new.jxt-AbC123", true},
          {"$new.jxt", false},
          {"$TEMP$line.jxt", false}}},
        // Made under those names before they were refused, or by hand: no run's sets.
        {"applications of their own under the names of temporary sets",
         "line",
         {},
         {{"$TEMP$line.jxt", false},
          {"$TEMP$line.jxd", false},
          {"$TEMP$line.jxi", false},
          {"$JXE$line.jxt", false},
          {"$JXE$line.jxd", false},
          {"$JXM$LINE.JXD", false},
          {".jx-replace-line.jxt-AbC123", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* prefix : c.marked) FreeTemporarySet(Base(c.application), prefix);
        for (const auto& [file, goes] : c.files) temp.Write(std::string("app/") + file, "left");
        const Files before = Folder();
        RewriteLocks locks;
        locks.Hold(Base(c.application));
        ASSERT_TRUE(locks.Holds(Base(c.application)));
        Files expected = before;
        for (const auto& [file, goes] : c.files)
            if (goes) expected.erase(file);
        for (const char* prefix : c.marked)
            expected.erase(files::FileNameOf(TemporarySetOf(Base(c.application), prefix)) +
                           std::string(kTemporarySetMarkExtension));
        // The lock made for a missing application lies beside it while it is held.
        Files found = Folder();
        found.erase(std::string(c.application) + ".jxk");
        EXPECT_EQ(found, expected);
        locks.ReleaseAll();
        for (const auto& [file, goes] : c.files) std::filesystem::remove(temp / "app" / file);
    }
}

// A set another program holds open (a user looking at what a restored run left) stays whole, and a
// replacement being written stays; the rest goes.
TEST_F(LeftoversTest, WhatAnotherProgramHoldsStays) {
    for (const char* prefix : {kRewrittenSetPrefix, kMergedSetPrefix}) FreeTemporarySet(Base(), prefix);
    for (const char* file : {"$TEMP$line.jxt", "$TEMP$line.jxd", "$JXM$line.jxt", "$JXM$line.jxd",
                             ".jx-replace-line.jxt-Held01", ".jx-replace-line.jxt-Left01"})
        temp.Write(std::string("app/") + file, "left");
    const pid_t holder = HoldOpen(Path("app/$TEMP$line.jxd"));
    ASSERT_GT(holder, 0);
    const int writing = ::open(Path("app/.jx-replace-line.jxt-Held01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writing, LOCK_EX | LOCK_NB), 0);
    RemoveLeftTemporarySets(Base());
    Release(holder);
    ::close(writing);
    std::set<std::string> names;
    for (const auto& [name, bytes] : Folder()) names.insert(name);
    EXPECT_EQ(names,
              (std::set<std::string>{"$TEMP$line.jxd", "$TEMP$line.jxt", "$TEMP$line.jxo",
                                     ".jx-replace-line.jxt-Held01", "line.jxd", "line.jxi", "line.jxt"}));
}

// An exchange killed after its journal was written: its journal names the set it puts in place, so
// nothing goes until the exchange is finished.
TEST_F(LeftoversTest, NothingGoesWhileAnExchangeOfTheApplicationIsUnfinished) {
    const std::string set = Path("app/$JXM$line");
    int renames = 0;
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        RewriteLocks held;
        held.Hold(Base());
        MakeMergedSet(set);
        temp.Write("app/.jx-replace-line.jxt-AbC123", "left");
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            const bool ownFile = !files::FileNameOf(path).starts_with(files::kWholeFileTempPrefix);
            if (step == files::FileStep::Rename && ownFile && ++renames == 3) kill(getpid(), SIGKILL);
            return 0;
        });
        return ExchangeFiles(PlanSetExchange(Base(), set, MemberScope::RecordFiles), held).done ? 0 : 1;
    });
    ASSERT_TRUE(end.killed) << end.result;
    ASSERT_TRUE(ExchangePending(Base()));
    const Files left = Folder();
    RemoveLeftTemporarySets(Base());
    EXPECT_EQ(Folder(), left);
    // The next holder finishes the exchange first: the merged set is in place, and what else was
    // left goes.
    RewriteLocks locks;
    locks.Hold(Base());
    JXaccess a;
    a.OpenFile(vb::Variant(Base()));
    EXPECT_EQ(a.RecordCount(), 2);
    a.GetRecord(vb::Variant(2));
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "NEW");
    std::set<std::string> names;
    for (const auto& [name, bytes] : Folder()) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"line.jxd", "line.jxi", "line.jxt"}));
}

// An exchange killed while it wrote its journal leaves the journal's replacement, which no open takes
// for a journal: the next holder of the lock removes it, with the set the killed run made.
TEST_F(LeftoversTest, AJournalKilledWhileItWasWrittenGoesWithTheNextHolder) {
    const std::string set = Path("app/$JXM$line");
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        RewriteLocks held;
        held.Hold(Base());
        MakeMergedSet(set);
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (step == files::FileStep::Write &&
                files::FileNameOf(path).starts_with(".jx-replace-line.jxj-"))
                kill(getpid(), SIGKILL);
            return 0;
        });
        return ExchangeFiles(PlanSetExchange(Base(), set, MemberScope::RecordFiles), held).done ? 0 : 1;
    });
    ASSERT_TRUE(end.killed) << end.result;
    size_t replacements = 0;
    for (const auto& [name, bytes] : Folder()) replacements += name.starts_with(".jx-replace-line.jxj-");
    ASSERT_EQ(replacements, 1u);
    RewriteLocks locks;
    locks.Hold(Base());
    std::set<std::string> names;
    for (const auto& [name, bytes] : Folder()) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"line.jxd", "line.jxi", "line.jxt"}));
}

// A run about to write a temporary set finds its name free, or is told why not.
TEST_F(LeftoversTest, ASetStillThereIsNoRunsToOverwrite) {
    EXPECT_EQ(FreeTemporarySet(Base(), kMergedSetPrefix), Path("app/$JXM$line"));
    EXPECT_EQ(TemporarySetOf("C:\\Data\\Line", kExportedSetPrefix), "C:\\Data\\$JXE$Line");
    temp.Write("app/$JXM$LINE.jxd", "held");
    EXPECT_EQ(ErrorOf([&] { FreeTemporarySet(Base(), kMergedSetPrefix); }), vb::err::PathFileAccessError);
    EXPECT_EQ(FreeTemporarySet(Base(), kExportedSetPrefix), Path("app/$JXE$line"));
    // Files under a set's name that no run marked: an application of its own, said so and kept.
    temp.Write("app/$TEMP$line.jxt", "an application's own template");
    try {
        FreeTemporarySet(Base(), kRewrittenSetPrefix);
        ADD_FAILURE() << "taken";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Description(), Path("app/$TEMP$line") +
                                       " is an application of its own under the name of a "
                                       "temporary set of " +
                                       Base() + ": nothing is written over it");
    }
    EXPECT_EQ(temp.Read("app/$TEMP$line.jxt"), "an application's own template");
    EXPECT_FALSE(std::filesystem::exists(temp / "app/$TEMP$line.jxo"));
    // A mark goes once its set's files are gone.
    std::filesystem::remove(temp / "app/$JXM$LINE.jxd");
    EndTemporarySets(Base());
    for (const char* mark : {"$JXM$line.jxo", "$JXE$line.jxo"})
        EXPECT_FALSE(std::filesystem::exists(temp / "app" / mark));
}

}  // namespace
