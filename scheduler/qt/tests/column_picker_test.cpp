// The two column pickers, offscreen: rows in order with their ticks, the arrows, dragging, the tick
// column, Done and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"
#include "scheduler/qt/frmColumnPicker.h"
#include "scheduler/qt/tests/QtTestSupport.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::qt::frmColumnPicker;
using sched::qt::testing::App;
using sched::qt::testing::Screenshot;

// Each test opens a real column picker over a fresh scheduler world, drives it by mouse, buttons
// or grid model, and reads the result from the picker's rows or from the scheduler's report items.
// The picker copies order and ticks into its grid when it is built, so a test changes the items
// before it calls Status() or Log(). Edits stay in the grid until Done writes them back. Closing a
// picker posts its deletion, so tests that look at GridPickerOpen afterwards first run the
// deferred deletions by hand.
class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        // The application has to exist before a widget is constructed, and the pickers are
        // widgets.
        App();
        S().objTaskGrid->setSelectedList();
        S().objReport->setSelectedList();
    }
    void TearDown() override {
        // A picker that was closed and deleted in the test has left a null QPointer here, and
        // deleting null does nothing. The rest are deleted now, while the scheduler they refer to
        // still exists.
        for (QPointer<frmColumnPicker>& picker : open) delete picker.data();
    }
    frmColumnPicker& Status() { return Keep(sched::qt::NewStatusColumnPicker(S(), nullptr)); }
    frmColumnPicker& Log() { return Keep(sched::qt::NewLogColumnPicker(S(), nullptr)); }
    frmColumnPicker& Keep(frmColumnPicker* picker) {
        // The pointer is recorded before the window is shown, so TearDown finds it however the
        // test ends.
        open.emplace_back(picker);
        picker->show();
        return *picker;
    }
    sched::JXScheduler& S() { return world.scheduler; }
    sched::ReportItems& TaskItems() { return S().objTaskGrid->getReportItems(); }
    static std::string Text(frmColumnPicker& p, int row) { return p.grdreport().Model().TextMatrix(row, 1); }
    // Rows count from 0 and items from 1, so in the default order row 4 holds item 5. The number
    // travels with the row and tells which item a moved row stands for.
    static int Item(frmColumnPicker& p, int row) {
        return static_cast<int>(vb::NumberOrZero(p.grdreport().Model().RowData(row)));
    }
    static bool Ticked(frmColumnPicker& p, int row) {
        return p.grdreport().Model().CellChecked(row, 0) == jxgrid::gridChecked;
    }
    // The point is in viewport coordinates, which is why the mouse events go to Viewport() and not
    // to the grid widget itself.
    static QPoint CellCentre(frmColumnPicker& p, int row, int col) {
        return p.grdreport().CellRect(row, col).center();
    }
    static QWidget* Viewport(frmColumnPicker& p) { return p.grdreport().viewport(); }

    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
    std::vector<QPointer<frmColumnPicker>> open;
};

TEST_F(Picker, BothPickersShowTheirTextsWhole) {
    jxtesting::ExpectLegible(Status(), "scheduler_picker_status");
    jxtesting::ExpectLegible(Log(), "scheduler_picker_log");
}

TEST_F(Picker, RowsFollowTheOrderAndTicksTheShownColumns) {
    // Items 1 and 2 swap places, so row 0 shows item 2 and row 1 item 1. Item 3 keeps its place
    // and appears unticked in row 2.
    TaskItems().Item(1).OrderIndex = 2;
    TaskItems().Item(2).OrderIndex = 1;
    TaskItems().Item(3).Enabled = false;
    frmColumnPicker& p = Status();
    EXPECT_TRUE(S().flags.GridPickerOpen);
    EXPECT_EQ(p.windowTitle(), "Select Status Window Fields to Display");
    EXPECT_EQ(p.grdreport().Model().Rows(), 23);
    EXPECT_EQ(Text(p, 0), "Run");
    EXPECT_EQ(Item(p, 0), 2);
    EXPECT_EQ(Text(p, 1), "Task Name");
    EXPECT_EQ(Item(p, 1), 1);
    EXPECT_FALSE(Ticked(p, 2));
    EXPECT_TRUE(Ticked(p, 3));
    EXPECT_EQ(Text(p, 22), "Condition Value");
    EXPECT_EQ(p.grdreport().Row(), 0);
    EXPECT_EQ(p.grdreport().Col(), 1);
    // The selection starts in the first row, from which a row can move down but not up.
    EXPECT_FALSE(p.cmdOrderUp().isEnabled());
    EXPECT_TRUE(p.cmdOrderDown().isEnabled());
    EXPECT_TRUE(p.lblINfo().alignment() & Qt::AlignLeft);
    Screenshot(p, "scheduler_status_column_picker.png");
    frmColumnPicker& log = Log();
    EXPECT_EQ(log.windowTitle(), "Select Log Window Fields to Display");
    EXPECT_TRUE(log.lblINfo().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(
        log.lblINfo().text().toStdString(),
        "Check All Log Window Fields you wish displayed. Use mouse button to drag and re-order fields or "
        "the arrow buttons.");
    Screenshot(log, "scheduler_log_column_picker.png");
}

// The arrows sit 30 twips inside the ORDER bar's left and top edges and end inside it.
TEST_F(Picker, ArrowsSitInsideTheOrderBar) {
    for (frmColumnPicker* p : {&Status(), &Log()}) {
        const QLabel* bar = p->findChild<QLabel*>("lblOrder");
        ASSERT_NE(bar, nullptr);
        const int inset = jxqt::TwipsToPixels(30);
        EXPECT_EQ(p->cmdOrderDown().pos(), bar->pos() + QPoint(inset, inset));
        // Both arrows share the 30 twip top inset; the up arrow starts 1560 twips from the bar's
        // left edge, to the right of the down arrow.
        EXPECT_EQ(p->cmdOrderUp().pos(), bar->pos() + QPoint(jxqt::TwipsToPixels(1560), inset));
        for (const QPushButton* arrow : {&p->cmdOrderDown(), &p->cmdOrderUp()})
            EXPECT_TRUE(bar->geometry().contains(arrow->geometry())) << arrow->objectName().toStdString();
    }
    Screenshot(Status(), "scheduler_picker_order_bar.png");
}

TEST_F(Picker, ArrowsMoveTextItemAndTickTogether) {
    TaskItems().Item(22).Enabled = false;
    frmColumnPicker& p = Status();
    // Row 21 holds item 22, the last but one, so both arrows work. One step down makes it the last
    // row and disables the down arrow, while item 23 moves up to row 21 with its own tick.
    p.grdreport().Select(21, 1, 21, 1);
    EXPECT_TRUE(p.cmdOrderUp().isEnabled());
    EXPECT_TRUE(p.cmdOrderDown().isEnabled());
    p.cmdOrderDown().click();
    EXPECT_EQ(p.grdreport().Row(), 22);
    EXPECT_FALSE(p.cmdOrderDown().isEnabled());
    EXPECT_EQ(Text(p, 22), "Condition");
    EXPECT_EQ(Item(p, 22), 22);
    EXPECT_FALSE(Ticked(p, 22));
    EXPECT_EQ(Text(p, 21), "Condition Value");
    EXPECT_TRUE(Ticked(p, 21));
    p.cmdOrderUp().click();
    EXPECT_EQ(p.grdreport().Row(), 21);
    EXPECT_EQ(Text(p, 21), "Condition");
    EXPECT_FALSE(Ticked(p, 21));
}

TEST_F(Picker, DraggedRowKeepsItsTextItemAndTick) {
    TaskItems().Item(2).Enabled = false;
    frmColumnPicker& p = Status();
    // The press alone selects the row, puts the current column on 0 and colours the text cell. The
    // release undoes both: the column returns to 1 and the colour is gone from the row's new
    // place.
    QTest::mousePress(Viewport(p), Qt::LeftButton, {}, CellCentre(p, 1, 1));
    EXPECT_EQ(p.grdreport().Row(), 1);
    EXPECT_EQ(p.grdreport().Col(), 0);
    EXPECT_EQ(p.grdreport().Model().Format(1, 1).backColor, 0x0000FFu);
    QTest::mouseMove(Viewport(p), CellCentre(p, 3, 1));
    // The release decides the target: row 1 lands in row 4, although the last move was over row 3.
    // The rows between shift up by one, so item 3 goes from row 2 to row 1.
    QTest::mouseRelease(Viewport(p), Qt::LeftButton, {}, CellCentre(p, 4, 1));
    EXPECT_EQ(Text(p, 4), "Run");
    EXPECT_EQ(Item(p, 4), 2);
    EXPECT_FALSE(Ticked(p, 4));
    EXPECT_EQ(Text(p, 1), "Parameters");
    EXPECT_TRUE(Ticked(p, 1));
    EXPECT_NE(p.grdreport().Model().Format(4, 1).backColor, 0x0000FFu);
    EXPECT_EQ(p.grdreport().Row(), 4);
    EXPECT_EQ(p.grdreport().Col(), 1);
    p.cmdDone().click();
    // Done stores the row plus one: item 2 in row 4 gets 5, item 3 in row 1 gets 2.
    EXPECT_EQ(TaskItems().Item(2).OrderIndex, 5);
    EXPECT_EQ(TaskItems().Item(3).OrderIndex, 2);
}

TEST_F(Picker, ClickInTheTickColumnToggles) {
    frmColumnPicker& p = Status();
    QTest::mouseClick(Viewport(p), Qt::LeftButton, {}, CellCentre(p, 5, 0));
    EXPECT_FALSE(Ticked(p, 5));
    EXPECT_EQ(p.grdreport().Row(), 5);
    QTest::mouseClick(Viewport(p), Qt::LeftButton, {}, CellCentre(p, 5, 0));
    EXPECT_TRUE(Ticked(p, 5));
    EXPECT_EQ(TaskItems().Item(6).Enabled, true);
}

TEST_F(Picker, DoneWritesOrderAndTicksAndRaisesOnlyItsFlag) {
    frmColumnPicker& p = Log();
    for (int row = 0; row < 23; ++row) {
        // Row 4, which is item 5, is the one tick left, so the report ends with one selected
        // column whose index is 5.
        if (row != 4) p.grdreport().Model().SetCellChecked(row, 0, jxgrid::gridUnchecked);
    }
    p.grdreport().Select(0, 1, 0, 1);
    p.cmdOrderDown().click();
    p.cmdDone().click();
    sched::ReportClass& report = *S().objReport;
    EXPECT_EQ(report.SelectedCount(), 1);
    EXPECT_EQ(report.SelectedIndex(1), 5);
    EXPECT_EQ(report.getReportItems().Item(1).OrderIndex, 2);
    EXPECT_EQ(report.getReportItems().Item(2).OrderIndex, 1);
    EXPECT_TRUE(S().flags.LogGridChanged);
    EXPECT_FALSE(S().flags.TaskGridChanged);
    // No event loop runs in the test, so a deletion posted by closing the window happens only when
    // it is asked for here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(S().flags.GridPickerOpen);
    EXPECT_EQ(S().objTaskGrid->SelectedCount(), 23);
}

TEST_F(Picker, ClosingWritesNothingAndClearsTheOpenFlag) {
    frmColumnPicker& status = Status();
    frmColumnPicker& log = Log();
    status.grdreport().Model().SetCellChecked(0, 0, jxgrid::gridUnchecked);
    status.grdreport().Select(0, 1, 0, 1);
    status.cmdOrderDown().click();
    status.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The flag is shared and does not count windows: it reads false once the status picker is
    // gone, though the log picker is still visible.
    EXPECT_FALSE(S().flags.GridPickerOpen);
    EXPECT_TRUE(log.isVisible());
    EXPECT_TRUE(TaskItems().Item(1).Enabled);
    EXPECT_EQ(TaskItems().Item(1).OrderIndex, 1);
    EXPECT_FALSE(S().flags.TaskGridChanged);
}

TEST_F(Picker, DuplicatedOrderListsEveryItemOnce) {
    // Items 1 and 5 now both claim place 1. The lower item number comes first, so they take rows 0
    // and 1, and the other items must neither vanish nor repeat.
    TaskItems().Item(5).OrderIndex = 1;
    frmColumnPicker& p = Status();
    std::vector<int> items;
    for (int row = 0; row < 23; ++row) items.push_back(Item(p, row));
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    // The sorted numbers must be exactly 1 to 23, which rules out both a lost and a doubled item.
    for (int n = 1; n <= 23; ++n) EXPECT_EQ(sorted[static_cast<size_t>(n - 1)], n);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 5);
    p.cmdDone().click();
    // Done renumbers by row, which removes the duplicate: item 1 gets 1 and item 5 gets 2.
    for (int n = 1; n <= 23; ++n)
        EXPECT_EQ(TaskItems().Item(items[static_cast<size_t>(n - 1)]).OrderIndex, n);
}

}  // namespace
