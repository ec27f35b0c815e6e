/*
 * Follows the steps that lead to a filled device list: reading the install folder from the device
 * registry, forming and creating the templates folder, then scanning it for templates and records.
 * The steps pass their results on through SyncState, chiefly InstallDir, TemplatesDir and
 * DeviceInfo, and tests that start at a later step set these themselves. Answers to message boxes
 * are queued before the call that asks. RecordingWindows notes what the code asks of the windows,
 * so the tests can check it without any being open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/registry/Registry.h"
#include "platform/registry/Tree.h"
#include "platform/ui/Ui.h"
#include "sync/DeviceRegistry.h"
#include "sync/DeviceScan.h"
#include "sync/SyncState.h"
#include "sync/tests/DeviceTest.h"
#include "sync/tests/RecordingWindows.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

constexpr const char* kInstall = "\\Program Files\\PocketJX";
using test::kTemplates;

class DeviceScanTest : public test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // A marker value: a test that later finds something else here knows that the code under
        // test wrote it.
        SyncState::Instance().TemplatesDir = "unchanged";
    }

    // The app key with the values given, in order.
    void WriteRegistry(const std::vector<registry::NamedValue>& values) {
        // Starting from an empty tree replaces the whole registry file, so no value from an
        // earlier case can be found by a later one.
        registry::Tree tree;
        auto& key = registry::CreateKeyIn(tree, device::kFixtureAppKey);
        for (const auto& value : values) registry::SetValueIn(key, value);
        files::WriteAllBytes((fixture.Root() / device::kRegistryFileName).string(),
                             registry::FormatStore(tree));
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        // The kind goes in front so that a message box and a started program with the same text
        // would not compare as equal.
        for (const ui::Shown& s : ui::headless::Log()) prompts.push_back(s.kind + ": " + s.prompt);
        return prompts;
    }

    test::RecordingWindows windows;
};

TEST_F(DeviceScanTest, TheInstallFolderIsTheLastValueNamedInstallDir) {
    // Names are compared without case and surrounding blanks, and the last match wins: of \First
    // and \Second the result is \Second. A key without the value still succeeds and gives an empty
    // folder.
    struct Case {
        const char* name;
        std::vector<registry::NamedValue> values;
        const char* installDir;
    } cases[] = {
        {"exact", {{"INSTALLDIR", registry::Value::String(kInstall)}}, kInstall},
        {"case and blanks", {{" InstallDir ", registry::Value::String("\\PJX")}}, "\\PJX"},
        {"later wins",
         {{"INSTALLDIR", registry::Value::String("\\First")},
          {"installdir", registry::Value::String("\\Second")}},
         "\\Second"},
        {"absent", {{"Version", registry::Value::DWord(3)}}, ""},
    };
    // The state is not reset between cases. The last case therefore also proves that a missing
    // value clears the \Second left by the one before it.
    for (const Case& c : cases) {
        WriteRegistry(c.values);
        EXPECT_TRUE(ReadDeviceInstallDir()) << c.name;
        EXPECT_EQ(SyncState::Instance().InstallDir, c.installDir) << c.name;
        EXPECT_EQ(SyncState::Instance().TemplatesDir, c.installDir) << c.name;
    }
    // An app key that lacks the value is not treated as a missing installation, so nobody is asked
    // anything.
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(DeviceScanTest, AMissingKeyAsksToInstall) {
    const std::string question =
        "MsgBox: PocketJx is not installed on the device or is Corrupted. Do you wish to run the PocketJx "
        "Install "
        "now?";
    fixture.SetRegistryValue("INSTALLDIR", registry::Value::String(kInstall), "");
    // The answer has to be waiting before the call, because the question is asked inside it.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(ReadDeviceInstallDir());
    EXPECT_EQ(Prompts(), std::vector<std::string>{question});
    // Answering No leaves the windows alone; only Yes closes them, as the second half shows.
    EXPECT_TRUE(windows.calls.empty());

    // Empties the log of the first question, so that the positions 0 and 1 used below count from
    // the second call.
    ui::headless::Clear();
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    // The result is false even after Yes: setup is merely started, and the install folder is still
    // unknown.
    EXPECT_FALSE(ReadDeviceInstallDir());
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    const ui::Shown& start = ui::headless::Log()[1];
    EXPECT_EQ(start.kind, "ShellOpen");
    EXPECT_EQ(start.title, "Open");
    // Only the file name is compared, as the folder depends on where the program runs.
    EXPECT_EQ(std::filesystem::path(start.prompt).filename(), "PocketJxSetup.exe");
    EXPECT_EQ(windows.calls, std::vector<std::string>{"CloseAll"});
}

TEST_F(DeviceScanTest, TheTemplatesFolderIsFormedOnceAndCreated) {
    SyncState& state = SyncState::Instance();
    // The folder has to be gone first, or the check that it was created would prove nothing.
    std::filesystem::remove_all(OnDevice("Program Files/PocketJX/Templates"));
    state.InstallDir = kInstall;
    EXPECT_TRUE(InitTemplatesFolder());
    // A second call must leave the path as it is; adding the folder name again would give
    // ...\Templates\Templates.
    EXPECT_TRUE(InitTemplatesFolder());
    EXPECT_EQ(state.TemplatesDir, kTemplates);
    EXPECT_TRUE(std::filesystem::is_directory(OnDevice("Program Files/PocketJX/Templates")));

    // Blanks alone count as no path at all.
    state.InstallDir = "  ";
    EXPECT_FALSE(InitTemplatesFolder());
    // One message in total, so the two successful calls above were silent.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Missing Path in CE Registry");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbCritical | ui::vbOKCancel);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"UnloadMainWindow"});
}

TEST_F(DeviceScanTest, TheScanListsTemplatesWithTheirRecordsAndClearsLeftovers) {
    // The four folder situations are: a template with its record and a file of no interest, a
    // folder holding only a .DEF, a folder with a .DEF and another file, and a record lying
    // directly in the templates folder.
    const std::string t = "Program Files/PocketJX/Templates/";
    Write(t + "line1[Main]/line1[Main].JXT",
          "[GENERAL]\r\n  TITLE        = Line 1\r\n  PATH         = C:\\Apps\\line1.jxt\r\n"
          "  VIEW         = Main\r\n");
    Write(t + "line1[Main]/line1[Main].DEF", "def");
    Write(t + "line1[Main]/20050102030405.OUT", "[GENERAL]\r\n[VALUES]\r\n  V3 = 1\r\n");
    Write(t + "line1[Main]/notes.txt", "passed over");
    Write(t + "old[X]/old[X].DEF", "def");
    Write(t + "kept[Y]/kept[Y].DEF", "def");
    Write(t + "kept[Y]/other.bin", "x");
    // Outside any template folder, after the template in the search's order.
    Write(t + "zz20050103000000.rec", "[GENERAL]\r\n[VALUES]\r\n  V3 = 2\r\n");
    SyncState::Instance().TemplatesDir = kTemplates;

    EXPECT_TRUE(LoadDeviceInfo());
    Templates& templates = SyncState::Instance().DeviceInfo->Templates();
    ASSERT_EQ(templates.Count(), 1);
    const auto entry = templates.Item(1);
    EXPECT_EQ(entry->Key, "T - line1[Main]");
    EXPECT_EQ(entry->Title, "LINE 1");  // the template parser upper-cases values
    std::vector<std::string> records;
    for (const auto& record : entry->Records()) records.push_back(record->PPCPath);
    // The record outside any template folder is attached to the template read before it, so the
    // order of the search decides where it belongs.
    EXPECT_EQ(records,
              (std::vector<std::string>{std::string(kTemplates) + "\\line1[Main]\\20050102030405.OUT",
                                        std::string(kTemplates) + "\\zz20050103000000.rec"}));
    // A .DEF without its .JXT is a leftover and is deleted. old[X] is then empty and goes too,
    // whereas kept[Y] stays because of other.bin. The .DEF of line1[Main] has its .JXT beside it
    // and is kept.
    EXPECT_FALSE(std::filesystem::exists(OnDevice(t + "old[X]")));
    EXPECT_FALSE(std::filesystem::exists(OnDevice(t + "kept[Y]/kept[Y].DEF")));
    EXPECT_TRUE(std::filesystem::exists(OnDevice(t + "kept[Y]/other.bin")));
    EXPECT_TRUE(std::filesystem::exists(OnDevice(t + "line1[Main]/line1[Main].DEF")));
}

TEST_F(DeviceScanTest, AnEmptyFolderIsAScanAndAGoneDeviceIsNot) {
    SyncState::Instance().TemplatesDir = kTemplates;
    EXPECT_TRUE(LoadDeviceInfo());
    EXPECT_EQ(SyncState::Instance().DeviceInfo->Templates().Count(), 0);
    // Finding nothing and being unable to look must differ: both leave no templates to show, but
    // only the second returns false.
    device::SetVanishedForTesting(true);
    EXPECT_FALSE(LoadDeviceInfo());
    device::SetVanishedForTesting(false);
}

TEST_F(DeviceScanTest, AnErrorInTheListsStopsTheScanAndIsLogged) {
    const std::string t = "Program Files/PocketJX/Templates/";
    Write(t + "a[1]/a[1].JXT", "[GENERAL]\r\n");
    Write(t + "b[2]/b[2].JXT", "[GENERAL]\r\n");
    SyncState::Instance().TemplatesDir = kTemplates;
    // Entering the key of b[2] beforehand makes the scan fail with a duplicate when it reaches
    // that folder.
    SyncState::Instance().DeviceInfo->Templates().Add("", "", "", "", "", 0, "", nullptr, "T - b[2]");
    EXPECT_FALSE(ScanDeviceFolder(kTemplates));
    // The seeded entry plus a[1], which the scan added before it stopped at b[2]. What was listed
    // up to the error stays in the list.
    EXPECT_EQ(SyncState::Instance().DeviceInfo->Templates().Count(), 2);
    EXPECT_NE(Log().find("Registry Read Error\r\n\t"), std::string::npos);
}

}  // namespace
}  // namespace jxsync
