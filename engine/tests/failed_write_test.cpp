// Writes that fail part way: the record operations put back what they changed and raise, so that a
// caller never takes a lost record as saved.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/script/ScriptHost.h"
#include "testing/FileSizeLimit.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// Line records with an auto-numbered Lot and attribute entries (Weight is the units field), so
// that a write touches the counter, the data file, the index and the attribute file.
class FailedWriteTest : public RecordTest {
protected:
    void SetUp() override {
        Open(a, FileUpdate, LineTemplate({"AUTONUMBER=3", "[ATTRIBUTE]", "UNITS=4"}));
        for (const char* time : {"08:00:00", "09:00:00", "10:00:00"}) Append(a, "24-01-05", time);
    }
    // The three record files, to compare before and after.
    std::vector<std::string> Files() const {
        return {DataFile(), temp.Read("app/line.jxi"), temp.Read("app/line.jxa")};
    }
    // The error the step raises with the write that follows `writesBefore` others failing.
    vb::Error FailingAfter(int writesBefore, const std::function<void()>& step) {
        files::FailOneWriteForTesting(ENOSPC, writesBefore);
        try {
            step();
        } catch (const vb::Error& e) {
            files::FailOneWriteForTesting(0);
            return e;
        }
        files::FailOneWriteForTesting(0);
        ADD_FAILURE() << "no error after " << writesBefore << " writes";
        return vb::Error(0);
    }
    void ExpectWriteFailure(const vb::Error& e) const {
        EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
        EXPECT_EQ(e.Source(), "JXaccessClass");
        EXPECT_EQ(e.Description(), "Disk full");
    }
    JXaccess a;
};

}  // namespace

TEST_F(FailedWriteTest, FailedAppendRaisesAndLeavesEveryFileAsItWas) {
    // An append writes the counter, then the data record, its index entry and its attribute entry.
    const struct {
        int writesBefore;
        const char* failing;
    } cases[] = {{1, "data record"}, {2, "index entry"}, {3, "attribute entry"}};
    for (const auto& c : cases) {
        const std::vector<std::string> before = Files();
        a.InitRecord();
        a.setValue(vb::Variant(4), vb::Variant(2.5));
        ExpectWriteFailure(FailingAfter(c.writesBefore, [&] { a.PutRecord(vb::Variant(0)); }));
        EXPECT_EQ(Files(), before) << c.failing;
        EXPECT_EQ(a.RecordCount(), 3) << c.failing;
        EXPECT_EQ(a.RecordNo(), 3) << c.failing;
    }
    // A second try keeps the number the first one drew, so no number is handed out twice.
    a.PutRecord(vb::Variant(0));
    EXPECT_EQ(a.RecordNo(), 4);
    a.GetRecord(vb::Variant(4));
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(3))), "6");
    EXPECT_EQ(temp.Read("app/line.jxa").size(), 4u * 128);
}

TEST_F(FailedWriteTest, FailedRewriteKeepsTheOldRecord) {
    for (int writesBefore : {0, 1, 2}) {
        const std::vector<std::string> before = Files();
        a.GetRecord(vb::Variant(2));
        a.setValue(vb::Variant(4), vb::Variant(7.25));
        a.setDeleted(true);
        ExpectWriteFailure(FailingAfter(writesBefore, [&] { a.PutRecord(vb::Variant(2)); }));
        EXPECT_EQ(Files(), before) << writesBefore;
    }
}

TEST_F(FailedWriteTest, FailedInsertMovesTheRecordsBack) {
    // Moving records 2 and 3 up writes the data file, the index and the attribute file; then the
    // new record writes the counter, the data record, its index and its attribute entry.
    for (int writesBefore : {0, 1, 2, 4, 5, 6}) {
        const std::vector<std::string> before = Files();
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("24-01-05"));
        a.setValue(vb::Variant(2), vb::Variant("08:30:00"));
        ExpectWriteFailure(FailingAfter(writesBefore, [&] { a.InsertRecord(); }));
        EXPECT_EQ(Files(), before) << writesBefore;
        EXPECT_EQ(a.RecordCount(), 3) << writesBefore;
    }
}

TEST_F(FailedWriteTest, AppendCutShortByTheFileSizeLimitLeavesWholeRecords) {
    const std::string data = DataFile();
    // The limit falls inside the new record: the system writes part of it, then refuses.
    const int error =
        jxtest::RunWithFileSizeLimit(static_cast<int64_t>(data.size()) + kLineRecordLen / 2, [&] {
            JXaccess writer;
            writer.setOpenMode(FileUpdate);
            writer.OpenFile(vb::Variant(Path("app/line")));
            writer.InitRecord();
            writer.setValue(vb::Variant(3), vb::Variant("L9"));
            return ErrorOf([&] { writer.PutRecord(vb::Variant(0)); });
        });
    EXPECT_EQ(error, vb::err::PathFileAccessError);
    EXPECT_EQ(DataFile(), data);
}

// A folder in the data file's place holds no records: the open for reading refuses it as the open
// for writing does, naming it, where it gave an application without records.
TEST_F(FailedWriteTest, ApplicationWhoseDataFileIsNoFileIsRefusedAtItsOpen) {
    a.CloseFile();
    std::filesystem::remove(temp / "app/line.jxd");
    std::filesystem::create_directory(temp / "app/line.jxd");
    for (const int16_t mode : {FileUpdate, FileReadOnly}) {
        SCOPED_TRACE(mode);
        JXaccess b;
        b.setOpenMode(mode);
        try {
            b.OpenFile(vb::Variant(Path("app/line")));
            ADD_FAILURE() << "opened";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
            EXPECT_NE(e.Description().find(Path("app/line.jxd") + " is a folder, not a file"),
                      std::string::npos)
                << e.Description();
        }
    }
}

TEST_F(FailedWriteTest, ScriptsSeeTheNumberAndTextOfAFailedWrite) {
    script::ScriptHost host;
    host.AddCode(
        "Function Add(path)\n"
        "  Set a = CreateObject(\"JXaccessClass.JXaccess\")\n"
        "  a.OpenMode = 2\n"
        "  a.OpenFile path\n"
        "  On Error Resume Next\n"
        "  a.PutRecord 0\n"
        "  Add = Err.Number & \"|\" & Err.Description & \"|\" & a.RecordCount\n"
        "End Function\n");
    files::FailOneWriteForTesting(ENOSPC, 1);  // the counter's write goes through, the record's fails
    const std::string result = vb::CStr(host.Run("Add", {vb::Variant(Path("app/line"))}));
    files::FailOneWriteForTesting(0);
    EXPECT_EQ(result, "75|Disk full|3");
}
