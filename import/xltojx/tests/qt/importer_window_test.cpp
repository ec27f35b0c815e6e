/*
 * Drives the importer's main window through its real combo boxes, buttons and menu items, and
 * checks what follows in the importer state, the grid, the message log and the settings file. The
 * fixture sets up the Qt application, a temporary program folder and the quiet headless mode; its
 * Open helper then feeds an in-memory workbook to the window and keeps that window alive for the
 * test. Dialogs are answered from a queue, so an answer has to be queued before the click that
 * asks for it. The viewer and the editor are replaced by small shell scripts that write down their
 * arguments, which the tests read back after the click.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "import/xltojx/qt/DataBlockBox.h"
#include "import/xltojx/qt/ImporterWindow.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "testing/HelpEngine.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace xltojx {
namespace {

using vb::Variant;

using jxtesting::App;
using jxtesting::Screenshot;

// A sheet of `rows` x `cols` numbers (row * 10 + column), with a header in row 1 when asked.
xlsx::Workbook NumberBook(int rows, int cols, bool header = false) {
    xlsx::Workbook book;
    xlsx::Sheet sheet;
    sheet.name = "Sheet1";
    for (int r = 1; r <= rows; ++r) {
        // Without a header, row 2 column 3 holds 23; with one, row 1 holds the texts "Col 1", "Col
        // 2" and so on, while the numbers below stay the same.
        std::vector<Variant> cells;
        for (int c = 1; c <= cols; ++c)
            cells.push_back(header && r == 1 ? Variant("Col " + std::to_string(c))
                                             : Variant(double(r * 10 + c)));
        sheet.cells.push_back(cells);
    }
    // One flag per sheet row, so the length has to follow the number of rows.
    sheet.hiddenRows.assign(static_cast<size_t>(rows), false);
    sheet.lastRow = rows;
    sheet.lastColumn = cols;
    book.sheets.push_back(sheet);
    return book;
}

// Measurements with their dates and times, a hidden row and limit rows below the data.
xlsx::Workbook SampleBook() {
    xlsx::Workbook book;
    xlsx::Sheet sheet;
    sheet.name = "Line 1";
    // The times are plain numbers with the digits hhmmss: 143005 comes out as 14:30:05 in the
    // grid. The serial 38589 is 2005-08-25. The list position is the sheet row less one, which
    // puts the limit rows at 8 and 9.
    sheet.cells = {
        {Variant("Date"), Variant("Time"), Variant("Outside Diameter"), Variant("Depth"),
         Variant("Operator")},
        {Variant::FromDate(38589), Variant(143005.0), Variant(12.51), Variant(3.2), Variant("Ann")},
        {Variant::FromDate(38589), Variant(150000.0), Variant(12.48), Variant(3.25), Variant("Ann")},
        {Variant::FromDate(38590), Variant(80000.0), Variant(12.55), Variant(3.1), Variant("Bob")},
        {Variant::FromDate(38590), Variant(93000.0), Variant(12.5), Variant(3.3), Variant("Bob")},
        {Variant::FromDate(38591), Variant(101500.0), Variant(12.47), Variant(3.22), Variant("Cy")},
        {Variant(), Variant(), Variant(), Variant(), Variant()},
        {Variant("LSL"), Variant(), Variant(12.0), Variant("BLANK"), Variant()},
        {Variant("USL"), Variant(), Variant(13.0), Variant(4.0), Variant()},
    };
    sheet.hiddenRows.assign(sheet.cells.size(), false);
    // Index 3 is sheet row 4, the first line of 38590.
    sheet.hiddenRows[3] = true;
    sheet.lastRow = static_cast<int32_t>(sheet.cells.size());
    sheet.lastColumn = 5;
    sheet.selection = {24, 2, 3, 8, 3};
    book.sheets.push_back(sheet);
    // Two forms of reference that both have to lead to a row: a block of cells in row 8 and the
    // whole of row 9. They also differ in their middle field, -1 and 0.
    book.names = {{"LSL", -1, "'Line 1'!$A$8:$E$8"}, {"USL", 0, "'Line 1'!$9:$9"}};
    return book;
}

// Fixture that owns the temporary folder and the window. It changes process-wide state, namely an
// environment variable, the headless log and its quiet flag, and takes the variable and the flag
// back when the test ends.
class ImporterWindow : public ::testing::Test {
protected:
    ImporterWindow() {
        // Qt needs its application object before the first widget, so this comes ahead of
        // everything that could build a window.
        App();
        setenv("JX_PROGRAM_DIR", (temp_ / "program").c_str(), 1);
        std::filesystem::create_directories(temp_ / "program");
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    ~ImporterWindow() override {
        // Hooks may capture locals of the test body by reference, and those are gone by now. This
        // body also runs before the members are destroyed, so the window is torn down with no hook
        // installed.
        ui::RemoveHooks();
        ui::headless::SetQuiet(false);
        unsetenv("JX_PROGRAM_DIR");
    }
    // Opens a window on the workbook and returns it; the fixture stays the owner, and another call
    // replaces the window. A 0 for header, date or time means no choice, and with all three 0 no
    // settings file is written.
    qt::JXXLTOJX& Open(xlsx::Workbook book, int header = 0, int date = 0, int time = 0,
                       std::string tempFolder = {}) {
        qt::WindowSetup setup;
        setup.programFolder = (temp_ / "bin").string();
        setup.tempFolder = std::move(tempFolder);
        window_ = std::make_unique<qt::JXXLTOJX>(setup);
        window_->State().iniHeaderRow = header;
        MemoryWorksheetSource source("book.xlsx", std::move(book));
        if (header || date || time) {
            // The file is written after the window is built and before Start, so the date and time
            // columns can reach the importer only while it starts. Open(book, 1, 1, 2) gives
            // HEADERROW=1, DATECOL=1 and TIMECOL=2. The last line has its line end too, because an
            // unfinished line is not read.
            temp_.Write("program/JXXLTOJX.ini", "[JXXLTOJX]\r\nHEADERROW=" + std::to_string(header) +
                                                    "\r\nDATECOL=" + std::to_string(date) +
                                                    "\r\nTIMECOL=" + std::to_string(time) + "\r\n");
        }
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
        // return a reference.
        EXPECT_TRUE(window_->Start(source));
        return *window_;
    }
    // The viewer and the editor: each records its arguments, one per line, in "<name>.args"; the
    // viewer also leaves a file of its own under the base name it was given.
    void WriteStubs() {
        std::filesystem::create_directories(temp_ / "bin");
        // The pause comes before the arguments are written, so a caller that does not wait for the
        // program finds no ".args" file. "$0.args" puts the record beside the script itself.
        const std::string record =
            "#!/bin/sh\nsleep 0.3\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n";
        // The scripts need the execute bit to be started as programs. Only the viewer touches
        // "$1.stub", a file beside the base name it was passed.
        chmod(temp_.Write("bin/JX", record + "touch \"$1.stub\"\n").c_str(), 0755);
        chmod(temp_.Write("bin/jxAppl", record).c_str(), 0755);
    }
    // "(not started)" differs from the empty text that a program started without arguments would
    // leave.
    std::string Arguments(const std::string& program) {
        const auto path = temp_ / "bin" / (program + ".args");
        return std::filesystem::exists(path) ? temp_.Read("bin/" + program + ".args") : "(not started)";
    }
    // Puts "|" after each message box prompt and passes over other entries such as file dialogs.
    // An empty result therefore means that no message box was shown, and "text|" that there was
    // exactly one.
    std::string Messages() const {
        std::string all;
        for (const auto& shown : ui::headless::Log())
            if (shown.kind == "MsgBox") all += shown.prompt + "|";
        return all;
    }
    static void Choose(QComboBox& box, const QString& text) {
        // The entries of a data block box depend on the other choices made so far, so its list is
        // built afresh before the text is looked up.
        if (auto* data = qobject_cast<qt::DataBlockBox*>(&box)) data->RebuildList();
        const int at = box.findText(text);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_GE(at, 0) << text.toStdString();
        // Qt signals a change of index only when the index differs, so choosing the current entry
        // again triggers nothing.
        box.setCurrentIndex(at);
    }

    // Declared before the window and so destroyed after it: the folder still exists while the
    // window goes away.
    jxtest::TempFolder temp_;
    std::unique_ptr<qt::JXXLTOJX> window_;
};

TEST_F(ImporterWindow, ChoicesMoveTheDataBeginAsTheRulesSay) {
    qt::JXXLTOJX& w = Open(NumberBook(10, 6));
    Importer& s = w.State();
    EXPECT_EQ(w.windowTitle().toStdString(), "JX 5 - Excel to JX Importer");
    EXPECT_EQ(s.mDataBegRow, 1);
    // Ten rows and the entry "None" at index 0, which is also why index 6 of the date box is
    // column F.
    EXPECT_EQ(w.cboHeaderRow().count(), 11);
    EXPECT_EQ(w.cboDateCol().itemText(6).toStdString(), "F");
    // The steps share one window and each starts from the state left by the one before, so their
    // order is part of the test. Header 3 moves the data to row 4. Header 10 is the last row, so
    // the data stays at 10 instead of going to 11, and taking that header away leaves it there.
    // Date B and time C push the data to column D, and only when both are "None" does it go back
    // to A.
    const struct {
        const char* step;
        QComboBox* box;
        const char* choice;
        int begRow, begCol;
    } steps[] = {
        {"header 3", &w.cboHeaderRow(), "3", 4, 1},
        {"header none again", &w.cboHeaderRow(), "None", 1, 1},
        {"header on the last row", &w.cboHeaderRow(), "10", 10, 1},
        {"header none", &w.cboHeaderRow(), "None", 10, 1},
        {"data from row 2", &w.cboDataBegRow(), "2", 2, 1},
        {"date B", &w.cboDateCol(), "B", 2, 3},
        {"time C", &w.cboTimeCol(), "C", 2, 4},
        {"date none keeps D", &w.cboDateCol(), "None", 2, 4},
        {"time none too moves it to A", &w.cboTimeCol(), "None", 2, 1},
        {"user moves data to E", &w.cboDataBegCol(), "E", 2, 5},
        {"a date left of it does not move it", &w.cboDateCol(), "B", 2, 5},
    };
    for (const auto& step : steps) {
        Choose(*step.box, step.choice);
        EXPECT_EQ(s.mDataBegRow, step.begRow) << step.step;
        EXPECT_EQ(s.mDataBegCol, step.begCol) << step.step;
        EXPECT_EQ(w.cboDataBegRow().Text(), std::to_string(step.begRow)) << step.step;
        EXPECT_EQ(w.cboDataEndRow().Text(), "10") << step.step;
        // Both ends count: data from row 4 to row 10 makes 10 - 4 + 1 = 7 rows.
        EXPECT_EQ(s.xRows, 10 - step.begRow + 1) << step.step;
    }
    EXPECT_EQ(s.mDateCol, 2);
    EXPECT_EQ(s.mHeaderRow, 0);
}

TEST_F(ImporterWindow, DataBlockBoxesSwallowKeysAndListTheirRange) {
    qt::JXXLTOJX& w = Open(NumberBook(8, 4));
    // The end row and first column are moved off their defaults first, so the lists below show
    // that each range follows the other end of the block.
    Choose(w.cboDataEndRow(), "6");
    Choose(w.cboDataBegCol(), "B");
    for (qt::DataBlockBox* box :
         {&w.cboDataBegCol(), &w.cboDataBegRow(), &w.cboDataEndCol(), &w.cboDataEndRow()}) {
        // An arrow key, a typed digit and Backspace must all leave the text alone; the checks
        // after the loop confirm that the importer state did not move either.
        const std::string before = box->Text();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClicks(box->lineEdit(), "7");
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(box->Text(), before) << box->objectName().toStdString();
    }
    EXPECT_EQ(w.State().mDataEndRow, 6);
    EXPECT_EQ(w.State().mDataBegCol, 2);
    w.cboDataBegRow().RebuildList();
    // The first row may lie anywhere from 1 to the chosen end row 6.
    EXPECT_EQ(w.cboDataBegRow().count(), 6);
    w.cboDataEndCol().RebuildList();
    // The last column cannot lie left of the first one, B, so the list holds B, C and D.
    EXPECT_EQ(w.cboDataEndCol().itemText(0).toStdString(), "B");
    EXPECT_EQ(w.cboDataEndCol().count(), 3);
    EXPECT_EQ(w.cboDataEndCol().Text(), "D");
}

TEST_F(ImporterWindow, ResetTakesTheWholeSheetWithoutChoices) {
    qt::JXXLTOJX& w = Open(NumberBook(8, 4), 1, 1, 2);
    // Header row 1 puts the data at row 2, and date and time in columns 1 and 2 put it at column
    // 3. Reset has to undo these stored settings as well as the end row chosen below.
    EXPECT_EQ(w.State().mDataBegRow, 2);
    EXPECT_EQ(w.State().mDataBegCol, 3);
    Choose(w.cboDataEndRow(), "5");
    QTest::mouseClick(&w.cmdReset(), Qt::LeftButton);
    const Importer& s = w.State();
    EXPECT_EQ(w.cboHeaderRow().currentText().toStdString(), "None");
    EXPECT_EQ(w.cboDateCol().currentText().toStdString(), "None");
    EXPECT_EQ(w.cboTimeCol().currentText().toStdString(), "None");
    EXPECT_EQ(s.mHeaderRow, 0);
    EXPECT_EQ(s.mDataBegRow, 1);
    EXPECT_EQ(s.mDataEndRow, 8);
    EXPECT_EQ(s.mDataBegCol, 1);
    EXPECT_EQ(s.mDataEndCol, 4);
    EXPECT_EQ(w.cboDataEndCol().Text(), "D");
    // Eight sheet rows and the heading row.
    EXPECT_EQ(w.Grid().Model().Rows(), 9);
}

TEST_F(ImporterWindow, GridShowsTheLayoutWithoutHiddenLines) {
    // The clock is fixed before the window opens and released right after, so only the opening
    // sees this time.
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 4) + vb::TimeSerial(12, 0, 0));
    qt::JXXLTOJX& w = Open(SampleBook(), 1, 1, 2);
    vb::ResetClockForTesting();
    const Importer& s = w.State();
    EXPECT_EQ(s.mTitle, "Export from book.xlsx{Line 1}");
    EXPECT_EQ(s.mLSLrow, 8);
    EXPECT_EQ(s.mUSLrow, 9);
    const jxgrid::GridModel& m = w.Grid().Model();
    EXPECT_EQ(m.TextMatrix(0, 1), "A\r\nDate");
    EXPECT_EQ(m.TextMatrix(0, 3), "C\r\nOutside Diameter");
    // Each heading has two lines, the column letter and the header text, so its row needs twice
    // the default height.
    EXPECT_EQ(m.RowHeight(0), 2 * w.Grid().Model().DefaultRowHeight());
    // Rows 2 to 9 of the sheet, row 4 hidden.
    ASSERT_EQ(m.Rows(), 1 + 7);
    EXPECT_EQ(m.TextMatrix(1, 0), "2");
    // Grid row 3 carries sheet number 5: grid rows 1 and 2 are sheet rows 2 and 3, and hidden row
    // 4 takes no grid row.
    EXPECT_EQ(m.TextMatrix(3, 0), "5");
    EXPECT_EQ(m.TextMatrix(1, 1), "2005-08-25");
    EXPECT_EQ(m.TextMatrix(1, 2), "14:30:05");
    // The blank in the header text becomes an underscore in the field name.
    EXPECT_EQ(s.FieldDefs[2].Name, "Outside_Diameter");
    EXPECT_EQ(s.FieldDefs[3].FieldType, "T");  // the BLANK of the LSL row lies inside the block
    w.resize(w.width() + 200, w.height() + 100);
    // QRect::right() is left + width - 1, so a frame that touches the right edge ends at the width
    // less one.
    EXPECT_EQ(w.fraOptions().geometry().right(), w.centralWidget()->width() - 1);
    EXPECT_EQ(w.Grid().height(), w.centralWidget()->height());
    // Ends the block above the limit rows 8 and 9 before the picture is taken.
    Choose(w.cboDataEndRow(), "7");
    Screenshot(w, "xltojx_window.png");
    jxtesting::ExpectLegible(w, "xltojx_window");
}

TEST_F(ImporterWindow, AboutBoxShowsTitleAndVersion) {
    qt::JXXLTOJX& w = Open(NumberBook(3, 2));
    QString caption;
    // The driver has to be in place before the menu item is triggered, because it acts on the
    // dialog while that call is still running. It captures locals by reference, so it is removed
    // again before the test ends.
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto* box = qobject_cast<jxqt::AboutBox*>(&dialog);
        // This leaves only the driver. The caption then stays empty, and the comparison with
        // "About" fails as well.
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        EXPECT_EQ(box->lblAppTitle().text().toStdString(), "Excel to JX Importer");
        EXPECT_EQ(box->lblVersion().text(), jxqt::BuildVersionText());
        EXPECT_TRUE(box->lblCompanyInfo().isHidden()) << "this box shows no contact lines";
        EXPECT_EQ(box->parentWidget(), &w);
        EXPECT_TRUE(box->isModal());
        jxtesting::ExpectLegible(*box, "xltojx_about");
        box->cmdOK().click();
    });
    w.mnuHelpAbout().trigger();
    jxqt::SetModalDriverForTesting({});
    EXPECT_EQ(caption.toStdString(), "About");
    EXPECT_TRUE(jxqt::BuildVersionText().contains(" Build "));
}

TEST_F(ImporterWindow, HelpOpensTheProgramsHelpFileAtItsContentsOrIndex) {
    qt::JXXLTOJX& w = Open(NumberBook(3, 2));
    ui::headless::Clear();
    w.mnuHelpContents().trigger();
    w.mnuHelpIndex().trigger();
    std::vector<ui::Shown> opened;
    // Only the help entries count, in the order of the clicks: contents first, then index.
    for (const auto& shown : ui::headless::Log())
        if (shown.kind == "Help") opened.push_back(shown);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].title, w.HelpPath());
    EXPECT_EQ(opened[0].style, static_cast<int>(ui::HelpCommand::contents));
    EXPECT_EQ(opened[1].style, static_cast<int>(ui::HelpCommand::keyword));
    EXPECT_TRUE(w.HelpPath().ends_with("JXXLTOJX.hlp"));
}

TEST_F(ImporterWindow, AMissingHelpFileIsNamed) {
    qt::JXXLTOJX& w = Open(NumberBook(3, 2));
    ASSERT_FALSE(std::filesystem::exists(w.HelpPath()));
    // While this object lives, a missing help file ends in a message box; the test above has none
    // and sees a "Help" entry instead. It has to outlast the loop.
    const jxtesting::HelpEngine engine;
    for (QAction* item : {&w.mnuHelpContents(), &w.mnuHelpIndex()}) {
        ui::headless::Clear();
        item->trigger();
        ASSERT_EQ(ui::headless::Log().size(), 1u) << item->text().toStdString();
        EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  "The help file \"" + w.HelpPath() + "\" could not be found.");
    }
}

TEST_F(ImporterWindow, ClosingWritesTheChoices) {
    // Opened without choices, so no settings file exists yet and the text read below can only come
    // from the exit.
    qt::JXXLTOJX& w = Open(NumberBook(5, 3));
    Choose(w.cboHeaderRow(), "1");
    Choose(w.cboDateCol(), "A");
    Choose(w.cboTimeCol(), "B");
    w.mnuExit().trigger();
    // Columns are stored as numbers: A is 1 and B is 2.
    EXPECT_EQ(temp_.Read("program/JXXLTOJX.ini"),
              "[JXXLTOJX]\r\n   HEADERROW    = 1\r\n   DATECOL      = 1\r\n   TIMECOL      = 2\r\n");
}

TEST_F(ImporterWindow, PreviewPassesTheTemporaryBaseAndLeavesNoFileOfIt) {
    WriteStubs();
    qt::JXXLTOJX& w = Open(SampleBook(), 1, 1, 2);
    QTest::mouseClick(&w.cmdJX(), Qt::LeftButton);
    const std::string args = Arguments("JX");
    // One line end means one argument; it is cut off below to get the base name itself.
    ASSERT_EQ(std::count(args.begin(), args.end(), '\n'), 1) << args;
    const std::string base = args.substr(0, args.size() - 1);
    EXPECT_TRUE(std::filesystem::path(base).filename().string().starts_with("JX"));
    const auto folder = std::filesystem::path(base).parent_path();
    // The dot at the end limits the search to files of this very base, so another name that merely
    // begins alike does not count.
    const std::string stem = std::filesystem::path(base).filename().string() + ".";
    // The viewer's own ".stub" file must be gone too, which holds only if the clean-up comes after
    // the viewer has ended.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(stem)) << entry.path();
    EXPECT_EQ(Messages(), "");
}

TEST_F(ImporterWindow, APreviewWithoutATemporaryNameStopsWithTheError) {
    WriteStubs();
    // The folder "no temp" is never created, so no temporary name can be made in it. The viewer
    // script does exist, so "(not started)" shows that the error stopped the preview.
    qt::JXXLTOJX& w = Open(SampleBook(), 1, 1, 2, (temp_ / "no temp").string());
    w.show();
    QTest::mouseClick(&w.cmdJX(), Qt::LeftButton);
    EXPECT_TRUE(Messages().starts_with("Error 76: ")) << Messages();
    EXPECT_EQ(Arguments("JX"), "(not started)");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ImporterWindow, SaveThenGoToSetupHidesTheWindowAndPassesThePath) {
    WriteStubs();
    qt::JXXLTOJX& w = Open(SampleBook(), 1, 1, 2);
    w.show();
    bool hiddenWhileRunning = false;
    ui::Hooks hooks;
    // Runs while the window waits for the editor. The |= keeps a single hidden moment, even though
    // the window is visible again by the time of the check.
    hooks.doEvents = [&] { hiddenWhileRunning |= !w.isVisible(); };
    ui::InstallHooks(hooks);
    // Both the folder and the file have a blank in their names; the path must still arrive as one
    // argument, with "@" in front.
    std::filesystem::create_directories(temp_ / "my apps");
    const std::string path = (temp_ / "my apps" / "line 1.jxt").string();
    ui::headless::QueueAnswer(ui::Answer::Text(path));
    QTest::mouseClick(&w.cmdSaveAsJXSetup(), Qt::LeftButton);
    EXPECT_EQ(Arguments("jxAppl"), "@" + path + "\n");
    EXPECT_TRUE(hiddenWhileRunning);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(std::filesystem::exists(path));
    ASSERT_FALSE(ui::headless::Log().empty());
    // The save dialog comes first in the log, ahead of anything the start of the editor adds.
    const ui::Shown& dialog = ui::headless::Log().front();
    EXPECT_EQ(dialog.kind, "SaveFile");
    EXPECT_EQ(dialog.title, "Save File As ...");
}

TEST_F(ImporterWindow, AMissingProgramOrAFailingSaveIsReported) {
    qt::JXXLTOJX& w = Open(SampleBook(), 1, 1, 2);
    w.show();
    // No scripts exist yet: the file can be saved but the viewer cannot be started, and the
    // message names the whole command with its argument.
    const std::string path = (temp_ / "app.jxt").string();
    ui::headless::QueueAnswer(ui::Answer::Text(path));
    QTest::mouseClick(&w.cmdSaveAsJX(), Qt::LeftButton);
    const std::string viewer = (temp_ / "bin").string() + "/JX";
    EXPECT_EQ(Messages(), "Error Executing the Following Statement:\r\n\r\n" + viewer + " " + path + "|");
    EXPECT_TRUE(w.isVisible());

    ui::headless::Clear();
    // The viewer exists from here on, so "(not started)" below means that the failed save kept it
    // from running, not that it was missing.
    WriteStubs();
    ui::headless::QueueAnswer(ui::Answer::Text((temp_ / "no such folder" / "app.jxt").string()));
    QTest::mouseClick(&w.cmdSaveAsJX(), Qt::LeftButton);
    EXPECT_EQ(Messages(), "Error 75: " + (temp_ / "no such folder").string() +
                              "/: the folder cannot be written (Path not found)|");
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log().back().title, "Excel to JX Importer");
    EXPECT_EQ(ui::headless::Log().back().style, ui::vbCritical);
    EXPECT_EQ(Arguments("JX"), "(not started)");
    EXPECT_TRUE(w.isVisible());
    // The cursor has to be back to the arrow after a failure as well.
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);

    ui::headless::Clear();
    // An answer without a text stands for a cancelled dialog, which is no error and shows no
    // message.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    QTest::mouseClick(&w.cmdSaveAs(), Qt::LeftButton);
    EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace xltojx
