// A noted run (an export appending to an application) whose program is killed: the next writer takes
// out exactly the run's records, also when another object of the program (a script of the export)
// inserted, appended or took out records under the run's hold, and readers meanwhile see none of
// the run's records.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/vb/Strings.h"
#include "testing/FileStepFaults.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

using Step = std::function<void(JXaccess&)>;

void AppendLot(JXaccess& a, const std::string& time, const std::string& lot) {
    a.InitRecord();
    a.setValue(vb::Variant(1), vb::Variant(std::string("24-01-05")));
    a.setValue(vb::Variant(2), vb::Variant(time));
    a.setValue(vb::Variant(3), vb::Variant(lot));
    a.PutRecord(vb::Variant(0));
}

void Insert(JXaccess& a, const std::string& time, const std::string& lot) {
    a.InitRecord();
    a.setValue(vb::Variant(1), vb::Variant(std::string("24-01-05")));
    a.setValue(vb::Variant(2), vb::Variant(time));
    a.setValue(vb::Variant(3), vb::Variant(lot));
    a.InsertRecord();
}

const Step kInsertBefore = [](JXaccess& b) { Insert(b, "08:30:00", "i"); };
const Step kInsertBetween = [](JXaccess& b) { Insert(b, "11:30:00", "k"); };
const Step kAppend = [](JXaccess& b) { AppendLot(b, "12:30:00", "j"); };
const Step kRemoveFirst = [](JXaccess& b) { b.CloseRecordGap(1); };
// A whole add, as a script's: its note would be the run's, which stays.
const Step kAdd = [](JXaccess& b) {
    b.BeginRecordAdd("");
    AppendLot(b, "12:30:00", "j");
    b.CommitRecordAdd({});
};
// An add abandoned: its record goes, and the run's note says so.
const Step kAbandonedAdd = [](JXaccess& b) {
    b.BeginRecordAdd("");
    AppendLot(b, "12:30:00", "j");
    b.AbandonRecordAdd();
};

// From the next write of any file on, once the run's note was written to: the program is killed
// there, between the note's line and the change it speaks of.
void KillAtTheWriteAfterTheNote() {
    auto noted = std::make_shared<bool>(false);
    files::SetFileStepHookForTesting([noted](files::FileStep step, const std::string& path) {
        if (step != files::FileStep::Write) return 0;
        if (*noted) kill(getpid(), SIGKILL);
        *noted = path.ends_with(".jxp");
        return 0;
    });
}

class KilledRunTest : public RecordTest {
protected:
    // a, b and c in app/line.
    void MakeApplication() {
        JXaccess a;
        Open(a, FileUpdate, LineTemplate());
        Append(a, "24-01-05", "08:00:00", "a");
        Append(a, "24-01-05", "09:00:00", "b");
        Append(a, "24-01-05", "10:00:00", "c");
        a.CloseFile();
    }
    // The time and lot of each record, in file order.
    std::vector<std::string> Stored() const {
        std::vector<std::string> stored;
        const std::string data = DataFile();
        for (size_t at = 0; at + kLineRecordLen <= data.size(); at += kLineRecordLen)
            stored.push_back(data.substr(at + 9, 8) + " " + vb::Trim(data.substr(at + kLotAt, 5)));
        return stored;
    }
    // Another object of the program, joining the run's hold as a script of the export does.
    void Joined(const Step& write) {
        JXaccess b;
        Open(b);
        write(b);
        b.CloseFile();
    }
};

}  // namespace

TEST_F(KilledRunTest, TheNextWriterTakesOutExactlyTheRunsRecords) {
    const struct Case {
        const char* name;
        Step joined;      // another object's write after the run's second record, if any
        bool killBefore;  // the kill comes between the note's line and that write
        std::vector<std::string> kept;
        int32_t seen;  // records a reader sees before the next writer
    } cases[] = {
        {"no other object's write", {}, false, {"08:00:00 a", "09:00:00 b", "10:00:00 c"}, 3},
        {"an insert before the run's start",
         kInsertBefore,
         false,
         {"08:00:00 a", "08:30:00 i", "09:00:00 b", "10:00:00 c"},
         4},
        {"an append", kAppend, false, {"08:00:00 a", "09:00:00 b", "10:00:00 c", "12:30:00 j"}, 3},
        {"a removal before the run's start", kRemoveFirst, false, {"09:00:00 b", "10:00:00 c"}, 2},
        {"an add", kAdd, false, {"08:00:00 a", "09:00:00 b", "10:00:00 c", "12:30:00 j"}, 3},
        {"an abandoned add", kAbandonedAdd, false, {"08:00:00 a", "09:00:00 b", "10:00:00 c"}, 3},
        // The others' record after the run's first is hidden too, until the run is taken out.
        {"an insert between the run's records",
         kInsertBetween,
         false,
         {"08:00:00 a", "09:00:00 b", "10:00:00 c", "11:30:00 k"},
         3},
        {"an insert killed before it began",
         kInsertBefore,
         true,
         {"08:00:00 a", "09:00:00 b", "10:00:00 c"},
         3},
        {"an append killed before it began", kAppend, true, {"08:00:00 a", "09:00:00 b", "10:00:00 c"}, 3},
        {"a removal killed before it began",
         kRemoveFirst,
         true,
         {"08:00:00 a", "09:00:00 b", "10:00:00 c"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeApplication();
        const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
            JXaccess a;
            Open(a);
            a.BeginNotedRun();
            Append(a, "24-01-05", "11:00:00", "r1");
            Append(a, "24-01-05", "12:00:00", "r2");
            if (c.joined) {
                if (c.killBefore) KillAtTheWriteAfterTheNote();
                Joined(c.joined);
            }
            Append(a, "24-01-05", "13:00:00", "r3");
            // Written to the files, as a run's held appends are once it holds a block.
            a.SeekFirst();
            kill(getpid(), SIGKILL);
            return 0;
        });
        ASSERT_TRUE(end.killed);
        ASSERT_TRUE(std::filesystem::exists(temp / "app/line.jxp"));
        JXaccess reader;
        Open(reader, FileReadOnly);
        EXPECT_EQ(reader.RecordCount(), c.seen);
        reader.CloseFile();

        JXaccess next;
        Open(next);
        EXPECT_EQ(Stored(), c.kept);
        EXPECT_EQ(DataFile().size(), c.kept.size() * kLineRecordLen);
        EXPECT_EQ(temp.Read("app/line.jxi").size(), c.kept.size() * 17);
        EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxp"));
        next.CloseFile();
        std::filesystem::remove_all(temp / "app");
    }
}

// The run's records are read by the numbers the others' writes gave them, also those it held in
// memory when another object inserted before them, and the run's next record goes after them.
TEST_F(KilledRunTest, TheRunReadsItsRecordsWhereAnotherObjectsInsertPutThem) {
    MakeApplication();
    JXaccess a;
    Open(a);
    a.BeginNotedRun();
    Append(a, "24-01-05", "11:00:00", "r1");
    Joined(kInsertBefore);
    a.GetRecord(vb::Variant(5));
    EXPECT_EQ(a.RecordNo(), 5);
    EXPECT_EQ(vb::Trim(vb::CStr(a.Value(vb::Variant(3)))), "r1");
    a.GetRecord(vb::Variant(4));
    EXPECT_EQ(vb::Trim(vb::CStr(a.Value(vb::Variant(3)))), "c");
    Append(a, "24-01-05", "12:00:00", "r2");
    EXPECT_EQ(a.RecordNo(), 6);
    a.EndNotedRun(false);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"08:00:00 a", "08:30:00 i", "09:00:00 b", "10:00:00 c"}));
    a.CloseFile();
}

// Another object under the run's hold that asks for an append run of its own holds nothing: each
// of its records is in the files, and in the note's account, before the run writes again.
TEST_F(KilledRunTest, AnAppendRunUnderTheRunsHoldHoldsNothing) {
    MakeApplication();
    JXaccess a;
    Open(a);
    a.BeginNotedRun();
    Append(a, "24-01-05", "11:00:00", "r1");
    JXaccess b;
    Open(b);
    b.BeginAppendRun();
    AppendLot(b, "12:30:00", "j");
    EXPECT_EQ(DataFile().size(), 5 * kLineRecordLen);
    Append(a, "24-01-05", "13:00:00", "r2");
    b.EndAppendRun();
    b.CloseFile();
    a.EndNotedRun(false);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"08:00:00 a", "09:00:00 b", "10:00:00 c", "12:30:00 j"}));
    a.CloseFile();
}

// Another object's write that the run's note cannot speak of is refused, naming the note, and
// changes nothing: the note never falls behind the files.
TEST_F(KilledRunTest, AWriteTheNoteCannotTellOfIsRefused) {
    const struct Case {
        const char* name;
        Step joined;
    } cases[] = {{"an insert", kInsertBefore}, {"an append", kAppend}, {"a removal", kRemoveFirst}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeApplication();
        JXaccess a;
        Open(a);
        a.BeginNotedRun();
        Append(a, "24-01-05", "11:00:00", "r1");
        const std::vector<std::string> before = {"08:00:00 a", "09:00:00 b", "10:00:00 c", "11:00:00 r1"};
        files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
            return step == files::FileStep::Write && path.ends_with(".jxp") ? ENOSPC : 0;
        });
        std::string refusal;
        try {
            Joined(c.joined);
        } catch (const vb::Error& e) {
            refusal = e.Description();
        }
        files::SetFileStepHookForTesting({});
        EXPECT_NE(refusal.find("line.jxp"), std::string::npos) << refusal;
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(temp.Read("app/line.jxi").size(), before.size() * 17);
        a.EndNotedRun(true);
        EXPECT_EQ(Stored(), before);
        a.CloseFile();
        std::filesystem::remove_all(temp / "app");
    }
}

// The note's changes are read back as written; a last line cut short by a kill does not count.
TEST(RunNoteTest, ChangesAreReadBackAndALineCutShortDoesNotCount) {
    jxtest::TempFolder temp;
    const std::string path = (temp / "line.jxp").string();
    PendingAdd note;
    note.application = "line";
    note.records = 3;
    note.recordLen = kLineRecordLen;
    note.run = true;
    note.changes = {{5, false, {RecordChange::Kind::Insert, 2}}, {6, true, {}}};
    WritePendingAdd(path, note);
    NoteRunChange(path, {7, false, {RecordChange::Kind::Remove, 1}});
    files::AppendAllBytes(path, "CHANGE=6,APPEND,7");
    NoteFound found = ReadPendingAdd(path);
    note.changes.push_back({7, false, {RecordChange::Kind::Remove, 1}});
    EXPECT_EQ(found.kind, NoteKind::Note);
    EXPECT_EQ(found.note, note);
    // 3 others', run records 4 and 5, an insert at 2 (run's now 5, 6), a run record 7, the first
    // record taken out (run's 4, 5, 6).
    EXPECT_EQ(RunRecordPlaces(note, 6), (std::vector<int32_t>{4, 5, 6}));
    // The removal was not made: the first record stays.
    EXPECT_EQ(RunRecordPlaces(note, 7), (std::vector<int32_t>{5, 6, 7}));
    files::AppendAllBytes(path, "\r\nCHANGE=7,SIDEWAYS,1\r\n");
    EXPECT_EQ(ReadPendingAdd(path).kind, NoteKind::Foreign);
}

// Held records that cannot be written before another object's write refuse that write, and the run
// then ends taken back, with the error, however its writer asks to keep it.
TEST_F(KilledRunTest, HeldRecordsLostBeforeAnotherWriteFailTheRun) {
    MakeApplication();
    JXaccess a;
    Open(a);
    a.BeginNotedRun();
    Append(a, "24-01-05", "11:00:00", "r1");
    files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
        return step == files::FileStep::Write && path.ends_with(".jxd") ? ENOSPC : 0;
    });
    EXPECT_THROW(Joined(kInsertBefore), vb::Error);
    files::SetFileStepHookForTesting({});
    Append(a, "24-01-05", "12:00:00", "r2");
    EXPECT_THROW(a.EndNotedRun(true), vb::Error);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"08:00:00 a", "09:00:00 b", "10:00:00 c"}));
    EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxp"));
    a.CloseFile();
}
