// The exchange of an application's file set, interrupted at each of its file steps (the process
// killed, or the step failing with a full disk or a device error), and the recovery that every open
// runs: afterwards the application opens and holds exactly its old or exactly its new files.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "testing/FileStepFaults.h"
#include "testing/TempFolder.h"

namespace enginetest {
namespace {

using Files = std::map<std::string, std::string>;

// The old set has an attribute file the new one lacks; the new one has a view file the old lacks.
const Files kOld = {{"line.jxt", "old template"},
                    {"line.jxd", "old data"},
                    {"line.jxi", "old index"},
                    {"line.jxa", "old attributes"},
                    {"line.yvm", "old views"}};
const Files kNew = {{"line.jxt", "new template"},
                    {"line.jxd", "new data"},
                    {"line.jxi", "new index"},
                    {"line.yvm", "new views"},
                    {"line.V1", "new view"}};

class FileSetExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        Reset();
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    void Reset() {
        std::filesystem::remove_all(temp / "app");
        for (const auto& [name, bytes] : kOld) temp.Write("app/" + name, bytes);
        for (const auto& [name, bytes] : kNew) temp.Write("app/$" + name, bytes);
    }
    std::string Base() const { return (temp / "app" / "line").string(); }
    std::string Incoming() const { return (temp / "app" / "$line").string(); }

    Files Folder() const {
        Files found;
        for (const auto& entry : std::filesystem::directory_iterator(temp / "app"))
            found[entry.path().filename().string()] = files::ReadAllBytes(entry.path().string());
        return found;
    }
    Files Application() const {
        Files set;
        for (const auto& [name, bytes] : Folder())
            if (!name.starts_with("$")) set[name] = bytes;
        return set;
    }
    bool NothingLeftOfTheNewSet() const {
        for (const auto& [name, bytes] : Folder())
            if (name.starts_with("$")) return false;
        return true;
    }

    jxaccess::ExchangePlan Plan(jxaccess::ReplacedFiles replaced = jxaccess::ReplacedFiles::Deleted) const {
        jxaccess::ExchangePlan plan =
            jxaccess::PlanSetExchange(Base(), Incoming(), jxaccess::MemberScope::Whole);
        plan.replaced = replaced;
        return plan;
    }
    int Exchange() const { return jxaccess::ExchangeFiles(Plan()).done ? 0 : 1; }

    // What a user finds on the next open: exactly one of the two sets, and no file of the exchange.
    void ExpectWhole(int k, bool reportedDone) {
        jxaccess::RecoverFileSetExchange(Base());
        const Files set = Application();
        const bool isOld = set == kOld, isNew = set == kNew;
        std::string names;
        for (const auto& [name, bytes] : Folder()) names += name + "=" + bytes + " ";
        EXPECT_TRUE(isOld || isNew) << "step " << k << ": " << names;
        if (reportedDone) {
            EXPECT_TRUE(isNew) << "step " << k;
        }
        if (isNew) {
            EXPECT_TRUE(NothingLeftOfTheNewSet()) << "step " << k;
        }
        if (isOld) {
            EXPECT_EQ(Folder().size(), kOld.size() + kNew.size()) << "step " << k;
        }
    }

    jxtest::TempFolder temp;
};

TEST_F(FileSetExchangeTest, CompletesWithTheNewSetAndNoBackupOrJournal) {
    ASSERT_EQ(Exchange(), 0);
    EXPECT_EQ(Application(), kNew);
    EXPECT_TRUE(NothingLeftOfTheNewSet());
}

TEST_F(FileSetExchangeTest, KilledAtEachStepOpensWhollyOldOrWhollyNew) {
    int killedNew = 0;
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [&] { return Exchange(); },
        [&](int k, const jxtest::ChildEnd& end) {
            ExpectWhole(k, !end.reached && end.result == 0);
            killedNew += end.reached && Application() == kNew;
            Reset();
        });
    EXPECT_GT(steps, 10);
    EXPECT_GT(killedNew, 0);  // a kill after the journal finishes the exchange on the next open
}

TEST_F(FileSetExchangeTest, EachFailingStepUndoesOrCompletes) {
    for (const int error : {ENOSPC, EIO}) {
        int undone = 0;
        jxtest::ForEachStep(
            jxtest::StepFault::Fail, error, [&] { return Exchange(); },
            [&](int k, const jxtest::ChildEnd& end) {
                ASSERT_FALSE(end.killed) << k;
                if (end.result == 1) {
                    ++undone;
                    // An undone exchange leaves both sets whole as they were.
                    EXPECT_EQ(Application(), kOld) << k;
                }
                ExpectWhole(k, end.result == 0);
                Reset();
            });
        EXPECT_GT(undone, 5) << error;
    }
}

TEST_F(FileSetExchangeTest, RetryGoesOnFromTheFailedStep) {
    jxaccess::ExchangePlan plan = Plan();
    int asked = 0, renames = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string&) {
        return step == files::FileStep::Rename && ++renames == 3 ? EACCES : 0;
    });
    plan.retry = [&](const jxaccess::ExchangeFailure& failure) {
        ++asked;
        EXPECT_EQ(failure.number, 70);
        return true;
    };
    const bool done = jxaccess::ExchangeFiles(plan).done;
    files::SetFileStepHookForTesting({});
    EXPECT_TRUE(done);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Application(), kNew);
}

TEST_F(FileSetExchangeTest, ReplacedFilesGoToTheBinUnderTheirOwnNames) {
    ASSERT_TRUE(jxaccess::ExchangeFiles(Plan(jxaccess::ReplacedFiles::Recycled)).done);
    const std::filesystem::path bin = temp / "data" / "Trash";
    for (const auto& [name, bytes] : kOld) {
        EXPECT_EQ(files::ReadAllBytes((bin / "files" / name).string()), bytes) << name;
        const std::string info = files::ReadAllBytes((bin / "info" / (name + ".trashinfo")).string());
        EXPECT_NE(info.find("Path=" + (temp / "app" / name).string() + "\n"), std::string::npos) << info;
    }
    EXPECT_EQ(Application(), kNew);
}

TEST_F(FileSetExchangeTest, LoneBackupIsPutBackByTheNextOpen) {
    const std::string rows = StoredRecord(' ', "2024-01-01", "08:00:00", "A", "   1.50", 1.5, "  1", 1) +
                             StoredRecord(' ', "2024-01-01", "09:00:00", "B", "   2.50", 2.5, "  2", 2);
    temp.Write("lone/line.jxt", LineTemplate());
    temp.Write("lone/line.bwd", rows);
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant((temp / "lone" / "line").string()));
    EXPECT_EQ(a.RecordCount(), 2);
    a.CloseFile();
    EXPECT_EQ(files::ReadAllBytes((temp / "lone" / "line.jxd").string()), rows);
    EXPECT_FALSE(files::exists((temp / "lone" / "line.bwd").string()));
}

TEST_F(FileSetExchangeTest, AnAsideLeftBesideItsFileGoesToTheBinNotAway) {
    temp.Write("app/line.bwd", "left by an earlier run");
    ASSERT_EQ(Exchange(), 0);
    EXPECT_EQ(Application(), kNew);
    EXPECT_EQ(files::ReadAllBytes((temp / "data" / "Trash" / "files" / "line.bwd").string()),
              "left by an earlier run");
}

TEST_F(FileSetExchangeTest, AnExchangeOfTwoApplicationsIsFinishedByOpeningEither) {
    temp.Write("other/arch.jxt", "old archive");
    temp.Write("other/$arch.jxt", "new archive");
    jxaccess::ExchangePlan plan = Plan();
    const jxaccess::ExchangePlan archive =
        jxaccess::PlanSetExchange((temp / "other" / "arch").string(), (temp / "other" / "$arch").string(),
                                  jxaccess::MemberScope::Whole);
    plan.applications.push_back(archive.applications.front());
    plan.files.insert(plan.files.end(), archive.files.begin(), archive.files.end());
    int journalWrites = 0;
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        // Killed at the first rename after both journals are written.
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (step == files::FileStep::Rename && path.ends_with(".jxw")) ++journalWrites;
            if (step == files::FileStep::Rename && journalWrites == 2 && !path.ends_with(".jxw"))
                kill(getpid(), SIGKILL);
            return 0;
        });
        return jxaccess::ExchangeFiles(plan).done ? 0 : 1;
    });
    ASSERT_TRUE(end.killed);
    EXPECT_TRUE(jxaccess::ExchangePending((temp / "other" / "arch").string()));
    jxaccess::RecoverFileSetExchange((temp / "other" / "arch").string());
    EXPECT_EQ(files::ReadAllBytes((temp / "other" / "arch.jxt").string()), "new archive");
    EXPECT_EQ(Application(), kNew);
    EXPECT_FALSE(jxaccess::ExchangePending(Base()));
    EXPECT_FALSE(jxaccess::ExchangePending((temp / "other" / "arch").string()));
}

}  // namespace
}  // namespace enginetest
