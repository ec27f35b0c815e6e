/*
 * Runs WriteLog against real files in a temp folder and checks both what reaches the disk and what
 * reaches the display. The fixture points the settings store into that folder and collects the
 * displayed lines in shown. A test then names a log file in the shared SyncState, writes entries
 * and reads the file back. The store path, the display callback and the log path outlive a test,
 * so the destructor resets all three.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/registry/Registry.h"
#include "sync/ActivityLog.h"
#include "sync/SyncState.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

class ActivityLogTest : public ::testing::Test {
protected:
    ActivityLogTest() {
        registry::UseStoreFile((temp / "store.ini").string());
        SetLogDisplay([this](const std::string& line) { shown.push_back(line); });
    }
    ~ActivityLogTest() override {
        // The callback holds a pointer to this fixture, so it has to go before shown is destroyed.
        SetLogDisplay({});
        SyncState::Instance().LogFilePath.clear();
        registry::UseStoreFile("");
    }
    std::string Path(const std::string& name) const { return (temp / name).string(); }

    jxtest::TempFolder temp;
    std::vector<std::string> shown;
};

TEST_F(ActivityLogTest, AnEntryGoesToALogFileOfItsOwn) {
    SyncState::Instance().LogFilePath = Path("sync.log");
    WriteLog("Connected");
    WriteLog("Done");
    const std::string log = files::ReadAllBytes(Path("sync.log"));
    EXPECT_NE(log.find("Connected"), std::string::npos);
    EXPECT_NE(log.find("Done"), std::string::npos);
    EXPECT_EQ(shown.size(), 2u);
}

// A log file named as a file that is no log of its own: nothing is written there (no wait on a FIFO),
// the entry is still shown, and so is why it was not written, naming the file.
TEST_F(ActivityLogTest, ALogFileThatIsNoFileOfItsOwnIsRefusedAtEachEntry) {
    temp.Write("Line1.jxt", "[TEMPLATE]\r\n");
    temp.Write("Line1.jxd", std::string(64, '1'));
    files::WriteAllBytes(registry::StoreFile(), "[HKEY_CURRENT_USER]\r\n");
    temp.Write("home/notes.txt", "a user's notes\r\n");
    std::filesystem::create_symlink(temp / "home/notes.txt", temp / "linked.log");
    // No process reads this FIFO, so a plain blocking open for writing would hang the test rather
    // than fail it.
    ASSERT_EQ(mkfifo(Path("fifo.log").c_str(), 0600), 0);
    std::filesystem::create_directory(temp / "folder.log");
    struct Case {
        std::string path, shows;
    };
    const std::vector<Case> cases = {
        {Path("Line1.jxd"), Path("Line1.jxd")},   {registry::StoreFile(), "the settings store"},
        {Path("linked.log"), Path("linked.log")}, {Path("fifo.log"), Path("fifo.log")},
        {Path("folder.log"), Path("folder.log")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SyncState::Instance().LogFilePath = c.path;
        // Only regular files are read, since reading the FIFO would block too. The check follows
        // links, so linked.log is compared through the notes it points to.
        const std::string before =
            std::filesystem::is_regular_file(c.path) ? files::ReadAllBytes(c.path) : "";
        shown.clear();
        for (int entry = 0; entry < 2; ++entry) WriteLog("Templates sent");
        // Two entries give two lines apiece: the entry at an even index, the reason after it. The
        // second entry is at 2 and 3, so a shorter list must stop the test before it is indexed.
        ASSERT_EQ(shown.size(), 4u);
        for (int entry = 0; entry < 2; ++entry) {
            EXPECT_NE(shown[2 * entry].find("Templates sent"), std::string::npos);
            EXPECT_NE(shown[2 * entry + 1].find("The entry was not written to the log file: "),
                      std::string::npos)
                << shown[2 * entry + 1];
            EXPECT_NE(shown[2 * entry + 1].find(c.shows), std::string::npos) << shown[2 * entry + 1];
        }
        if (std::filesystem::is_regular_file(c.path)) {
            EXPECT_EQ(files::ReadAllBytes(c.path), before);
        }
    }
    EXPECT_EQ(files::ReadAllBytes(Path("home/notes.txt")), "a user's notes\r\n");
}

}  // namespace
}  // namespace jxsync
