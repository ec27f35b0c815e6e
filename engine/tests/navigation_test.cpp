/*
 * Checks how a JXaccess object moves through a record file and appends to it. Records turns a
 * pattern of letters into the bytes of a data file, a test opens the application over them, and
 * position, buffer and file bytes are compared after moves and writes. Forward and Backward both
 * reposition the object first, so they can run in either order. Later tests cover what an append
 * brings with it: the stamp order check, the read-only case, the 17-byte index entries and the
 * automatic number kept in the counter file.
 */
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"
#include "platform/vb/DateTime.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// One record per letter: A active, D marked deleted; stamps one minute apart.
std::string Records(const std::string& pattern) {
    std::string bytes;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // One digit after 08:0 keeps the time at eight characters for up to ten records; i counts
        // from 0 and the label from 1, so record 2 is stamped 08:01:00 and labelled L2.
        const std::string time = "08:0" + std::to_string(i) + ":00";
        bytes += StoredRecord(pattern[i] == 'D' ? '*' : ' ', "24-01-05", time, "L" + std::to_string(i + 1),
                              "       ", -9999, "   ", -9999);
    }
    return bytes;
}

std::vector<int32_t> Forward(JXaccess& a) {
    std::vector<int32_t> seen;
    a.SeekFirst();
    // SeekFirst leaves the position before the first active record, so Eof is tested before
    // GetNext and an empty range ends the loop at once. The limit of 20 stops the loop should Eof
    // never come true.
    while (!a.Eof() && seen.size() < 20) {
        a.GetNext();
        seen.push_back(a.RecordNo());
        EXPECT_FALSE(a.Deleted());
    }
    return seen;
}

std::vector<int32_t> Backward(JXaccess& a) {
    std::vector<int32_t> seen;
    a.SeekLast();
    while (!a.Bof() && seen.size() < 20) {
        a.GetPrev();
        seen.push_back(a.RecordNo());
    }
    return seen;
}

class NavigationTest : public RecordTest {};

}  // namespace

TEST_F(NavigationTest, MovesThroughActiveRecordsOnly) {
    struct Case {
        std::string pattern;
        int32_t recordNoAfterOpen;
        bool eofAfterOpen;
        std::vector<int32_t> forward, backward;
    };
    // In DADDAD the active records are 2 and 5. After the open the position is 1, just before
    // record 2, and Eof is reached at 5 although the deleted record 6 still follows. With DD there
    // is no active record, so Bof and Eof hold together at position 0.
    const std::vector<Case> cases = {
        {"", 0, true, {}, {}},
        {"A", 0, false, {1}, {1}},
        {"DD", 0, true, {}, {}},
        {"DADDAD", 1, false, {2, 5}, {5, 2}},
        {"AAA", 0, false, {1, 2, 3}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        temp.Write("app/line.jxd", Records(c.pattern));
        JXaccess a;
        Open(a, FileReadOnly, LineTemplate());
        EXPECT_EQ(a.RecordNo(), c.recordNoAfterOpen) << c.pattern;
        EXPECT_TRUE(a.Bof()) << c.pattern;
        EXPECT_EQ(a.Eof(), c.eofAfterOpen) << c.pattern;
        EXPECT_EQ(Forward(a), c.forward) << c.pattern;
        EXPECT_EQ(Backward(a), c.backward) << c.pattern;
    }
}

TEST_F(NavigationTest, GetNextAtTheEndAndGetRecordOutsideChangeNothing) {
    temp.Write("app/line.jxd", Records("ADA"));
    JXaccess a;
    Open(a, FileReadOnly, LineTemplate());
    a.GetRecord(vb::Variant(3));
    EXPECT_TRUE(a.Eof());
    // A copy of the buffer, to show below that neither GetNext at the end nor the numbers 0, 4 and
    // -1, all outside 1 to 3, loaded another record.
    const std::vector<uint8_t> buffer = a.RecBuffer();
    a.GetNext();
    for (int n : {0, 4, -1}) a.GetRecord(vb::Variant(n));
    EXPECT_EQ(a.RecordNo(), 3);
    EXPECT_TRUE(a.Eof());
    EXPECT_EQ(a.RecBuffer(), buffer);

    // GetRecord reaches a deleted record by its number, whereas GetNext goes on from there to the
    // next active one.
    a.GetRecord(vb::Variant(2));
    EXPECT_TRUE(a.Deleted());
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "L2");
    a.GetNext();
    EXPECT_EQ(a.RecordNo(), 3);
    EXPECT_FALSE(a.Deleted());
}

TEST_F(NavigationTest, PutRecordOutsideTheFileAppends) {
    JXaccess a;
    Open(a, FileUpdate, LineTemplate());
    // When 9 is put, the file holds two records, so 9 lies outside it and the record becomes
    // number 3, with no gap.
    for (int recNo : {0, -5, 9}) {
        a.InitRecord();
        a.setValue(vb::Variant(3), vb::Variant("n" + std::to_string(recNo)));
        a.PutRecord(vb::Variant(recNo));
    }
    EXPECT_EQ(a.RecordCount(), 3);
    EXPECT_EQ(a.RecordNo(), 3);
    a.GetRecord(vb::Variant(3));
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "n9");

    a.GetRecord(vb::Variant(2));
    a.setValue(vb::Variant(3), vb::Variant("two"));
    a.PutRecord(vb::Variant(2));
    EXPECT_EQ(a.RecordCount(), 3);
    a.GetRecord(vb::Variant(2));
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "two");
}

TEST_F(NavigationTest, DeletingTheFirstActiveRecordMovesTheRange) {
    temp.Write("app/line.jxd", Records("AAA"));
    JXaccess a;
    Open(a, FileUpdate, LineTemplate());
    a.GetRecord(vb::Variant(1));
    a.setDeleted(true);
    a.PutRecord(vb::Variant(1));
    EXPECT_EQ(DataFile()[0], '*');
    EXPECT_EQ(Forward(a), (std::vector<int32_t>{2, 3}));
    // Forward has left record 3 in the buffer. Record 1 is read again before its mark is cleared,
    // or record 3 would be written over it.
    a.GetRecord(vb::Variant(1));
    a.setDeleted(false);
    a.PutRecord(vb::Variant(1));
    EXPECT_EQ(Forward(a), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(NavigationTest, CheckDatesBeforeWriteKeepsAppendedStampsInOrder) {
    struct Case {
        std::string beforeDate, beforeTime, date, time;
        bool check;
        std::string stored;
    };
    // Two-digit years from 50 up belong to the 1900s and those below to the 2000s, so 99-12-31 is
    // earlier than 00-01-01, and 50-01-01 earlier than 49-12-31. With the check on, an earlier
    // stamp is replaced by that of the record before it; a later or equal one is kept.
    const std::vector<Case> cases = {
        {"24-01-05", "09:30:00", "24-01-05", "08:00:00", true, "24-01-0509:30:00"},
        {"24-01-05", "09:30:00", "24-01-05", "08:00:00", false, "24-01-0508:00:00"},
        {"00-01-01", "00:00:00", "99-12-31", "23:00:00", true, "00-01-0100:00:00"},
        {"24-01-05", "09:30:00", "24-01-06", "07:00:00", true, "24-01-0607:00:00"},
        {"49-12-31", "23:00:00", "50-01-01", "00:00:00", true, "49-12-3123:00:00"},
        {"50-01-01", "00:00:00", "49-12-31", "23:00:00", true, "49-12-3123:00:00"},
        {"24-01-05", "09:30:00", "24-01-05", "09:30:00", true, "24-01-0509:30:00"},
    };
    for (const Case& c : cases) {
        temp.Write("app/line.jxd", "");
        JXaccess a;
        Open(a, FileUpdate, LineTemplate());
        a.setCheckDatesBeforeWrite(c.check);
        Append(a, c.beforeDate, c.beforeTime);
        Append(a, c.date, c.time);
        EXPECT_EQ(DataFile().substr(kLineRecordLen + 1, 16), c.stored) << c.date << " " << c.time;
    }
}

TEST_F(NavigationTest, ReadOnlyApplicationWritesNothingEvenWhenFlushing) {
    temp.Write("app/line.jxd", Records("A"));
    temp.Write("app/line.jxi", "");
    JXaccess a;
    Open(a, FileReadOnly, LineTemplate({"AUTONUMBER=3"}));
    a.setFlushBuffers(true);
    Append(a, "24-02-01", "10:00:00");
    Append(a, "24-02-01", "11:00:00");
    EXPECT_EQ(DataFile(), Records("A"));
    EXPECT_EQ(temp.Read("app/line.jxi"), "");
    EXPECT_FALSE(std::filesystem::exists(temp / "app/line.jxn"));
    EXPECT_EQ(a.RecordNo(), 2);
    EXPECT_EQ(a.OpenMode(), FileReadOnly);
}

TEST_F(NavigationTest, FlushBuffersKeepsWriting) {
    JXaccess a;
    Open(a, FileUpdate, LineTemplate());
    a.setFlushBuffers(true);
    Append(a, "24-02-01", "10:00:00", "one");
    Append(a, "24-02-01", "11:00:00", "two");
    EXPECT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(temp.Read("app/line.jxi").size(), 34u);
}

TEST_F(NavigationTest, AutoNumberComesFromTheCounterFile) {
    vb::SetClockForTesting(vb::DateSerial(2024, 5, 1) + 0.5);
    struct Case {
        std::string counter;  // empty: no counter file
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", "1"},
        {"      41,\"2024-01-01\",\"10:00:00\"\r\n\x1A", "42"},
        {"\"41\"\r\n", "42"},
        {"41", "42"},
    };
    for (const Case& c : cases) {
        // Removing both files makes the append record 1 and lets the case alone decide where the
        // counter starts.
        std::filesystem::remove(temp / "app/line.jxn");
        std::filesystem::remove(temp / "app/line.jxd");
        if (!c.counter.empty()) temp.Write("app/line.jxn", c.counter);
        JXaccess a;
        Open(a, FileUpdate, LineTemplate({"AUTONUMBER=3"}));
        Append(a, "24-05-01", "12:00:00");
        a.GetRecord(vb::Variant(1));
        EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), c.expected) << c.counter;
        std::string block =
            std::string(8 - c.expected.size(), ' ') + c.expected + ",\"2024-05-01\",\"12:00:00\"\r\n\x1A";
        // The number is right-aligned in eight places; the text comes to 35 bytes and blanks fill
        // the block to 128.
        block.resize(128, ' ');
        EXPECT_EQ(temp.Read("app/line.jxn").substr(0, 128), block) << c.counter;
    }
    // A field that holds text keeps it and the counter stays.
    JXaccess a;
    // The files of the last case are still there, so this append is record 2 and the counter
    // stands at 42.
    Open(a, FileUpdate);
    Append(a, "24-05-01", "12:00:00", "keep");
    a.GetRecord(vb::Variant(2));
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "keep");
    EXPECT_EQ(temp.Read("app/line.jxn").substr(0, 8), "      42");
    vb::SetClockForTesting(0);
}

TEST_F(NavigationTest, CounterKeepsBytesBeyondItsBlockAndStopsWhenFull) {
    // The file is 208 bytes long, so 80 of the x bytes lie behind the 128-byte block. After
    // 99999999 no further number fits eight digits: the next record gets a blank field and the
    // counter stays.
    temp.Write("app/line.jxn", "99999998" + std::string(200, 'x'));
    JXaccess a;
    Open(a, FileUpdate, LineTemplate({"AUTONUMBER=3"}));
    Append(a, "24-05-01", "12:00:00");
    const std::string counter = temp.Read("app/line.jxn");
    EXPECT_EQ(counter.substr(0, 8), "99999999");
    EXPECT_EQ(counter.substr(128), std::string(80, 'x'));
    Append(a, "24-05-01", "12:00:01");
    a.GetRecord(vb::Variant(2));
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "");
    EXPECT_EQ(temp.Read("app/line.jxn").substr(0, 8), "99999999");
}
