/*
 * Drives the log sheet grid inside a real main window and checks both what it shows and what it
 * writes back to the shared viewer state. A test opens the sample application, puts the current
 * record, field or colour scheme into the state, shows the screen, and then acts by mouse, key or
 * a raised event. Repository records and fields count from 1, while grid rows and columns count
 * from 0 with the header rows on top. Record r therefore sits in row kFixed + r - 1 and field f in
 * column f - 1, and the expected numbers below follow from that.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenu>
#include <QTest>

#include "charts/navigation/qt/Navigation.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/grid/Grid.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/screens/LogSheetCells.h"
#include "viewer/screens/qt/LogSheet.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/RefreshTrigger.h"
#include "viewer/shell/qt/frmSplash.h"

namespace viewer {
namespace {

// Rows 0 to 2 hold the name, target and label of a field, so record 1 is in grid row 3 and record
// 4 in row 6.
constexpr int kFixed = 3;

// The helpers look up the repository and the grid on each call instead of keeping references, so a
// test that swaps the repository works on the new one. Repository() dereferences the state's
// pointer and so needs Open() first.
class LogSheetWindowTest : public testing::ScreenWindowFixture {
protected:
    jxrep::JxRepository& Repository() { return *TheViewerState().repository; }
    jxgrid::Grid& Grid() { return window->VSFlexGrid1(); }
    // The point is used as a position in the viewport, so the cell is scrolled into view before
    // its rectangle is read. A rectangle read earlier would no longer match once the grid had
    // scrolled.
    QPoint CellCentre(int row, int col) {
        Grid().ShowCell(row, col);
        return Grid().CellRect(row, col).center();
    }
    // The point is computed once, so press and release land on the same spot even if the press
    // itself changes the grid.
    void Click(Qt::MouseButton button, int row, int col) {
        const QPoint at = CellCentre(row, col);
        QTest::mousePress(Grid().viewport(), button, {}, at);
        QTest::mouseRelease(Grid().viewport(), button, {}, at);
    }
    // The pointer is moved over the cell first, so the grid has seen a mouse move there before the
    // double click arrives.
    void DoubleClick(int row, int col) {
        const QPoint at = CellCentre(row, col);
        QTest::mouseMove(Grid().viewport(), at);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, at);
    }
    // findChild gives null when the window has no menu of this name, so test that the pointer is
    // set before using it.
    QMenu* RecordMenu() { return window->findChild<QMenu*>("mnuUpdate"); }
};

TEST_F(LogSheetWindowTest, BuildsTheHeaderRowsOverTheRecords) {
    Open();
    Show(jxselect::scrLogSheet);
    const jxgrid::GridModel& model = Grid().Model();
    const int32_t fields = Repository().Fields()->Count();
    // The checks below read record 1, so an empty sample has to stop the test here.
    ASSERT_GT(Repository().RecordCount(), 0);
    EXPECT_EQ(model.Cols(), fields);
    EXPECT_EQ(model.FixedRows(), kFixed);
    EXPECT_EQ(model.FixedCols(), 0);
    EXPECT_EQ(model.Rows(), kFixed + Repository().RecordCount());
    EXPECT_EQ(model.FrozenCols(), Repository().LockVar());
    EXPECT_FALSE(model.RowHidden(1));
    for (int32_t col = 0; col < fields; ++col) {
        // Grid column 0 is field 1, hence the col + 1 here and in GetFormattedData below.
        const LogSheetHeader header = LogSheetHeaderOf(Repository(), col + 1);
        EXPECT_EQ(model.TextMatrix(0, col), header.Name) << col;
        EXPECT_EQ(model.TextMatrix(1, col), header.Target) << col;
        EXPECT_EQ(model.TextMatrix(2, col), header.Label) << col;
        EXPECT_EQ(model.Format(0, col).backColor, static_cast<uint32_t>(kLogSheetHeaderBackColor)) << col;
        EXPECT_EQ(model.ColAlignment(col),
                  header.Numeric ? jxgrid::gridAlignRightCenter : jxgrid::gridAlignLeftCenter);
        if (header.ShowsTarget) {
            EXPECT_EQ(model.Format(1, col).foreColor,
                      static_cast<uint32_t>(Repository().ApplicationColors()->TargetColor()));
        }
        // The widths fit the names and records with room to spare.
        EXPECT_GT(model.ColWidth(col),
                  Grid().TextWidth(Repository().GetFormattedData(1, col + 1), Grid().font()))
            << col;
    }
    EXPECT_EQ(model.TextMatrix(kFixed, 0), Repository().GetFormattedData(1, 1));
    // logHeaderRows is not the number of fixed rows: it is 1 here although the grid has three.
    EXPECT_EQ(TheViewerState().logHeaderRows, 1);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(qt::frmSplash::Loaded(), nullptr);
    // Every line of the longest name has room in row 0.
    int lines = 1;
    // A name without a line break splits into one part, so the count starts at 1 and grows only
    // for names with CR LF in them.
    for (int32_t col = 0; col < fields; ++col)
        lines = std::max(lines, static_cast<int>(vb::Split(model.TextMatrix(0, col), "\r\n").size()));
    // Row heights are in twips while font metrics are in pixels. Two lines of 16 pixels at 15
    // twips a pixel, for instance, need a height of at least 480.
    EXPECT_GE(model.RowHeight(0),
              lines * QFontMetrics(Grid().font()).lineSpacing() * window->TwipsPerPixelY());
    Screenshot("screens_log_sheet.png");
}

TEST_F(LogSheetWindowTest, TheModernSchemeFillsTheCellsWithFadedColours) {
    Open();
    // Set before Show, so that the grid is already filled under this scheme.
    TheViewerState().classicColor = false;
    Show(jxselect::scrLogSheet);
    Screenshot("screens_log_sheet_faded.png");
    const QImage shot = Grid().grab().toImage();
    // A record in view away from the current one (the newest, at the bottom).
    const QRect cell = Grid().CellRect(Grid().TopRow(), 4);
    ASSERT_FALSE(cell.isEmpty());
    // The fill is light, behind black text.
    EXPECT_GT(shot.pixelColor(cell.left() + 3, cell.top() + 3).lightness(), 150);
}

// The target row is hidden and not removed. Record 1 therefore stays in row kFixed, and the row
// arithmetic holds with or without targets.
TEST_F(LogSheetWindowTest, ShowTargetOffHidesTheTargetRowOnly) {
    Open();
    window->Frame().viewer.showTarget = false;
    Show(jxselect::scrLogSheet);
    EXPECT_TRUE(Grid().Model().RowHidden(1));
    EXPECT_EQ(Grid().Model().TextMatrix(kFixed, 1), Repository().GetFormattedData(1, 2));
}

TEST_F(LogSheetWindowTest, AnUnsetCurrentFieldStartsAfterTheFrozenColumns) {
    Open();
    const int32_t fields = Repository().Fields()->Count();
    struct Case {
        int32_t lockVar, current, expected;
    };
    // With two frozen columns, field 3 is the first free one. A current field past the last one
    // counts as unset as well, so one frozen column gives 2. When all fields are frozen, the
    // result would be fields + 1 and is held at the last field.
    for (const Case& c : {Case{2, 0, 3}, Case{1, fields + 4, 2}, Case{fields, 0, fields}}) {
        Repository().setLockVar(c.lockVar);
        TheViewerState().currentField = c.current;
        screens->LogSheet().InitLogSheet();
        EXPECT_EQ(TheViewerState().currentField, c.expected) << c.lockVar << " " << c.current;
    }
}

// Record 4 and field 3 become row 6 and column 2. The repository and the navigation list have to
// follow too, since they keep a current field of their own.
TEST_F(LogSheetWindowTest, ShowLogSheetRecordMakesTheRecordAndFieldCurrent) {
    Open();
    Show(jxselect::scrLogSheet);
    window->Frame().viewer.currentRecord = 4;
    TheViewerState().currentField = 3;
    screens->LogSheet().ShowLogSheetRecord();
    EXPECT_EQ(Grid().Row(), kFixed + 3);
    EXPECT_EQ(Grid().Col(), 2);
    EXPECT_EQ(Repository().CurrentRecord(), 4);
    EXPECT_EQ(Repository().CurrentField(), 3);
    ASSERT_TRUE(window->Navigation1().SelectedItem());
    EXPECT_EQ(window->Navigation1().SelectedItem()->RelativeIndex(), 3);
    // A record beyond the last goes to the last.
    window->Frame().viewer.currentRecord = Repository().RecordCount() + 10;
    screens->LogSheet().ShowLogSheetRecord();
    // The corrected number is written back to the frame, so later readers never see the record
    // that does not exist.
    EXPECT_EQ(window->Frame().viewer.currentRecord, Repository().RecordCount());
}

TEST_F(LogSheetWindowTest, AnOpenedApplicationStartsOnItsNewestRecord) {
    Open();
    MainFrame& frame = window->Frame();
    const int32_t last = Repository().RecordCount();
    ASSERT_GT(last, 2);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrLogSheet);
    EXPECT_EQ(frame.viewer.currentRecord, last);
    EXPECT_EQ(Grid().Row(), kFixed + last - 1);
    EXPECT_EQ(frame.state.Panel("RecordInfo").text,
              "Record " + std::to_string(last) + " of " + std::to_string(last));
    // Selecting the Log Sheet again keeps the record; leaving it takes the grid's row.
    Grid().SetRow(kFixed + 4);
    // The grid row now stands on record 5, yet selecting the screen already shown must not take
    // that row over.
    frame.SetCurrentScreen(jxselect::scrLogSheet);
    EXPECT_EQ(frame.viewer.currentRecord, last);
    // The row is set again so that the next check does not depend on what the reselection did to
    // it. Row 7 stands for record 7 - 3 + 1 = 5.
    Grid().SetRow(kFixed + 4);
    Show(jxselect::scrReport);
    EXPECT_EQ(frame.viewer.currentRecord, 5);
}

TEST_F(LogSheetWindowTest, DoubleClickEditsThatRecordUnlessTheViewIsReadOnly) {
    Open();
    Show(jxselect::scrLogSheet);
    TheViewerState().select->setReadOnly(true);
    // Row 5 and column 2 stand for record 3 and field 3. The read-only pass comes first, while the
    // application is still on the log sheet and no edit has begun.
    DoubleClick(kFixed + 2, 2);
    EXPECT_NE(window->Frame().state.updateAction, 2);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrLogSheet);

    TheViewerState().select->setReadOnly(false);
    DoubleClick(kFixed + 2, 2);
    EXPECT_EQ(window->Frame().viewer.currentRecord, 3);
    EXPECT_EQ(TheViewerState().currentField, 3);
    EXPECT_EQ(window->Frame().state.updateAction, 2);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrAdd);
}

TEST_F(LogSheetWindowTest, TheRecordMenuSwitchesTheWatchOffOnlyWhileItIsOpen) {
    Open();
    Show(jxselect::scrLogSheet);
    MainFrame& frame = window->Frame();
    ASSERT_TRUE(frame.refreshWatch);
    // Switched on explicitly, so that finding it off below can only come from the menu.
    frame.refreshWatch->setEnabled(true);
    // The click returns while the menu is still open, which lets the test look at the open state.
    // It also makes the clicked cell current: row 4 and column 1 are record 2 and field 2.
    Click(Qt::RightButton, kFixed + 1, 1);
    ASSERT_TRUE(RecordMenu());
    EXPECT_TRUE(RecordMenu()->isVisible());
    EXPECT_FALSE(frame.refreshWatch->Enabled());
    EXPECT_EQ(frame.viewer.currentRecord, 2);
    EXPECT_EQ(TheViewerState().currentField, 2);
    EXPECT_TRUE(frame.state.Menu("mnuEditRecord").enabled);
    // Hiding is enough to bring the watch back; no entry has to be chosen.
    RecordMenu()->hide();
    EXPECT_TRUE(frame.refreshWatch->Enabled());
}

TEST_F(LogSheetWindowTest, TheRecordMenuOfARecordlessViewOffersOnlyAdd) {
    Open();
    // Replaced after Open, which loads the sample, and before Show, which builds the grid from
    // whatever repository the state then holds.
    TheViewerState().repository =
        testing::MakeRepository({{"Date", jxrep::jxDateTime}, {"Width", jxrep::jxNumeric, 2}}, {});
    Show(jxselect::scrLogSheet);
    EXPECT_EQ(Grid().Model().Rows(), kFixed);
    // Without records the last row is the label row 2, so the click has to land on a header.
    Click(Qt::RightButton, 2, 1);
    ASSERT_TRUE(RecordMenu()->isVisible());
    MainFrame& frame = window->Frame();
    EXPECT_TRUE(frame.state.Menu("mnuAddRecord").enabled);
    for (const char* item : {"mnuEditRecord", "mnuInsertRecord", "mnuCopyRecord", "mnuDeleteRecord"})
        EXPECT_FALSE(frame.state.Menu(item).enabled) << item;
    RecordMenu()->hide();
}

TEST_F(LogSheetWindowTest, CopyPutsTheWorkingRangeOnTheClipboard) {
    Open();
    Show(jxselect::scrLogSheet);
    testing::SetRange(Repository(), 2, 2, 4);
    // Empties the message log, so that the single entry expected below is the one from the copy.
    ui::headless::Clear();
    screens->LogSheet().CopyLogSheet(false);
    const std::string text = jxqt::ClipboardText();
    const std::vector<std::string> lines = vb::Split(text, "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(vb::Split(lines[0], "\t").front(), Repository().GetFormattedData(2, 1));
    // A trailing line break would also add an empty last part to the split, making four lines out
    // of records 2 to 4.
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Log sheet data successfully copied to the clipboard.");
    EXPECT_EQ(ui::headless::Log()[0].title, "Copy Log Sheet");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbInformation);

    // With true the same range gives one line more than its three records.
    screens->LogSheet().CopyLogSheet(true);
    EXPECT_EQ(vb::Split(jxqt::ClipboardText(), "\r\n").size(), 4u);
}

TEST_F(LogSheetWindowTest, ANarrowCellWithALongTextGetsATip) {
    Open();
    Show(jxselect::scrLogSheet);
    jxgrid::GridModel& model = Grid().Model();
    const QPoint wide = CellCentre(kFixed, 1);
    QTest::mouseMove(Grid().viewport(), wide);
    EXPECT_EQ(screens->LogSheet().mobjToolTip().ToolCount(), 0u);
    // The text no longer fits the narrowed column. The pointer then goes to another row, so the
    // grid gets a move into a new cell.
    model.SetColWidth(1, 60);
    QTest::mouseMove(Grid().viewport(), CellCentre(kFixed + 1, 1));
    EXPECT_EQ(screens->LogSheet().mobjToolTip().ToolCount(), 1u);
    // Never over the names.
    QTest::mouseMove(Grid().viewport(), CellCentre(0, 1));
    EXPECT_EQ(screens->LogSheet().mobjToolTip().ToolCount(), 0u);
}

TEST_F(LogSheetWindowTest, PickingAVariableMovesTheCurrentColumnAndKeepsTheRow) {
    Open();
    Show(jxselect::scrLogSheet);
    window->Frame().viewer.currentRecord = 5;
    TheViewerState().currentField = 2;
    screens->LogSheet().ShowLogSheetRecord();
    // The 4 is a position in the navigation list, not a field number. The field comes from
    // RelativeIndex, which is why the checks use that and not 4.
    auto item = window->Navigation1().NavigationItems()->Item(vb::Variant(4));
    // Raising the event stands in for the user's pick and runs the handlers subscribed to it.
    window->Navigation1().ItemChanged.Raise(item);
    EXPECT_EQ(TheViewerState().currentField, item->RelativeIndex());
    EXPECT_EQ(Grid().Col(), item->RelativeIndex() - 1);
    EXPECT_EQ(Grid().Row(), kFixed + 4);
}

TEST_F(LogSheetWindowTest, HomeEndsTheSelectionAtTheFrozenColumns) {
    Open();
    Repository().setLockVar(2);
    Show(jxselect::scrLogSheet);
    Grid().Select(kFixed, 4, kFixed, 4);
    QTest::keyClick(&Grid(), Qt::Key_Home);
    // Columns 0 and 1 are frozen, so column 2 is the first free one. Home moves only the end of
    // the selection; its start stays in column 4.
    EXPECT_EQ(Grid().ColSel(), 2);
    EXPECT_EQ(Grid().Col(), 4);
}

}  // namespace
}  // namespace viewer
