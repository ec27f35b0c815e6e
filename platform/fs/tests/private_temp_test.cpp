#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/fs/PrivateTemp.h"

namespace {

namespace fs = std::filesystem;

class PrivateTempTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jxfs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        setenv("TMPDIR", root_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        fs::remove_all(root_);
    }
    fs::path Named() const { return root_ / ("jexline-" + std::to_string(geteuid())); }
    static bool IsPrivate(const std::string& folder) {
        struct stat st {};
        return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
               (st.st_mode & 077) == 0;
    }
    fs::path root_;
};

TEST_F(PrivateTempTest, OwnFolderWithOwnerOnlyRights) {
    const std::string folder = files::PrivateTempFolder();
    EXPECT_EQ(folder, Named().string() + "/");
    EXPECT_TRUE(IsPrivate(folder));
    EXPECT_EQ(files::PrivateTempFolder(), folder);
}

TEST_F(PrivateTempTest, PlantedFolderIsNeverUsed) {
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directory(elsewhere);
    struct Plant {
        const char* what;
        std::function<bool()> make;  // false when this machine cannot plant it
    } plants[] = {
        {"link",
         [&] {
             fs::create_directory_symlink(elsewhere, Named());
             return true;
         }},
        {"file", [&] { return static_cast<bool>(std::ofstream(Named()) << "x"); }},
        {"open folder",
         [&] {
             fs::create_directory(Named());
             fs::permissions(Named(), fs::perms::all);
             return true;
         }},
        {"someone else's",
         [&] {
             fs::create_directory(Named());
             fs::permissions(Named(), fs::perms::owner_all);
             // Only a privileged test run can give a folder away.
             return chown(Named().c_str(), geteuid() + 1, static_cast<gid_t>(-1)) == 0;
         }},
    };
    for (const Plant& plant : plants) {
        fs::remove_all(Named());
        if (!plant.make()) continue;
        const std::string folder = files::PrivateTempFolder();
        EXPECT_NE(folder, Named().string() + "/") << plant.what;
        EXPECT_NE(folder, elsewhere.string() + "/") << plant.what;
        EXPECT_TRUE(IsPrivate(folder)) << plant.what;
        EXPECT_EQ(files::PrivateTempFolder(), folder) << plant.what;
    }
}

TEST_F(PrivateTempTest, UniqueFilesAreNewAndNamedFromThePrefix) {
    const std::string folder = files::PrivateTempFolder();
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        const std::string path = files::CreateUniqueTempFile(folder, "JXabc");
        EXPECT_TRUE(
            std::regex_match(fs::path(path).filename().string(), std::regex("JXa[0-9A-F]{1,4}\\.tmp")))
            << path;
        EXPECT_TRUE(fs::is_regular_file(path));
        names.insert(path);
    }
    EXPECT_EQ(names.size(), 50u);
}

}  // namespace
