#include <gtest/gtest.h>

#include "platform/fs/File.h"
#include "platform/fs/RecycleBin.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace {

class RecycleBinTest : public ::testing::Test {
protected:
    fstest::TempFolder temp_;
    fstest::ScopedEnv data_{"XDG_DATA_HOME", temp_ / "data"};
};

TEST_F(RecycleBinTest, RecycledFileCanBeBroughtBackAndACopyLeavesTheFile) {
    const std::string file = temp_.Add("work/Users.DBF", "old");
    const std::optional<std::string> copy = files::RecycleCopy(temp_ / "work/users.dbf");
    ASSERT_TRUE(copy);
    EXPECT_EQ(files::ReadAllBytes(file), "old");
    EXPECT_EQ(files::ReadAllBytes(*copy), "old");
    EXPECT_NE(files::ReadAllBytes(temp_ / "data/Trash/info/Users.DBF.trashinfo").find("Path=" + file),
              std::string::npos);

    files::RecycleFile(file);
    EXPECT_FALSE(files::exists(file));
    EXPECT_TRUE(files::exists(temp_ / "data/Trash/files/Users.2.DBF"));
    files::RestoreRecycled(temp_ / "data/Trash/files/Users.2.DBF", file);
    EXPECT_EQ(files::ReadAllBytes(file), "old");
}

TEST_F(RecycleBinTest, MissingFileIsNotTakenAndItsDeletionRaises) {
    EXPECT_FALSE(files::RecycleCopy(temp_ / "none"));
    EXPECT_FALSE(files::RecycleFiles({temp_ / "none"}));
    EXPECT_THROW(files::RecycleFile(temp_ / "none"), vb::Error);
}

}  // namespace
