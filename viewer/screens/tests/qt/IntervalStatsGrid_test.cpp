/*
 * Checks how a table of interval statistics is laid out in a two-column grid, both in the grid's
 * model and in pixels. A helper builds the table with known texts and hidden rows,
 * ShowIntervalStatsRows copies it into the grid, and the tests read the cells back. Filling the
 * same grid a second time must leave nothing of the first table behind.
 */
#include "viewer/screens/qt/IntervalStatsGrid.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/grid/Grid.h"
#include "platform/vb/Conversions.h"
#include "testing/QtTesting.h"

namespace viewer {
namespace {

// Only rows 1, 2, 6, 7 and 11 are visible, plus 3 and 8 with units. Other rows get generic texts
// such as "Label 3" and "30", so a cell in the wrong place is recognisable.
IntervalStatsTable Table(const std::string& frequency, bool withUnits) {
    IntervalStatsTable rows;
    for (int i = 0; i < kIntervalStatsRows; ++i) {
        rows[i].Label = "Label " + std::to_string(i);
        rows[i].Value = std::to_string(i * 10);
        rows[i].Hidden =
            !(i == 1 || i == 2 || i == 6 || i == 7 || i == 11 || (withUnits && (i == 3 || i == 8)));
    }
    // The special rows come after the loop because they replace its texts. Clearing row 0 also
    // clears its flag, so it has to be hidden again.
    rows[0] = {};
    rows[0].Hidden = true;
    rows[1].Label = "Interval Duration >>";
    rows[1].Value = "Shiftly";
    rows[1].ValueData = kEditableCellData;
    rows[2].Label = "Frequency";
    rows[2].LabelData = "Frequency";
    rows[2].Value = frequency;
    // A heading carries the same text in both columns, and its row is expected to merge into one
    // centred cell.
    for (int heading : {6, 10}) {
        rows[heading].Label = rows[heading].Value = heading == 6 ? "Combined Totals" : "Statistics";
        rows[heading].Heading = true;
    }
    return rows;
}

TEST(IntervalStatsGrid, LaysTheRowsOut) {
    jxtesting::App();
    jxgrid::Grid grid;
    grid.resize(260, 260);
    qt::ShowIntervalStatsRows(grid, Table("12", false));
    const jxgrid::GridModel& model = grid.Model();
    EXPECT_EQ(model.Rows(), 19);
    EXPECT_EQ(model.Cols(), 2);
    EXPECT_EQ(model.FixedRows(), 1);
    std::vector<int> visible;
    // Hidden rows remain in the model and keep their numbers, so the visible ones are collected by
    // row index.
    for (int row = 0; row < model.Rows(); ++row)
        if (!model.RowHidden(row)) visible.push_back(row);
    EXPECT_EQ(visible, (std::vector<int>{1, 2, 6, 7, 11}));
    EXPECT_EQ(model.TextMatrix(1, 0), "Interval Duration >>");
    EXPECT_EQ(model.TextMatrix(1, 1), "Shiftly");
    EXPECT_EQ(vb::CStr(model.CellData(1, 1)), "*");
    EXPECT_EQ(vb::CStr(model.CellData(2, 0)), "Frequency");
    EXPECT_EQ(model.ColAlignment(1), jxgrid::gridAlignRightCenter);
    EXPECT_TRUE(model.MergeRow(6));
    EXPECT_FALSE(model.MergeRow(7));
    // Asked about column 1, the merged range starts at column 0: the heading spans both columns.
    EXPECT_EQ(model.MergedRange(6, 1).col1, 0);
    EXPECT_EQ(model.EffectiveAlignment(6, 0), jxgrid::gridAlignCenterCenter);
    // The cursor is left on the value of the interval duration, the cell marked as editable.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(grid.ExtendLastCol());
    grid.show();
    jxtesting::Screenshot(grid, "interval_stats_grid.png");

    // A refill for another interval rewrites every cell.
    qt::ShowIntervalStatsRows(grid, Table("3", true));
    // Row 3 was hidden in the first table, so the refill must bring rows back as well as change
    // texts.
    EXPECT_EQ(model.TextMatrix(2, 1), "3");
    EXPECT_FALSE(model.RowHidden(3));
    EXPECT_EQ(model.TextMatrix(3, 0), "Label 3");
}

// Both columns keep the width of their texts: a pane narrower than the two scrolls to the values
// rather than cutting the labels.
TEST(IntervalStatsGrid, BothColumnsKeepTheirTextsWholeInANarrowPane) {
    jxtesting::App();
    jxgrid::Grid grid;
    grid.resize(190, 260);
    grid.show();
    qt::ShowIntervalStatsRows(grid, Table("2.000", false));
    // Pending events are run before measuring, so that the cell rectangles reflect the new size
    // and contents.
    QApplication::processEvents();
    EXPECT_EQ(grid.LeftCol(), 0);
    const QRect inside = grid.viewport()->rect();
    EXPECT_GE(grid.CellRect(1, 0).width(), grid.LineWidthPixels("Interval Duration >>", false));
    EXPECT_TRUE(inside.contains(grid.CellRect(1, 0)));
    jxtesting::Screenshot(grid, "interval_stats_grid_narrow.png");
    // The values show whole once the grid is scrolled to them.
    grid.SetLeftCol(1);
    QApplication::processEvents();
    // The earlier viewport rectangle still holds here, since only the scroll position changed.
    // After the resize below it is read anew.
    const QRect value = grid.CellRect(1, 1);
    EXPECT_GE(value.width(), grid.LineWidthPixels("Shiftly", false));
    EXPECT_TRUE(inside.contains(value));

    // A wider pane shows both, the values stretched to its width.
    grid.SetLeftCol(0);
    grid.resize(400, 260);
    QApplication::processEvents();
    for (int col = 0; col < 2; ++col)
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(1, col))) << col;
    // QRect::right() is the last pixel inside, so adding one gives the width that the stretched
    // column must reach exactly.
    EXPECT_EQ(grid.CellRect(1, 1).right() + 1, grid.viewport()->width());
    jxtesting::Screenshot(grid, "interval_stats_grid_wide.png");
}

}  // namespace
}  // namespace viewer
