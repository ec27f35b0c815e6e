// The capture window's side of the serial line: opening and closing the port, requests, and the
// receive timer that collects and processes each reception.
#include <cmath>

#include "platform/qt/QuietReception.h"
#include "platform/qt/SerialPort.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "tool/capture/CaptureText.h"
#include "tool/qt/CaptureDebugView.h"
#include "tool/qt/RS232.h"
#include "tool/qt/frmJXRS232.h"

namespace jxtool::qt {
namespace {

constexpr const char* kPortNotValid = "ERROR - RS232 Comunications Port Not Valid.";
constexpr const char* kLibraryTitle = "JXtool";
constexpr const char* kTitle = "JXRS232";
// Milliseconds between two looks at the input buffer.
constexpr int kComTimerMs = 100;
// An instrument that never pauses still ends its reception here.
constexpr size_t kMaxReception = 32767;

// Fields are numbered from 1, but the result starts at 0: field 1's rules land in element 0.
std::vector<CaptureFieldRules> RulesOf(const Fields& fields) {
    std::vector<CaptureFieldRules> rules;
    for (int32_t f = 1; f <= fields.Count(); ++f) rules.push_back(fields.At(f).Rules());
    return rules;
}

}  // namespace

// A refused open does not stop this sequence: WritePort ignores a closed port, so the send button
// still appears, only without a running timer.
void frmJXRS232::StartCommunication() {
    closing_ = false;
    received_.clear();
    OpenPort();
    WritePort(ExpandControlCodes(owner_.InitString()));
    ShowSendButton();
}

void frmJXRS232::OpenPort() {
    if (port_->PortOpen()) port_->setPortOpen(false);
    // A refused port number or settings text is the caller's error: it leaves Display.
    port_->setCommPort(owner_.Port());
    port_->setSettings(owner_.PortSettings());
    port_->setInputLen(0);
    try {
        port_->setPortOpen(true);
        EnableComTimer();
    } catch (const vb::Error&) {
        ui::MsgBox(kPortNotValid, ui::vbOKOnly, kLibraryTitle);
    }
}

// Does nothing on a closed port or for empty text, so callers need not test either. Pending events
// run before it returns, and their handlers may change the window's state.
void frmJXRS232::WritePort(const std::string& text) {
    if (!port_->PortOpen() || text.empty()) return;
    port_->Output(text);
    ui::DoEvents();
}

void frmJXRS232::RequestData() {
    WritePort(ExpandControlCodes(owner_.SendString()));
}

void frmJXRS232::StopCommunication() {
    // The timer goes first, because WritePort below runs pending events and a tick among them
    // could start collecting while the port is being closed.
    DisableComTimer();
    received_.clear();
    if (port_->PortOpen()) {
        WritePort(ExpandControlCodes(owner_.ResetString()));
        port_->setPortOpen(false);
    }
}

// A zero id means no timer is running, which makes both this method and DisableComTimer harmless
// to repeat.
void frmJXRS232::EnableComTimer() {
    if (comTimer_ == 0) comTimer_ = ui::StartTimer(kComTimerMs, [this] { ComTimerTick(); });
}

void frmJXRS232::DisableComTimer() {
    if (comTimer_ != 0) ui::StopTimer(comTimer_);
    comTimer_ = 0;
}

void frmJXRS232::ComTimerTick() {
    if (!port_->PortOpen() || port_->InBufferCount() <= 0) return;
    // Collecting and the message box in ProcessReception can take longer than one interval; with
    // the timer off, no second tick starts inside this one.
    DisableComTimer();
    collecting_ = true;
    CollectReception();
    collecting_ = false;
    if (!breakFlag_) {
        ui::Beep();
        ProcessReception();
    }
    // A break reported while this reception was collected counts for the next one.
    breakFlag_ = breakDuringTick_;
    breakDuringTick_ = false;
    // The window may have begun to close during this tick; restarting the timer would then undo
    // its stop.
    if (!closing_) EnableComTimer();
}

void frmJXRS232::CollectReception() {
    // Timeout is in seconds and becomes whole milliseconds: 0.25 gives 250.
    received_ = jxqt::ReceiveUntilQuiet(*port_, std::llround(owner_.Timeout() * 1000), kMaxReception);
}

void frmJXRS232::ProcessReception() {
    // This reference keeps the field list alive until the method ends, even if the owner takes
    // another list while the message box is open.
    const std::shared_ptr<Fields> held = owner_.Fields();
    const Fields& fields = *held;
    jxgrid::GridModel& model = grid_->Model();
    for (int32_t f = 1; f <= fields.Count(); ++f)
        model.SetTextMatrix(currentRow_, 1 + f, ExtractFieldValue(fields.At(f).Rules(), received_));
    // Checks the text as the grid holds it; field 1 sits in column 2. The messages of all failing
    // fields are joined, so the user gets one box.
    std::string failed;
    for (int32_t f = 1; f <= fields.Count(); ++f)
        failed += ValidateFieldValue(fields.At(f).Rules(), model.TextMatrix(currentRow_, 1 + f));
    FormatSampleGrid();
    ShowDebugView(*debugGrid_, received_, RulesOf(fields));
    grid_->repaint();
    if (!failed.empty()) {
        ui::MsgBox(failed, ui::vbOKOnly | ui::vbExclamation, kTitle);
        // Cleared only after the box is closed, so the refused values stay in the row while the
        // user reads why.
        ClearSampleRow(currentRow_);
        ShowSendButton();
    } else {
        ShowAcceptButtons();
    }
}

}  // namespace jxtool::qt
