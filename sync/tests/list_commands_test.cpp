/*
 * Drives the refresh and remove commands of the device list from end to end, with real template
 * folders on the fixture device and RecordingWindows in place of the grid and main window. A
 * refresh scans the device and fills windows.rows with template rows, each followed by its
 * records. Remove then works on windows.currentRow, which counts from 1, so the tests refresh
 * before they remove.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/device/Device.h"
#include "sync/DeviceGrid.h"
#include "sync/ListCommands.h"
#include "sync/SyncState.h"
#include "sync/tests/DeviceTest.h"
#include "sync/tests/RecordingWindows.h"

namespace jxsync {
namespace {

class ListCommandsTest : public test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        const std::string t = "Program Files/PocketJX/Templates/";
        Write(t + "full[Main]/full[Main].JXT", "[GENERAL]\r\n  TITLE        = Full\r\n");
        Write(t + "full[Main]/20050102030405.OUT", "[GENERAL]\r\n[VALUES]\r\n  V3 = 1\r\n");
        Write(t + "empty[Main]/empty[Main].JXT", "[GENERAL]\r\n  TITLE        = Empty\r\n");
        // Starts as enabled, so that a window found disabled at the end was disabled by the
        // command.
        windows.mainEnabled = true;
    }
    static bool Found(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    test::RecordingWindows windows;
};

TEST_F(ListCommandsTest, RefreshListsTheDeviceAgainAndCommitsUnderAutoCommit) {
    windows.autoCommit = true;
    RefreshInfo();
    // Two template rows and one record row; the record names its template through TemplateKey.
    ASSERT_EQ(windows.rows.size(), 3u);
    EXPECT_EQ(windows.rows[0].cells.Key, "T - empty[Main]");
    EXPECT_EQ(windows.rows[1].cells.Key, "T - full[Main]");
    EXPECT_EQ(windows.rows[2].cells.TemplateKey, "T - full[Main]");
    EXPECT_TRUE(windows.mainEnabled);
    EXPECT_TRUE(windows.mainVisible);
    EXPECT_EQ(windows.calls.front(), "PlayAVI ToPC");
    EXPECT_TRUE(Found(Log(), "Starting Record Transfer"));
}

TEST_F(ListCommandsTest, ARefreshThatCannotScanEndsEitherWay) {
    // Two template folders whose keys differ only in letter case: every scan stops at the second.
    Write("Program Files/PocketJX/Templates/EMPTY[MAIN]/EMPTY[MAIN].JXT", "[GENERAL]\r\n");
    RefreshInfo();
    EXPECT_TRUE(Found(Log(), "Failed Retrieving File Information\r\n"));
    // Has to be checked before the device vanishes, because the log also keeps the lines of the
    // first refresh.
    EXPECT_FALSE(Found(Log(), "Device Disconnected"));
    EXPECT_TRUE(windows.mainEnabled);

    device::SetVanishedForTesting(true);
    RefreshInfo();
    EXPECT_TRUE(Found(Log(), "Device Disconnected"));
    // After a failed scan the window can be used again, but with the device gone it stays
    // disabled.
    EXPECT_FALSE(windows.mainEnabled);
}

TEST_F(ListCommandsTest, RemoveActsOnlyOnATemplateRowWithoutRecords) {
    SyncState::Instance().TemplatesDir = test::kTemplates;
    RefreshInfo();
    const auto empty = OnDevice("Program Files/PocketJX/Templates/empty[Main]");
    // Row 0 is no entry, row 2 is the template that still has a record, and row 3 is that record.
    // None of them may be removed.
    for (const int32_t row : {0, 2, 3}) {
        windows.currentRow = row;
        Remove();
        EXPECT_EQ(windows.rows.size(), 3u) << row;
    }
    EXPECT_TRUE(std::filesystem::exists(empty));

    windows.currentRow = 1;
    // Set by hand so that the false expected further down can only come from Remove looking at the
    // new current row.
    windows.removeEnabled = true;
    Remove();
    EXPECT_FALSE(std::filesystem::exists(empty));
    ASSERT_EQ(windows.rows.size(), 2u);
    EXPECT_EQ(windows.rows[0].cells.Key, "T - full[Main]");
    // The row now current has records waiting.
    EXPECT_FALSE(windows.removeEnabled);
    EXPECT_TRUE(windows.gridEnabled);
    EXPECT_TRUE(windows.mainEnabled);
    // The device is told of the change through the GO file, which a removal has to send.
    EXPECT_TRUE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.GO")));
}

}  // namespace
}  // namespace jxsync
