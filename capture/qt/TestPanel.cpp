// The main window's test capture panel: the port opened with the configuration's settings, one
// message collected per timer tick until the line is quiet, shown a character per grid column,
// and selections in the grid that place the edited field.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "capture/core/ProgramState.h"
#include "capture/core/basFunctions.h"
#include "capture/qt/MainLook.h"
#include "capture/qt/frmDeviceSettings.h"
#include "capture/qt/frmMain.h"
#include "platform/qt/QuietReception.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/SerialPort.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/CellPainter.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Rounding.h"
#include "tool/capture/CaptureText.h"

namespace jxcapture::qt {
namespace {

// Shown until the first timer tick replaces it with the other waiting text.
constexpr const char* kWaitingFirst = "Waiting for communication";
constexpr const char* kWaiting = "Waiting For Communication";
constexpr const char* kRetrieving = "Retrieving Data";
constexpr const char* kProcessing = "Processing Data";
// A message of an instrument that never pauses ends here.
constexpr size_t kMaxMessage = 32767;
// The grid's row layout. ResetHighlight also takes a row count of kRows as the sign that the grid
// is set up.
constexpr int kRulerRow = 0, kCharacterRow = 1, kHighDigitRow = 2, kLowDigitRow = 3, kRows = 4;
constexpr uint32_t kGrey = 0xCCCCCC;  // RGB(204, 204, 204)
constexpr uint32_t kWhite = 0xFFFFFF;
// Red is in the lowest byte, so these values read in the reverse order of web colours.
constexpr uint32_t kGreen = 0x00FF00;  // RGB(0, 255, 0)
constexpr uint32_t kRed = 0x0000FF;    // RGB(255, 0, 0)
constexpr const char* kHexDigits = "0123456789ABCDEF";

// Needs at least one column, otherwise the last column would be -1; both callers check this first.
void PaintRow(jxgrid::GridModel& model, int row, uint32_t color) {
    model.FormatRange({row, 0, row, model.Cols() - 1},
                      [color](jxgrid::CellFormat& f) { f.backColor = color; });
}

}  // namespace

// The advanced_ button must exist before this runs, since its click is connected here. The panel
// stays hidden until ToggleTestPanel shows it.
void frmMain::BuildPanel(QWidget& area) {
    panel_ = new QFrame(&area);
    jxqt::PlaceInTwips(*panel_, 0, 4860, 6735, 2400);
    panel_->hide();
    showHex_ = new QCheckBox("Show hex values", panel_);
    jxqt::PlaceInTwips(*showHex_, 120, 0, 2175, 285);
    status_ = new QLabel(kWaitingFirst, panel_);
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    jxqt::PlaceInTwips(*status_, 3000, 0, 3735, 285);
    grid_ = new jxgrid::Grid(panel_);
    jxqt::PlaceInTwips(*grid_, 120, 330, 6615, 1500);
    initialize_ = new QPushButton("Initialize", panel_);
    jxqt::PlaceInTwips(*initialize_, 120, 1920, 1215, 375);
    send_ = new QPushButton("Send", panel_);
    jxqt::PlaceInTwips(*send_, 1440, 1920, 1215, 375);
    reset_ = new QPushButton("Reset", panel_);
    jxqt::PlaceInTwips(*reset_, 2760, 1920, 1215, 375);
    connect(showHex_, &QCheckBox::toggled, this, [this](bool shown) {
        grid_->Model().SetRowHidden(kHighDigitRow, !shown);
        grid_->Model().SetRowHidden(kLowDigitRow, !shown);
    });
    connect(initialize_, &QPushButton::clicked, this, [this] { Initialize(); });
    connect(send_, &QPushButton::clicked, this, [this] { Send(); });
    connect(reset_, &QPushButton::clicked, this, [this] { Reset(); });
    connect(advanced_, &QPushButton::clicked, this, [this] { ToggleTestPanel(); });
    // displaying_ mutes the handler while DisplayReceivedText rebuilds the grid, so that only
    // other selection changes place a field. The range is normalized because a selection may run
    // from right to left.
    connections_.push_back(grid_->SelChange.Subscribe([this] {
        if (displaying_ || grid_->Model().Cols() == 0) return;
        const jxgrid::CellRange range = jxgrid::Normalized(grid_->Selection());
        GridSelectionChanged(range.col1, range.col2);
    }));
}

void frmMain::ResetGrid() {
    jxgrid::GridModel& model = grid_->Model();
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(kRows);
    // The hex rows follow the check box from the start; later changes come through its toggled
    // signal.
    model.SetRowHidden(kHighDigitRow, !showHex_->isChecked());
    model.SetRowHidden(kLowDigitRow, !showHex_->isChecked());
}

// Reopens the port even if it is open, so that changed settings take effect. With AutoSend on, it
// also sends InitString and then SendString, each after the waiting input is discarded.
void frmMain::OpenPort() {
    const JXRS232& config = *CurrentConfiguration();
    try {
        port_->setSettings(config.PortSettings);
        if (port_->PortOpen()) port_->setPortOpen(false);
        port_->setCommPort(config.Port);
        port_->setPortOpen(true);
        if (!config.InitString.empty() && config.AutoSend) {
            DrainInput();
            port_->Output(JXRS232::ConvertBuffer(config.InitString, 1));
            ui::DoEvents();
        }
        if (!config.SendString.empty() && config.AutoSend) {
            DrainInput();
            port_->Output(JXRS232::ConvertBuffer(config.SendString, 1));
        }
    } catch (const std::exception& e) {
        ReportFailure(e);
        // The user is taken to the port settings after a failure. Nothing is retried when the
        // dialog closes, so callers must expect a closed port.
        SettingsStartPage() = kSettingsPage;
        frmDeviceSettings dialog(this);
        jxqt::RunModal(dialog);
    }
}

void frmMain::DrainInput() {
    if (!port_->PortOpen()) return;
    while (port_->InBufferCount() > 0) port_->Input();
}

// Does nothing for an empty text or a closed port, so the buttons can call it after an opening
// that failed.
void frmMain::SendConverted(const std::string& text) {
    if (text.empty() || !port_->PortOpen()) return;
    try {
        port_->Output(JXRS232::ConvertBuffer(text, 1));
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void frmMain::Initialize() {
    DrainInput();
    OpenPort();
    // With AutoSend on, OpenPort has already sent this string, and sending it here would repeat
    // it. The configuration is fetched again because the settings dialog may have run in between.
    if (!CurrentConfiguration()->AutoSend) SendConverted(CurrentConfiguration()->InitString);
}

void frmMain::Send() {
    DrainInput();
    OpenPort();
    if (!CurrentConfiguration()->AutoSend) SendConverted(CurrentConfiguration()->SendString);
}

void frmMain::Reset() {
    DrainInput();
    OpenPort();
    // OpenPort does not send ResetString, so here AutoSend makes no difference.
    SendConverted(CurrentConfiguration()->ResetString);
}

void frmMain::TimerTick() {
    status_->setText(kWaiting);
    // After a failed opening there is nothing to poll until the next opening succeeds.
    if (!port_->PortOpen() || port_->InBufferCount() <= 0) return;
    // Stopped while the message is collected and displayed, so that no tick starts a second
    // reception inside this one. The last line starts it again.
    ui::StopTimer(timer_);
    timer_ = 0;
    status_->setText(kRetrieving);
    // Paints the status at once, before the reception holds up this method.
    status_->repaint();
    // Timeout is in seconds and the wait in milliseconds: 0.2 becomes 200.
    received_ =
        jxqt::ReceiveUntilQuiet(*port_, std::llround(CurrentConfiguration()->Timeout * 1000.0), kMaxMessage);
    status_->setText(kProcessing);
    DisplayReceivedText(received_);
    // The text is displayed first because opening the panel highlights the edited field in it.
    // Opening also reopens the port.
    if (!panelShown_) ToggleTestPanel();
    timer_ = ui::StartTimer(kTimerMs, [this] { TimerTick(); });
}

// Rebuilds the grid with one column per character and stores the shown text as the configuration's
// DeviceBuffer, where later anchor searches look.
void frmMain::DisplayReceivedText(const std::string& text) {
    displaying_ = true;
    jxgrid::GridModel& model = grid_->Model();
    const bool redraw = grid_->Redraw();
    grid_->SetRedraw(false);
    // Dropping all columns first removes the old message's cells.
    model.SetCols(0);
    model.SetRows(kRows);
    // One fitted width for all columns: the widest of the characters shown, each measured once.
    std::unordered_set<char> shown;
    // The limit also keeps positions counted from 1 within the 16-bit fields they are stored in.
    const int count = static_cast<int>(std::min(text.size(), kMaxMessage));
    for (int p = 0; p < count; ++p) shown.insert(jxtool::ShownCharacter(static_cast<unsigned char>(text[p])));
    for (char c : std::string_view("0123456789ABCDEF.+")) shown.insert(c);
    int widest = 0;
    for (char c : shown) widest = std::max(widest, grid_->TextWidth(std::string(1, c), grid_->Look().font));
    const int width = static_cast<int>(jxqt::PixelsToTwips(widest + 2 * jxgrid::kCellPadding + 2));
    // Set before the columns are added, so that the new ones get this width.
    model.SetDefaultSizes(model.DefaultRowHeight(), width);
    model.SetCols(count);
    for (int p = 0; p < count; ++p) {
        // Unsigned, since a negative value from a byte above 127 would index outside the digits.
        // Byte 0x0D gives 0 in the high row and D in the low row.
        const auto code = static_cast<unsigned char>(text[static_cast<size_t>(p)]);
        model.SetTextMatrix(kRulerRow, p, std::string(1, jxtool::RulerMark(p + 1)));
        model.SetTextMatrix(kCharacterRow, p, std::string(1, jxtool::ShownCharacter(code)));
        model.SetTextMatrix(kHighDigitRow, p, std::string(1, kHexDigits[code >> 4]));
        model.SetTextMatrix(kLowDigitRow, p, std::string(1, kHexDigits[code & 15]));
    }
    if (count > 0) {
        model.FormatRange({0, 0, kRows - 1, count - 1},
                          [](jxgrid::CellFormat& f) { f.alignment = jxgrid::gridAlignCenterCenter; });
        PaintRow(model, kRulerRow, kGrey);
        PaintRow(model, kCharacterRow, kWhite);
        PaintRow(model, kHighDigitRow, kGrey);
        PaintRow(model, kLowDigitRow, kGrey);
    }
    CurrentConfiguration()->DeviceBuffer = text.substr(0, static_cast<size_t>(count));
    // Restores the earlier state rather than switching redraw on, in case the caller had turned it
    // off.
    grid_->SetRedraw(redraw);
    displaying_ = false;
}

// Brings back the base colours, which wipes the green and red marks, and does nothing before a
// message is shown.
void frmMain::ResetHighlight() {
    jxgrid::GridModel& model = grid_->Model();
    if (model.Cols() < 1 || model.Rows() != kRows) return;
    PaintRow(model, kRulerRow, kGrey);
    PaintRow(model, kCharacterRow, kWhite);
    PaintRow(model, kHighDigitRow, kGrey);
    PaintRow(model, kLowDigitRow, kGrey);
}

// A selection has one of three meanings: a value at an absolute position, the anchor text, or a
// value placed relative to the anchor.
void frmMain::GridSelectionChanged(int c1, int c2) {
    if (!edited_) return;
    ResetHighlight();
    DeviceField& field = *edited_;
    JXRS232& config = *CurrentConfiguration();
    if (!relativeMode_) {
        if (c1 < 0 || c2 < 0) return;
        // Columns count from 0 and positions from 1: columns 4 to 7 give Start 5 and Length 4.
        field.Start = static_cast<int16_t>(c1 + 1);
        field.StartAbsolute = field.Start;
        field.Length = static_cast<int16_t>(c2 - c1 + 1);
        ShowBox(kStart, field.Start);
        ShowBox(kLength, field.Length);
        boxes_[kStart]->setFocus();
    } else if (c1 < 0 || c2 < 0) {
        return;
    } else if (optFindText_->isChecked()) {
        // The anchor is placed as the capture will find it, ignoring case and without overlaps.
        const std::string s = received_.substr(static_cast<size_t>(c1), static_cast<size_t>(c2 - c1 + 1));
        const int16_t n = config.CaptureOccurrence(s, c1 + 1);
        const int16_t p = config.CaptureOffset(s, n);
        // The value stays where it is and only its distance from the anchor changes: with
        // StartAbsolute 9 and an anchor at 6, Start becomes 3.
        field.Start = static_cast<int16_t>(field.StartAbsolute - p);
        field.FindOffset = p;
        field.FindText = JXRS232::ConvertBuffer(s, 0);
        field.FindLength = static_cast<int16_t>(s.size());
        field.FindCount = n;
        boxes_[kFindText]->setText(QString::fromLatin1(field.FindText));
        ShowBox(kFindCount, field.FindCount);
        ShowBox(kStart, field.Start);
        ShowBox(kLength, field.Length);
        boxes_[kFindText]->setFocus();
    } else {
        // An offset of 0 means the anchor has not been located yet. FindText is in dollar
        // notation, so it is expanded before the search in the raw buffer.
        if (!field.FindText.empty() && field.FindOffset == 0)
            field.FindOffset =
                config.CaptureOffset(jxtool::ExpandControlCodes(field.FindText), field.FindCount);
        // Column 8 with an anchor at 6 gives 8 + 1 - 6 = 3, and StartAbsolute becomes 9.
        field.Start = static_cast<int16_t>(c1 + 1 - field.FindOffset);
        field.StartAbsolute = static_cast<int16_t>(c1 + 1);
        field.Length = static_cast<int16_t>(c2 - c1 + 1);
        ShowBox(kStart, field.Start);
        ShowBox(kLength, field.Length);
        boxes_[kStart]->setFocus();
    }
    // No scrolling, since the user has just selected these cells.
    HighlightField(false);
}

// Takes positions counted from 1, both ends included, and colours the character row only.
void frmMain::MarkRange(int first, int last, uint32_t color) {
    jxgrid::GridModel& model = grid_->Model();
    // Positions before the text or beyond it (a value before its anchor, a field set on a longer
    // text) have no cells.
    const int from = std::max(first, 1);
    const int to = std::min(last, model.Cols());
    if (from > to) return;
    model.FormatRange({kCharacterRow, from - 1, kCharacterRow, to - 1},
                      [color](jxgrid::CellFormat& f) { f.backColor = color; });
}

// Marks the anchor first and the value second, so red wins where they overlap and the scroll goes
// to the value if there is one.
void frmMain::HighlightField(bool scroll) {
    if (received_.empty() || !panelShown_ || !edited_) return;
    const DeviceField& field = *edited_;
    int first = 0;
    int last = 0;
    if (!field.FindText.empty()) {
        if (field.FindOffset > 0) {
            first = field.FindOffset;
            last = field.FindOffset + field.FindLength - 1;
            MarkRange(first, last, kGreen);
        }
        if (field.Start != 0 && field.Length != 0) {
            // An anchor at 6 with Start 3 and Length 1 marks position 9 alone. With an offset of
            // 0, Start counts from the beginning of the text.
            first = field.FindOffset + field.Start;
            last = first + field.Length - 1;
            MarkRange(first, last, kRed);
        }
    } else {
        if (field.Start <= 0) return;
        first = field.Start;
        last = field.Start + field.Length - 1;
        if (last > 0) MarkRange(first, last, kRed);
    }
    if (scroll && last > 0) ScrollToRange(first, last);
}

// Centres the range by scrolling to its first column, counting the columns that fit, and moving
// back by half of the spare ones.
void frmMain::ScrollToRange(int first, int last) {
    grid_->SetLeftCol(std::max(first - 1, 0));
    // Read back from the grid, which may settle on another column than the one asked for.
    const int left = grid_->LeftCol();
    int right = left;
    while (right + 1 < grid_->Model().Cols() && grid_->ColIsVisible(right + 1)) ++right;
    // For positions 50 to 53 with 20 columns visible, left is 49 and right 68, so m is (19 - 3) /
    // 2 = 8 and the view starts at column 41, with 8 columns free on either side.
    const int m = static_cast<int>(vb::RoundHalfEven(((right - left) - (last - first)) / 2.0));
    grid_->SetLeftCol(std::max(left - m, 0));
}

void frmMain::ToggleTestPanel() {
    // Closing leaves the port open and the timer running, so the next message opens the panel
    // again.
    if (panelShown_) {
        panelShown_ = false;
        advanced_->setText("Advanced");
        SetHeight(kClosedHeightTwips);
        panel_->hide();
        SetTestTabStops(false);
        return;
    }
    OpenPort();
    // Must be set before HighlightField, which returns at once while the panel counts as closed.
    panelShown_ = true;
    advanced_->setText("Simple");
    SetHeight(kOpenHeightTwips);
    panel_->show();
    SetTestTabStops(true);
    HighlightField(true);
}

// Keeps the panel's controls out of the Tab order while it is closed.
void frmMain::SetTestTabStops(bool on) {
    for (QWidget* control : std::initializer_list<QWidget*>{showHex_, grid_, initialize_, send_, reset_})
        control->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

}  // namespace jxcapture::qt
