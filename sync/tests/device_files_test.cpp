/*
 * Exercises the calls that read, write, signal and remove files on the device, using a fixture
 * whose device folders OnDevice maps to real paths. Contents are checked through the device calls
 * as well as straight from disk, and failures through the returned value, the log and the prompts
 * shown. Faults come from global device::Set...ForTesting switches, so a test turns one on just
 * before the call it concerns and off right after. What the reading calls find is gathered in
 * SyncState::Instance(), where the record tests look for it.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceFiles.h"
#include "sync/SyncState.h"
#include "sync/tests/DeviceTest.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

using test::kTemplates;
using DeviceFilesTest = test::DeviceTest;

TEST_F(DeviceFilesTest, WriteReadAndTheGoSignal) {
    ASSERT_TRUE(WriteDeviceFile(std::string(kTemplates) + "\\a.txt", "text\r\n"));
    // Device names ignore letter case, so A.TXT finds the a.txt written above.
    EXPECT_EQ(ReadDeviceFile(std::string(kTemplates) + "\\A.TXT"), "text\r\n");
    EXPECT_EQ(ReadDeviceFileHead(std::string(kTemplates) + "\\a.txt", 2), "te");
    // A missing file reads as empty text; the result alone cannot tell it from an empty file.
    EXPECT_EQ(ReadDeviceFile(std::string(kTemplates) + "\\none.txt"), "");
    SendGoSignal();
    EXPECT_EQ(files::ReadAllBytes(OnDevice("Program Files/PocketJX/Templates/PocketJX.GO").string()), "GO");
    // With no GO waiting, one file is enough. This has to be checked before the second signal,
    // which does create PocketJX.JX.
    EXPECT_FALSE(files::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.JX").string()));
    // A GO still waiting keeps the second signal beside it.
    SendGoSignal();
    EXPECT_TRUE(files::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.JX").string()));
}

TEST_F(DeviceFilesTest, FailedWritesAreToldAndAnswerFalse) {
    EXPECT_FALSE(WriteDeviceFile("\\Nowhere\\a.txt", "x"));
    // The file can be opened here, but a write that ends short still counts as failed. Passing -1
    // ends the fault.
    device::SetShortWriteForTesting(1);
    EXPECT_FALSE(WriteDeviceFile(std::string(kTemplates) + "\\b.txt", "xyz"));
    device::SetShortWriteForTesting(-1);
    std::vector<std::string> prompts;
    for (const ui::Shown& s : ui::headless::Log()) prompts.push_back(s.prompt);
    // One prompt per failure, in call order: a path that cannot be opened and a write that breaks
    // off are worded differently.
    EXPECT_EQ(prompts,
              (std::vector<std::string>{"Unable to write file '\\Nowhere\\a.txt'3",
                                        "Error writing file '" + std::string(kTemplates) + "\\b.txt'"}));
}

TEST_F(DeviceFilesTest, AFailedDefinitionWriteLeavesNoFolder) {
    // This one name gives both the folder, Line1[Main], and the file inside it.
    SyncState::Instance().DefinitionFileName = "Line1[Main].JXT";
    device::SetShortWriteForTesting(3);
    EXPECT_FALSE(CreateTemplateOnDevice("[GENERAL]\r\n"));
    device::SetShortWriteForTesting(-1);
    // A folder left behind would block the retry below, because an existing folder makes the
    // creation fail.
    EXPECT_FALSE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/Line1[Main]")));
    EXPECT_TRUE(CreateTemplateOnDevice("[GENERAL]\r\n"));
    EXPECT_EQ(files::ReadAllBytes(
                  OnDevice("Program Files/PocketJX/Templates/Line1[Main]/Line1[Main].JXT").string()),
              "[GENERAL]\r\n");
    // The folder now exists from the successful call, so the same definition is refused and its
    // file is not replaced.
    EXPECT_FALSE(CreateTemplateOnDevice("[GENERAL]\r\n"));
    EXPECT_EQ(ui::headless::Log().back().prompt, "Folder already Exist");
}

// A read that fails gives empty text and is logged; an empty file or one that cannot be opened is
// no failure and logs nothing.
TEST_F(DeviceFilesTest, AFailingReadIsLoggedAsAFileReadError) {
    const std::string path = std::string(kTemplates) + "\\a.txt";
    ASSERT_TRUE(WriteDeviceFile(path, "text\r\n"));
    ASSERT_TRUE(WriteDeviceFile(std::string(kTemplates) + "\\empty.txt", ""));
    EXPECT_EQ(ReadDeviceFile(std::string(kTemplates) + "\\empty.txt"), "");
    EXPECT_EQ(ReadDeviceFile(std::string(kTemplates) + "\\none.txt"), "");
    // Checked before the read fault is switched on, since the log keeps growing and would hold the
    // error afterwards.
    EXPECT_EQ(Log().find("File Read Error"), std::string::npos);
    device::SetReadFailsForTesting(true);
    EXPECT_EQ(ReadDeviceFile(path), "");
    device::SetReadFailsForTesting(false);
    EXPECT_NE(Log().find("File Read Error\r\n\tDevice error 5 reading " + path), std::string::npos) << Log();
}

TEST_F(DeviceFilesTest, RecordFilesAreReadWholeOrNotCommittable) {
    const std::string folder = std::string(kTemplates) + "\\Line1[Main]";
    ASSERT_TRUE(device::CreateDirectory(folder));
    WriteDeviceFile(folder + "\\Line1[Main].JXT", "[GENERAL]\r\n  TITLE        = Line 1\r\n");
    WriteDeviceFile(folder + "\\20050708163008.OUT", "[GENERAL]\r\n[VALUES]\r\nV3 = 1\r\n");
    // The line "V = 2" has no variable number, so reading stops there: V3 is kept, but the record
    // is marked as not complete.
    WriteDeviceFile(folder + "\\20050708163009.OUT", "[GENERAL]\r\n[VALUES]\r\nV3 = 1\r\nV = 2\r\n");
    ReadTemplateInfo(folder + "\\Line1[Main].JXT");
    EXPECT_TRUE(ReadRecordInfo(folder + "\\20050708163008.OUT"));
    EXPECT_FALSE(ReadRecordInfo(folder + "\\20050708163009.OUT"));
    EXPECT_NE(Log().find("Record File Read Error\r\n\t"), std::string::npos);
    // A device that is gone also ends the connection, which an unreadable record line does not do
    // by itself.
    device::SetVanishedForTesting(true);
    EXPECT_FALSE(ReadRecordInfo(folder + "\\20050708163010.OUT"));
    device::SetVanishedForTesting(false);
    EXPECT_FALSE(SyncState::Instance().Connected);
    EXPECT_NE(Log().find("Connection Lossed"), std::string::npos);

    PPCTemplates& t = *SyncState::Instance().DeviceInfo->Templates().Item("T - Line1[Main]");
    EXPECT_EQ(t.Title, "LINE 1");
    // All three records are listed, even the one whose file could not be read; Complete tells
    // which of them may be committed.
    ASSERT_EQ(t.Records().Count(), 3);
    EXPECT_TRUE(t.Records().Item(1)->Complete);
    EXPECT_FALSE(t.Records().Item(2)->Complete);
    EXPECT_EQ(t.Records().Item(2)->Values().Count(), 1);
    EXPECT_FALSE(t.Records().Item(3)->Complete);
}

TEST_F(DeviceFilesTest, RemovingARecordLogsAFileThatStays) {
    const std::string folder = std::string(kTemplates) + "\\Line1[Main]";
    device::CreateDirectory(folder);
    WriteDeviceFile(folder + "\\20050708163008.OUT", "[GENERAL]\r\n");
    // No .JXT was written in this test. The template is still listed, which gives the record an
    // entry to belong to.
    ReadTemplateInfo(folder + "\\Line1[Main].JXT");
    ReadRecordInfo(folder + "\\20050708163008.OUT");
    device::SetDeleteFailsForTesting(true);
    RemoveDeviceRecord("T - Line1[Main]", "R - 20050708163008");
    device::SetDeleteFailsForTesting(false);
    EXPECT_NE(
        Log().find("Record file " + folder + "\\20050708163008.OUT could not be removed from the device"),
        std::string::npos);
    // The record leaves the list even though its file stays on the device, so only the log tells
    // of the leftover.
    EXPECT_EQ(SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Count(), 0);
}

}  // namespace
}  // namespace jxsync
