/*
 * Covers removing a template from the device and asking whether one of the same name is already
 * there. Each test starts with one template that exists both as files in Folder() and as an entry
 * in SyncState's DeviceInfo, and checks that the two stay in step. TemplateExists may itself
 * remove the template after a Yes, so its tests look at the files and the list as well as the
 * answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceTemplates.h"
#include "sync/SyncState.h"
#include "sync/tests/DeviceTest.h"
#include "sync/tests/RecordingWindows.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

using test::kTemplates;
// The list key is "T - " followed by the template's folder name.
constexpr const char* kKey = "T - line1[Main]";
constexpr const char* kDesktopPath = "C:\\Apps\\line1.jxt";

class DeviceTemplatesTest : public test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        std::filesystem::create_directories(Folder());
        files::WriteAllBytes((Folder() / "line1[Main].JXT").string(), "[GENERAL]\r\n");
        files::WriteAllBytes((Folder() / "line1[Main].DEF").string(), "def");
        // The entry is made from the device path, but its Path is set to the desktop file, which
        // is the name the removal messages use.
        AddDeviceTemplate(std::string(kTemplates) + "\\line1[Main]\\line1[Main].JXT").Path = kDesktopPath;
    }

    std::filesystem::path Folder() const {
        return fixture.Root() / "Program Files/PocketJX/Templates/line1[Main]";
    }
    void AddRecord(const std::string& name) {
        files::WriteAllBytes((Folder() / name).string(), "[GENERAL]\r\n");
        // AddDeviceRecord takes no template argument and attaches the record to the current one,
        // so the key must be set first.
        SyncState::Instance().CurrentTemplateKey = kKey;
        AddDeviceRecord(std::string(kTemplates) + "\\line1[Main]\\" + name);
    }
    // Walks the entries and compares keys exactly, so an absent template simply gives false.
    bool Listed() const {
        for (const auto& entry : SyncState::Instance().DeviceInfo->Templates())
            if (entry->Key == kKey) return true;
        return false;
    }

    test::RecordingWindows windows;
};

// Removal reaches four places: both files, the folder once it is empty, the list entry and the row
// in the device grid.
TEST_F(DeviceTemplatesTest, RemovalDeletesTheFilesAndTheEmptyFolder) {
    EXPECT_TRUE(RemoveDeviceTemplate(kKey));
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    EXPECT_FALSE(Listed());
    EXPECT_EQ(windows.calls, std::vector<std::string>{std::string("RemoveDeviceRow ") + kKey});
    EXPECT_NE(Log().find(std::string(" The ") + kDesktopPath + " template was Removed\r\n"),
              std::string::npos);
}

TEST_F(DeviceTemplatesTest, AFolderStillHoldingRecordsIsLeftAndSaidSo) {
    AddRecord("20050102030405.OUT");
    // Success here means that the template itself is gone. The record file keeps the folder alive,
    // and the log says so.
    EXPECT_TRUE(RemoveDeviceTemplate(kKey));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "line1[Main].JXT"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "line1[Main].DEF"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "20050102030405.OUT"));
    EXPECT_FALSE(Listed());
    EXPECT_NE(Log().find(std::string("The ") + kDesktopPath + " template was Removed; its folder " +
                         kTemplates + "\\line1[Main] was left on the device\r\n"),
              std::string::npos);
}

TEST_F(DeviceTemplatesTest, TemplateExistsByItsDeviceNameIgnoringCase) {
    struct Case {
        const char* name;
        int records;
        // A case with 0 queues nothing, since outstanding records rule out a replacement and the
        // message gives no choice.
        int answer;  // 0: no question expected
        bool exists;
        bool listedAfter;
        const char* prompt;
    } cases[] = {
        {"outstanding records", 2, 0, true, true,
         "Template: line1[Main] with 2 ourstanding records already exists. Please Select a unique Template "
         "Name."},
        {"replaced", 0, ui::vbYes, false, false,
         "Template line1[Main] Already Exists. Do you wish to Update?"},
        {"kept", 0, ui::vbNo, true, true, "Template line1[Main] Already Exists. Do you wish to Update?"},
    };
    // The name asked for is built from the file name and the cleaned view name: LINE1.JXT with
    // m:ain gives LINE1[main], equal to line1[Main] apart from case. The D:\Other folder plays no
    // part.
    for (const Case& c : cases) {
        // Called again by hand because a case may have removed the template; this puts back the
        // files and the entry.
        SetUp();
        // The digit completes a 14-digit stamp, giving 20050102030400.OUT and 20050102030401.OUT
        // for two records.
        for (int i = 0; i < c.records; ++i) AddRecord("2005010203040" + std::to_string(i) + ".OUT");
        if (c.answer) ui::headless::QueueAnswer(ui::Answer::Button(c.answer));
        // The view name differs in case and holds a character file names cannot.
        EXPECT_EQ(TemplateExists("D:\\Other\\LINE1.JXT", "m:ain"), c.exists) << c.name;
        // After Yes the old template is removed and the function answers false, so the caller may
        // go on to create it. List and file must agree in each case.
        EXPECT_EQ(Listed(), c.listedAfter) << c.name;
        EXPECT_EQ(std::filesystem::exists(Folder() / "line1[Main].JXT"), c.listedAfter) << c.name;
        ASSERT_EQ(ui::headless::Log().size(), 1u) << c.name;
        EXPECT_EQ(ui::headless::Log()[0].prompt, c.prompt) << c.name;
        EXPECT_EQ(ui::headless::Log()[0].title, "Template Exists") << c.name;
        // Clears away record files that the next SetUp would not delete.
        std::filesystem::remove_all(Folder());
    }
}

TEST_F(DeviceTemplatesTest, AnotherNameIsNoDuplicate) {
    // Even the listed desktop file is no duplicate under another view, and the same view of
    // another file is none either: both parts of the name count.
    EXPECT_FALSE(TemplateExists("C:\\Apps\\line1.jxt", "Second"));
    EXPECT_FALSE(TemplateExists("C:\\Apps\\line2.jxt", "Main"));
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_TRUE(Listed());
}

}  // namespace
}  // namespace jxsync
