// A file a library writes beside its target: locked and named as a replacement while it is written,
// put in place with the old file's rights, gone when it is not put in place.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/StagedReplacement.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace files {
namespace {

using fstest::TempFolder;

std::vector<std::string> NamesIn(const TempFolder& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(StagedReplacement, TakesTheNameWithTheOldRightsOrLeavesNothing) {
    const struct Case {
        const char* name;
        int renameFault;  // 0: placed
        bool placeCalled;
    } cases[] = {{"placed", 0, true}, {"a rename that fails", EACCES, true}, {"never placed", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string target = dir.Add("book.xlsx", "old");
        std::filesystem::permissions(target, std::filesystem::perms(0640));
        {
            StagedReplacement written(dir / "BOOK.XLSX");
            EXPECT_EQ(written.Target(), target);
            EXPECT_EQ(std::filesystem::path(written.NativePath())
                          .filename()
                          .string()
                          .rfind(".jx-replace-book.xlsx-", 0),
                      0u);
            EXPECT_TRUE(lockedByAnother(written.NativePath()));
            RemoveLeftReplacements(target);
            EXPECT_TRUE(exists(written.NativePath())) << "a cleaner leaves a file being written";
            WriteAllBytes(written.NativePath(), "new");
            SetFileStepHookForTesting([&](FileStep step, const std::string&) {
                return step == FileStep::Rename ? c.renameFault : 0;
            });
            if (c.placeCalled) {
                try {
                    written.Place();
                    EXPECT_EQ(c.renameFault, 0);
                } catch (const vb::Error& e) {
                    EXPECT_NE(c.renameFault, 0) << e.Description();
                }
            }
            SetFileStepHookForTesting({});
        }
        const bool placed = c.placeCalled && c.renameFault == 0;
        EXPECT_EQ(ReadAllBytes(target), placed ? "new" : "old");
        EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
        EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"book.xlsx"});
    }
}

// A writer killed before its file took the name leaves it unlocked: the cleaner of that name takes it.
TEST(StagedReplacement, OneLeftByAKilledWriterIsRemovedByItsCleaner) {
    TempFolder dir;
    const std::string target = dir.Add("book.xlsx", "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StagedReplacement written(target);
        WriteAllBytes(written.NativePath(), "new");
        _exit(9);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    ASSERT_EQ(NamesIn(dir).size(), 2u);
    RemoveLeftReplacements(target);
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"book.xlsx"});
    EXPECT_EQ(ReadAllBytes(target), "old");
}

}  // namespace
}  // namespace files
