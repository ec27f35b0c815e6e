/*
 * Feeds instrument messages to the main window and checks how its test panel shows them and how
 * selections in the grid place a field. A message is queued on line_, a timer tick reads it into
 * the window and the configuration, and the grid then holds one column for each character. Grid
 * columns count from 0 and field positions from 1, a difference that runs through the helpers and
 * expectations. Most tests move a manual clock; the last one reads a pseudo terminal in real time.
 */
#include <stdlib.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "capture/qt/frmMain.h"
#include "capture/tests/WindowFixture.h"
#include "platform/qt/grid/Grid.h"
#include "testing/PseudoTerminal.h"
#include "tool/capture/CaptureText.h"

namespace jxcapture {
namespace {

// Colours keep red in the lowest byte and blue in the highest, the reverse of the usual web
// notation.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

class TestPanelTest : public WindowFixture {
protected:
    // A window with one field, after the instrument sent `text` in one piece.
    std::unique_ptr<qt::frmMain> WindowAfter(const std::string& text) {
        auto window = std::make_unique<qt::frmMain>();
        // The field has to exist before the test selects anything, since a selection is stored in
        // the edited field.
        window->AddField();
        line_->Send(0, text);
        window->TimerTick();
        return window;
    }
    static std::string Cell(qt::frmMain& window, int row, int col) {
        return window.VSFlexGrid1().Model().TextMatrix(row, col);
    }
    static uint32_t Colour(qt::frmMain& window, int col) {
        // Row 1 holds the characters. Row 0 is the ruler, and rows 2 and 3 hold the two hex
        // digits.
        return window.VSFlexGrid1().Model().Format(1, col).backColor;
    }
    // The 1-based positions marked in `colour`.
    static std::vector<int> Marked(qt::frmMain& window, uint32_t colour) {
        std::vector<int> marked;
        for (int col = 0; col < window.VSFlexGrid1().Model().Cols(); ++col)
            if (Colour(window, col) == colour) marked.push_back(col + 1);
        return marked;
    }
    static std::vector<int> Span(int first, int last) {
        std::vector<int> span;
        for (int p = first; p <= last; ++p) span.push_back(p);
        return span;
    }
};

TEST_F(TestPanelTest, PiecesWithAShortGapAreOneMessage) {
    qt::frmMain window;
    line_->Send(0, "WT:");
    // The second piece comes 150 ms after the first, within the timeout, so a single tick waits
    // for it and returns both as one message.
    line_->Send(150, "  12.5\r\n");
    window.TimerTick();
    EXPECT_EQ(window.ReceivedText(), "WT:  12.5\r\n");
    EXPECT_EQ(CurrentConfiguration()->DeviceBuffer, "WT:  12.5\r\n");
    EXPECT_TRUE(window.TestPanelShown());
    EXPECT_EQ(window.lblStatus().text(), "Processing Data");
    // The status goes back to waiting only at the tick after the one that brought the data.
    window.TimerTick();
    EXPECT_EQ(window.lblStatus().text(), "Waiting For Communication");
}

TEST_F(TestPanelTest, AGapLongerThanTheTimeoutEndsTheMessage) {
    qt::frmMain window;
    line_->Send(0, "WT:");
    // A pause of 300 ms is longer than the timeout, so the first tick ends with WT: alone. Once
    // the clock has moved on, the rest arrives as a message of its own and replaces the first.
    line_->Send(300, "  12.5");
    window.TimerTick();
    EXPECT_EQ(window.ReceivedText(), "WT:");
    ui::headless::AdvanceClock(300);
    window.TimerTick();
    EXPECT_EQ(window.ReceivedText(), "  12.5");
}

TEST_F(TestPanelTest, EachCharacterHasItsColumn) {
    // The length is given explicitly so that seven bytes are taken. CR and LF each get a sign of
    // their own, tab, 0x7F and 0xA0 share one, and 0xE9 is shown as it is.
    auto window = WindowAfter(std::string("A\r\n\t\x7f\xa0\xe9", 7));
    const std::vector<std::string> shown = {"A", "\xab", "\xbb", "\xb6", "\xb6", "\xb6", "\xe9"};
    ASSERT_EQ(window->VSFlexGrid1().Model().Cols(), 7);
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(Cell(*window, 1, col), shown[static_cast<size_t>(col)]) << col;
    // The high digit stands in row 2 and the low one in row 3, so A, which is 0x41, reads 4 above
    // 1.
    EXPECT_EQ(Cell(*window, 2, 0) + Cell(*window, 3, 0), "41");
    EXPECT_EQ(Cell(*window, 2, 1) + Cell(*window, 3, 1), "0D");
    EXPECT_TRUE(window->VSFlexGrid1().Model().RowHidden(2));
    window->chkShowHex().setChecked(true);
    EXPECT_FALSE(window->VSFlexGrid1().Model().RowHidden(3));
    EXPECT_EQ(window->VSFlexGrid1().Model().Format(0, 0).backColor, 0xCCCCCCu);
    EXPECT_EQ(Colour(*window, 0), kWhite);
}

TEST_F(TestPanelTest, TheRulerMarksFivesAndTens) {
    // 101 characters reach just past position 100. Column 4 is position 5 and gets a plus; columns
    // 9 and 99 are positions 10 and 100 and show the last digit of their tens, 1 and 0; position
    // 101 is a plain dot.
    auto window = WindowAfter(std::string(101, 'x'));
    EXPECT_EQ(Cell(*window, 0, 4), "+");
    EXPECT_EQ(Cell(*window, 0, 9), "1");
    EXPECT_EQ(Cell(*window, 0, 99), "0");
    EXPECT_EQ(Cell(*window, 0, 100), ".");
}

TEST_F(TestPanelTest, AnAbsoluteSelectionPlacesTheValue) {
    auto window = WindowAfter("0123456789");
    // Columns 3 to 5 are positions 4 to 6, hence a start of 4 and a length of 3.
    window->GridSelectionChanged(3, 5);
    const DeviceField& field = *window->EditedField();
    EXPECT_EQ(field.Start, 4);
    EXPECT_EQ(field.StartAbsolute, 4);
    EXPECT_EQ(field.Length, 3);
    EXPECT_EQ(window->txtFieldProp(qt::kStart).text(), "4");
    EXPECT_EQ(Marked(*window, kRed), Span(4, 6));
}

TEST_F(TestPanelTest, SelectingCellsInTheGridPlacesTheField) {
    auto window = WindowAfter("0123456789");
    // The selection runs backwards, from column 5 to column 2, and has to be put in order first:
    // positions 3 to 6, four characters.
    window->VSFlexGrid1().Select(1, 5, 0, 2);
    EXPECT_EQ(window->EditedField()->Start, 3);
    EXPECT_EQ(window->EditedField()->Length, 4);
}

TEST_F(TestPanelTest, ARelativeSelectionPlacesTheAnchorThenTheValue) {
    auto window = WindowAfter(".........ST:.......12.5kg......");
    window->TabStrip1().setCurrentIndex(qt::kRelativeTab);
    ASSERT_TRUE(window->optFindText().isChecked());
    // The find option is checked, so this selection sets the anchor: columns 9 to 11 become
    // position 10 with length 3.
    window->GridSelectionChanged(9, 11);
    DeviceField& field = *window->EditedField();
    EXPECT_EQ(field.FindOffset, 10);
    EXPECT_EQ(field.FindLength, 3);
    EXPECT_EQ(field.FindText, "ST:");
    EXPECT_EQ(field.FindCount, 1);
    EXPECT_EQ(Marked(*window, kGreen), Span(10, 12));
    window->optSelStart().setChecked(true);
    // With the start option checked the selection sets the value. Column 20 is position 21, and
    // its distance from the anchor at 10 gives a Start of 11.
    window->GridSelectionChanged(20, 24);
    EXPECT_EQ(field.Start, 11);
    EXPECT_EQ(field.StartAbsolute, 21);
    EXPECT_EQ(field.Length, 5);
    EXPECT_EQ(Marked(*window, kRed), Span(21, 25));
    EXPECT_EQ(Marked(*window, kGreen), Span(10, 12));
    window->cmdAdvanced().setEnabled(true);
    jxtesting::Screenshot(*window, "capture_main_panel.png");

    // A new anchor keeps the value where it is.
    window->optFindText().setChecked(true);
    window->GridSelectionChanged(4, 5);
    // The anchor has moved to position 5, so the distance grows from 11 to 16 while the value
    // stays at 21.
    EXPECT_EQ(field.Start, 21 - 5);
    EXPECT_EQ(field.StartAbsolute, 21);
}

TEST_F(TestPanelTest, TheCaptureExtractsWhatTheSelectionMarks) {
    struct Case {
        std::string received;
        int anchor1, anchor2;  // 0-based columns
        int value1, value2;
    };
    // In the third case ST is found at positions 1, 6 and 11, and the selected one is the third.
    // The value at position 14 lies 3 after it, so the field is stored with a count of 3, a start
    // of 3 and a length of 1.
    const Case cases[] = {
        {"aaaa=12;", 2, 3, 5, 6},      // the capture skips over a match: the second "aa" is at 3
        {"wt:1 WT:22 x", 5, 7, 8, 9},  // and ignores case: "WT:" is its second "wt:"
        {"ST,1,ST,2,ST,3", 10, 11, 13, 13},
    };
    for (const Case& c : cases) {
        // A fresh configuration for each case, so that no field or buffer of the previous one is
        // carried along.
        CurrentConfiguration() = std::make_shared<JXRS232>();
        auto window = WindowAfter(c.received);
        window->TabStrip1().setCurrentIndex(qt::kRelativeTab);
        window->GridSelectionChanged(c.anchor1, c.anchor2);
        window->optSelStart().setChecked(true);
        window->GridSelectionChanged(c.value1, c.value2);
        const DeviceField& field = *window->EditedField();
        std::string marked;
        // Marked gives positions from 1, so one is subtracted to index the received text.
        for (int p : Marked(*window, kRed)) marked += c.received[static_cast<size_t>(p - 1)];
        jxtool::CaptureFieldRules rules;
        rules.FieldType = "T";
        // The field keeps its find text with control characters written as codes, while the
        // capture searches for the characters themselves.
        rules.FindText = jxtool::ExpandControlCodes(field.FindText);
        rules.FindCount = field.FindCount;
        rules.Start = field.Start;
        rules.Length = field.Length;
        EXPECT_EQ(jxtool::ExtractFieldValue(rules, c.received), marked) << c.received;
        // Two empty strings would also compare equal above, so the marking has to contain
        // something.
        EXPECT_FALSE(marked.empty()) << c.received;
    }
}

TEST_F(TestPanelTest, TheButtonsSendWhatAutoSendLeavesToThem) {
    struct Case {
        bool autoSend;
        void (qt::frmMain::*press)();
        std::vector<std::string> written;
    };
    // With AutoSend off each button writes its own string. With it on, Initialize and Send both
    // write the initial and the send string, and Reset writes those two before its own. The $0D in
    // the initial string goes out as a carriage return.
    const Case cases[] = {
        {false, &qt::frmMain::Initialize, {"I\r"}}, {false, &qt::frmMain::Send, {"P"}},
        {false, &qt::frmMain::Reset, {"R"}},        {true, &qt::frmMain::Initialize, {"I\r", "P"}},
        {true, &qt::frmMain::Send, {"I\r", "P"}},   {true, &qt::frmMain::Reset, {"I\r", "P", "R"}},
    };
    for (const Case& c : cases) {
        JXRS232& config = *CurrentConfiguration();
        config.InitString = "I$0D";
        config.SendString = "P";
        config.ResetString = "R";
        // AutoSend stays off while the window is built and is set to the case's value only
        // afterwards. Together with clearing the line, this leaves just what the button writes.
        config.AutoSend = false;
        qt::frmMain window;
        config.AutoSend = c.autoSend;
        line_->written.clear();
        (window.*c.press)();
        EXPECT_EQ(line_->written, c.written) << c.autoSend;
    }
}

TEST_F(TestPanelTest, APortThatCannotOpenLeadsToTheSettingsPage) {
    line_->openFails = true;
    // The value -1 remains if the driver is never called, so the check for tab 1 also proves that
    // the settings were shown.
    int tab = -1;
    // Installed before the window exists, because the constructor itself opens the port, reports
    // the failure and brings up the settings.
    jxqt::SetModalDriverForTesting(
        [&](QDialog& dialog) { tab = dialog.findChild<QTabBar*>()->currentIndex(); });
    qt::frmMain window;
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log()[0].prompt.substr(0, 6), "8002: ");
    EXPECT_EQ(ui::headless::Log()[0].title, "JXRS232S");
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(SettingsStartPage(), kSettingsPage);
    // Without an open port the tick must not read, even though data is waiting on the line.
    line_->Send(0, "x");
    window.TimerTick();
    EXPECT_EQ(window.ReceivedText(), "");
}

TEST_F(TestPanelTest, AnInstrumentThatNeverPausesEndsAtTheLimit) {
    qt::frmMain window;
    // The pieces hold 1000 characters, so the limit of 32767 falls inside the 33rd, of which only
    // 767 are kept.
    line_->endless = std::string(1000, 'x');
    window.TimerTick();
    EXPECT_EQ(window.ReceivedText().size(), 32767u);
    EXPECT_EQ(window.VSFlexGrid1().Model().Cols(), 32767);
}

TEST_F(TestPanelTest, AMessageFromAPseudoTerminalIsShown) {
    jxtest::PseudoTerminal pty;
    // Set before the window is made, because its constructor opens the port.
    setenv("JX_COM1", pty.SlavePath().c_str(), 1);
    jxqt::SetSerialPortFactoryForTesting({});
    ui::headless::UseManualClock(false);
    qt::frmMain window;
    pty.Write("WT: 7\r\n");
    // The tick is left to the window's own timer here. The loop stops at the first data or after
    // 300 rounds of 10 ms.
    for (int i = 0; i < 300 && window.ReceivedText().empty(); ++i) {
        ui::headless::RunDueTimers();
        usleep(10000);
    }
    unsetenv("JX_COM1");
    EXPECT_EQ(window.ReceivedText(), "WT: 7\r\n");
    EXPECT_TRUE(window.TestPanelShown());
}

}  // namespace
}  // namespace jxcapture
