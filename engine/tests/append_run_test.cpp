// The append run: a writer that holds its appended records in memory must leave the files byte for
// byte as one that writes every record at once, and must not lose records it cannot write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/vb/Strings.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// Auto-numbered Lot and attribute entries (Weight is the units field), so that every record touches
// the data file, the index and the attribute file.
const std::vector<std::string> kGeneral = {"AUTONUMBER=3", "[ATTRIBUTE]", "UNITS=4"};

using Step = std::function<void(JXaccess&)>;

void Add(JXaccess& a, const std::string& date, const std::string& time, const vb::Variant& weight,
         bool deleted = false) {
    a.InitRecord();
    a.setValue(vb::Variant(1), vb::Variant(date));
    a.setValue(vb::Variant(2), vb::Variant(time));
    a.setValue(vb::Variant(4), weight);
    a.setDeleted(deleted);
    a.PutRecord(vb::Variant(0));
}

// Rewrites record `n` with a new weight, as a recalculation does.
void Rewrite(JXaccess& a, int32_t n, double weight) {
    a.GetRecord(vb::Variant(n));
    a.setValue(vb::Variant(4), vb::Variant(weight));
    a.PutRecord(vb::Variant(n));
}

class AppendRunTest : public RecordTest {
protected:
    void SetUp() override {
        temp.Write("plain/line.jxt", LineTemplate(kGeneral));
        temp.Write("run/line.jxt", LineTemplate(kGeneral));
    }
    void OpenAt(JXaccess& a, const std::string& folder) {
        a.setOpenMode(FileUpdate);
        a.OpenFile(vb::Variant(Path(folder + "/line")));
        a.setCheckDatesBeforeWrite(true);
        ASSERT_TRUE(a.FileExists());
    }
    std::vector<std::string> Files(const std::string& folder) const {
        return {temp.Read(folder + "/line.jxd"), temp.Read(folder + "/line.jxi"),
                temp.Read(folder + "/line.jxa")};
    }
    // What every caller sees after each step: the count, the current record and its text.
    static std::string Seen(JXaccess& a) {
        return std::to_string(a.RecordCount()) + "|" + std::to_string(a.RecordNo()) + "|" +
               std::string(a.RecBuffer().begin(), a.RecBuffer().end());
    }
    // Runs the steps on a plain writer and on one inside an append run, and compares.
    void ExpectSameFiles(const char* name, const std::vector<Step>& before, const std::vector<Step>& steps) {
        JXaccess plain, run;
        OpenAt(plain, "plain");
        OpenAt(run, "run");
        for (const Step& step : before) {
            step(plain);
            step(run);
        }
        run.BeginAppendRun();
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i](plain);
            steps[i](run);
            EXPECT_EQ(Seen(run), Seen(plain)) << name << " step " << i;
        }
        run.EndAppendRun();
        EXPECT_EQ(Files("run"), Files("plain")) << name;
        plain.CloseFile();
        run.CloseFile();
        EXPECT_EQ(Files("run"), Files("plain")) << name;
    }
};

TEST_F(AppendRunTest, FilesAreByteForByteThoseOfPlainWrites) {
    auto add = [](std::string time, double weight) {
        return Step([=](JXaccess& a) { Add(a, "24-01-05", time, vb::Variant(weight)); });
    };
    auto addOn = [](std::string date, std::string time, std::string weight) {
        return Step([=](JXaccess& a) { Add(a, date, time, vb::Variant(weight)); });
    };
    const Step earlierStamp = [](JXaccess& a) { Add(a, "24-01-04", "07:00:00", vb::Variant(1.5)); };
    const Step deleted = [](JXaccess& a) { Add(a, "24-01-05", "12:00:00", vb::Variant(2.0), true); };
    const Step blankWeight = [](JXaccess& a) { Add(a, "24-01-05", "13:00:00", vb::Variant("")); };
    const Step rewriteLast = [](JXaccess& a) { Rewrite(a, a.RecordCount(), 9.75); };
    const Step rewriteFirst = [](JXaccess& a) { Rewrite(a, 1, 3.25); };
    const Step readBack = [](JXaccess& a) { a.GetRecord(vb::Variant(a.RecordCount() - 1)); };
    const Step many = [](JXaccess& a) {
        // More than a block of held bytes, so that the run writes part of them on its way.
        for (int i = 0; i < 25000; ++i) Add(a, "24-01-06", "08:00:00", vb::Variant(i % 1000 / 4.0));
    };
    const struct {
        const char* name;
        std::vector<Step> before, steps;
    } cases[] = {
        {"appends to an empty file", {}, {add("08:00:00", 1), add("09:00:00", 2), add("10:00:00", 3)}},
        {"appends after stored records", {add("08:00:00", 1), add("09:00:00", 2)}, {add("10:00:00", 3)}},
        {"an earlier stamp takes the last one", {add("08:00:00", 1)}, {add("09:00:00", 2), earlierStamp}},
        {"deleted and blank records", {}, {add("08:00:00", 1), deleted, blankWeight, add("14:00:00", 4)}},
        {"rewrites of held and stored records",
         {add("08:00:00", 1)},
         {add("09:00:00", 2), rewriteLast, rewriteFirst, add("10:00:00", 3), rewriteLast}},
        {"reading back a held record", {}, {add("08:00:00", 1), add("09:00:00", 2), readBack, rewriteLast}},
        {"weights as texts across the century",
         {addOn("99-12-31", "23:00:00", "12.50")},
         {addOn("00-01-01", "00:00:00", "-.25"), addOn("49-12-31", "23:59:59", "0.00"),
          addOn("50-01-01", "00:00:00", "7"), addOn("49-12-31", "23:59:59", "1234.5")}},
        {"more than a block", {add("08:00:00", 1)}, {many, rewriteLast, readBack, add("23:00:00", 5)}},
    };
    for (const auto& c : cases) {
        ExpectSameFiles(c.name, c.before, c.steps);
        temp.Write("plain/line.jxt", LineTemplate(kGeneral));
        temp.Write("run/line.jxt", LineTemplate(kGeneral));
        for (const char* folder : {"plain", "run"})
            for (const char* extension : {".jxd", ".jxi", ".jxa"})
                std::filesystem::remove(temp / (std::string(folder) + "/line" + extension));
    }
}

TEST_F(AppendRunTest, OtherOperationsEndTheRunFirst) {
    const Step three = [](JXaccess& a) {
        for (const char* time : {"08:00:00", "10:00:00", "11:00:00"})
            Add(a, "24-01-05", time, vb::Variant(1.0));
    };
    const Step insert = [](JXaccess& a) {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("24-01-05"));
        a.setValue(vb::Variant(2), vb::Variant("09:00:00"));
        a.InsertRecord();
    };
    const Step seek = [](JXaccess& a) {
        a.SeekFirst();
        a.GetNext();
    };
    const Step sort = [](JXaccess& a) { a.SortFile(); };
    ExpectSameFiles("insert", {}, {three, insert, three});
    ExpectSameFiles("seek", {}, {three, seek, three});
    ExpectSameFiles("sort", {}, {three, sort, three});
}

TEST_F(AppendRunTest, TheRunHoldsTheLockAndTheFileHoldsWholeRecords) {
    JXaccess a;
    OpenAt(a, "run");
    Add(a, "24-01-05", "08:00:00", vb::Variant(1.0));
    const std::string stored = temp.Read("run/line.jxd");
    a.BeginAppendRun();
    Add(a, "24-01-05", "09:00:00", vb::Variant(2.0));
    const int fd = ::open(Path("run/line.jxd").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Another writer waits for the run; a reader meanwhile finds the records stored before it.
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(temp.Read("run/line.jxd"), stored);
    a.EndAppendRun();
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    EXPECT_EQ(temp.Read("run/line.jxd").size(), 2u * kLineRecordLen);
}

TEST_F(AppendRunTest, HeldRecordsThatCannotBeWrittenRaiseAndLeaveTheStoredOnes) {
    // The run writes the data file, the index and the attribute file in turn: each may fail.
    for (int writesBefore : {0, 1, 2}) {
        std::filesystem::remove_all(temp / "run");
        temp.Write("run/line.jxt", LineTemplate(kGeneral));
        JXaccess a;
        OpenAt(a, "run");
        Add(a, "24-01-05", "08:00:00", vb::Variant(1.0));
        const std::vector<std::string> stored = Files("run");
        a.BeginAppendRun();
        Add(a, "24-01-05", "09:00:00", vb::Variant(2.0));
        Add(a, "24-01-05", "10:00:00", vb::Variant(3.0));
        // The counter file is written per record, not held: only the record files' writes count.
        files::FailOneWriteForTesting(ENOSPC, writesBefore);
        EXPECT_EQ(ErrorOf([&] { a.CloseFile(); }), vb::err::PathFileAccessError) << writesBefore;
        files::FailOneWriteForTesting(0);
        EXPECT_EQ(Files("run"), stored) << writesBefore;
        EXPECT_FALSE(a.FileExists()) << writesBefore;
    }
}

}  // namespace

// A noted run (an export appending to an application) that is abandoned takes back only its own
// records, wherever an insert under its hold moved them (by the run's own object or another object
// of the program that joined its hold); the records around them stay, and a kept run keeps all.
TEST_F(AppendRunTest, AnAbandonedNotedRunTakesBackOnlyItsOwnRecords) {
    const auto insert = [](JXaccess& a, const std::string& time, const std::string& lot) {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant(std::string("24-01-05")));
        a.setValue(vb::Variant(2), vb::Variant(time));
        a.setValue(vb::Variant(3), vb::Variant(lot));
        a.InsertRecord();
    };
    const struct Case {
        const char* name;
        bool joined;  // the insert through another object of the program, joining the run's hold
        bool keep;
        std::vector<std::string> stored;  // time and lot of each record afterwards, in file order
    } cases[] = {
        {"the run's own insert, abandoned",
         false,
         false,
         {"08:00:00 a", "08:30:00 i", "09:00:00 b", "10:00:00 c"}},
        {"another object's insert, abandoned",
         true,
         false,
         {"08:00:00 a", "08:30:00 i", "09:00:00 b", "10:00:00 c"}},
        {"another object's insert, kept",
         true,
         true,
         {"08:00:00 a", "08:30:00 i", "09:00:00 b", "10:00:00 c", "11:00:00 r1", "12:00:00 r2"}},
        {"the run's own insert, kept",
         false,
         true,
         {"08:00:00 a", "08:30:00 i", "09:00:00 b", "10:00:00 c", "11:00:00 r1", "12:00:00 r2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(temp / "app");
        JXaccess a;
        Open(a, FileUpdate, LineTemplate());
        Append(a, "24-01-05", "08:00:00", "a");
        Append(a, "24-01-05", "09:00:00", "b");
        Append(a, "24-01-05", "10:00:00", "c");
        a.BeginNotedRun();
        Append(a, "24-01-05", "11:00:00", "r1");
        if (c.joined) {
            JXaccess b;
            Open(b);
            insert(b, "08:30:00", "i");
            b.CloseFile();
        } else {
            insert(a, "08:30:00", "i");
        }
        Append(a, "24-01-05", "12:00:00", "r2");
        a.EndNotedRun(c.keep);
        std::vector<std::string> stored;
        const std::string data = DataFile();
        for (size_t at = 0; at + kLineRecordLen <= data.size(); at += kLineRecordLen)
            stored.push_back(data.substr(at + 9, 8) + " " + vb::Trim(data.substr(at + kLotAt, 5)));
        EXPECT_EQ(data.size() % kLineRecordLen, 0u);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(temp.Read("app/line.jxi").size(), c.stored.size() * 17);
        a.CloseFile();
    }
}
