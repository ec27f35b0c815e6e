// The add program's JXADD_DuringUpdate hook inserting, through an engine object of its own, a record
// stamped before the ones the application holds: every record moves up one place while the run holds
// its record's number. The run follows its record to its new place, and an add abandoned after the
// insert takes out only its own record, wherever it stands: each record tagged before the run is
// still there, once, and so is the hook's.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "import/CommandLine.h"
#include "import/tests/AddProgramRun.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;

constexpr int kTag = 3, kWeight = 4, kTwice = 5, kCount = 6;

// What the hook does after its insert, and how the run ends.
struct OwnInsertCase {
    const char* name;
    std::string afterInsert;  // script lines
    int status;
    bool added;         // the run's record stays
    const char* said;   // in the run's output; "" for nothing
    std::string count;  // the run's record's Count, when added
    // The hook's record goes after the run's (stamped later than any run's) instead of before t6.
    bool hookAfterTheRun = false;
};

void PrintTo(const OwnInsertCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnInsertFixture : public ::testing::Test {
protected:
    void SetUp() override {
        files::createFolder(Path("app"));
        files::createFolder(Path("inputs"));
        JXaccess a;
        a.setTitle("Line 1");
        a.setLogFile("audit.log");
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Tag", "T", 6);
        fields->Add("Weight", "N", 7, 2)->setInputFile(Path("inputs/weight.txt"));
        fields->Add("Twice", "C", 8, 2)->setCalculation("V4*2");
        fields->Add("Count", "N", 3);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("app/line1.jxt")));
        // t1 to t10 at 08:01 to 08:10.
        for (int i = 1; i <= 10; ++i) {
            a.InitRecord();
            a.setValue(vb::Variant(1), vb::Variant(std::string("2024-01-05")));
            a.setValue(vb::Variant(2),
                       vb::Variant("08:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00"));
            a.setValue(vb::Variant(kTag), vb::Variant("t" + std::to_string(i)));
            a.PutRecord(vb::Variant(int32_t{0}));
        }
        a.CloseFile();
        temp.Write("inputs/weight.txt", "4,\"2024-01-01\",\"00:00:00\"\r\n\x1A");
    }

    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    // The tag of every record in file order, and the run's own ("" tag) with its Twice and Count.
    std::vector<std::string> Tags() const {
        JXaccess a;
        a.OpenFile(vb::Variant(Path("app/line1")));
        std::vector<std::string> tags;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            std::string tag = vb::CStr(a.Value(vb::Variant(kTag)));
            if (tag.empty()) {
                const vb::Variant count = a.Value(vb::Variant(kCount));
                tag = "add " + vb::CStr(a.Value(vb::Variant(kTwice))) + " " +
                      (count.IsNull() ? "<null>" : vb::CStr(count));
            }
            tags.push_back(tag);
        }
        return tags;
    }

    size_t AuditLines() const {
        const std::string path = Path("app/audit.log");
        return files::exists(path) ? files::SplitLines(files::ReadAllBytes(path)).size() : 0;
    }

    jxtest::TempFolder temp;
};

class JXAddOwnInsertTest : public OwnInsertFixture, public ::testing::WithParamInterface<OwnInsertCase> {};

TEST_P(JXAddOwnInsertTest, TheRunFollowsItsRecordAndTakesOutOnlyItsOwn) {
    const OwnInsertCase& c = GetParam();
    temp.Write("app/line1.jxx",
               "Function JXADD_DuringUpdate(a)\r\n"
               "  Dim acc\r\n"
               "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
               "  acc.OpenMode = 2\r\n"
               "  acc.OpenFile JXfile.Filename\r\n"
               "  acc.InitRecord\r\n"
               "  acc.Value(1) = \"" +
                   std::string(c.hookAfterTheRun ? "2049-12-31" : "2024-01-05") +
                   "\"\r\n"
                   "  acc.Value(2) = \"08:05:30\"\r\n"
                   "  acc.Value(3) = \"hook\"\r\n"
                   "  acc.InsertRecord\r\n" +
                   c.afterInsert +
                   "  acc.CloseFile\r\n"
                   "End Function\r\n");
    const addtest::Result r = addtest::RunInFolder(temp.path(), std::string(JXADD_PROGRAM) + " app/line1");
    EXPECT_EQ(r.status, c.status) << r.output;
    std::vector<std::string> expected = {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10"};
    if (!c.hookAfterTheRun) expected.insert(expected.begin() + 5, "hook");
    if (c.added) expected.push_back("add 8 " + c.count);
    if (c.hookAfterTheRun) expected.push_back("hook");
    EXPECT_EQ(Tags(), expected) << r.output;
    EXPECT_EQ(AuditLines(), c.added ? 1u : 0u);
    if (*c.said) {
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
    EXPECT_EQ(r.output.find("another program"), std::string::npos) << r.output;
    EXPECT_FALSE(files::exists(Path("app/line1.jxp"))) << "the add's note stays behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JXAddOwnInsertTest,
    ::testing::Values(
        // The run's record is stored again at its new place: with the hook's value, or only with
        // what the recalculation filled.
        OwnInsertCase{"ValueSetByTheHook", "  JXfile.Value(6) = 9\r\n", 0, true, "", "9"},
        OwnInsertCase{"CalculatedVariableOnly", "", 0, true, "", "<null>"},
        // A step after the insert fails: the run's record comes out, the record before it stays.
        OwnInsertCase{"AbandonedAfterTheInsert",
                      "  JXfile.Fields.Item(4).OutputFile = JXfile.Filename & \".jxt\"\r\n", jxadd::kFailed,
                      false, "line1.jxt", ""},
        // The hook's record after the run's: the run's comes out from between the others.
        OwnInsertCase{"AbandonedWithTheHooksRecordAfterIt",
                      "  JXfile.Fields.Item(4).OutputFile = JXfile.Filename & \".jxt\"\r\n", jxadd::kFailed,
                      false, "line1.jxt", "", true},
        // The hook rewrote the run's record itself: the run cannot store its own over it and takes
        // it out, saying the program changed it.
        OwnInsertCase{
            "RunsRecordRewrittenByTheHook",
            "  acc.GetRecord acc.RecordCount\r\n  acc.Value(6) = 5\r\n  acc.PutRecord acc.RecordCount\r\n",
            jxadd::kFailed, false, "changed meanwhile by this program", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A run killed while its hook, having inserted its record before t6, is still at work: the next
// run takes out the killed run's record, which has no transaction line, and keeps every other.
TEST_F(OwnInsertFixture, ARunKilledAfterItsHooksInsertLeavesOnlyTheOthersRecords) {
    temp.Write("app/line1.jxx",
               "Function JXADD_DuringUpdate(a)\r\n"
               "  If Parms.Count = 0 Then Exit Function\r\n"
               "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
               "  acc.OpenMode = 2\r\n"
               "  acc.OpenFile JXfile.Filename\r\n"
               "  acc.InitRecord\r\n"
               "  acc.Value(1) = \"2024-01-05\"\r\n"
               "  acc.Value(2) = \"08:05:30\"\r\n"
               "  acc.Value(3) = \"hook\"\r\n"
               "  acc.InsertRecord\r\n"
               "  Do While acc.RecordCount > 0\r\n"
               "  Loop\r\n"
               "End Function\r\n");
    const pid_t run = fork();
    if (run == 0) {
        if (chdir(temp.path().c_str()) != 0) _exit(120);
        if (!freopen("/dev/null", "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(122);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(JXADD_PROGRAM, "JXAdd", "app/line1,hang", static_cast<char*>(nullptr));
        _exit(121);
    }
    // Its record and the hook's are in: ten before, twelve now.
    JXaccess layout;
    layout.OpenFile(vb::Variant(Path("app/line1")));
    const int64_t recordLen = layout.RecordLen();
    layout.CloseFile();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (files::fileSize(Path("app/line1.jxd")) < 12 * recordLen &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(run, SIGKILL);
    int status = 0;
    waitpid(run, &status, 0);
    ASSERT_EQ(files::fileSize(Path("app/line1.jxd")), 12 * recordLen)
        << "the run never reached its hook's insert";
    ASSERT_TRUE(files::exists(Path("app/line1.jxp")));

    const addtest::Result r = addtest::RunInFolder(temp.path(), std::string(JXADD_PROGRAM) + " app/line1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Tags(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5", "hook", "t6", "t7", "t8", "t9",
                                                "t10", "add 8 <null>"}));
    EXPECT_EQ(AuditLines(), 1u);
    EXPECT_FALSE(files::exists(Path("app/line1.jxp")));
}

}  // namespace
