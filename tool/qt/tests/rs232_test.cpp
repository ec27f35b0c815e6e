/*
 * Runs the serial capture from its script-facing object down to the bytes on the line. One fixture
 * replaces the port with a fake line and time with a manual clock, so that pauses, breaks and
 * timeouts fall at exact milliseconds; the other uses a pseudo-terminal and the real clock. In
 * both, Display runs with an installed driver that works the window, and the stored samples,
 * cancel flag and written strings are checked afterwards. Script calls and message boxes are
 * checked as a caller would meet them. Line data is queued before the timers run, because
 * reception happens inside the timer calls.
 */
#include "tool/qt/RS232.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/qt/RunModal.h"
#include "platform/qt/SerialPortFake.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/ui/Beep.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "testing/PseudoTerminal.h"
#include "tool/qt/frmJXRS232.h"

namespace {

using jxtool::qt::frmJXRS232;

// A stored sample as a script sees it: its type and its text.
std::string Sample(const vb::Variant& value) {
    // Null is answered first, so it shows as a word and never reaches the text conversion.
    if (value.IsNull()) return "Null";
    return std::string(value.holds<double>()        ? "Double "
                       : value.holds<std::string>() ? "String "
                                                    : "Other ") +
           vb::CStr(value);
}

// Keeps the message boxes from the headless log, in the order shown, as "title: prompt". Other
// kinds of entry are left out, so a test can compare the whole list.
std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const ui::Shown& s : ui::headless::Log())
        if (s.kind == "MsgBox") shown.push_back(s.title + ": " + s.prompt);
    return shown;
}

class RS232Test : public ::testing::Test {
protected:
    // The clock, log and beep count are shared by the whole process, so they are put in a known
    // state before the capture exists. The fake line is installed here too, ahead of any Display
    // that would open a port.
    void SetUp() override {
        ui::headless::UseManualClock(true);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        ui::headless::ResetBeeps();
        jxqt::UseFakeSerialLine(line_);
        capture_ = std::make_shared<jxtool::qt::RS232>();
    }
    // Lets go of the capture while the fake line and the manual clock are still in place, then
    // removes the driver and the port factory so that the next test starts without them.
    void TearDown() override {
        capture_.reset();
        jxqt::SetModalDriverForTesting({});
        jxqt::SetSerialPortFactoryForTesting({});
        ui::headless::UseManualClock(false);
        ui::headless::Clear();
    }
    // Runs the capture with `drive` working the shown window.
    void Capture(std::function<void(frmJXRS232&)> drive) {
        jxqt::SetModalDriverForTesting([drive](QDialog& dialog) { drive(static_cast<frmJXRS232&>(dialog)); });
        capture_->Display();
    }
    // Lets the manual clock run to `ms` in receive-timer steps.
    static void RunUntil(int64_t ms) {
        while (ui::TickCount() < ms) {
            ui::headless::AdvanceClock(std::min<int64_t>(100, ms - ui::TickCount()));
            ui::headless::RunDueTimers();
        }
    }
    // Row 0 holds the headings and sample n is in row n. Field f is in column f + 1, so the first
    // field is read from column 2.
    static std::string Cell(frmJXRS232& window, int row, int col) {
        return window.SamplesGrid().Model().TextMatrix(row, col);
    }

    QApplication& app_ = qttest::App();
    std::shared_ptr<jxqt::FakeSerialLine> line_ = std::make_shared<jxqt::FakeSerialLine>();
    std::shared_ptr<jxtool::qt::RS232> capture_;
};

TEST_F(RS232Test, ScriptsSeeTheDefaultsAndTheRefusedSettings) {
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.AddObject("Cap", capture_);
    EXPECT_EQ(
        vb::CStr(host.Eval("Cap.Device & \"|\" & Cap.Port & \"|\" & Cap.PortSettings & \"|\" & Cap.Timeout")),
        "Untitled|1|9600,N,8,1|0.2");
    EXPECT_EQ(vb::CStr(host.Eval("Cap.MinSamples & \"|\" & Cap.MaxSamples & \"|\" & Cap.Fields.Count")),
              "0|1|0");
    EXPECT_EQ(vb::CStr(host.Eval("Cap.AutoSend & Cap.AutoAccept & Cap.DebugWindow & Cap.Cancel")),
              "FalseFalseFalseFalse");
    EXPECT_EQ(vb::CStr(host.Eval("Cap.InitString & Cap.SendString & Cap.ResetString & Cap.Notes")), "");

    // A refused value shows a message and leaves the old setting, 1 and 0 here; no error reaches
    // the script.
    host.ExecuteStatement("Cap.MaxSamples = 0");
    host.ExecuteStatement("Cap.MinSamples = -1");
    EXPECT_EQ(capture_->MaxSamples(), 1);
    EXPECT_EQ(capture_->MinSamples(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"JXRS232: Invalid MaxSamples Specified.",
                                                    "JXRS232: Invalid MinSamples Specified."}));
    ui::headless::Clear();
    // Both numbers are out of range, and the single message shows that the field number is checked
    // first.
    EXPECT_EQ(vb::CStr(host.Eval("Cap.Value(0, 0)")), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"JXRS232: Invalid FieldNo Specified."});

    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog&) { shown = true; });
    try {
        host.ExecuteStatement("Cap.Display");
        ADD_FAILURE() << "Display without fields ran";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 1);
        EXPECT_EQ(e.Source(), "JXRS232");
        EXPECT_EQ(e.Description(), "No Fields Defined.");
    }
    EXPECT_FALSE(shown);

    // The second field is then found by the text "2", its position, and not by its name.
    host.ExecuteStatement("Cap.Fields.Add \"W\" : Cap.Fields.Add \"V\", \"T\"");
    EXPECT_EQ(vb::CStr(host.Eval("Cap.Fields.Item(\"2\").FieldType")), "T");
    ui::headless::Clear();
    // With MaxSamples at 1, sample 2 is out of range and gives a message and empty text. Sample 1
    // below is within range but has no stored values yet, so it raises an error instead.
    EXPECT_EQ(vb::CStr(host.Eval("Cap.Value(2, 1)")), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"JXRS232: Invalid SampleNo Specified."});
    try {
        host.Eval("Cap.Value(1, 1)");
        ADD_FAILURE() << "a value before any capture";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::SubscriptOutOfRange);
    }
    try {
        // 40000 is above 32767, the largest 16-bit VB Integer, so the call fails with Overflow
        // before a field is added.
        host.ExecuteStatement("Cap.Fields.Add \"X\", \"N\", \"\", 40000");
        ADD_FAILURE() << "FindCount 40000 was taken";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::Overflow);
    }
}

TEST_F(RS232Test, AReadingThenSilenceFillsTheRowAndEnterAcceptsIt) {
    // The arguments are name, type, find text, occurrence, start, length, required, minimum and
    // maximum; {} leaves one out. A field with no type is read as a number, which is why the
    // stored sample below is a Double.
    capture_->Fields()->Add("Weight", {}, {}, {}, {}, 8, {}, {}, {});
    line_->Send(0, "12.5\r");
    Capture([&](frmJXRS232& window) {
        EXPECT_EQ(window.windowTitle(), "JXRS232 - Untitled");
        EXPECT_TRUE(window.SendBar()->isVisible());
        EXPECT_TRUE(window.ComTimerEnabled());
        RunUntil(100);
        EXPECT_EQ(Cell(window, 1, 2), "12.5");
        EXPECT_EQ(ui::headless::Beeps(), 1);
        EXPECT_TRUE(window.AcceptBar()->isVisible());
        EXPECT_FALSE(window.SendBar()->isVisible());
        // The quiet time passed on the manual clock in short sleeps, not in one spin.
        EXPECT_GE(ui::headless::SleptMs(), 200);
        EXPECT_LE(ui::headless::SleptMs(), 220);
        // Return on the grid accepts the pending reading. MaxSamples is 1 here, so that also
        // completes the capture without Ok.
        QTest::keyClick(&window.SamplesGrid(), Qt::Key_Return);
    });
    EXPECT_FALSE(capture_->Cancel());
    EXPECT_EQ(Sample(capture_->Value(1, 1)), "Double 12.5");
    EXPECT_EQ(line_->opened, 1);
    EXPECT_EQ(line_->closed, 1);
    // Port 1, the default, maps to the first serial device.
    EXPECT_EQ(line_->device, "/dev/ttyS0");
}

TEST_F(RS232Test, PiecesCloserThanTheTimeoutAreOneReception) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    capture_->setMaxSamples(2);
    // The timeout is 200 ms. The first two pieces are 100 ms apart and join as "12.5"; the last
    // two are 300 ms apart, so "3" ends as a reading of its own before ".25" arrives. That makes
    // three receptions and three beeps.
    line_->Send(0, "12");
    line_->Send(100, ".5");
    line_->Send(1000, "3");
    line_->Send(1300, ".25");
    Capture([&](frmJXRS232& window) {
        RunUntil(100);
        EXPECT_EQ(Cell(window, 1, 2), "12.5");
        EXPECT_EQ(window.ReceivedText(), "12.5");
        RunUntil(1100);
        EXPECT_EQ(Cell(window, 1, 2), "3");
        RunUntil(1400);
        // The second reception replaced the pending first one in the same row.
        EXPECT_EQ(Cell(window, 1, 2), "0.25");
        EXPECT_EQ(Cell(window, 2, 2), "");
        EXPECT_EQ(ui::headless::Beeps(), 3);
        window.CancelClicked();
    });
}

TEST_F(RS232Test, OkNeedsTheMinimumAndNoPendingReading) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    capture_->setMaxSamples(3);
    capture_->setMinSamples(2);
    line_->Send(0, "7");
    Capture([&](frmJXRS232& window) {
        RunUntil(100);
        // Ok is refused twice for different reasons: first because the reading is still pending,
        // then, once it is accepted, because one sample is fewer than the minimum of two. The
        // window stays open both times.
        window.OkButton()->click();
        window.AcceptSample();
        window.OkButton()->click();
        EXPECT_TRUE(window.isVisible());
        window.CancelButton()->click();
    });
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"JXRS232: Please Accept/Reject current Sample before continuing",
                                        "JXRS232: A minimum of 2 samples must be taken"}));
    EXPECT_TRUE(capture_->Cancel());
}

TEST_F(RS232Test, AutoSendAndAutoAcceptRunTheCaptureUnattended) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    capture_->setMaxSamples(3);
    capture_->setMinSamples(3);
    capture_->setAutoSend(true);
    capture_->setAutoAccept(true);
    // A $ and two hex digits stand for one character in these strings, so "P$0D" is sent as P and
    // a carriage return, and "$1BP" as escape and P.
    capture_->setSendString("P$0D");
    capture_->setInitString("$1BP");
    capture_->setResetString("R");
    // The readings 1.5, 2.5 and 3.5 arrive at 0, 500 and 1000 ms, further apart than the 200 ms
    // timeout, so each is a separate reception.
    for (int i = 0; i < 3; ++i) line_->Send(500 * i, std::to_string(i + 1) + ".5\r\n");
    Capture([&](frmJXRS232& window) {
        RunUntil(2000);
        // No key or button was used: accepting the third sample closed the window.
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_FALSE(capture_->Cancel());
    for (int sample = 1; sample <= 3; ++sample)
        EXPECT_EQ(Sample(capture_->Value(sample, 1)), "Double " + std::to_string(sample) + ".5");
    // The init string once, a request per row (the last accepted row asks for none), the reset.
    EXPECT_EQ(line_->written, (std::vector<std::string>{"\x1BP", "P\r", "P\r", "P\r", "R"}));
}

TEST_F(RS232Test, AFailedCheckWarnsOnceEmptiesTheRowAndRequestsAgain) {
    capture_->Fields()->Add("W", "N", "W=", {}, 2, 5, true, 1, 10);
    capture_->Fields()->Add("T", "N", "T=", {}, 2, 5, {}, 1, 10);
    capture_->setAutoSend(true);
    capture_->setSendString("?");
    // W takes five characters from offset 2 after its find text begins, "x  T=", which is no
    // number, so the required value counts as missing. T takes "55", above its maximum of 10. Both
    // faults are gathered into one message.
    line_->Send(0, "W=x  T=55");
    Capture([&](frmJXRS232& window) {
        // The first request goes out as the window opens, before any timer has run; the second
        // follows the failed reading.
        EXPECT_EQ(line_->written.size(), 1u);
        RunUntil(100);
        EXPECT_EQ(Cell(window, 1, 2), "");
        EXPECT_EQ(Cell(window, 1, 3), "");
        EXPECT_TRUE(window.SendBar()->isVisible());
        window.CancelClicked();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"JXRS232: Value for 'W' is Required\r\n"
                                                   "Value for 'T' received is above Maximum (10)\r\n"});
    EXPECT_EQ(line_->written, (std::vector<std::string>{"?", "?"}));
}

TEST_F(RS232Test, ABreakDiscardsTheNextReception) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    line_->Break(0);
    // This text comes after the break and is dropped without a beep or a cell. The discard covers
    // one reception, so the reading at 1000 ms is taken as usual.
    line_->Send(50, "1.5");
    line_->Send(1000, "2.5");
    Capture([&](frmJXRS232& window) {
        RunUntil(400);
        EXPECT_EQ(Cell(window, 1, 2), "");
        EXPECT_EQ(ui::headless::Beeps(), 0);
        RunUntil(1300);
        EXPECT_EQ(Cell(window, 1, 2), "2.5");
        window.CancelClicked();
    });
}

TEST_F(RS232Test, AnEndlessStreamEndsItsReceptionAtTheLimit) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    line_->endless = "1234567";
    Capture([&](frmJXRS232& window) {
        RunUntil(100);
        // The line never falls quiet, so the timeout cannot end this reception; the length limit
        // of 32767 characters does. The debug view has one column for each of them, and the field
        // takes its first eight: "1234567" and the "1" that starts the repeat.
        EXPECT_EQ(window.ReceivedText().size(), 32767u);
        EXPECT_EQ(window.DebugGrid().Model().Cols(), 32767);
        EXPECT_EQ(Cell(window, 1, 2), "12345671");
        line_->endless.clear();
        window.CancelClicked();
    });
}

TEST_F(RS232Test, CancelLeavesNullAndEmptyTextInEverySample) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    capture_->Fields()->Add("Lot", "T", {}, {}, 1, 8, {}, {}, {});
    capture_->setMaxSamples(2);
    line_->Send(0, "42");
    Capture([&](frmJXRS232& window) {
        RunUntil(100);
        // This sample is accepted before the cancel and is still not kept. Cancelling leaves both
        // samples the same: Null for the number field and an empty string for the T field.
        window.AcceptSample();
        window.CancelButton()->click();
    });
    EXPECT_TRUE(capture_->Cancel());
    for (int sample = 1; sample <= 2; ++sample) {
        EXPECT_EQ(Sample(capture_->Value(sample, 1)), "Null");
        EXPECT_EQ(Sample(capture_->Value(sample, 2)), "String ");
    }
}

TEST_F(RS232Test, NotesViewsAndTheDebugViewAfterAReception) {
    // The start is counted from the beginning of the find text, so 3 skips "ST," and the eight
    // characters are "+0012.50", shown as 12.5. Unit starts at 0 and so takes the found "kg"
    // itself as its value.
    capture_->Fields()->Add("Weight", "N", "ST,", {}, 3, 8, {}, {}, {});
    capture_->Fields()->Add("Unit", "T", "kg", {}, 0, 2, {}, {}, {});
    capture_->setDevice("Scale 7");
    capture_->setNotes("Put the part on the scale|then press SPACE");
    capture_->setMaxSamples(3);
    line_->Send(0, "ST,+0012.50kg\r\n");
    Capture([&](frmJXRS232& window) {
        EXPECT_TRUE(window.NotesFrame()->isVisible());
        // The | in the notes is turned into a line break for the label.
        EXPECT_EQ(window.NotesLabel()->text(), "Put the part on the scale\r\nthen press SPACE");
        EXPECT_EQ(window.DebugButton()->text(), "Advanced");
        RunUntil(100);
        const jxgrid::GridModel& debug = window.DebugGrid().Model();
        // Thirteen printable characters, a carriage return and a line feed make 15 columns,
        // numbered from 0. Row 1 shows the characters, with a visible mark in place of each
        // control character, and rows 2 and 3 show the two hex digits of the code, 0 and D for the
        // carriage return. The "+" in row 0 is not the reading's own sign, which is in column 3.
        ASSERT_EQ(debug.Cols(), 15);
        EXPECT_EQ(debug.TextMatrix(0, 4), "+");
        EXPECT_EQ(debug.TextMatrix(1, 13), "\xAB");
        EXPECT_EQ(debug.TextMatrix(1, 14), "\xBB");
        EXPECT_EQ(debug.TextMatrix(2, 13), "0");
        EXPECT_EQ(debug.TextMatrix(3, 13), "D");
        // Column 2 is the comma of the find text and column 3 the first character of the value.
        // Column 12 belongs to both the find text and the value of Unit, and the value's colour
        // wins.
        EXPECT_EQ(debug.Format(1, 2).backColor, 0x00FFFFu);
        EXPECT_EQ(debug.Format(1, 3).backColor, 0xC0C0FFu);
        EXPECT_EQ(debug.Format(1, 12).backColor, 0xC0C0FFu);
        EXPECT_EQ(debug.Format(0, 0).backColor, 0xC0FFC0u);
        EXPECT_EQ(Cell(window, 1, 2), "12.5");
        EXPECT_EQ(Cell(window, 1, 3), "kg");
        jxtesting::ExpectLegible(window, "tool_rs232_simple");
        // The height is taken before the click, which also writes the chosen view back to the
        // capture's DebugWindow property.
        const int simpleHeight = window.height();
        window.DebugButton()->click();
        EXPECT_TRUE(capture_->DebugWindow());
        EXPECT_TRUE(window.DebugFrame()->isVisible());
        EXPECT_GT(window.height(), simpleHeight);
        jxtesting::ExpectLegible(window, "tool_rs232_advanced");
        window.CancelClicked();
    });
}

TEST_F(RS232Test, ARefusedPortNumberOrSettingsTextLeavesDisplayBeforeTheWindowShows) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog&) { shown = true; });
    for (auto refuse : std::vector<std::function<void()>>{[&] { capture_->setPortSettings("9600,X,8,1"); },
                                                          [&] { capture_->setPort(0); }}) {
        // Both settings are made valid again on each turn, so that one bad value at a time is the
        // cause of the error. The setters take the bad value without complaint, and the error
        // comes from Display, before the window or the port is opened.
        capture_->setPortSettings("9600,N,8,1");
        capture_->setPort(1);
        refuse();
        try {
            capture_->Display();
            ADD_FAILURE() << "the capture ran";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
        }
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(line_->opened, 0);
}

TEST_F(RS232Test, ClicksKeysAndTheFieldPropertiesPopUp) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    capture_->Fields()->Add("Lot", "T", "L=", 2, 2, 6, true, 0.5, -0.25);
    capture_->setMaxSamples(3);
    // Lot looks for the second "L=" and starts 2 after it, giving "AB", shorter than its length of
    // 6. The reading becomes pending although the minimum of 0.5 is above the maximum of -0.25, so
    // the limits do not reject this text field.
    line_->Send(0, "5 L= L=AB");
    Capture([&](frmJXRS232& window) {
        jxgrid::Grid& grid = window.SamplesGrid();
        auto centre = [&](int row, int col) { return grid.CellRect(row, col).center(); };
        RunUntil(100);
        // A pending reading keeps its row.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(3, 1));
        EXPECT_EQ(window.CurrentRow(), 1);
        EXPECT_EQ(grid.Row(), 1);
        // Delete empties the cell but leaves the reading pending. Escape then rejects it, and only
        // after that can a click move to another row.
        QTest::keyClick(&grid, Qt::Key_Delete);
        EXPECT_EQ(Cell(window, 1, 2), "");
        EXPECT_TRUE(window.AcceptBar()->isVisible());
        QTest::keyClick(&grid, Qt::Key_Escape);
        EXPECT_TRUE(window.SendBar()->isVisible());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(3, 2));
        EXPECT_EQ(window.CurrentRow(), 3);
        // The click was on column 2, yet the current column stays 1; a click chooses a row.
        EXPECT_EQ(grid.Col(), 1);
        // The bar moves with the current row: for row 3 it lies below the bottom edge of row 2.
        EXPECT_GT(window.SendBar()->y(), grid.y() + grid.CellRect(2, 0).bottom());

        // A right press on a heading opens that field's properties, here Lot in column 3. A right
        // press on a sample row closes them again.
        QTest::mousePress(grid.viewport(), Qt::RightButton, Qt::NoModifier, centre(0, 3));
        const jxgrid::GridModel& properties = window.PropertiesGrid().Model();
        ASSERT_TRUE(window.PropertiesGrid().isVisible());
        std::vector<std::string> shown;
        for (int row = 0; row < properties.Rows(); ++row)
            shown.push_back(properties.TextMatrix(row, 0) + "=" + properties.TextMatrix(row, 1));
        EXPECT_EQ(shown, (std::vector<std::string>{"Property=Value", "Field Name=Lot", "Field Type=T",
                                                   "Find Text=L=", "Occurance=2", "Start=2", "Length=6",
                                                   "Required=True", "Min Value=0.5", "Max Value=-0.25"}));
        jxtesting::ExpectLegible(window, "tool_rs232_properties");
        QTest::mousePress(grid.viewport(), Qt::RightButton, Qt::NoModifier, centre(1, 1));
        EXPECT_FALSE(window.PropertiesGrid().isVisible());
        window.CancelClicked();
    });
}

TEST_F(RS232Test, ASecondDisplayStartsAgainFromTheCurrentSettings) {
    capture_->Fields()->Add("W", {}, {}, {}, {}, 8, {}, {}, {});
    line_->Send(0, "1");
    Capture([&](frmJXRS232& window) {
        RunUntil(100);
        window.AcceptSample();
    });
    capture_->setMaxSamples(2);
    capture_->setDevice("Gauge");
    // The manual clock runs on from the first capture and stands near 300, so these times lie
    // ahead of it on the same scale.
    line_->Send(500, "2");
    line_->Send(1000, "3");
    Capture([&](frmJXRS232& window) {
        EXPECT_EQ(window.windowTitle(), "JXRS232 - Gauge");
        // Two samples and the heading row. The first capture's reading is gone from row 1,
        // although the same object is used.
        EXPECT_EQ(window.SamplesGrid().Model().Rows(), 3);
        EXPECT_EQ(Cell(window, 1, 2), "");
        RunUntil(600);
        window.AcceptSample();
        RunUntil(1100);
        window.AcceptSample();
    });
    EXPECT_EQ(Sample(capture_->Value(1, 1)), "Double 2");
    EXPECT_EQ(Sample(capture_->Value(2, 1)), "Double 3");
    EXPECT_EQ(line_->opened, 2);
}

// The machine's own port, on a pseudo-terminal that plays the instrument.
class RS232PortTest : public ::testing::Test {
protected:
    // JX_COM1 points port 1 at the pseudo-terminal, and is set before any Display opens the port.
    // The clock is left real, because the bytes pass through the system's terminal driver.
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        setenv("JX_COM1", pty_.SlavePath().c_str(), 1);
        capture_ = std::make_shared<jxtool::qt::RS232>();
        capture_->Fields()->Add("Weight", {}, {}, {}, {}, 8, {}, {}, {});
    }
    void TearDown() override {
        capture_.reset();
        jxqt::SetModalDriverForTesting({});
        unsetenv("JX_COM1");
        ui::headless::Clear();
    }
    // Runs the receive timer on the real clock until `done` or a few seconds have passed.
    static bool RunTimersUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            ui::headless::RunDueTimers();
            usleep(10000);
        }
        return done();
    }

    QApplication& app_ = qttest::App();
    jxtest::PseudoTerminal pty_;
    std::shared_ptr<jxtool::qt::RS232> capture_;
};

TEST_F(RS232PortTest, TheInstrumentGetsTheInitStringOnceAndItsReadingIsCaptured) {
    capture_->setInitString("$1BP");
    capture_->setResetString("$1BR");
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = static_cast<frmJXRS232&>(dialog);
        // The init string is already waiting when the driver starts. The read after the capture is
        // released gives just the reset string, which shows that the init string was not sent
        // again.
        EXPECT_EQ(pty_.Read(), "\x1BP");
        pty_.Write("12.5\r\n");
        EXPECT_TRUE(RunTimersUntil([&] { return window.AcceptBar()->isVisible(); }));
        EXPECT_EQ(window.SamplesGrid().Model().TextMatrix(1, 2), "12.5");
        QTest::keyClick(&window.SamplesGrid(), Qt::Key_Return);
    });
    capture_->Display();
    EXPECT_FALSE(capture_->Cancel());
    EXPECT_EQ(Sample(capture_->Value(1, 1)), "Double 12.5");
    capture_.reset();
    EXPECT_EQ(pty_.Read(), "\x1BR");
}

TEST_F(RS232PortTest, APortWithNoDeviceIsReportedOnceAndCancelStillEndsTheCapture) {
    // Replaces the path from SetUp with one that does not exist. The failed open leaves the
    // receive timer off, and the send asked for by Space adds no second message.
    setenv("JX_COM1", (pty_.SlavePath() + "-missing").c_str(), 1);
    capture_->setSendString("P");
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = static_cast<frmJXRS232&>(dialog);
        EXPECT_FALSE(window.ComTimerEnabled());
        QTest::keyClick(&window.SamplesGrid(), Qt::Key_Space);
        window.CancelButton()->click();
    });
    capture_->Display();
    EXPECT_TRUE(capture_->Cancel());
    EXPECT_EQ(Messages(), std::vector<std::string>{"JXtool: ERROR - RS232 Comunications Port Not Valid."});
}

}  // namespace
