// The record files after a writer ended early: the index and attribute entries are completed at the
// next open or write, and an add noted beside the data file is finished or taken back.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "engine/PendingAdd.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

constexpr size_t kEntry = 17;

class RecordRepairTest : public RecordTest {
protected:
    void SetUp() override {
        for (const char* file : {"app/line.jxd", "app/line.jxi"})
            if (files::exists(Path(file))) files::deleteFile(Path(file));
        JXaccess a;
        Open(a, FileUpdate, LineTemplate({"LOGFILE=audit.log"}));
        Append(a, "24-05-01", "08:00:00", "A");
        Append(a, "24-05-01", "09:00:00", "B");
        Append(a, "24-05-01", "10:00:00", "C");
        a.CloseFile();
        data = DataFile();
        index = temp.Read("app/line.jxi");
    }
    // The index as the data file's records give it.
    std::string IndexOfData() const {
        const std::string d = DataFile();
        std::string expected;
        for (size_t at = 0; at + kLineRecordLen <= d.size(); at += kLineRecordLen)
            expected += d.substr(at, kEntry);
        return expected;
    }
    // An add of record E with its transaction line, as JXAdd makes it: what it failed with, or "".
    std::string AddWithLine(const std::string& log) {
        JXaccess a;
        Open(a);
        std::string failure;
        try {
            a.BeginRecordAdd(log);
            Append(a, "24-05-01", "12:00:00", "E");
            a.CommitRecordAdd({"E added"});
        } catch (const vb::Error& e) {
            failure = e.Description();
            a.AbandonRecordAdd();
        }
        a.CloseFile();
        return failure;
    }
    void Reopen(int16_t mode = FileUpdate) {
        JXaccess a;
        Open(a, mode);
        a.CloseFile();
    }

    std::string data, index;
};

TEST_F(RecordRepairTest, AnOpenForWritingBringsTheIndexToTheDataFile) {
    const std::string zeros(kEntry, '\0');
    const struct Case {
        const char* name;
        std::string damaged;
    } cases[] = {
        {"missing", ""},
        {"one entry short", index.substr(0, 2 * kEntry)},
        {"last entry cut", index.substr(0, 3 * kEntry - 5)},
        {"a blank last entry", index.substr(0, 2 * kEntry) + zeros},
        {"an entry past the last record", index + index.substr(0, kEntry)},
    };
    for (const Case& c : cases) {
        temp.Write("app/line.jxi", c.damaged);
        Reopen(FileReadOnly);
        EXPECT_EQ(temp.Read("app/line.jxi"), c.damaged) << c.name << ": a reader changes nothing";
        Reopen();
        EXPECT_EQ(temp.Read("app/line.jxi"), index) << c.name;
    }
}

// Another program ended between its data and index writes while this one held the application open.
TEST_F(RecordRepairTest, AWriteAfterAShortIndexPutsEveryEntryInItsPlace) {
    JXaccess a;
    Open(a);
    temp.Write("app/line.jxi", index.substr(0, 2 * kEntry));
    Append(a, "24-05-01", "11:00:00", "D");
    a.CloseFile();
    EXPECT_EQ(temp.Read("app/line.jxi").size(), 4 * kEntry);
    EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData());
}

TEST_F(RecordRepairTest, AShortAttributeFileIsCompletedFromTheRecords) {
    const std::string withUnits = LineTemplate({"LOGFILE=audit.log", "[ATTRIBUTE]", "UNITS=4"});
    JXaccess a;
    Open(a, FileUpdate, withUnits);
    Append(a, "24-05-01", "11:00:00", "D");
    Append(a, "24-05-01", "12:00:00", "E");
    a.CloseFile();
    const std::string attributes = temp.Read("app/line.jxa");
    ASSERT_EQ(attributes.size() % 128, 0u);
    temp.Write("app/line.jxa", attributes.substr(0, attributes.size() - 128 - 9));
    Reopen();
    EXPECT_EQ(temp.Read("app/line.jxa"), attributes);
}

// Entries rebuilt for more records than one pass over the data file reads at a time, with the
// records' own bytes in each entry's place.
TEST_F(RecordRepairTest, LostEntriesOfManyRecordsAreRebuiltEachFromItsRecord) {
    const std::string withUnits = LineTemplate({"LOGFILE=audit.log", "[ATTRIBUTE]", "UNITS=4"});
    JXaccess a;
    Open(a, FileUpdate, withUnits);
    Append(a, "24-05-01", "11:00:00", "D");
    a.CloseFile();
    const std::string records = DataFile(), attributes = temp.Read("app/line.jxa");
    const size_t copies = 9000;  // 36,000 records
    std::string manyRecords, manyAttributes;
    for (size_t i = 0; i < copies; ++i) {
        manyRecords += records;
        manyAttributes += attributes;
    }
    temp.Write("app/line.jxd", manyRecords);
    for (const auto& [file, lostTo] :
         {std::pair<const char*, size_t>{"app/line.jxi", 0}, {"app/line.jxa", 128 * 7}}) {
        const std::string kept = temp.Read(file);
        temp.Write(file, kept.substr(0, std::min(lostTo, kept.size())));
    }
    Reopen();
    EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData());
    EXPECT_EQ(temp.Read("app/line.jxa"), manyAttributes);
}

// What the next open does with an add that a writer noted and did not end.
TEST_F(RecordRepairTest, ANotedAddIsFinishedOrTakenBackAtTheNextOpen) {
    const std::string line =
        "\"2024-05-01\",\"11:00:00\",\"D    \",       ,   ,\"line\",\"2024-05-01\",\"11:00:01\",\"A\"";
    const struct Case {
        const char* name;
        bool recordWritten;
        bool linesNoted;
        bool lineWritten;
        size_t records;
        size_t lines;
    } cases[] = {
        {"ended before its record", false, false, false, 3, 0},
        {"ended after its record", true, false, false, 3, 0},
        {"ended before its line", true, true, false, 4, 1},
        {"ended after its line", true, true, true, 4, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string log = Path("app/audit.log");
        if (files::exists(log)) files::deleteFile(log);
        JXaccess a;
        Open(a);
        a.BeginRecordAdd(log);
        Append(a, "24-05-01", "11:00:00", "D");
        // The process ends here: its note stays, and so does whatever it wrote.
        const NoteFound found = ReadPendingAdd(Path("app/line.jxp"));
        ASSERT_EQ(found.kind, NoteKind::Note) << c.name;
        PendingAdd note = found.note;
        EXPECT_EQ(note.records, 3) << c.name;
        if (c.linesNoted) note.lines = {line};
        const std::string written = c.recordWritten ? DataFile() : data;
        const std::string writtenIndex = c.recordWritten ? temp.Read("app/line.jxi") : index;
        a.CloseFile();
        temp.Write("app/line.jxd", written);
        temp.Write("app/line.jxi", writtenIndex);
        WritePendingAdd(Path("app/line.jxp"), note);
        if (c.lineWritten) files::AppendAllBytes(log, line + "\r\n");

        Reopen();
        EXPECT_EQ(DataFile().size(), c.records * kLineRecordLen) << c.name;
        EXPECT_EQ(DataFile().substr(0, 3 * kLineRecordLen), data) << c.name;
        EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData()) << c.name;
        const std::vector<std::string> lines =
            files::exists(log) ? files::SplitLines(files::ReadAllBytes(log)) : std::vector<std::string>();
        EXPECT_EQ(lines.size(), c.lines) << c.name;
        if (c.lines) {
            EXPECT_EQ(lines[0], line) << c.name;
        }
        EXPECT_FALSE(files::exists(Path("app/line.jxp"))) << c.name;
    }
}

// A writer killed right after noting its add, and another writer that had the application open
// before and appends behind the note: the other writer's records stay, the killed add's goes.
TEST_F(RecordRepairTest, AnotherWritersRecordsSurviveAKilledAddsNote) {
    for (const bool recordWritten : {false, true}) {
        SetUp();
        const std::string log = Path("app/audit.log");
        JXaccess other;
        Open(other);
        std::string killedRecord;
        {
            JXaccess killed;
            Open(killed);
            killed.BeginRecordAdd(log);
            Append(killed, "24-05-01", "11:00:00", "K");
            killedRecord = DataFile().substr(3 * kLineRecordLen);
            const PendingAdd note = ReadPendingAdd(Path("app/line.jxp")).note;
            killed.CloseFile();
            WritePendingAdd(Path("app/line.jxp"), note);
            if (recordWritten) files::AppendAllBytes(Path("app/line.jxd"), killedRecord);
        }
        Append(other, "24-05-01", "12:00:00", "E");
        Append(other, "24-05-01", "13:00:00", "F");
        other.CloseFile();
        Reopen();
        const std::string after = DataFile();
        ASSERT_EQ(after.size(), 5 * kLineRecordLen) << recordWritten;
        EXPECT_EQ(after.substr(0, 3 * kLineRecordLen), data);
        EXPECT_EQ(after.substr(3 * kLineRecordLen, 1 + 8 + 8 + 1), std::string(" 24-05-0112:00:00E"));
        EXPECT_EQ(after.find(killedRecord), std::string::npos);
        EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData());
        EXPECT_FALSE(files::exists(Path("app/line.jxp")));
    }
}

// Only the noted record, at the file's end and with its own stamp, is ever taken out; a file of the
// note's name that is no note is never touched.
TEST_F(RecordRepairTest, ANoteTakesOutOnlyItsOwnRecord) {
    const std::string foreign = "my own notes about line\r\n";
    PendingAdd noted;
    noted.application = "line";
    noted.records = 3;
    noted.recordLen = kLineRecordLen;
    noted.stamp = "24-05-0111:00:00";
    PendingAdd otherApplication = noted;
    otherApplication.application = "press";
    const std::string fourth = StoredRecord(' ', "24-05-01", "11:30:00", "X", "       ", -9999, "   ", -9999);
    const struct Case {
        const char* name;
        std::function<void()> leave;
        bool noteStays;
    } cases[] = {
        {"a last record with another stamp", [&] { WritePendingAdd(Path("app/line.jxp"), noted); }, false},
        {"a note of another application", [&] { WritePendingAdd(Path("app/line.jxp"), otherApplication); },
         true},
        {"no note", [&] { temp.Write("app/line.jxp", foreign); }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        temp.Write("app/line.jxd", data + fourth);
        c.leave();
        const std::string left = temp.Read("app/line.jxp");
        Reopen();
        JXaccess a;
        Open(a);
        Append(a, "24-05-01", "12:00:00", "E");
        a.CloseFile();
        EXPECT_EQ(DataFile().substr(0, 4 * kLineRecordLen), data + fourth) << c.name;
        EXPECT_EQ(DataFile().size(), 5 * kLineRecordLen) << c.name;
        EXPECT_EQ(files::exists(Path("app/line.jxp")), c.noteStays) << c.name;
        if (c.noteStays) {
            EXPECT_EQ(temp.Read("app/line.jxp"), left) << c.name;
        }
        if (files::exists(Path("app/line.jxp"))) files::deleteFile(Path("app/line.jxp"));
    }
}

// A note whose lines go to a file that is not the application's transaction file, or to none, is no
// note to act on: nothing is appended anywhere, the note stays as it is and an add names it.
TEST_F(RecordRepairTest, ANoteNamingAnotherFileForItsLinesIsLeftAloneAndNamed) {
    const std::string outside = Path("victim.txt");
    temp.Write("victim.txt", "mine\r\n");
    PendingAdd noted;
    noted.application = "line";
    noted.records = 2;
    noted.recordLen = kLineRecordLen;
    noted.stamp = "24-05-0110:00:00";
    noted.lines = {"appended by the note"};
    const struct Case {
        const char* name;
        std::string transactionPath;
    } cases[] = {
        {"a file outside the application", outside},
        {"no transaction file", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        PendingAdd note = noted;
        note.transactionPath = c.transactionPath;
        WritePendingAdd(Path("app/line.jxp"), note);
        const std::string left = temp.Read("app/line.jxp");
        const std::string failure = AddWithLine(Path("app/audit.log"));
        EXPECT_NE(failure.find(Path("app/line.jxp")), std::string::npos) << c.name << ": " << failure;
        EXPECT_EQ(temp.Read("victim.txt"), "mine\r\n") << c.name;
        EXPECT_EQ(temp.Read("app/line.jxp"), left) << c.name;
        EXPECT_EQ(DataFile(), data) << c.name;
    }
}

// A note left by a writer of the earlier form (no header, application or stamp) is finished or
// taken back as its writer would have; a reader meanwhile sees the records before it; a file that
// only begins like one is left alone.
TEST_F(RecordRepairTest, ANoteOfTheEarlierFormIsFinishedOrTakenBack) {
    const std::string line = "\"2024-05-01\",\"11:00:00\",\"D    \",\"line\"";
    const struct Case {
        const char* name;
        std::string lines;  // what follows the four values
        bool recordWritten;
        size_t records;  // after the next add
        bool lineLogged;
        bool noteStays;
    } cases[] = {
        {"ended after its record", "", true, 4, false, false},
        {"ended before its record", "", false, 4, false, false},
        {"ended while noting its line", "LINE=" + line + "\r\nEN", true, 4, false, false},
        {"ended after noting its line", "LINE=" + line + "\r\nEND\r\n", true, 5, true, false},
        {"something else after the values", "LINE=x\r\nmy own words\r\n", true, 4, false, true},
    };
    const std::string log = Path("app/audit.log");
    for (const Case& c : cases) {
        SetUp();
        if (files::exists(log)) files::deleteFile(log);
        const std::string fourth =
            StoredRecord(' ', "24-05-01", "11:00:00", "D", "       ", -9999, "   ", -9999);
        if (c.recordWritten) temp.Write("app/line.jxd", data + fourth);
        const std::string note = "RECORDS=3\r\nRECORDLEN=" + std::to_string(kLineRecordLen) +
                                 "\r\nLOG=" + log + "\r\nLOGSIZE=0\r\n" + c.lines;
        temp.Write("app/line.jxp", note);
        {
            JXaccess reader;
            Open(reader, FileReadOnly);
            EXPECT_EQ(reader.RecordCount(), c.recordWritten && (c.lineLogged || c.noteStays) ? 4 : 3)
                << c.name;
            reader.CloseFile();
        }
        const std::string failure = AddWithLine(log);
        EXPECT_EQ(failure.find("no add note of this system") != std::string::npos, c.noteStays)
            << c.name << failure;
        EXPECT_EQ(DataFile().size(), c.records * kLineRecordLen) << c.name;
        EXPECT_EQ(DataFile().substr(0, 3 * kLineRecordLen), data) << c.name;
        EXPECT_EQ(DataFile().find(fourth) != std::string::npos, c.lineLogged || c.noteStays) << c.name;
        EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData()) << c.name;
        const std::string logged = files::exists(log) ? files::ReadAllBytes(log) : "";
        EXPECT_EQ(logged.find(line) != std::string::npos, c.lineLogged) << c.name;
        EXPECT_EQ(files::exists(Path("app/line.jxp")), c.noteStays) << c.name;
        if (c.noteStays) {
            EXPECT_EQ(temp.Read("app/line.jxp"), note) << c.name;
            files::deleteFile(Path("app/line.jxp"));
        }
    }
}

// A note of either form names the transaction file as its writer was given it: not at all (no
// transaction file), by a name in the application's folder, or by an absolute path. Each is the
// application's own, and its cut add is taken back at the next open, as is its note; the next add
// then goes in. A note naming another folder's or another application's transaction file is left as
// it is, and an add refuses naming it.
TEST_F(RecordRepairTest, ANoteNamingItsTransactionFileAnyWayIsTakenBackAndAnotherFileIsNot) {
    const struct Case {
        const char* name;
        std::string log;  // the LOG= value; none in this form's note when empty
        bool own;
    } cases[] = {
        {"no transaction file", "", true},
        {"a name in the folder", "audit.log", true},
        {"a name in other letter case", "AUDIT.LOG", true},
        {"a relative path into the folder", "sub/../audit.log", true},
        {"the absolute path", Path("app/audit.log"), true},
        {"another folder's file, relative", "../other/audit.log", false},
        {"another file of the folder", "press.log", false},
        {"another folder's file, absolute", Path("other/audit.log"), false},
    };
    const std::string fourth = StoredRecord(' ', "24-05-01", "11:00:00", "D", "       ", -9999, "   ", -9999);
    const std::string log = Path("app/audit.log");
    for (const bool earlier : {true, false}) {
        for (const Case& c : cases) {
            const std::string name = std::string(earlier ? "earlier form, " : "this form, ") + c.name;
            SetUp();
            if (files::exists(log)) files::deleteFile(log);
            temp.Write("app/line.jxd", data + fourth);
            std::string note;
            if (earlier) {
                note = "RECORDS=3\r\nRECORDLEN=" + std::to_string(kLineRecordLen) + "\r\nLOG=" + c.log +
                       "\r\nLOGSIZE=0\r\n";
            } else {
                PendingAdd noted;
                noted.application = "line";
                noted.records = 3;
                noted.recordLen = kLineRecordLen;
                noted.stamp = "24-05-0111:00:00";
                noted.transactionPath = c.log.empty() ? "" : log;
                WritePendingAdd(Path("app/line.jxp"), noted);
                note = temp.Read("app/line.jxp");
                if (!c.log.empty()) {
                    const size_t at = note.find("LOG=audit.log\r\n");
                    ASSERT_NE(at, std::string::npos) << note;
                    note.replace(at, std::string("LOG=audit.log").size(), "LOG=" + c.log);
                }
            }
            temp.Write("app/line.jxp", note);
            {
                JXaccess reader;
                Open(reader, FileReadOnly);
                EXPECT_EQ(reader.RecordCount(), c.own ? 3 : 4) << name;
                reader.CloseFile();
            }
            Reopen();
            EXPECT_EQ(DataFile(), c.own ? data : data + fourth) << name;
            EXPECT_EQ(files::exists(Path("app/line.jxp")), !c.own) << name;

            const std::string failure = AddWithLine(log);
            EXPECT_EQ(failure.find(Path("app/line.jxp") + " is the add note of another application") !=
                          std::string::npos,
                      !c.own)
                << name << ": " << failure;
            const std::string after = DataFile();
            EXPECT_EQ(after.size(), 4 * kLineRecordLen) << name;
            EXPECT_EQ(after.substr(0, 3 * kLineRecordLen), data) << name;
            EXPECT_EQ(after.substr(3 * kLineRecordLen, 18),
                      c.own ? " 24-05-0112:00:00E" : fourth.substr(0, 18))
                << name;
            EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData()) << name;
            EXPECT_EQ(files::exists(log) ? files::ReadAllBytes(log) : "", c.own ? "E added\r\n" : "") << name;
            if (c.own) {
                EXPECT_FALSE(files::exists(Path("app/line.jxp"))) << name;
            } else {
                EXPECT_EQ(temp.Read("app/line.jxp"), note) << name;
                files::deleteFile(Path("app/line.jxp"));
            }
        }
    }
}

// A note of the earlier form with its lines, naming the transaction file by a name in the
// application's folder: the lines go there and the record stays.
TEST_F(RecordRepairTest, AnEarlierNotesLinesGoToTheFileItNamesInTheApplicationsFolder) {
    const std::string log = Path("app/audit.log");
    if (files::exists(log)) files::deleteFile(log);
    const std::string fourth = StoredRecord(' ', "24-05-01", "11:00:00", "D", "       ", -9999, "   ", -9999);
    temp.Write("app/line.jxd", data + fourth);
    temp.Write("app/line.jxp", "RECORDS=3\r\nRECORDLEN=" + std::to_string(kLineRecordLen) +
                                   "\r\nLOG=audit.log\r\nLOGSIZE=0\r\nLINE=D added\r\nEND\r\n");
    Reopen();
    EXPECT_EQ(DataFile(), data + fourth);
    EXPECT_EQ(files::ReadAllBytes(log), "D added\r\n");
    EXPECT_FALSE(files::exists(Path("app/line.jxp")));
}

// An application opened by a system path ("C:\app\line"): its note names the transaction file so that
// the next open finds it, and an add killed after noting its line is completed.
TEST_F(RecordRepairTest, ANoteOfAnApplicationOpenedByASystemPathIsCompleted) {
    struct DriveC {
        explicit DriveC(const std::string& folder) { setenv("JX_DRIVE_C", folder.c_str(), 1); }
        ~DriveC() { unsetenv("JX_DRIVE_C"); }
    } drive(temp.path().string());
    const std::string log = "C:\\app\\audit.log";
    if (files::exists(log)) files::deleteFile(log);
    PendingAdd note;
    {
        JXaccess killed;
        killed.setOpenMode(FileUpdate);
        killed.OpenFile(vb::Variant(std::string("C:\\app\\line")));
        ASSERT_TRUE(killed.FileExists());
        killed.BeginRecordAdd(log);
        Append(killed, "24-05-01", "11:00:00", "D");
        note = ReadPendingAdd(Path("app/line.jxp")).note;
        killed.CloseFile();
    }
    // The process ended after noting its line, before appending it.
    note.lines = {"D added"};
    WritePendingAdd(Path("app/line.jxp"), note);
    temp.Write("app/line.jxd",
               data + StoredRecord(' ', "24-05-01", "11:00:00", "D", "       ", -9999, "   ", -9999));
    Reopen();
    EXPECT_EQ(DataFile().size(), 4 * kLineRecordLen);
    EXPECT_EQ(files::exists(log) ? files::ReadAllBytes(log) : "", "D added\r\n");
    EXPECT_FALSE(files::exists(Path("app/line.jxp")));
}

// A reader sees the records as they were before an add that is not yet whole (its calculated values
// still to be written), with or without a transaction file, and the added one once it is.
TEST_F(RecordRepairTest, AReaderDuringAPendingAddSeesTheRecordsBeforeIt) {
    for (const bool withTransactions : {true, false}) {
        SCOPED_TRACE(withTransactions);
        SetUp();
        if (!withTransactions) temp.Write("app/line.jxt", LineTemplate());
        JXaccess adder;
        Open(adder);
        adder.BeginRecordAdd(withTransactions ? Path("app/audit.log") : "");
        Append(adder, "24-05-01", "11:00:00", "D");
        JXaccess reader;
        Open(reader, FileReadOnly);
        EXPECT_EQ(reader.RecordCount(), 3);
        reader.SeekLast();
        reader.GetPrev();
        EXPECT_EQ(reader.RecordNo(), 3);
        adder.CommitRecordAdd(withTransactions ? std::vector<std::string>{"D added"}
                                               : std::vector<std::string>{});
        EXPECT_EQ(reader.RecordCount(), 4);
        EXPECT_FALSE(files::exists(Path("app/line.jxp")));
        reader.CloseFile();
        adder.CloseFile();
    }
}

// Where new files cannot be made beside the application: an add without a transaction file needs no
// note and goes in; with one, it fails and says that the folder must allow new files.
TEST_F(RecordRepairTest, AnAddInAFolderThatAllowsNoNewFile) {
    for (const bool withTransactions : {false, true}) {
        SetUp();
        if (!withTransactions) temp.Write("app/line.jxt", LineTemplate());
        files::SetFileStepHookForTesting([](files::FileStep step, const std::string& path) {
            return step == files::FileStep::Write && path.ends_with(".jxp") ? EACCES : 0;
        });
        JXaccess a;
        Open(a);
        std::string failure;
        try {
            a.BeginRecordAdd(withTransactions ? Path("app/audit.log") : "");
            Append(a, "24-05-01", "11:00:00", "D");
            a.CommitRecordAdd(withTransactions ? std::vector<std::string>{"line"}
                                               : std::vector<std::string>{});
        } catch (const vb::Error& e) {
            failure = e.Description();
            a.AbandonRecordAdd();
        }
        a.CloseFile();
        files::SetFileStepHookForTesting({});
        EXPECT_EQ(DataFile().size(), (withTransactions ? 3 : 4) * kLineRecordLen) << withTransactions;
        EXPECT_EQ(failure.find("folder that allows new files") != std::string::npos, withTransactions)
            << failure;
        EXPECT_FALSE(files::exists(Path("app/line.jxp")));
    }
}

TEST_F(RecordRepairTest, ACommittedAddKeepsItsRecordAndLineAndAnAbandonedOneNeither) {
    const std::string log = Path("app/audit.log");
    JXaccess a;
    Open(a);
    a.BeginRecordAdd(log);
    Append(a, "24-05-01", "11:00:00", "D");
    EXPECT_TRUE(a.CommitRecordAdd({"first"}));
    a.BeginRecordAdd(log);
    Append(a, "24-05-01", "12:00:00", "E");
    a.AbandonRecordAdd();
    a.BeginRecordAdd(log);
    Append(a, "24-05-01", "13:00:00", "F");
    a.CloseFile();  // closed before its end: taken back too
    EXPECT_EQ(DataFile().size(), 4 * kLineRecordLen);
    EXPECT_EQ(temp.Read("app/line.jxi"), IndexOfData());
    EXPECT_EQ(files::ReadAllBytes(log), "first\r\n");
    EXPECT_FALSE(files::exists(Path("app/line.jxp")));
}

}  // namespace
