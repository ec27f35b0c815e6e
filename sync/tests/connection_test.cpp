/*
 * Takes the connection through waiting, connecting, loss and halt without a real device or real
 * time. A folder plays the device, SetVanishedForTesting makes it come and go, and a manual clock
 * fires the timers only when a test calls Pass: one second brings an attempt, three bring a probe.
 * Questions are answered from a queue that has to be filled before the tick that asks them.
 * RecordingWindows keeps the calls and the grid rows, while the flags live in the shared SyncState
 * that SetUp resets.
 */
#include "sync/Connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/DeviceFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "sync/DeviceGrid.h"
#include "sync/SyncState.h"
#include "sync/tests/DeviceTest.h"
#include "sync/tests/RecordingWindows.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

// The prompts are compared word for word, so a change to the text in the program has to be made
// here too.
constexpr const char* kNotInstalled =
    "PocketJX not installed or Installation is Corrupted. Do you Wish to Install it now?";
constexpr const char* kLost = "Connection to Device Lost. Do you wish to ReConnect?";

class ConnectionTest : public test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        ui::headless::UseManualClock(true);
        SyncState& s = SyncState::Instance();
        // SyncState outlives a test, so a connection made by an earlier one must not carry over.
        // With TemplatesDir empty, the connecting sequence has to find the folder by itself.
        s.Connected = false;
        s.TemplatesDir.clear();
        // The device's list is built from these names: the folder line1[Main] gives the key "T -
        // line1[Main]", and the .OUT file in it becomes the single record row that the first test
        // expects.
        const std::string t = "Program Files/PocketJX/Templates/line1[Main]/";
        Write(t + "line1[Main].JXT", "[GENERAL]\r\n  TITLE        = Line 1\r\n  VIEW         = Main\r\n");
        Write(t + "20050102030405.OUT", "[GENERAL]\r\n[VALUES]\r\n  V3 = 1\r\n");
    }
    // The timers are stopped first, while the clock is still manual, so none of them can fire into
    // a fixture that is being taken down.
    void TearDown() override {
        StopConnectionTimers();
        ui::headless::UseManualClock(false);
        DeviceTest::TearDown();
    }

    // Lets the time pass and the due timers tick.
    static void Pass(int ms) {
        ui::headless::AdvanceClock(ms);
        ui::headless::RunDueTimers();
    }
    // Returns what was shown, in order. The start of a program is logged here as well as the
    // questions, which the installer case relies on.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const ui::Shown& s : ui::headless::Log()) prompts.push_back(s.prompt);
        return prompts;
    }
    bool Called(const std::string& call) const {
        return std::find(windows.calls.begin(), windows.calls.end(), call) != windows.calls.end();
    }

    test::RecordingWindows windows;
};

TEST_F(ConnectionTest, WaitingThenTheSequenceThenConnected) {
    // The device is gone before the first attempt, so that attempt fails and the state stays
    // Waiting, with no question asked.
    device::SetVanishedForTesting(true);
    Init_Connection("");
    EXPECT_EQ(windows.calls.front(), "SetStatus Status: Connecting. Please be Patient.");
    Pass(1000);
    EXPECT_EQ(windows.calls.back(), "SetStatus Device not Connected");
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Waiting);

    device::SetVanishedForTesting(false);
    // Cleared so that the list compared below holds the connecting sequence alone. It is compared
    // whole, so an extra, missing or reordered call fails.
    windows.calls.clear();
    Pass(1000);
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Connected);
    EXPECT_TRUE(SyncState::Instance().Connected);
    EXPECT_FALSE(SyncState::Instance().Connecting);
    EXPECT_EQ(SyncState::Instance().TemplatesDir, "\\Program Files\\PocketJX\\Templates");
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"SetStatus Connected", "Panel Connected", "ShowPacifier",
                                        "EnableFormButtons", "PlayAVI ToPC",
                                        "SetStatus Reading Registry Information", "PlayAVI ToPC",
                                        "SetStatus Retrieving Record and Template Information from PocketJX",
                                        "SetStatus Loading PocketJXSync", "HidePacifier"}));
    ASSERT_EQ(windows.rows.size(), 2u);
    EXPECT_TRUE(windows.rows[0].outline);
    EXPECT_EQ(windows.rows[1].cells.TemplateKey, "T - line1[Main]");
    EXPECT_EQ(windows.rows[1].cells.Check, RowCheck::Checked);
    EXPECT_TRUE(windows.receiveEnabled);
    EXPECT_TRUE(windows.mainVisible);
    EXPECT_TRUE(windows.mainEnabled);
    EXPECT_TRUE(ui::headless::Log().empty());
    // Connected: no more attempts.
    windows.calls.clear();
    Pass(1000);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(ConnectionTest, AFailedProbeWhileConnectedResumesTheAttemptsWithoutAQuestion) {
    Init_Connection("");
    Pass(1000);
    ASSERT_EQ(CurrentConnectionState(), ConnectionState::Connected);
    // Later checks cut the log at this length to look only at what was added since.
    const std::string logBefore = Log();
    Pass(3000);  // a probe that answers changes nothing
    EXPECT_EQ(Log(), logBefore);
    EXPECT_TRUE(SyncState::Instance().Connected);
    device::SetVanishedForTesting(true);
    windows.calls.clear();
    Pass(3000);
    // The state and the Connected flag part ways here. The state goes back to Waiting so that
    // attempts resume, while the flag stays true, so code that must know whether the device
    // answers cannot go by the flag alone.
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Waiting);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_TRUE(Called("DisableFormButtons"));
    EXPECT_TRUE(Called("Panel Not Connected"));
    // The loss is logged once, by its handler; the probe itself logs nothing and leaves Connected.
    const std::string logged = Log().substr(logBefore.size());
    EXPECT_NE(logged.find("Device Disconnected"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Connection Lossed"), std::string::npos) << logged;
    EXPECT_TRUE(SyncState::Instance().Connected);
    // Tests that run while the device is gone change nothing either.
    EXPECT_FALSE(TimerTestConnection());
    EXPECT_EQ(Log().substr(logBefore.size()), logged);
    EXPECT_TRUE(SyncState::Instance().Connected);
    // The attempts are already running again, so the returned device is picked up at the next tick
    // without a new Init_Connection.
    device::SetVanishedForTesting(false);
    Pass(1000);
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Connected);
}

TEST_F(ConnectionTest, ALossInTheSequenceAsksToReconnect) {
    // The device vanishes at the moment this status is shown, so the steps before it have
    // succeeded and the loss falls in the middle of the sequence.
    windows.onStatus = [](const std::string& text) {
        if (text == "Retrieving Record and Template Information from PocketJX")
            device::SetVanishedForTesting(true);
    };
    // Set beforehand so that the check further down proves something: answering No has to hide a
    // window that was visible.
    windows.mainVisible = true;
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    Init_Connection("");
    Pass(1000);
    EXPECT_EQ(Prompts(), std::vector<std::string>{kLost});
    EXPECT_NE(Log().find("Failed Retrieving File Information \r\n"), std::string::npos);
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Waiting);
    EXPECT_FALSE(windows.mainVisible);

    // Yes restarts the attempts with the pacifier shown modally.
    windows.onStatus = nullptr;
    device::SetVanishedForTesting(false);
    // ConnectionLost is called directly here rather than from a tick, so the flag is set by hand
    // to look like a sequence under way.
    SyncState::Instance().Connecting = true;
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ConnectionLost();
    EXPECT_EQ(windows.calls.back(), "ShowPacifierModal");
    Pass(1000);
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Connected);
}

TEST_F(ConnectionTest, ATemplatesFolderThatCannotBeMadeEndsInALoss) {
    // The folder has to be removed first, as a file cannot be written under the name of an
    // existing folder. With the file in its place the folder can be neither found nor created, and
    // although the device still answers, the failure ends in the same question as a lost
    // connection.
    std::filesystem::remove_all(fixture.Root() / "Program Files/PocketJX/Templates");
    Write("Program Files/PocketJX/Templates", "a file in the way");
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    Init_Connection("");
    Pass(1000);
    EXPECT_NE(Log().find("Folders Failed to Initialize"), std::string::npos);
    EXPECT_EQ(Prompts(), std::vector<std::string>{kLost});
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::Waiting);
}

TEST_F(ConnectionTest, InstallQuestionsHaltOrStartTheInstaller) {
    // The answers are used up in the order of the prompts: without the key two questions come, so
    // No is queued twice; with the key but without its value only the second question comes.
    struct Case {
        const char* name;
        bool withKey;
        std::vector<int> answers;
        std::vector<std::string> prompts;
        bool installerStarted;
    } cases[] = {
        {"no key, No twice",
         false,
         {ui::vbNo, ui::vbNo},
         {"PocketJx is not installed on the device or is Corrupted. Do you wish to run the PocketJx Install "
          "now?",
          kNotInstalled},
         false},
        {"no value, Yes", true, {ui::vbYes}, {kNotInstalled, "PocketJxSetup.exe"}, true},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        windows.calls.clear();
        // The key exists in one case, holding only a Version, and is missing in the other, where
        // INSTALLDIR is set elsewhere.
        if (c.withKey)
            fixture.SetRegistryValue("Version", registry::Value::DWord(1));
        else
            fixture.SetRegistryValue("INSTALLDIR", registry::Value::String("\\Program Files\\PocketJX"), "");
        for (int answer : c.answers) ui::headless::QueueAnswer(ui::Answer::Button(answer));
        Init_Connection("");
        Pass(1000);
        std::vector<std::string> prompts = Prompts();
        // The last entry is the installer that was started. Its folder depends on the machine, so
        // only the file name is compared.
        if (c.installerStarted) prompts.back() = std::filesystem::path(prompts.back()).filename().string();
        EXPECT_EQ(prompts, c.prompts) << c.name;
        EXPECT_EQ(Called("CloseAll"), c.installerStarted) << c.name;
        // Once the installer runs, the windows are closed, and there is no halted state to look
        // at.
        if (c.installerStarted) continue;
        EXPECT_EQ(CurrentConnectionState(), ConnectionState::Halted) << c.name;
        // Halted leaves Connecting set, unlike a finished connection, which clears it.
        EXPECT_TRUE(SyncState::Instance().Connecting) << c.name;
        windows.calls.clear();
        // Five seconds are longer than the attempt and the probe intervals together, so silence
        // shows that neither timer is running.
        Pass(5000);
        EXPECT_TRUE(windows.calls.empty()) << c.name;
        // A left press on the tray icon restarts the attempts.
        Init_Connection("");
        EXPECT_EQ(CurrentConnectionState(), ConnectionState::Waiting) << c.name;
        // Init_Connection has just started the attempts again. They are stopped so that no tick is
        // left over for the next case.
        StopConnectionTimers();
    }
}

TEST_F(ConnectionTest, ARecordReadInPartIsListedRedWithoutACheckBox) {
    SyncState::Instance().TemplatesDir = "\\Program Files\\PocketJX\\Templates";
    // The VX line keeps this record from being read in full. The .REC file below is read whole but
    // is not offered for commit, so a missing check box alone does not mean a failure.
    Write("Program Files/PocketJX/Templates/line1[Main]/20050102030406.OUT",
          "[GENERAL]\r\n[VALUES]\r\n  VX = 1\r\n");
    Write("Program Files/PocketJX/Templates/line1[Main]/20050102030407.REC",
          "[GENERAL]\r\n[VALUES]\r\n  V3 = 1\r\n");
    Init_Connection("");
    Pass(1000);
    ASSERT_EQ(windows.rows.size(), 4u);
    // fromColumn is the first column that is coloured: the failed record is red from column 0,
    // across the whole row, while the others leave column 0 out.
    struct Expected {
        RowCheck check;
        uint32_t colour;
        int32_t fromColumn;
    } expected[] = {
        {RowCheck::Checked, kRecordColour, 1},
        {RowCheck::None, kFailedColour, 0},
        {RowCheck::None, kRecordColour, 1},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(windows.rows[i + 1].cells.Check, expected[i].check) << i;
        EXPECT_EQ(windows.rows[i + 1].colour, expected[i].colour) << i;
        EXPECT_EQ(windows.rows[i + 1].fromColumn, expected[i].fromColumn) << i;
    }
    // A record that fails to read must not leave the list marked as loading.
    EXPECT_FALSE(SyncState::Instance().ListLoading);
}

}  // namespace
}  // namespace jxsync
