// The data utilities' exchange of a rewritten application: Retry and Cancel at a failed step, the
// restore, the backups an earlier run left, and the lock test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "engine/FileSetExchange.h"
#include "engine/Leftovers.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"
#include "utilities/FileExchange.h"
#include "utilities/tests/HeldFile.h"

namespace jxutil {
namespace {

constexpr const char* kStepFailed = "Error occurred ... Template may be Locked";
const char* const kFiles[] = {".jxt", ".jxd", ".jxi", ".jxa"};
const char* const kBackups[] = {".bwt", ".bwd", ".bwi", ".bwa"};

// Makes the renames of the armed path (as the file layer names it) fail.
class FaultyRenames {
public:
    explicit FaultyRenames(std::string path, int times = -1) : path_(std::move(path)), times_(times) {
        files::SetFileStepHookForTesting([this](files::FileStep step, const std::string& native) {
            if (step != files::FileStep::Rename || native != path_ || times_ == 0) return 0;
            if (times_ > 0) --times_;
            ++failed;
            return EACCES;
        });
    }
    ~FaultyRenames() { files::SetFileStepHookForTesting({}); }
    int failed = 0;

private:
    std::string path_;
    int times_;
};

class FileExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        for (int i = 0; i < 4; ++i) {
            files::WriteAllBytes(b + kFiles[i], std::string("source") + kFiles[i]);
            files::WriteAllBytes(b + kBackups[i], std::string("leftover") + kBackups[i]);
            files::WriteAllBytes(t + kFiles[i], std::string("new") + kFiles[i]);
        }
    }
    void TearDown() override {
        ui::headless::Clear();
        unsetenv("XDG_DATA_HOME");
    }

    // Whether every file of the set under `base` holds the text of `kind`.
    static bool SetHolds(const std::string& base, const std::string& kind) {
        for (const char* extension : kFiles)
            if (!files::exists(base + extension) || files::ReadAllBytes(base + extension) != kind + extension)
                return false;
        return true;
    }
    static bool NoneOf(const std::string& base, const char* const (&extensions)[4]) {
        for (int i = 0; i < 4; ++i)
            if (files::exists(base + extensions[i])) return false;
        return true;
    }
    // The backups an earlier run left are no file of this run's: each stays with its bytes, and no
    // backup of this run is left beside them.
    bool LeftoversStay(std::string_view removedByTheTest = {}) const {
        for (const char* extension : kBackups)
            if (extension != removedByTheTest &&
                (!files::exists(b + extension) ||
                 files::ReadAllBytes(b + extension) != "leftover" + std::string(extension)))
                return false;
        // This run's own backups take numbered names beside them.
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.path().extension().string().size() > 4) return false;
        return true;
    }
    bool Swap() {
        jxaccess::RewriteLocks held;
        held.Hold(b);
        return SwapApplicationFiles(held, b, t, [&] { ++endings; });
    }
    int Messages(const std::string& prompt) const {
        int count = 0;
        for (const ui::Shown& shown : ui::headless::Log()) count += shown.prompt == prompt;
        return count;
    }

    jxtest::TempFolder temp;
    const std::string b = (temp / "Press1").string();
    const std::string t = (temp / "$TEMP$").string();
    int endings = 0;
};

TEST_F(FileExchangeTest, CompletesAndLeavesNoBackupOrTemporaryFile) {
    EXPECT_TRUE(Swap());
    EXPECT_TRUE(SetHolds(b, "new"));
    EXPECT_TRUE(LeftoversStay());
    EXPECT_TRUE(NoneOf(t, kFiles));
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(FileExchangeTest, SetWithoutAttributeFileCompletes) {
    for (const std::string& path : {b + ".jxa", b + ".bwa", t + ".jxa"}) files::deleteFile(path);
    EXPECT_TRUE(Swap());
    EXPECT_EQ(files::ReadAllBytes(b + ".jxd"), "new.jxd");
    EXPECT_FALSE(files::exists(b + ".jxa"));
    EXPECT_TRUE(LeftoversStay(".bwa"));
}

TEST_F(FileExchangeTest, AnAttributeFileTheNewSetLacksGoes) {
    files::deleteFile(t + ".jxa");
    EXPECT_TRUE(Swap());
    EXPECT_FALSE(files::exists(b + ".jxa"));
    EXPECT_TRUE(LeftoversStay());
}

// Each file of the set refused once and Cancel chosen: the source set is as it was, the temporary
// set complete for the restore ending's message.
TEST_F(FileExchangeTest, CancelAtEachRenameRestoresBothSets) {
    for (const std::string& from : {b + ".jxt", b + ".jxd", b + ".jxi", b + ".jxa", t + ".jxd", t + ".jxt"}) {
        SCOPED_TRACE(from);
        SetUp();
        endings = 0;
        FaultyRenames refused(from);
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
        EXPECT_FALSE(Swap());
        EXPECT_EQ(Messages(kStepFailed), 1);
        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(SetHolds(b, "source"));
        EXPECT_TRUE(SetHolds(t, "new"));
        EXPECT_TRUE(LeftoversStay());
        EXPECT_FALSE(files::exists(b + ".jxj"));
    }
}

TEST_F(FileExchangeTest, RetryAtEachRenameCompletesTheExchange) {
    for (const std::string& from : {b + ".jxt", b + ".jxd", b + ".jxa", t + ".jxi", t + ".jxt"}) {
        SCOPED_TRACE(from);
        SetUp();
        endings = 0;
        FaultyRenames refused(from, 1);
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbRetry));
        EXPECT_TRUE(Swap());
        EXPECT_EQ(refused.failed, 1);
        EXPECT_EQ(Messages(kStepFailed), 1);
        EXPECT_TRUE(SetHolds(b, "new"));
        EXPECT_TRUE(LeftoversStay());
        EXPECT_TRUE(NoneOf(t, kFiles));
        EXPECT_EQ(endings, 0);
    }
}

TEST_F(FileExchangeTest, FailedRestoreRaisesWithEveryFileOnDiskAndTheNextOpenFinishesIt) {
    // The new set under the reorganise's own temporary name, written under the lock as the run
    // writes it: a journal is finished only when it names the application's own files.
    jxaccess::RewriteLocks held;
    held.Hold(b);
    const std::string run = jxaccess::TemporarySetOf(b, jxaccess::kRewrittenSetPrefix);
    for (const char* extension : kFiles) std::filesystem::rename(t + extension, run + extension);
    // The new template cannot come in, and the new data file cannot go back out.
    int dataRenames = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
        if (step != files::FileStep::Rename) return 0;
        if (path == run + ".jxt") return EACCES;
        if (path == b + ".jxd" && ++dataRenames == 2) return EACCES;
        return 0;
    });
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    EXPECT_THROW(SwapApplicationFiles(held, b, run, [&] { ++endings; }), vb::Error);
    files::SetFileStepHookForTesting({});
    EXPECT_EQ(endings, 0);
    std::map<std::string, int> found;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        if (entry.is_regular_file()) ++found[files::ReadAllBytes(entry.path().string())];
    for (const char* extension : kFiles) {
        EXPECT_EQ(found[std::string("source") + extension], 1) << extension;
        EXPECT_EQ(found[std::string("new") + extension], 1) << extension;
    }
    // The journal says the exchange was being undone: the next open puts the old set back.
    ASSERT_TRUE(files::exists(b + ".jxj"));
    jxaccess::RecoverFileSetExchange(b);
    EXPECT_TRUE(SetHolds(b, "source"));
    EXPECT_TRUE(SetHolds(run, "new"));
    EXPECT_TRUE(LeftoversStay());
    EXPECT_FALSE(files::exists(b + ".jxj"));
}

// A backup with no journal that says so is no one's to put back or delete.
TEST_F(FileExchangeTest, ALoneBackupStaysAndTheExchangeGoesThrough) {
    files::deleteFile(b + ".jxi");
    files::WriteAllBytes(b + ".bwi", "source.jxi");
    EXPECT_TRUE(Swap());
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(SetHolds(b, "new"));
    EXPECT_EQ(files::ReadAllBytes(b + ".bwi"), "source.jxi");
}

TEST_F(FileExchangeTest, NewFilesKeepTheSourcePermissions) {
    chmod((b + ".jxd").c_str(), 0640);
    chmod((t + ".jxd").c_str(), 0666);
    ASSERT_TRUE(Swap());
    struct stat st;
    ASSERT_EQ(stat((b + ".jxd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileExchangeTest, HeldFileMakesTheStepFail) {
    const testing::HeldFile held(b + ".jxd");
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    EXPECT_FALSE(Swap());
    EXPECT_EQ(Messages(kStepFailed), 1);
    EXPECT_TRUE(SetHolds(b, "source"));
}

// A writer opens the application's files on its way to wait for the lock the exchange holds, and
// lets them go as it begins to wait: a member held for a moment only is waited for, not asked about.
TEST_F(FileExchangeTest, AFileHeldForAMomentOnlyIsWaitedFor) {
    std::optional<testing::HeldFile> held(std::in_place, b + ".jxd");
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.reset();
    });
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    const bool swapped = Swap();
    letGo.join();
    EXPECT_TRUE(swapped);
    EXPECT_EQ(Messages(kStepFailed), 0);
    EXPECT_TRUE(SetHolds(b, "new"));
}

TEST_F(FileExchangeTest, LockTest) {
    const std::string data = b + ".jxd";
    EXPECT_FALSE(IsFileLocked(data));
    EXPECT_EQ(files::ReadAllBytes(data), "source.jxd");
    EXPECT_TRUE(ui::headless::Log().empty());

    EXPECT_TRUE(IsFileLocked((temp / "a.jx").string()));
    EXPECT_EQ(Messages("Invalid Filename in IsFileLocked Function"), 1);

    EXPECT_TRUE(IsFileLocked((temp / "missing.jxd").string()));
    {
        files::File held = files::File::Open(data, files::OpenMode::Read);
        EXPECT_TRUE(IsFileLocked(data));
        EXPECT_TRUE(files::exists(data));
    }
    // The test never takes the data file away: a kill at any moment leaves it in place.
    int renames = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string&) {
        renames += step == files::FileStep::Rename;
        return 0;
    });
    EXPECT_FALSE(IsFileLocked(data));
    files::SetFileStepHookForTesting({});
    EXPECT_EQ(renames, 0);
}

}  // namespace
}  // namespace jxutil
