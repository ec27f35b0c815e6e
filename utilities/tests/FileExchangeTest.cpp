// The file-set exchange over its sixteen steps with a fault at each, Retry and Cancel, the restore,
// and the lock test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"
#include "utilities/FileExchange.h"
#include "utilities/FileOperations.h"

namespace jxutil {
namespace {

constexpr const char* kStepFailed = "Error occurred ... Template may be Locked";
const char* const kFiles[] = {".jxt", ".jxd", ".jxi", ".jxa"};
const char* const kBackups[] = {".bwt", ".bwd", ".bwi", ".bwa"};

// The platform's operations, failing any delete or rename of the armed paths.
class FaultyOperations : public FileOperations {
public:
    FaultyOperations() : platform_(CurrentFileOperations()) { SetFileOperationsForTesting(this); }
    ~FaultyOperations() override { SetFileOperationsForTesting(nullptr); }

    // After `skip` operations on the path succeed, the next `times` fail (< 0: every one).
    void Fail(const std::string& path, int times = -1, int skip = 0) { faults_[path] = {skip, times}; }

    bool Exists(const std::string& path) override { return platform_.Exists(path); }
    bool Delete(const std::string& path) override { return !Faulted(path) && platform_.Delete(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Faulted(from) && platform_.Rename(from, to);
    }

private:
    bool Faulted(const std::string& path) {
        const auto found = faults_.find(path);
        if (found == faults_.end()) return false;
        Fault& f = found->second;
        if (f.skip > 0) {
            --f.skip;
            return false;
        }
        if (f.times == 0) return false;
        if (f.times > 0) --f.times;
        return true;
    }

    FileOperations& platform_;
    struct Fault {
        int skip, times;
    };
    std::map<std::string, Fault> faults_;
};

class FileExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        for (int i = 0; i < 4; ++i) {
            files::WriteAllBytes(b + kFiles[i], std::string("source") + kFiles[i]);
            files::WriteAllBytes(b + kBackups[i], std::string("leftover") + kBackups[i]);
            files::WriteAllBytes(t + kFiles[i], std::string("new") + kFiles[i]);
        }
    }
    void TearDown() override { ui::headless::Clear(); }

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
    bool Swap() {
        return SwapApplicationFiles(b, t, [&] { ++endings; });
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
    EXPECT_TRUE(NoneOf(b, kBackups));
    EXPECT_TRUE(NoneOf(t, kFiles));
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(FileExchangeTest, SetWithoutAttributeFileCompletes) {
    files::deleteFile(b + ".jxa");
    files::deleteFile(b + ".bwa");
    files::deleteFile(t + ".jxa");
    EXPECT_TRUE(Swap());
    EXPECT_EQ(files::ReadAllBytes(b + ".jxd"), "new.jxd");
    EXPECT_FALSE(files::exists(b + ".jxa"));
    EXPECT_TRUE(NoneOf(b, kBackups));
}

// Steps 13 to 16 delete the backups that steps 1, 3, 5 and 7 found left over and deleted first.
int EarlierOperations(int step) {
    return step >= 13 ? 1 : 0;
}

// The file each step deletes or renames, in step order.
std::string StepPath(int step, const std::string& b, const std::string& t) {
    const char* const order[] = {".jxd", ".jxi", ".jxa", ".jxt"};
    const char* const backups[] = {".bwd", ".bwi", ".bwa", ".bwt"};
    if (step <= 8) return b + (step % 2 ? backups[(step - 1) / 2] : order[(step - 1) / 2]);
    if (step <= 12) return t + order[step - 9];
    return b + backups[step - 13];
}

TEST_F(FileExchangeTest, CancelAtEachStepRestoresOrKeepsTheNewSet) {
    for (int step = 1; step <= 16; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        TearDown();
        SetUp();
        endings = 0;
        FaultyOperations ops;
        ops.Fail(StepPath(step, b, t), -1, EarlierOperations(step));
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
        const bool exchanged = Swap();
        EXPECT_EQ(Messages(kStepFailed), 1);
        if (step <= 12) {
            EXPECT_FALSE(exchanged);
            EXPECT_EQ(endings, 1);
            EXPECT_TRUE(SetHolds(b, "source"));
            EXPECT_TRUE(SetHolds(t, "new"));
        } else {
            EXPECT_TRUE(exchanged);
            EXPECT_EQ(endings, 0);
            EXPECT_TRUE(SetHolds(b, "new"));
            EXPECT_TRUE(NoneOf(t, kFiles));
            for (int later = step; later <= 16; ++later) EXPECT_TRUE(files::exists(StepPath(later, b, t)));
        }
    }
}

TEST_F(FileExchangeTest, RetryAtEachStepCompletesTheExchange) {
    for (int step = 1; step <= 16; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        TearDown();
        SetUp();
        FaultyOperations ops;
        ops.Fail(StepPath(step, b, t), 1, EarlierOperations(step));
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbRetry));
        EXPECT_TRUE(Swap());
        EXPECT_EQ(Messages(kStepFailed), 1);
        EXPECT_TRUE(SetHolds(b, "new"));
        EXPECT_TRUE(NoneOf(b, kBackups));
        EXPECT_TRUE(NoneOf(t, kFiles));
        EXPECT_EQ(endings, 0);
    }
}

TEST_F(FileExchangeTest, FailedRestoreRaisesWithEveryFileOnDisk) {
    FaultyOperations ops;
    ops.Fail(t + ".jxi");         // step 10
    ops.Fail(b + ".bwt", -1, 1);  // after step 7's delete: the restore's fourth rename
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    EXPECT_THROW(Swap(), vb::Error);
    EXPECT_EQ(endings, 0);
    // Every source and new file is still somewhere under a source, backup or temporary name.
    std::map<std::string, int> found;
    for (const std::string& base : {b, t})
        for (const char* const* list : {kFiles, kBackups})
            for (int i = 0; i < 4; ++i)
                if (files::exists(base + list[i])) ++found[files::ReadAllBytes(base + list[i])];
    for (const char* extension : kFiles) {
        EXPECT_EQ(found[std::string("source") + extension], 1) << extension;
        EXPECT_EQ(found[std::string("new") + extension], 1) << extension;
    }
}

TEST_F(FileExchangeTest, LoneBackupIsNeverDeleted) {
    files::deleteFile(b + ".jxi");  // as a failed restore leaves it: the backup is the only copy
    EXPECT_FALSE(Swap());
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Messages("Backup file '" + b + ".bwi' holds the only copy of '" + b +
                       ".jxi'. Nothing has been changed."),
              1);
    EXPECT_EQ(files::ReadAllBytes(b + ".bwi"), "leftover.bwi");
    EXPECT_EQ(files::ReadAllBytes(b + ".jxd"), "source.jxd");
    EXPECT_TRUE(SetHolds(t, "new"));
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
    files::File held = files::File::Open(b + ".jxd", files::OpenMode::Read);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    EXPECT_FALSE(Swap());
    EXPECT_EQ(Messages(kStepFailed), 1);
    EXPECT_TRUE(SetHolds(b, "source"));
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
    const std::string probe = b + ".~~~";
    {
        FaultyOperations ops;
        ops.Fail(probe, 1);  // the rename back fails once: tried again
        EXPECT_FALSE(IsFileLocked(data));
        EXPECT_TRUE(files::exists(data));
    }
    ui::headless::Clear();
    {
        FaultyOperations ops;
        ops.Fail(probe);
        EXPECT_TRUE(IsFileLocked(data));
        EXPECT_EQ(Messages("File '" + probe + "' could not be renamed back to '" + data + "'."), 1);
    }
}

}  // namespace
}  // namespace jxutil
