/*
 * Runs the device link as a cycle on two timers. The attempt timer calls AttemptConnection until
 * the device answers; that call stops the timer and runs OnDeviceConnected straight through, which
 * ends by starting the tester timer. A failed probe, or a step that cannot be completed, goes to
 * ConnectionLost, and from there Init_Connection starts the attempts again. The state and both
 * timer ids below are shared by these functions.
 */
#include "sync/Connection.h"

#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "sync/ActivityLog.h"
#include "sync/CommitRecords.h"
#include "sync/DeviceFiles.h"
#include "sync/DeviceGrid.h"
#include "sync/DeviceRegistry.h"
#include "sync/DeviceScan.h"
#include "sync/ProgramEnd.h"
#include "sync/StepRetry.h"
#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync {

namespace {
constexpr const char* kConnecting = "Status: Connecting. Please be Patient.";

ConnectionState state = ConnectionState::Waiting;
// Zero stands for "no timer running" in both ids.
ui::TimerId attemptTimer = 0;
ui::TimerId testerTimer = 0;

// Clears the caller's id as well, so stopping twice does nothing and StopConnectionTimers can be
// called in whatever state the link is in.
void Stop(ui::TimerId& timer) {
    if (timer != 0) ui::StopTimer(timer);
    timer = 0;
}

// An earlier tester is stopped first, so a repeated connect sequence never leaves two probes
// running.
void StartTester() {
    Stop(testerTimer);
    testerTimer = ui::StartTimer(kTesterIntervalMs, [] {
        if (TimerTestConnection()) return;
        Stop(testerTimer);
        ConnectionLost();
    });
}

// Yes ends the program; No leaves the attempts stopped until the user asks again.
void AskToInstall() {
    state = ConnectionState::Halted;
    if (ui::MsgBox("PocketJX not installed or Installation is Corrupted. Do you Wish to Install it now?",
                   ui::vbYesNo, "PocketJX Not Found") == ui::vbYes)
        InstallPocketJX();
}

// A step that keeps failing counts as a lost connection, whether the device went or not.
template <class Run>
bool StepDone(Run run, const char* failureLine) {
    if (TryStep(run, CheckConnection) == StepOutcome::Done) return true;
    WriteLog(failureLine);
    // The loss is fully handled before false is returned, and the attempts may already be running
    // again. A caller must therefore just return and touch neither windows nor state.
    ConnectionLost();
    return false;
}
}  // namespace

ConnectionState CurrentConnectionState() {
    return state;
}

void Init_Connection(const std::string& StrMessage) {
    SyncWindows& windows = Windows();
    windows.SetStatus(StrMessage.empty() ? kConnecting : StrMessage);
    windows.PlayAVI(false);
    // Replaces a timer that is still running, so repeated calls do not multiply the attempts.
    Stop(attemptTimer);
    attemptTimer = ui::StartTimer(kAttemptIntervalMs, AttemptConnection);
    state = ConnectionState::Waiting;
}

void AttemptConnection() {
    SyncWindows& windows = Windows();
    if (!RapiConnect(kAttemptTimeoutMs)) {
        windows.SetStatus("Device not Connected");
        return;
    }
    windows.SetStatus("Connected");
    SyncState::Instance().Connected = true;
    windows.SetConnectionPanel("Connected");
    // Stopped before the sequence starts, so that no attempt tick can enter OnDeviceConnected a
    // second time.
    Stop(attemptTimer);
    windows.ShowPacifier();
    OnDeviceConnected();
}

void OnDeviceConnected() {
    SyncState& sync = SyncState::Instance();
    SyncWindows& windows = Windows();
    state = ConnectionState::Sequence;
    // ConnectionLost reads this flag to decide whether to ask the user, so it must be set before
    // the first step that can fail.
    sync.Connecting = true;
    windows.EnableFormButtons();
    windows.PlayAVI(true);
    windows.SetStatus("Reading Registry Information");
    // A missing directory has two causes. If the probe fails too, the device is gone and this is a
    // loss; if the probe still answers, the program is not installed there.
    if (!ReadDeviceInstallDir()) {
        if (!CheckConnection()) return ConnectionLost();
        return AskToInstall();
    }
    if (!InstallDirExists()) return AskToInstall();
    if (!StepDone(InitTemplatesFolder, "Folders Failed to Initialize")) return;
    windows.SetMainWindowVisible(false);
    windows.PlayAVI(true);
    windows.SetStatus("Retrieving Record and Template Information from PocketJX");
    if (!StepDone(LoadDeviceInfo, "Failed Retrieving File Information ")) return;
    windows.SetStatus("Loading PocketJXSync");
    LoadDeviceGrid();
    windows.HidePacifier();
    windows.SetMainWindowVisible(true);
    windows.SetMainWindowEnabled(true);
    // Runs while Connecting is still set and before the tester starts, so no timed probe is made
    // by this sequence during an automatic commit.
    if (windows.AutoCommitChecked()) Commit_Records();
    sync.Connecting = false;
    state = ConnectionState::Connected;
    StartTester();
}

void ConnectionLost() {
    SyncWindows& windows = Windows();
    Stop(testerTimer);
    WriteLog("Device Disconnected");
    windows.DisableFormButtons();
    windows.SetConnectionPanel("Not Connected");
    // Yes reconnects behind the modal pacifier. No hides the main window, yet the attempts still
    // resume below, as they do without a question when the sequence had already finished.
    if (SyncState::Instance().Connecting) {
        if (ui::MsgBox("Connection to Device Lost. Do you wish to ReConnect?", ui::vbYesNo, kProgramTitle) ==
            ui::vbYes)
            return Reconnect();
        windows.SetMainWindowVisible(false);
    }
    windows.HidePacifier();
    Init_Connection("");
}

void Reconnect() {
    // The attempts start first, because a modal window may hold this function until it is closed.
    Init_Connection("");
    Windows().ShowPacifierModal();
}

// Only the probe: the loss that follows is logged and handled by ConnectionLost alone, and
// `Connected` keeps its value, as the tray's Open reads it.
bool TimerTestConnection() {
    return DeviceFileExists(SyncState::Instance().ProbePath);
}

void StopConnectionTimers() {
    Stop(attemptTimer);
    Stop(testerTimer);
}

}  // namespace jxsync
