/*
 * Checks the journal that keeps, for a record file, whether its commit has begun or is done. A
 * record is identified by path, length and hash together, and the latest valid line for it decides
 * its state. The tests write through Begin, Done, Drop and Prune and look the result up with Find,
 * which follows what is on disk: they damage the file behind the journal's back or use a new
 * CommitJournal for each call. The last test adds a second process that writes the same file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "sync/CommitJournal.h"
#include "testing/ForkedProcess.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

class JournalTest : public ::testing::Test {
protected:
    // The pinned clock is shared by the whole process, so it is put back even when a test has
    // failed.
    void TearDown() override { vb::ResetClockForTesting(); }
    // The first test checks that DefaultPath() is this path. The others rely on that when they
    // read, damage or remove the file directly.
    std::string Path() const { return (temp / "system" / "PocketJXSync.jnl").string(); }

    jxtest::TempFolder temp;
    // The length of 40 does not belong to the five bytes hashed here. The journal only compares
    // the values it is given, so the two need not agree.
    const RecordIdentity record{"\\Templates\\A[B]\\20050708080000.OUT", 40, HashRecordBytes("bytes")};
};

TEST_F(JournalTest, TheLastStateOfAFileCounts) {
    CommitJournal journal;
    EXPECT_EQ(journal.DefaultPath(), Path());
    EXPECT_EQ(journal.Find(record).state, JournalState::None);
    journal.Begin(record, "C:\\A.JXT", "2005-07-08|08:00:00");
    EXPECT_EQ(journal.Find(record).state, JournalState::Begun);
    journal.Drop(record);
    EXPECT_EQ(journal.Find(record).state, JournalState::None);
    journal.Begin(record, "C:\\A.JXT", "2005-07-08|08:00:00");
    journal.Done(record, "C:\\A.JXT", "2005-07-08|08:00:00");
    const JournalEntry entry = journal.Find(record);
    EXPECT_EQ(entry.state, JournalState::Done);
    EXPECT_EQ(entry.templatePath, "C:\\A.JXT");
    EXPECT_EQ(entry.stamp, "2005-07-08|08:00:00");
}

TEST_F(JournalTest, OtherBytesAtTheSamePathAreAnotherFile) {
    CommitJournal journal;
    journal.Done(record, "C:\\A.JXT", "s");
    // One part of the identity is changed at a time, so a match on path and length alone, or on
    // path and hash alone, would show up here.
    RecordIdentity changed = record;
    changed.hash = HashRecordBytes("other bytes");
    EXPECT_EQ(journal.Find(changed).state, JournalState::None);
    changed = record;
    changed.length = 41;
    EXPECT_EQ(journal.Find(changed).state, JournalState::None);
}

TEST_F(JournalTest, FieldsWithTabsLineEndsAndPercentSurvive) {
    CommitJournal journal;
    // Tabs separate the fields of a line and line ends close it, so either one left raw would
    // split the entry. The literal %41 would come back as A if it were taken for an escape.
    const RecordIdentity odd{"\\T\\a\tb%41\r\nc.OUT", 3, HashRecordBytes("x")};
    journal.Begin(odd, "C:\\x\ty%.JXT", "d|t");
    EXPECT_EQ(journal.Find(odd).state, JournalState::Begun);
    EXPECT_EQ(journal.Find(odd).templatePath, "C:\\x\ty%.JXT");
}

TEST_F(JournalTest, ATornOrDamagedLineIsIgnoredAndDoesNotSwallowTheNext) {
    CommitJournal journal;
    journal.Begin(record, "C:\\A.JXT", "s");
    std::string bytes = files::ReadAllBytes(Path());
    // The done line was cut short by a crash.
    files::WriteAllBytes(Path(), bytes + bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(journal.Find(record).state, JournalState::Begun);
    // The torn tail has no line end of its own. This line has to start on a fresh one, or it would
    // run on from the fragment and be lost with it.
    journal.Done(record, "C:\\A.JXT", "s");
    EXPECT_EQ(journal.Find(record).state, JournalState::Done);
    // A changed byte inside a whole line fails its check.
    bytes = files::ReadAllBytes(Path());
    // rfind lands on the tab before the state letter of the last done line, so + 1 overwrites the
    // D itself and leaves the length of the line as it was.
    bytes[bytes.rfind("\tD\t") + 1] = 'B';
    files::WriteAllBytes(Path(), bytes);
    EXPECT_EQ(journal.Find(record).state, JournalState::Begun);
}

TEST_F(JournalTest, PruneDropsEntriesOlderThanNinetyDays) {
    CommitJournal journal;
    const RecordIdentity recent{"\\T\\recent.OUT", 1, HashRecordBytes("r")};
    // The age comes from the clock at the time of writing, not from the stamp, which is just "s"
    // here. On 15 April the entry of 1 January is 104 days old and goes, while that of 1 March is
    // 45 days old and stays.
    vb::SetClockForTesting(vb::DateSerial(2005, 1, 1));
    journal.Done(record, "C:\\A.JXT", "s");
    vb::SetClockForTesting(vb::DateSerial(2005, 3, 1));
    journal.Done(recent, "C:\\A.JXT", "s");
    journal.Prune(vb::DateSerial(2005, 4, 15));
    EXPECT_EQ(journal.Find(record).state, JournalState::None);
    EXPECT_EQ(journal.Find(recent).state, JournalState::Done);
}

TEST_F(JournalTest, AnUnwritableJournalRaises) {
    // A commit must not go on without its journal line, so a failed write has to raise, and it
    // must leave nothing that Find would take for a state.
    CommitJournal::FailNextWriteForTesting('B');
    EXPECT_ANY_THROW(CommitJournal().Begin(record, "C:\\A.JXT", "s"));
    EXPECT_EQ(CommitJournal().Find(record).state, JournalState::None);
    files::SetWriteFaultForTesting(ENOSPC);
    EXPECT_ANY_THROW(CommitJournal().Done(record, "C:\\A.JXT", "s"));
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(CommitJournal().Find(record).state, JournalState::None);
}

// Another program writes the journal at the same time as this one appends a line, held in the midst
// of it: a program committing into another application, once it found where its line goes, or a
// prune about to put the journal's new file in place. No line is written over or lost.
TEST_F(JournalTest, ALineAppendedWhileAnotherProgramWritesTheJournalIsKept) {
    const RecordIdentity other{"\\Templates\\Other[B]\\20050708090000.OUT", 41, HashRecordBytes("other")};
    // heldAt is the file step at which the other process pauses. othersState is what Find must
    // give for the other record afterwards: the prune never writes it, so None is right there.
    struct Case {
        const char* other;
        files::FileStep heldAt;
        std::function<void()> write;
        JournalState othersState;
    };
    const Case cases[] = {
        {"append", files::FileStep::Write, [&] { CommitJournal().Done(other, "C:\\OTHER.JXT", "s"); },
         JournalState::Done},
        {"prune", files::FileStep::Rename, [] { CommitJournal().Prune(vb::Now()); }, JournalState::None},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty journal, so the lines of the append case cannot satisfy
        // the prune case.
        std::filesystem::remove(Path());
        CommitJournal().Begin(record, "C:\\A.JXT", "s");
        // The child signals ready() from inside its own file step and then sleeps, so the parent
        // knows that the write is half way through. The hook returns 0 on both paths, which lets
        // the step go on.
        jxtest::Forked first([&](const std::function<void()>& ready) {
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string&) {
                if (step != c.heldAt) return 0;
                files::SetFileStepHookForTesting({});
                ready();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return 0;
            });
            c.write();
            return 0;
        });
        ASSERT_TRUE(first.Ready()) << c.other;
        // Runs during the child's half-second hold. In the append case both could pick the same
        // place for their line; in the prune case a line added to the old file would vanish with
        // the rename.
        CommitJournal().Done(record, "C:\\A.JXT", "s");
        EXPECT_EQ(first.Wait(), 0) << c.other;
        EXPECT_EQ(CommitJournal().Find(record).state, JournalState::Done) << c.other;
        EXPECT_EQ(CommitJournal().Find(other).state, c.othersState) << c.other;
    }
}

}  // namespace
}  // namespace jxsync
