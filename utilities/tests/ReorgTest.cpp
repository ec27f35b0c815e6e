// Reorganising applications built in the test: deleted records dropped, kept ones recalculated with
// their stamps, the refusals that change no file, progress, the changed-source guard and the
// procedure file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include "engine/DataFileLock.h"
#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/ui/Progress.h"
#include "platform/ui/WaitNotice.h"
#include "testing/WriteProtected.h"
#include "utilities/ReorgClass.h"
#include "utilities/SourceStamp.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/HeldFile.h"
#include "utilities/tests/LockIgnoringWriter.h"
#include "utilities/tests/RecordByRecordCopy.h"

namespace jxutil::testing {
namespace {

constexpr const char* kEmpty = "Template is empty ... Nothing to Reorg.";
constexpr const char* kLocked = "Template seems to be locked ... Try again later.";

struct KeptRecord {
    std::string date, time;
    double width, twice;
};

class ReorgTest : public ExportFixture {
protected:
    void TearDown() override {
        SetBeforeExchangeHookForTesting({});
        ui::InstallProgress(nullptr);
        ExportFixture::TearDown();
    }

    // Records 1..n: Width = i, Twice = V3 * 2 left blank, stamps a minute apart except that record
    // 5 is older than record 4; then the records in `deleted` are marked deleted.
    std::string Build(int n, const std::set<int>& deleted = {}) {
        std::vector<Row> rows;
        for (int i = 1; i <= n; ++i) {
            const std::string minute = i == 5 ? "01" : std::to_string(10 + i % 50);
            rows.push_back({"2004-03-01",
                            "08:" + minute + ":00",
                            {vb::Variant(static_cast<double>(i)), vb::Variant::Null()}});
        }
        const std::string tpl =
            CreateApplication("Press1", {{"Width", "N", 8, 2}, {"Twice", "C", 8, 2, "V3*2"}}, rows);
        if (deleted.empty()) return tpl;
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(tpl));
        for (int i : deleted) {
            if (i > n) continue;
            a.GetRecord(vb::Variant(int32_t{i}));
            a.setDeleted(true);
            a.PutRecord(vb::Variant(int32_t{i}));
        }
        return tpl;
    }

    static std::vector<KeptRecord> Records(const std::string& tpl) {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(tpl));
        std::vector<KeptRecord> kept;
        for (int32_t i = 1; i <= a.RecordCount(); ++i) {
            a.GetRecord(vb::Variant(i));
            kept.push_back(
                {vb::CStr(a.Value(vb::Variant(int16_t{1}))), vb::CStr(a.Value(vb::Variant(int16_t{2}))),
                 vb::CDbl(a.Value(vb::Variant(int16_t{3}))), vb::CDbl(a.Value(vb::Variant(int16_t{4})))});
        }
        return kept;
    }

    // Every file of the test folder by name, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.is_regular_file()) all[entry.path().filename().string()] = Read(entry.path().string());
        return all;
    }

    int Messages(const std::string& prompt) const {
        int count = 0;
        for (const ui::Shown& shown : ui::headless::Log()) count += shown.prompt == prompt;
        return count;
    }

    ReorgClass& Reorg(const std::string& tpl) {
        reorg.Template = tpl;
        reorg.Execute();
        return reorg;
    }

    ReorgClass reorg;
};

TEST_F(ReorgTest, DropsDeletedRecordsAndRecalculatesTheRest) {
    const std::string tpl = Build(5, {2, 4});
    Reorg(tpl);
    EXPECT_EQ(reorg.RecordsReorgedIn(), 5);
    EXPECT_EQ(reorg.RecordsReorgedOut(), 3);
    const std::vector<KeptRecord> kept = Records(tpl);
    ASSERT_EQ(kept.size(), 3u);
    const double widths[] = {1, 3, 5};
    const char* const times[] = {"08:11:00", "08:13:00", "08:01:00"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kept[i].date, "2004-03-01");
        EXPECT_EQ(kept[i].time, times[i]) << "a record older than the one before keeps its stamp";
        EXPECT_EQ(kept[i].width, widths[i]);
        EXPECT_EQ(kept[i].twice, 2 * widths[i]);
    }
    for (const auto& [name, bytes] : Files()) {
        EXPECT_EQ(name.find(".bw"), std::string::npos) << name;
        EXPECT_NE(name.rfind("$TEMP$", 0), 0u) << name;
    }
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(ReorgTest, TheFilesAreThoseOfTheRecordByRecordCopy) {
    // Enough records that the copy writes its blocks more than once.
    constexpr int kRecords = 60000;
    struct Case {
        const char* name;
        const char* calculation;  // none: a text variable in its place
    };
    // A formula that looks back reads the records written before it.
    for (const Case& c :
         {Case{"Calc", "V3*2"}, Case{"Moving", "@MAVG[V3,4]+@MSD[V3,3]"}, Case{"Plain", nullptr}}) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows;
        for (int i = 1; i <= kRecords; ++i)
            rows.push_back({"2004-03-01",
                            "08:" + std::to_string(10 + i % 50) + ":00",
                            {vb::Variant(static_cast<double>(i)), vb::Variant::Null()}});
        const std::string tpl = CreateApplication(
            c.name,
            {{"Width", "N", 8, 2},
             c.calculation ? Variable{"Twice", "C", 8, 2, c.calculation} : Variable{"Note", "T", 6}},
            rows);
        std::set<int32_t> kept;
        {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(tpl));
            for (int32_t i = 1; i <= kRecords; ++i) {
                if (i % 7 != 3) {
                    kept.insert(i);
                    continue;
                }
                a.GetRecord(vb::Variant(i));
                a.setDeleted(true);
                a.PutRecord(vb::Variant(i));
            }
        }
        const auto expected = RecordByRecordCopy(tpl, Path(std::string(c.name) + "Reference"), false, kept);
        ASSERT_GT(expected.at(".jxd").size(), size_t{1} << 20);
        Reorg(tpl);
        EXPECT_EQ(reorg.RecordsReorgedOut(), static_cast<int32_t>(kept.size()));
        const std::string base = Path(c.name);
        EXPECT_TRUE(files::ReadAllBytes(base + ".jxd") == expected.at(".jxd"));
        EXPECT_TRUE(files::ReadAllBytes(base + ".jxi") == expected.at(".jxi"));
    }
}

TEST_F(ReorgTest, TemplateGivenAsDataFilePath) {
    const std::string tpl = Build(3, {1});
    Reorg(tpl.substr(0, tpl.size() - 4) + ".jxd");
    EXPECT_EQ(reorg.RecordsReorgedOut(), 2);
    EXPECT_EQ(Records(tpl).size(), 2u);
}

TEST_F(ReorgTest, AllRecordsDeletedLeavesAnEmptyDataFile) {
    const std::string tpl = Build(5, {1, 2, 3, 4, 5});
    Reorg(tpl);
    EXPECT_EQ(reorg.RecordsReorgedIn(), 5);
    EXPECT_EQ(reorg.RecordsReorgedOut(), 0);
    EXPECT_EQ(files::fileSize(Path("Press1.jxd")), 0);
}

// Starts a process that holds `path` open until it is killed.
pid_t HoldOpen(const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", ("exec sleep 60 < '" + path + "'").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 500 && !files::IsFileOpen(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pid;
}

void Release(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST_F(ReorgTest, RefusalsChangeNoFile) {
    struct Case {
        const char* name;
        int records;
        const char* heldFile;  // held open by another process, or nullptr
        const char* warning;
    };
    const Case cases[] = {
        {"empty application", 0, nullptr, kEmpty},
        {"temporary application held", 3, "$TEMP$Press1.jxd", kLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::headless::Clear();
        std::filesystem::remove_all(temp.path() / "$TEMP$Press1.jxd");
        const std::string tpl = Build(c.records, {1});
        if (c.heldFile && !files::exists(Path(c.heldFile)))
            files::WriteAllBytes(Path(c.heldFile), "other run");
        const pid_t holder = c.heldFile ? HoldOpen(Path(c.heldFile)) : 0;
        const auto before = Files();
        Reorg(tpl);
        if (holder) Release(holder);
        EXPECT_EQ(Messages(c.warning), 1);
        EXPECT_EQ(reorg.RecordsReorgedIn(), 0);
        EXPECT_EQ(reorg.RecordsReorgedOut(), 0);
        EXPECT_TRUE(Files() == before);
    }
}

// A program that has the application's data file open (one closing it after its record, one opening
// it on its way to wait for the lock) is waited for within the run's one bound: the run goes on
// when it lets go, and is refused only when it holds the file past the bound.
TEST_F(ReorgTest, AProgramHoldingTheDataFileIsWaitedForWithinTheBound_TakesTwentySeconds) {
    for (const bool letsGo : {true, false}) {
        SCOPED_TRACE(letsGo ? "let go when the run waits" : "held past the bound");
        ui::headless::Clear();
        const std::string tpl = Build(3, {2});
        const auto before = Files();
        pid_t holder = HoldOpen(Path("Press1.jxd"));
        std::string waitedFor;
        ui::InstallWaitNotice([&](const std::string& what) {
            if (what.empty() || waitedFor.size()) return;
            waitedFor = what;
            if (letsGo) Release(std::exchange(holder, 0));
        });
        Reorg(tpl);
        ui::InstallWaitNotice(nullptr);
        EXPECT_NE(waitedFor.find("Press1.jxd"), std::string::npos) << waitedFor;
        if (letsGo) {
            EXPECT_TRUE(ui::headless::Log().empty());
            EXPECT_EQ(reorg.RecordsReorgedIn(), 3);
            EXPECT_EQ(Records(tpl).size(), 2u);
        } else {
            // The warning names the program that kept the application open.
            ASSERT_EQ(ui::headless::Log().size(), 1u);
            EXPECT_EQ(ui::headless::Log()[0].prompt, std::string(kLocked) + "\r\n\r\n" + Path("Press1.jxd") +
                                                         ": the application is held open by sleep (process " +
                                                         std::to_string(holder) + ")");
            EXPECT_EQ(reorg.RecordsReorgedIn(), 0);
            EXPECT_TRUE(Files() == before);
        }
        if (holder) Release(holder);
    }
}

// A program that has the application open and waits for its write lock (as the editor's save does)
// is let go first: the reorganise does not hold the lock while it waits for the program to close
// the files, and then goes on without a word.
TEST_F(ReorgTest, AProgramThatWaitsForTheLockHoldingTheFilesGoesOnFirst) {
    const std::string tpl = Build(3, {2});
    const std::string data = Path("Press1.jxd");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t waiter = fork();
    if (waiter == 0) {
        std::ifstream open(data);
        (void)!write(ready[1], "x", 1);
        // Once the reorganise holds the lock, it waits for it, the file open all the while.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!files::lockedByAnother(data) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        jxaccess::DataFileLock lock;
        if (!lock.Open(data)) _exit(1);
        while (!lock.TryAcquire()) {
            if (std::chrono::steady_clock::now() >= until) _exit(2);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _exit(0);
    }
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    Reorg(tpl);
    int status = 0;
    ASSERT_EQ(waitpid(waiter, &status, 0), waiter);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the waiting program never had the lock";
    EXPECT_TRUE(ui::headless::Log().empty()) << ui::headless::Log().front().prompt;
    EXPECT_EQ(reorg.RecordsReorgedIn(), 3);
    EXPECT_EQ(Records(tpl).size(), 2u);
}

// A folder the reorganise cannot write is named as such: it is no lock (a program holding the data
// file is, above), whether or not the application's files can be written.
TEST_F(ReorgTest, AFolderThatCannotBeWrittenIsNamedAndIsNoLock) {
    const std::string folder = (temp / "ro").string();
    std::filesystem::create_directory(folder);
    const std::string tpl = CreateApplication("ro/Press1", {{"Width", "N", 8, 2}},
                                              {{"2004-03-01", "08:00:00", {vb::Variant(1.0)}}});
    const std::vector<std::string> folderOnly = {folder};
    const std::vector<std::string> withFiles = {folder, folder + "/Press1.jxt", folder + "/Press1.jxd",
                                                folder + "/Press1.jxi"};
    for (const auto* protectedPaths : {&folderOnly, &withFiles}) {
        SCOPED_TRACE(protectedPaths->size());
        ui::headless::Clear();
        const std::string data = Read(folder + "/Press1.jxd");
        std::vector<std::unique_ptr<jxtest::WriteProtected>> protections;
        for (const std::string& path : *protectedPaths) {
            protections.push_back(std::make_unique<jxtest::WriteProtected>(path));
            if (!protections.back()->Protects()) GTEST_SKIP() << "this file system cannot protect " << path;
        }
        Reorg(tpl);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  "Folder '" + folder + "' cannot be written ... Nothing was changed.");
        EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
        EXPECT_EQ(reorg.RecordsReorgedIn(), 0);
        EXPECT_EQ(reorg.RecordsReorgedOut(), 0);
        EXPECT_EQ(Read(folder + "/Press1.jxd"), data);
    }
}

TEST_F(ReorgTest, SourceChangedBeforeTheExchangeIsKept) {
    const std::string tpl = Build(3, {2});
    SetBeforeExchangeHookForTesting([&] { AppendIgnoringTheLock(Path("Press1")); });
    Reorg(tpl);
    EXPECT_EQ(Messages("Template has been changed by another program ... Try again later."), 1);
    EXPECT_EQ(reorg.RecordsReorgedIn(), 0);
    EXPECT_EQ(reorg.RecordsReorgedOut(), 0);
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(tpl));
    EXPECT_EQ(a.RecordCount(), 4) << "the deleted record and the new one are still there";
    for (const auto& [name, bytes] : Files()) EXPECT_NE(name.rfind("$TEMP$", 0), 0u) << name;
}

TEST_F(ReorgTest, CancelledExchangeRestoresTheSource) {
    const std::string tpl = Build(3, {2});
    const std::string data = Read(Path("Press1.jxd"));
    // Opened by another program at the last moment, after the run looked whether one holds the files.
    std::unique_ptr<HeldFile> held;
    SetBeforeExchangeHookForTesting([&] { held = std::make_unique<HeldFile>(Path("Press1.jxt")); });
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    Reorg(tpl);
    SetBeforeExchangeHookForTesting({});
    held.reset();
    EXPECT_EQ(reorg.RecordsReorgedIn(), 0);
    EXPECT_EQ(reorg.RecordsReorgedOut(), 0);
    EXPECT_EQ(Read(Path("Press1.jxd")), data);
    const std::string temporary = Path("$TEMP$Press1");
    EXPECT_EQ(Messages("Original template has been restored.\r\n\r\nFile '" + temporary +
                       "' contains the Reorg'ed data."),
              1);
    EXPECT_TRUE(files::exists(temporary + ".jxd"));
}

// Keeps every update it is given.
class RecordingProgress : public ui::Progress {
public:
    explicit RecordingProgress(std::vector<int32_t>& values) : values_(values) {}
    void SetValue(int32_t value) override { values_.push_back(value); }

private:
    std::vector<int32_t>& values_;
};

TEST_F(ReorgTest, ProgressStepGrowsWithTheRecordCount) {
    struct Case {
        int records, step;
    };
    for (const Case c : {Case{100, 1}, Case{101, 10}, Case{1000, 10}, Case{1001, 100}}) {
        SCOPED_TRACE(c.records);
        std::vector<int32_t> values;
        ui::InstallProgress(std::make_shared<RecordingProgress>(values));
        Reorg(Build(c.records));
        std::vector<int32_t> expected = {0};
        for (int i = c.step; i <= c.records; i += c.step) expected.push_back(i);
        expected.push_back(c.records);
        EXPECT_EQ(values, expected);
    }
}

TEST_F(ReorgTest, ProcedureFile) {
    reorg.INIfilename = Path("a.ORG");
    reorg.Template = "C:\\Data\\Press1.jxt";
    reorg.SaveINIfile();
    EXPECT_EQ(Read(Path("a.ORG")), "[JXREORG]\r\n   Template     = C:\\Data\\Press1.jxt\r\n");
    ReorgClass loaded;
    loaded.INIfilename = Path("a.ORG");
    loaded.LoadINIfile();
    EXPECT_EQ(loaded.Template, "C:\\Data\\Press1.jxt");
    loaded.INIfilename = Path("missing.ORG");
    loaded.LoadINIfile();
    EXPECT_EQ(loaded.INIfilename, "");
    EXPECT_EQ(loaded.Template, "C:\\Data\\Press1.jxt");
}

}  // namespace
}  // namespace jxutil::testing
