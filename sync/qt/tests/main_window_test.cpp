/*
 * Drives the main window, its tray menu and its helper windows against a device made of files in a
 * temporary folder. A typical test writes templates and records, loads them into the grid, then
 * clicks real controls and reads back rows, colours, files and log text. The windows reach the
 * program's logic through SetWindows, so each fixture registers them after its base is set up and
 * takes them out before the base is torn down.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/AboutBox.h"
#include "platform/qt/SysTray.h"
#include "platform/qt/Units.h"
#include "sync/ActivityLog.h"
#include "sync/CommitRecords.h"
#include "sync/Connection.h"
#include "sync/DeviceGrid.h"
#include "sync/DeviceScan.h"
#include "sync/ListCommands.h"
#include "sync/qt/ProgramWindows.h"
#include "sync/qt/frmLogViewer.h"
#include "sync/qt/frmUpload.h"
#include "sync/tests/CommitFixture.h"
#include "sync/tests/DeviceTest.h"
#include "testing/QtTesting.h"

namespace jxsync::qt::testing {
namespace {

// Row keys start with T for a template and R for a record, followed by the name of its folder or
// file without the extension: 20050102030405.OUT is listed as R - 20050102030405.
constexpr const char* kLine1 = "T - line1[Main]";
constexpr const char* kEmpty = "T - empty[V]";
constexpr const char* kFirstOut = "R - 20050102030405";
constexpr const char* kSecondOut = "R - 20050102030406";
constexpr const char* kRec = "R - 20050102030407";

// Flattens a menu into one string so that a single comparison covers texts, order and separators.
// Entries are joined by |, a separator becomes -, and a submenu follows its entry in braces
// through recursion, as in PocketJX{Install PocketJX on a Device}.
std::string Texts(const QMenu& menu) {
    std::string all;
    for (QAction* action : menu.actions()) {
        if (!all.empty()) all += "|";
        all += action->isSeparator() ? "-" : action->text().toStdString();
        if (action->menu()) all += "{" + Texts(*action->menu()) + "}";
    }
    return all;
}

// Gives each test its own set of windows over the simulated device; the helpers look rows up by
// key, as their numbers shift when the list changes.
class MainWindowTest : public jxsync::test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        jxsync::SetWindows(&windows);
    }
    void TearDown() override {
        // The timers are stopped while the windows are still registered, so no timer is left
        // running once SetWindows(nullptr) has taken them away.
        jxsync::StopConnectionTimers();
        jxsync::SetWindows(nullptr);
        DeviceTest::TearDown();
    }

    // Two templates on the device: one with two pending records and a kept one, one without any.
    void FillFromDevice() {
        // PATH names a file in a folder that is never created, so a commit of a line1 record has
        // no data file to write to and fails. The .OUT files are the pending records, the .REC
        // file the kept one.
        const std::string t = "Program Files/PocketJX/Templates/";
        Write(t + "line1[Main]/line1[Main].JXT", "[GENERAL]\r\n  TITLE        = Line 1\r\n  PATH         = " +
                                                     (temp / "gone" / "line1.jxt").string() +
                                                     "\r\n  VIEW         = Main\r\n");
        Write(t + "line1[Main]/20050102030405.OUT", "[GENERAL]\r\n[VALUES]\r\n  V3 = 1\r\n");
        Write(t + "line1[Main]/20050102030406.OUT", "[GENERAL]\r\n[VALUES]\r\n  V3 = 2\r\n");
        Write(t + "line1[Main]/20050102030407.REC", "[GENERAL]\r\n[VALUES]\r\n  V3 = 3\r\n");
        Write(t + "empty[V]/empty[V].JXT", "[GENERAL]\r\n  TITLE        = Spare\r\n  VIEW         = V\r\n");
        // The device's contents are read first, and the grid is then built from them. A failed
        // read ends this helper, not the test that called it.
        ASSERT_TRUE(jxsync::LoadDeviceInfo());
        jxsync::LoadDeviceGrid();
    }

    frmPocketJXSync& main() { return windows.Main(); }
    DeviceList& list() { return windows.Main().List(); }
    int RowOf(const std::string& key) {
        // Row 0 holds the column headings, so data rows run from 1 to RowCount() inclusive. A
        // missing key marks the test as failed and yields 0, the heading row, and the test goes
        // on.
        for (int32_t row = 1; row <= list().RowCount(); ++row)
            if (list().RowAt(row).Key == key) return row;
        ADD_FAILURE() << key << " is not listed";
        return 0;
    }
    void ClickCell(int row, int col) {
        // The rectangle is in the viewport's coordinates, so the click goes to the viewport and
        // not to the grid itself. An empty rectangle means the cell cannot be clicked; the
        // assertion then leaves only this helper.
        const QRect cell = main().grdRecords().CellRect(row, col);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(main().grdRecords().viewport(), Qt::LeftButton, {}, cell.center());
    }

    QApplication& app = jxtesting::App();  // before the windows
    ProgramWindows windows;
};

TEST_F(MainWindowTest, ControlsMenusAndPanelsAsDesigned) {
    EXPECT_EQ(main().fraGrid().title().toStdString(), "Current Device File List");
    EXPECT_EQ(main().fraLog().title().toStdString(), "Activity Log");
    EXPECT_TRUE(main().fraButtons().title().isEmpty());
    EXPECT_EQ(main().cmdSend().text().toStdString(), "Send Template");
    EXPECT_EQ(main().cmdRemove().text().toStdString(), "Remove Template");
    EXPECT_EQ(main().cmdReceive().text().toStdString(), "Commit Records to JX");
    EXPECT_EQ(main().cmdRefresh().text().toStdString(), "Refresh List");
    EXPECT_TRUE(main().cmdReceive().isDefault());
    EXPECT_TRUE(main().txtLog().isReadOnly());
    // Form_Load
    EXPECT_FALSE(main().cmdRemove().isEnabled());
    EXPECT_FALSE(main().cmdReceive().isEnabled());
    EXPECT_DOUBLE_EQ(main().SplitRatio(), 0.65);

    std::vector<std::string> menus;
    for (QAction* top : main().menuBar()->actions())
        menus.push_back(top->text().toStdString() + "{" + Texts(*top->menu()) + "}");
    // An assertion, not an expectation, because the lines below index the vector.
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0], "&File{&ReConnect to Device|E&xit}");
    EXPECT_EQ(menus[1], "&Tools{View Log File|PocketJX{Install PocketJX on a Device}}");
    // Only the two ends of the Help menu are compared. The closing brace before the last separator
    // shows that a submenu stands between them, whose contents are left open.
    EXPECT_TRUE(menus[2].starts_with("&Help{&Contents|&Index|-|")) << menus[2];
    EXPECT_TRUE(menus[2].ends_with("}|-|&About PocketJXSync}")) << menus[2];

    windows.SetConnectionPanel("Not Connected");
    EXPECT_EQ(main().PanelText(1), "Not Connected");
    EXPECT_EQ(main().PanelText(2), "");
    // The date and time change from run to run, so only their lengths are checked.
    EXPECT_EQ(main().PanelText(3).size(), 10u);  // yyyy-mm-dd
    EXPECT_EQ(main().PanelText(4).size(), 8u);   // hh:mm:ss
}

TEST_F(MainWindowTest, TheListShowsTemplateAndRecordRowsWithChecksAndColours) {
    FillFromDevice();
    const jxgrid::GridModel& model = main().grdRecords().Model();
    EXPECT_EQ(model.TextMatrix(0, 1), "Template Title");
    EXPECT_EQ(model.TextMatrix(0, 2), "View Name");
    EXPECT_TRUE(model.ColHidden(kKeyColumn));
    EXPECT_EQ(model.FixedRows(), 1);
    EXPECT_EQ(model.FixedCols(), 1);
    const jxgrid::GridLook& look = main().grdRecords().Look();
    EXPECT_EQ(look.backColorFixed, jxsync::RGB(165, 210, 210));
    EXPECT_EQ(look.backColor, jxsync::RGB(0, 168, 168));
    EXPECT_EQ(look.backColorSel, jxsync::RGB(0, 0, 0));
    EXPECT_EQ(look.foreColorSel, jxsync::RGB(255, 255, 255));
    // Two templates and three records; the heading row is not counted.
    ASSERT_EQ(list().RowCount(), 5);

    // One expected row. Record rows must also name kLine1 as their template, while template rows
    // carry an empty TemplateKey.
    struct Expected {
        const char* key;
        bool templateRow;
        jxsync::RowCheck check;
        uint32_t titleColour;  // 0: the grid's own
        const char* title;
    } expected[] = {
        {kLine1, true, jxsync::RowCheck::None, 0, "LINE 1"},
        {kFirstOut, false, jxsync::RowCheck::Checked, jxsync::kRecordColour, "2005-01-02 03:04:05"},
        {kSecondOut, false, jxsync::RowCheck::Checked, jxsync::kRecordColour, "2005-01-02 03:04:06"},
        {kRec, false, jxsync::RowCheck::None, jxsync::kRecordColour, "2005-01-02 03:04:07"},
        {kEmpty, true, jxsync::RowCheck::None, 0, "SPARE"},
    };
    for (const Expected& e : expected) {
        const int row = RowOf(e.key);
        const jxsync::DeviceRow cells = list().RowAt(row);
        EXPECT_EQ(list().IsTemplateRow(row), e.templateRow) << e.key;
        EXPECT_EQ(cells.Check, e.check) << e.key;
        EXPECT_EQ(cells.Title, e.title) << e.key;
        EXPECT_EQ(cells.TemplateKey, e.templateRow ? "" : kLine1) << e.key;
        EXPECT_EQ(list().Colour(row, 1), e.titleColour) << e.key;
        EXPECT_EQ(list().Colour(row, 3), e.titleColour) << e.key;
        // Column 0, which holds the check box, keeps the grid's own colour even on record rows,
        // whose other columns are coloured.
        EXPECT_EQ(list().Colour(row, 0), 0u) << e.key;
    }
    // Each record row follows its own template row.
    EXPECT_EQ(RowOf(kFirstOut), RowOf(kLine1) + 1);
    EXPECT_TRUE(main().cmdReceive().isEnabled());
}

// Remove is offered for a template without records, and neither for one with records nor for a
// record row. kEmpty comes twice so that the button is also seen to come back on after a row that
// turned it off.
TEST_F(MainWindowTest, MovingToARowDecidesWhetherRemoveIsOffered) {
    FillFromDevice();
    struct Case {
        const char* key;
        bool removable;
    } cases[] = {{kEmpty, true}, {kFirstOut, false}, {kEmpty, true}, {kLine1, false}, {kRec, false}};
    for (const Case& c : cases) {
        main().grdRecords().Select(RowOf(c.key), 1, RowOf(c.key), 1);
        EXPECT_EQ(main().cmdRemove().isEnabled(), c.removable) << c.key;
    }
}

// A click toggles a row when it falls in column 0 and the row has a check box. Pending records
// start checked, so the first click unchecks and the second checks again; the kept record and the
// template stay at None.
TEST_F(MainWindowTest, ColumnZeroClicksToggleOnlyCheckBoxes) {
    FillFromDevice();
    // The window is shown and its events are processed first, so that the grid is laid out before
    // cells are located for the mouse.
    main().show();
    QApplication::processEvents();
    using jxsync::RowCheck;
    ClickCell(RowOf(kFirstOut), 0);
    EXPECT_EQ(list().RowAt(RowOf(kFirstOut)).Check, RowCheck::Unchecked);
    // The click that toggles the box also makes its row the current one.
    EXPECT_EQ(main().grdRecords().Row(), RowOf(kFirstOut));
    ClickCell(RowOf(kFirstOut), 0);
    EXPECT_EQ(list().RowAt(RowOf(kFirstOut)).Check, RowCheck::Checked);
    ClickCell(RowOf(kSecondOut), 1);  // beside the check box
    EXPECT_EQ(list().RowAt(RowOf(kSecondOut)).Check, RowCheck::Checked);
    ClickCell(RowOf(kRec), 0);
    EXPECT_EQ(list().RowAt(RowOf(kRec)).Check, RowCheck::None);
    ClickCell(RowOf(kLine1), 0);
    EXPECT_EQ(list().RowAt(RowOf(kLine1)).Check, RowCheck::None);
    // Called directly, since a simulated click could not hit a cell there. No expectation follows:
    // the call just has to return.
    main().ListMouseUp(QPoint(-5, -5));  // outside every cell
}

TEST_F(MainWindowTest, CommitTurnsFailedRowsRedAndLeavesUncheckedOnes) {
    FillFromDevice();
    main().show();
    QApplication::processEvents();
    // Pending records are checked on loading, so one click takes this record out of the commit. It
    // should come through with its colour unchanged, while the checked one turns to the failed
    // colour.
    ClickCell(RowOf(kSecondOut), 0);  // unchecked by the user
    main().cmdReceive().click();

    // The template's data file is gone, so the checked record fails.
    EXPECT_EQ(list().Colour(RowOf(kFirstOut), 0), jxsync::kFailedColour);
    EXPECT_EQ(list().Colour(RowOf(kFirstOut), 3), jxsync::kFailedColour);
    // A failed record keeps its check and its file on the device, so the next commit tries it
    // again.
    EXPECT_EQ(list().RowAt(RowOf(kFirstOut)).Check, jxsync::RowCheck::Checked);
    EXPECT_EQ(list().Colour(RowOf(kSecondOut), 1), jxsync::kRecordColour);
    EXPECT_EQ(list().RowAt(RowOf(kSecondOut)).Check, jxsync::RowCheck::Unchecked);
    EXPECT_TRUE(
        std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/line1[Main]/20050102030405.OUT")));
    EXPECT_TRUE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.GO")));
    const std::string log = Log();
    EXPECT_NE(log.find("Starting Record Transfer"), std::string::npos);
    EXPECT_NE(log.find("Finished Record Transfer"), std::string::npos);
    // The progress window has to be gone after a commit, even one in which a record failed.
    EXPECT_FALSE(windows.Pacifier().isVisible());
    jxtesting::Screenshot(main(), "sync_main_window_commit.png");
}

// Uses the commit fixture in place of the plain device one, so that records can really be stored
// and counted through Stored().
class MainWindowCommitTest : public jxsync::test::CommitFixture {
protected:
    void SetUp() override {
        CommitFixture::SetUp();
        jxsync::SetWindows(&windows);
    }
    void TearDown() override {
        jxsync::SetWindows(nullptr);
        CommitFixture::TearDown();
    }
    QApplication& app = jxtesting::App();  // before the windows
    ProgramWindows windows;
};

TEST_F(MainWindowCommitTest, CommittedRowsTurnGreenWithoutCheckAndASecondCommitTriesOnlyTheFailed) {
    // Row 1 is the template, row 2 the record that is accepted and row 3 the one that is refused
    // over its V999 value. The grid is loaded after both are written, or they would not be listed.
    const std::string good = Pending("20050708080000", "V3 = 1\r\n");
    const std::string refused = Pending("20050708100000", "V999 = 3\r\n");
    jxsync::LoadDeviceGrid();
    DeviceList& list = windows.Main().List();
    ASSERT_EQ(list.RowCount(), 3);
    windows.Main().cmdReceive().click();

    EXPECT_EQ(list.RowAt(2).Key, good);
    // A committed row loses its check box, which keeps it out of the second commit below.
    EXPECT_EQ(list.RowAt(2).Check, jxsync::RowCheck::None);
    // The bound is inclusive, so the hidden key column is covered too: the colour applies to the
    // whole row.
    for (int col = 0; col <= kKeyColumn; ++col) {
        EXPECT_EQ(list.Colour(2, col), jxsync::kCommittedColour) << col;
        EXPECT_EQ(list.Colour(3, col), jxsync::kFailedColour) << col;
    }
    EXPECT_EQ(list.RowAt(3).Check, jxsync::RowCheck::Checked);
    EXPECT_EQ(Stored().size(), 1u);

    windows.Main().cmdReceive().click();
    // Still one stored record: the committed one was not stored a second time, and the refused one
    // failed again.
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_EQ(list.Colour(2, 1), jxsync::kCommittedColour);
    EXPECT_EQ(list.Colour(3, 1), jxsync::kFailedColour);
    EXPECT_EQ(list.RowCount(), 3);  // every row stays until the next refresh
}

TEST_F(MainWindowTest, RemoveTakesTheCurrentTemplateOffTheDevice) {
    FillFromDevice();
    main().show();
    // Remove acts on the grid's current row, and selecting a template without records is also what
    // enables the button.
    main().grdRecords().Select(RowOf(kEmpty), 1, RowOf(kEmpty), 1);
    ASSERT_TRUE(main().cmdRemove().isEnabled());
    main().cmdRemove().click();

    // Five rows less the removed template; the line1 template and its three records stay.
    EXPECT_EQ(list().RowCount(), 4);
    for (int32_t row = 1; row <= list().RowCount(); ++row) EXPECT_NE(list().RowAt(row).Key, kEmpty);
    EXPECT_FALSE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/empty[V]")));
    EXPECT_NE(Log().find("template was Removed"), std::string::npos);
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(main().grdRecords().isEnabled());
    EXPECT_FALSE(windows.Pacifier().isVisible());
    // The progress window was placed by half the difference of the two windows' sizes.
    const QRect mainFrame = main().frameGeometry();
    const QRect pacifier = windows.Pacifier().frameGeometry();
    // Integer halves: a main frame of 900 by 700 and a progress window of 399 by 273 would give
    // (250, 213). The main window's own position is not added.
    EXPECT_EQ(pacifier.topLeft(), QPoint((mainFrame.width() - pacifier.width()) / 2,
                                         (mainFrame.height() - pacifier.height()) / 2));

    // A template with records waiting is never removed, even with the button enabled.
    main().grdRecords().Select(RowOf(kLine1), 1, RowOf(kLine1), 1);
    // Selecting line1 has just disabled the button, and click() does nothing on a disabled button.
    // Enabling it by hand lets the click reach the handler, whose own test must refuse the
    // removal.
    main().cmdRemove().setEnabled(true);
    main().cmdRemove().click();
    EXPECT_EQ(list().RowCount(), 4);
    EXPECT_TRUE(
        std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/line1[Main]/line1[Main].JXT")));
}

TEST_F(MainWindowTest, FormButtonsActOnTheSevenControls) {
    windows.DisableFormButtons();
    // Reads the controls anew at each call, so the same lambda serves for the state after
    // disabling and after enabling.
    const auto states = [this] {
        return std::vector<bool>{main().mnuInstall().isEnabled(), main().mnuReconnect().isEnabled(),
                                 main().grdRecords().isEnabled(), main().cmdReceive().isEnabled(),
                                 main().cmdRefresh().isEnabled(), main().cmdRemove().isEnabled(),
                                 main().cmdSend().isEnabled()};
    };
    EXPECT_EQ(states(), std::vector<bool>(7, false));
    windows.EnableFormButtons();
    // Enabling is unconditional: Remove and Commit come on as well, although no row is listed.
    EXPECT_EQ(states(), std::vector<bool>(7, true));
    // Exit is not one of the seven, so the program can still be ended while the others are off.
    EXPECT_TRUE(main().mnuExit().isEnabled());
}

TEST_F(MainWindowTest, TheCloseBoxHidesUntilTheProgramEnds) {
    // Where a notification area brings the program back; without one, see no_tray_test.cpp.
    jxqt::SysTray::SetAvailableForTesting(true);
    main().show();
    // close() returns false because the window turns the close event down and hides itself
    // instead, which keeps it ready to be shown again.
    EXPECT_FALSE(main().close());
    EXPECT_FALSE(main().isVisible());
    main().show();
    windows.Pacifier().show();
    windows.Pacifier().close();  // the pacifier's close box hides both
    EXPECT_FALSE(main().isVisible());
    main().show();
    // This is the program's own way to take the window down, as opposed to the close box above.
    windows.UnloadMainWindow();
    EXPECT_FALSE(main().isVisible());
    // Drops the forced answer so that later tests are not affected. The checks above are
    // expectations, which do not leave the test early, so this line is reached even when one
    // fails.
    jxqt::SysTray::SetAvailableForTesting(std::nullopt);
}

TEST_F(MainWindowTest, ResizingKeepsTheMinimumAndTheSplitRatio) {
    main().show();
    // Far below the minimum of 3000 by 4000 twips; at 96 dpi the width comes back as 3000 / 15 =
    // 200 pixels.
    main().resize(50, 50);
    QApplication::processEvents();
    EXPECT_EQ(main().width(), jxqt::TwipsToPixels(3000));
    EXPECT_EQ(main().height(), jxqt::TwipsToPixels(4000));

    main().resize(900, 700);
    QApplication::processEvents();
    // The client height in twips, on which the split ratio is based. The bar has to stay 2000
    // twips from either end: with a height of 9000, a drop at 100 counts as 2000 and gives 0.222,
    // and a drop at 9000 counts as 7000 and gives 0.778.
    const double SH = jxqt::PixelsToTwips(main().Client().height());
    main().DropSplitter(100);
    EXPECT_DOUBLE_EQ(main().SplitRatio(), 2000 / SH);
    main().DropSplitter(SH);
    EXPECT_DOUBLE_EQ(main().SplitRatio(), (SH - 2000) / SH);

    // A later resize places the bar by the stored ratio.
    main().resize(800, 650);
    QApplication::processEvents();
    const double newSH = jxqt::PixelsToTwips(main().Client().height());
    // The ratio left by the last drop is applied to the new height: a height of 8250 after one of
    // 9000 puts the bar at 8250 * 7000 / 9000, about 6417 twips. The button frame starts 105 twips
    // and the log frame 605 twips below that.
    EXPECT_EQ(main().imgSplit().y(), jxqt::TwipsToPixels(newSH * (SH - 2000) / SH));
    EXPECT_EQ(main().fraButtons().y(), jxqt::TwipsToPixels(newSH * (SH - 2000) / SH + 105));
    EXPECT_EQ(main().fraLog().y(), jxqt::TwipsToPixels(newSH * (SH - 2000) / SH + 605));
}

TEST_F(MainWindowTest, DraggingTheSplitterStopsTwoThousandTwipsFromTheTop) {
    main().resize(900, 700);
    main().show();
    QApplication::processEvents();
    jxqt::SplitterBar& bar = main().imgSplit();
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(10, 2));
    // Mouse positions are relative to the bar, so -bar.y() is the top edge of the bar's parent:
    // for a bar at 300 the point is -300. The release works the position out again, in case the
    // bar has moved with the mouse.
    QTest::mouseMove(&bar, QPoint(10, -bar.y()));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(10, -bar.y()));
    const double SH = jxqt::PixelsToTwips(main().Client().height());
    // The drag asked for a place above the limit, so the ratio is that of the 2000 twip margin, as
    // with a direct call of DropSplitter.
    EXPECT_NEAR(main().SplitRatio(), 2000 / SH, 1e-9);
    EXPECT_EQ(bar.y(), jxqt::TwipsToPixels(2000));
}

TEST_F(MainWindowTest, LogLinesReachTheActivityLog) {
    jxsync::WriteLog("Connected");
    jxsync::WriteLog("Device Disconnected");
    const std::string text = main().txtLog().toPlainText().toStdString();
    // Each line starts with a stamp of 20 characters, the space after it included. That makes 2 *
    // 20 + 10 + 20 = 70 characters, with the first message at 20. The size is asserted first
    // because substr throws when its start lies past the end.
    ASSERT_EQ(text.size(), 2 * 20 + std::string("Connected\nDevice Disconnected\n").size());
    EXPECT_EQ(text.substr(20, 10), "Connected\n");
    EXPECT_TRUE(text.ends_with(" Device Disconnected\n"));
}

TEST_F(MainWindowTest, HelpAndTheWindowsTheMenusAndSendOpen) {
    main().mnuContents().trigger();
    main().mnuIndex().trigger();
    // In the tests a help call is recorded and not shown. The record's style field holds the help
    // command, which is how Contents and Index are told apart below.
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    for (const ui::Shown& shown : ui::headless::Log()) {
        EXPECT_EQ(shown.kind, "Help");
        EXPECT_TRUE(shown.title.ends_with("/PocketJXSync.hlp")) << shown.title;
        EXPECT_EQ(shown.prompt, "");
    }
    EXPECT_EQ(ui::headless::Log()[0].style, static_cast<int>(ui::HelpCommand::contents));
    EXPECT_EQ(ui::headless::Log()[1].style, static_cast<int>(ui::HelpCommand::keyword));

    main().mnuViewLog().trigger();
    // The window is opened as a child of the main window, which is how the test gets hold of it;
    // the same goes for the about box and the send window.
    auto* viewer = main().findChild<frmLogViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isModal());
    viewer->close();
    main().mnuAbout().trigger();
    // A QPointer, because the box deletes itself after OK and the test then checks that it has
    // turned null.
    QPointer<jxqt::AboutBox> about = main().findChild<jxqt::AboutBox*>();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isModal());
    EXPECT_EQ(about->lblAppTitle().text().toStdString(), "PocketJXSync");
    EXPECT_TRUE(about->lblAppTitle().font().bold());
    EXPECT_DOUBLE_EQ(about->lblAppTitle().font().pointSizeF(), 13.5);
    EXPECT_EQ(about->lblVersion().text(), jxqt::BuildVersionText());
    const QSize designed = about->size();
    about->resize(designed * 2);
    EXPECT_EQ(about->size(), designed);
    jxtesting::Screenshot(*about, "sync_about.png");
    about->cmdOK().click();
    QApplication::processEvents();
    // Deferred deletions are not carried out by processEvents() at this level, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);

    // Set before the click, because the send window reads this folder in its constructor.
    jxsync::SyncState::Instance().LastTemplateFolder = (temp / "program").string();
    main().cmdSend().click();
    auto* upload = main().findChild<frmUpload*>();
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->isVisible());
    EXPECT_TRUE(upload->isModal());
    upload->close();
}

TEST_F(MainWindowTest, RefreshShowsTheListAndCommitsUnderAutoCommit) {
    FillFromDevice();
    // Triggering the menu entry switches automatic commit on, so the refresh below should start a
    // transfer without a click on the commit button.
    windows.Systray().mnuAutocommit().trigger();
    main().cmdRefresh().click();
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(main().PanelText(1), "Connected");
    EXPECT_EQ(list().RowCount(), 5);
    EXPECT_NE(Log().find("Starting Record Transfer"), std::string::npos);
    // The automatic commit runs on the reloaded rows and fails like a manual one, since the
    // template's data file does not exist.
    EXPECT_EQ(list().Colour(RowOf(kFirstOut), 0), jxsync::kFailedColour);
}

TEST_F(MainWindowTest, OpenFromTheTrayWhileConnectedRefreshes) {
    FillFromDevice();
    windows.Systray().mnuOpen().trigger();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(list().RowCount(), 5);
    EXPECT_EQ(Log().find("Starting Record Transfer"), std::string::npos);  // AutoCommit is off
}

TEST_F(MainWindowTest, Screenshot) {
    FillFromDevice();
    jxsync::WriteLog("Connected");
    jxsync::WriteLog("Template: /data/line3.jxt was added to PocketJX");
    windows.SetConnectionPanel("Connected");
    main().show();
    // Selecting the template without records enables Remove, so the picture shows that button as
    // available.
    main().grdRecords().Select(RowOf(kEmpty), 1, RowOf(kEmpty), 1);
    jxtesting::Screenshot(main(), "sync_main_window.png");
}

TEST_F(MainWindowTest, ShowsItsTextsWhole) {
    // Filled first, so that the check sees grid rows, a log line and a panel text and not just an
    // empty window.
    FillFromDevice();
    jxsync::WriteLog("Connected");
    windows.SetConnectionPanel("Connected");
    jxtesting::ExpectLegible(main(), "sync_main");
}

}  // namespace
}  // namespace jxsync::qt::testing
