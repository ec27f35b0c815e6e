/*
 * Builds grid models in memory, changes them through their setters and compares what the getters
 * read back. Many tests walk a table of cases, with the case's values in the failure message;
 * where the model is made inside the loop each case starts afresh, and elsewhere the steps build
 * on each other, so their order matters. Rows and columns count from 0 with the fixed ones first,
 * which makes row 1 the first scrolling row of a grid with one header. ErrorOf turns a raised
 * error into its number, with 0 for none. The fitting tests measure with CharacterWidths, so
 * expected widths can be worked out by hand, and the bound-grid tests replace stored texts with a
 * Records source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <thread>

#include "platform/qt/grid/EditMask.h"
#include "platform/qt/grid/GridModel.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/tests/vb_test_util.h"

namespace {

using jxgrid::CellRange;
using jxgrid::GridModel;
using vb::testing::ErrorOf;

// A model of `rows` x `cols` with one fixed row and column and "r,c" texts in every cell.
void Fill(GridModel& model, int rows, int cols) {
    // The counts come first because writing outside them raises SubscriptOutOfRange. The loops
    // cover the fixed row and column too, so a header cell such as 0,1 reads "0,1".
    model.SetCols(cols);
    model.SetRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) model.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
}

// What a cell's format reads.
struct ExpectedFormat {
    int row, col;
    uint32_t back, fore;
    bool bold;
    int alignment;
    // Defaults to 0 so that cases without a border can leave it out.
    int left = 0;  // the border's left edge
};

// Compares the listed attributes only: of the border just the left edge is read, and a picture is
// not looked at. EXPECT rather than ASSERT lets the remaining cells be checked after a mismatch.
void ExpectFormats(const GridModel& model, std::span<const ExpectedFormat> cases) {
    for (const auto& c : cases) {
        const jxgrid::CellFormat& f = model.Format(c.row, c.col);
        EXPECT_EQ(f.backColor, c.back) << c.row << "," << c.col;
        EXPECT_EQ(f.foreColor, c.fore) << c.row << "," << c.col;
        EXPECT_EQ(f.bold, c.bold) << c.row << "," << c.col;
        EXPECT_EQ(f.alignment, c.alignment) << c.row << "," << c.col;
        EXPECT_EQ(f.border.left, c.left) << c.row << "," << c.col;
    }
}

// Starts below the fixed rows, so element 0 is the first scrolling row. Hidden rows are included,
// since RowShown is not consulted.
std::vector<std::string> Column(const GridModel& model, int col) {
    std::vector<std::string> texts;
    for (int r = model.FixedRows(); r < model.Rows(); ++r) texts.push_back(model.TextMatrix(r, col));
    return texts;
}

TEST(GridModelCounts, CountsChangeAtAnyTimeAndKeepWhatStays) {
    GridModel model;
    Fill(model, 5, 4);
    // Dropping every column must take the fixed column along, or the fixed count would exceed the
    // count itself. The rows are counted apart and stay at 5.
    model.SetCols(0);
    EXPECT_EQ(model.Cols(), 0);
    EXPECT_EQ(model.FixedCols(), 0);
    EXPECT_EQ(model.Rows(), 5);
    model.SetCols(2);
    EXPECT_EQ(model.TextMatrix(4, 1), "") << "cells of columns added again start empty";
    Fill(model, 5, 4);
    model.SetRows(3);
    EXPECT_EQ(model.TextMatrix(2, 3), "2,3");
    // With 3 rows left the valid rows are 0 to 2, so 3 is the first one refused. A negative count
    // is refused as a property value, not as a subscript.
    EXPECT_EQ(ErrorOf([&] { model.TextMatrix(3, 0); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { model.SetRows(-1); }), vb::err::InvalidPropertyValue);
}

TEST(GridModelCounts, CellsKeepWhatStaysAsLongGridsWidenNarrowAndShrink) {
    GridModel model;
    constexpr int kRows = 3000;
    Fill(model, kRows, 3);
    // Colours every seventh row with one of five colours, so formatted and plain cells alternate
    // down the column. Row 700 is a multiple of 7 and 700 % 5 + 1 is 1, hence 0x000100 below; row
    // 2999 is not a multiple of 7 and stays at 0.
    for (int r = 0; r < kRows; r += 7) model.SetBackColor(r, 2, 0x000100u * static_cast<uint32_t>(r % 5 + 1));
    model.SetCellDataText(kRows - 1, 1, "tip");
    // Text and colour are checked together because both have to follow a cell when the grid is
    // resized; the step's name tells apart checks on the same cell.
    auto check = [&](const char* step, int row, int col, const std::string& text, uint32_t back) {
        EXPECT_EQ(model.TextMatrix(row, col), text) << step << " " << row << "," << col;
        EXPECT_EQ(model.Format(row, col).backColor, back) << step << " " << row << "," << col;
    };
    // A column at a time, as callers that add columns one by one do.
    for (int c = 4; c <= 40; ++c) model.SetCols(c);
    check("widened", 700, 2, "700,2", 0x000100u * 1);
    check("widened", kRows - 1, 2, std::to_string(kRows - 1) + ",2", 0);
    check("widened", 5, 39, "", 0);
    EXPECT_EQ(model.CellDataText(kRows - 1, 1), "tip");
    model.SetTextMatrix(9, 39, "far");
    // Narrowing to 2 columns discards column 2 with its texts and colours. Row 7 had a colour
    // there, so a leftover would show once the grid is widened again, while column 1 has to come
    // through untouched.
    model.SetCols(2);
    model.SetCols(40);
    check("narrowed and widened", 9, 39, "", 0);
    check("narrowed and widened", 7, 2, "", 0);
    check("narrowed and widened", 7, 1, "7,1", 0);
    EXPECT_EQ(model.CellDataText(kRows - 1, 1), "tip");
    model.SetBackColor(kRows - 2, 3, 0xAB);
    // Only rows 0 to 3 survive. The colour just set in row 2998 and the tip in row 2999 must not
    // reappear when the count returns to 3000, but 3,1 in the last surviving row must.
    model.SetRows(4);
    model.SetRows(kRows);
    check("shrunk and grown", kRows - 2, 3, "", 0);
    EXPECT_EQ(model.CellDataText(kRows - 1, 1), "") << "rows added again start empty";
    check("shrunk and grown", 3, 1, "3,1", 0);
    // Marks the row about to be removed. After RemoveItem(2) the old row 3 sits at row 2, so 2,1
    // has to read "3,1" without the colour. AddItem then appends at row 2999 with its text in
    // column 0 and the other cells empty.
    model.SetTextMatrix(2, 1, "going");
    model.SetBackColor(2, 1, 0xCD);
    model.RemoveItem(2);
    model.AddItem("new");
    check("removed and added", kRows - 1, 0, "new", 0);
    check("removed and added", kRows - 1, 1, "", 0);
    check("removed and added", 2, 1, "3,1", 0);
}

// The column is taken out and put back so that it ends at index `to`, and those between close up:
// moving 1 to 3 turns columns 0 1 2 3 into 0 2 3 1. Equal indexes leave the order alone. The
// colour and the width must turn up at `to` as well.
TEST(GridModelCounts, AMovedColumnTakesItsCellsFormatsAndSettings) {
    const struct {
        int from, to;
        std::vector<std::string> row1;
    } cases[] = {
        {1, 3, {"1,0", "1,2", "1,3", "1,1"}},
        {3, 0, {"1,3", "1,0", "1,1", "1,2"}},
        {2, 2, {"1,0", "1,1", "1,2", "1,3"}},
    };
    for (const auto& c : cases) {
        GridModel model;
        Fill(model, 3, 4);
        model.SetBackColor(1, c.from, 0x42);
        model.SetColWidth(c.from, 1234);
        model.MoveCol(c.from, c.to);
        std::vector<std::string> row1;
        for (int col = 0; col < 4; ++col) row1.push_back(model.TextMatrix(1, col));
        EXPECT_EQ(row1, c.row1) << c.from << " -> " << c.to;
        EXPECT_EQ(model.Format(1, c.to).backColor, 0x42u) << c.from << " -> " << c.to;
        EXPECT_EQ(model.ColWidth(c.to), 1234) << c.from << " -> " << c.to;
    }
}

// Fixed and frozen rows together may fill the count but not exceed it: 2 + 3 of 10 passes and so
// does 10 + 0, while 11 fixed or 2 + 9 = 11 is refused.
TEST(GridModelCounts, FixedAndFrozenAreasStayInsideTheCounts) {
    const struct {
        int rows, fixedRows, frozenRows;
        int error;
    } cases[] = {
        {10, 2, 3, 0},
        {10, 10, 0, 0},
        {10, 11, 0, vb::err::InvalidPropertyValue},
        {10, 2, 9, vb::err::InvalidPropertyValue},
    };
    for (const auto& c : cases) {
        GridModel model;
        model.SetRows(c.rows);
        // Both setters run in one call, so the error may come from either: 11 fixed rows fail at
        // the first, 9 frozen ones at the second, which relies on the fixed count already being
        // set.
        const int error = ErrorOf([&] {
            model.SetFixedRows(c.fixedRows);
            model.SetFrozenRows(c.frozenRows);
        });
        EXPECT_EQ(error, c.error) << c.fixedRows << " fixed, " << c.frozenRows << " frozen";
        if (!error) {
            EXPECT_TRUE(model.IsFixed(c.fixedRows - 1, 1));
            EXPECT_EQ(model.FrozenRows(), c.frozenRows);
        }
    }
    GridModel shrinking;
    shrinking.SetRows(10);
    shrinking.SetFixedRows(3);
    shrinking.SetFrozenRows(4);
    // The 3 fixed rows take precedence, leaving room for 5 - 3 = 2 of the 4 frozen ones.
    shrinking.SetRows(5);
    EXPECT_EQ(shrinking.FixedRows(), 3);
    EXPECT_EQ(shrinking.FrozenRows(), 2) << "frozen rows shrink with the count";
}

TEST(GridModelCells, TextsValuesDataAndColoursPerCell) {
    GridModel model;
    Fill(model, 3, 3);
    model.SetTextMatrix(1, 1, "line 1\r\nline 2");
    EXPECT_EQ(model.TextMatrix(1, 1), "line 1\r\nline 2");
    const struct {
        const char* text;
        // The number a text reads as. Spaces around it are ignored and an exponent counts, but the
        // whole text has to be a number: "3x" gives 0, not 3. Empty text gives 0 as well.
        double value;
    } values[] = {{"12.5", 12.5}, {"", 0}, {" 7 ", 7}, {"abc", 0}, {"3x", 0}, {"-2e3", -2000}};
    for (const auto& v : values) {
        model.SetTextMatrix(2, 2, v.text);
        EXPECT_DOUBLE_EQ(model.ValueMatrix(2, 2), v.value) << '"' << v.text << '"';
    }
    // A cell's data and its data text are two separate values; setting the second must leave the
    // 42 in place.
    model.SetCellData(1, 2, vb::Variant(42));
    model.SetCellDataText(1, 2, "the tip");
    EXPECT_EQ(vb::CLng(model.CellData(1, 2)), 42);
    EXPECT_EQ(model.CellDataText(1, 2), "the tip");
    EXPECT_EQ(model.Format(2, 1).backColor, 0u) << "0 reads as no colour of its own";
    model.SetBackColor(2, 1, 0x00FF00);
    model.SetBold(2, 1, true);
    EXPECT_EQ(model.Format(2, 1).backColor, 0x00FF00u);
    EXPECT_TRUE(model.Format(2, 1).bold);
    EXPECT_FALSE(model.Format(2, 2).bold);
}

// Texts go into one row from the given column rightwards, one per cell. An empty text overwrites
// its cell, line breaks stay inside theirs, and cells left of the start are untouched.
TEST(GridModelCells, RowTextsFillCellsToTheRightAndCheckBeforeWriting) {
    GridModel model;
    Fill(model, 3, 4);
    std::vector<std::string> texts = {"a", "", "c\r\nd"};
    model.SetRowTexts(2, 1, texts);
    EXPECT_EQ(model.TextMatrix(2, 0), "2,0");
    EXPECT_EQ(model.TextMatrix(2, 1), "a");
    EXPECT_EQ(model.TextMatrix(2, 2), "");
    EXPECT_EQ(model.TextMatrix(2, 3), "c\r\nd");
    EXPECT_EQ(model.TextMatrix(1, 1), "1,1");
    model.SetRowTexts(0, 0, {});
    EXPECT_EQ(model.TextMatrix(0, 0), "0,0") << "no texts change nothing";
    ASSERT_NE(model.StoredText(2, 3), nullptr);
    EXPECT_EQ(*model.StoredText(2, 3), "c\r\nd");
    // A column outside the grid raises an error instead of returning null, which keeps null free
    // for cells whose text the model does not hold itself.
    EXPECT_EQ(ErrorOf([&] { model.StoredText(2, 4); }), vb::err::SubscriptOutOfRange);
    const struct {
        int row, col;
        size_t count;
    } outside[] = {{3, 0, 1}, {-1, 0, 1}, {0, 2, 3}, {0, -1, 2}};
    for (const auto& c : outside) {
        std::vector<std::string> more(c.count, "new");
        EXPECT_EQ(ErrorOf([&] { model.SetRowTexts(c.row, c.col, more); }), vb::err::SubscriptOutOfRange)
            << c.row << "," << c.col;
        // In the third case 0,2 is the first cell that would be filled before the overflow at
        // column 4, so its old text shows that the whole span is checked before anything is
        // written.
        EXPECT_EQ(model.TextMatrix(0, 2), "0,2") << "nothing written before the check";
    }
}

// The lookup goes from the cell's own alignment to its column's, and then to general. In the fixed
// row the column's fixed alignment applies instead, so 0,1 is centred while 1,1 below it is right
// aligned.
TEST(GridModelCells, AlignmentOfCellElseColumnElseGeneral) {
    GridModel model;
    Fill(model, 4, 3);
    model.SetColAlignment(1, jxgrid::gridAlignRightCenter);
    model.SetFixedAlignment(1, jxgrid::gridAlignCenterCenter);
    model.SetCellAlignment(2, 1, jxgrid::gridAlignLeftTop);
    // The corners are given bottom first, rows 3 to 2. Both 2,2 and 3,2 are expected to change, so
    // a range has to be put in order before it is walked.
    model.FormatRange({3, 2, 2, 2},
                      [](jxgrid::CellFormat& f) { f.alignment = jxgrid::gridAlignCenterBottom; });
    const struct {
        int row, col, alignment;
    } cases[] = {
        {1, 1, jxgrid::gridAlignRightCenter},  {2, 1, jxgrid::gridAlignLeftTop},
        {0, 1, jxgrid::gridAlignCenterCenter}, {1, 0, jxgrid::gridAlignGeneral},
        {2, 2, jxgrid::gridAlignCenterBottom}, {3, 2, jxgrid::gridAlignCenterBottom},
        {1, 2, jxgrid::gridAlignGeneral},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.EffectiveAlignment(c.row, c.col), c.alignment) << c.row << "," << c.col;
    EXPECT_EQ(ErrorOf([&] { model.SetColAlignment(0, 10); }), vb::err::InvalidPropertyValue);
}

// A range formatted at once may share one format between its cells: a later edit of one cell, or a
// second range over part of it, must change only the cells it names.
TEST(GridModelCells, FormattingARangeThenOneCellChangesOnlyThatCell) {
    GridModel model;
    Fill(model, 5, 4);
    // Makes 2,2 differ from its neighbours before the range is coloured. The range edit must
    // change only the colour in each cell, not overwrite them all with one format, or this bold
    // would be lost.
    model.SetBold(2, 2, true);
    model.FormatRange({1, 1, 4, 3}, [](jxgrid::CellFormat& f) { f.backColor = 0x0000FF; });
    model.SetCellAlignment(3, 1, jxgrid::gridAlignLeftTop);
    model.FormatRange({4, 1, 4, 2}, [](jxgrid::CellFormat& f) { f.foreColor = 0x00FF00; });
    // Covers only rows 1 and 2 of column 3, so 1,3 gains a left edge and 3,3, coloured in the same
    // range edit, must not.
    model.SetBorderRange({1, 3, 2, 3}, 0xFF, 1, 1, 1, 1, 0, 0);
    const ExpectedFormat cases[] = {
        {1, 1, 0x0000FF, 0, false, jxgrid::kAlignmentUnset, 0},
        {2, 2, 0x0000FF, 0, true, jxgrid::kAlignmentUnset, 0},
        {3, 1, 0x0000FF, 0, false, jxgrid::gridAlignLeftTop, 0},
        {3, 2, 0x0000FF, 0, false, jxgrid::kAlignmentUnset, 0},
        {4, 1, 0x0000FF, 0x00FF00, false, jxgrid::kAlignmentUnset, 0},
        {4, 3, 0x0000FF, 0, false, jxgrid::kAlignmentUnset, 0},
        {1, 3, 0x0000FF, 0, false, jxgrid::kAlignmentUnset, 1},
        {3, 3, 0x0000FF, 0, false, jxgrid::kAlignmentUnset, 0},
        {1, 0, 0, 0, false, jxgrid::kAlignmentUnset, 0},
    };
    ExpectFormats(model, cases);
}

TEST(GridModelCells, CellsFormattedAlikeStayApartWhenOneChanges) {
    GridModel model;
    Fill(model, 6, 5);
    // A cell's own format given up in a range edit, then a format made for the next cells.
    model.SetBackColor(1, 1, 0x0000FF);
    model.FormatRange({1, 1, 1, 3}, [](jxgrid::CellFormat& f) { f.bold = true; });
    // Cells coloured one by one alike, then one of them changed and one put back to the defaults.
    for (int c = 1; c < 5; ++c) model.SetBackColor(3, c, 0x00FF00);
    // Cells 3,1 to 3,4 look alike at this point. Changing the text colour of 3,2 must not reach
    // 3,1 or 3,3, and setting the background of 3,4 to 0 must clear that cell alone.
    model.SetForeColor(3, 2, 0xFF0000);
    model.SetBackColor(3, 4, 0);
    // A range over cells of several formats, some repeating.
    model.FormatRange({3, 1, 4, 4}, [](jxgrid::CellFormat& f) { f.alignment = jxgrid::gridAlignRightTop; });
    // The range has just given 4,1 to 4,4 the same format; 4,2 has to stay plain when 4,1 turns
    // bold.
    model.SetBold(4, 1, true);
    const ExpectedFormat cases[] = {
        {1, 1, 0x0000FF, 0, true, jxgrid::kAlignmentUnset},
        {1, 2, 0, 0, true, jxgrid::kAlignmentUnset},
        {1, 3, 0, 0, true, jxgrid::kAlignmentUnset},
        {1, 4, 0, 0, false, jxgrid::kAlignmentUnset},
        {3, 1, 0x00FF00, 0, false, jxgrid::gridAlignRightTop},
        {3, 2, 0x00FF00, 0xFF0000, false, jxgrid::gridAlignRightTop},
        {3, 3, 0x00FF00, 0, false, jxgrid::gridAlignRightTop},
        {3, 4, 0, 0, false, jxgrid::gridAlignRightTop},
        {4, 1, 0, 0, true, jxgrid::gridAlignRightTop},
        {4, 2, 0, 0, false, jxgrid::gridAlignRightTop},
        {5, 1, 0, 0, false, jxgrid::kAlignmentUnset},
    };
    ExpectFormats(model, cases);
}

// Follows the picture's lifetime through a weak pointer, which sees the object without keeping it
// alive. The steps run in order on one model, each starting from what the last one left.
TEST(GridModelCells, APictureGoesWithTheLastCellThatShowsIt) {
    GridModel model;
    Fill(model, 4, 3);
    auto picture = std::make_shared<vb::Object>();
    const std::weak_ptr<vb::Object> watch = picture;
    model.SetPicture(1, 1, picture, jxgrid::gridAlignCenterCenter);
    model.SetPicture(2, 1, picture, jxgrid::gridAlignCenterCenter);
    model.SetPicture(3, 1, picture, jxgrid::gridAlignCenterCenter);
    // Gives up the test's own reference. From here the cells alone keep the picture alive, so
    // expiry means that the model has let go of it.
    picture.reset();
    const struct {
        std::function<void()> step;
        // Clearing 1,1 leaves two users, and removing row 2 leaves one, which moves up from row 3
        // to row 2. Clearing texts does not touch formatting, so the picture stays; SetRows(2)
        // then cuts off row 2 and with it the last user.
        bool alive;
    } steps[] = {
        {[&] { model.SetPicture(1, 1, nullptr, jxgrid::gridAlignCenterCenter); }, true},
        {[&] { model.RemoveItem(2); }, true},
        {[&] { model.Clear(jxgrid::gridClearScrollable, jxgrid::gridClearText); }, true},
        {[&] { model.SetRows(2); }, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].step();
        EXPECT_EQ(!watch.expired(), steps[i].alive) << "step " << i;
    }
    auto again = std::make_shared<vb::Object>();
    const std::weak_ptr<vb::Object> watchAgain = again;
    // Moved in, so that no reference stays behind here and clearing the formatting can destroy the
    // object.
    model.SetPicture(1, 2, std::move(again), jxgrid::gridAlignLeftTop);
    model.Clear(jxgrid::gridClearEverywhere, jxgrid::gridClearFormatting);
    EXPECT_TRUE(watchAgain.expired()) << "clearing every format lets it go";
    EXPECT_EQ(model.Format(1, 2).picture, nullptr);
}

TEST(GridModelCells, BordersGoOnTheChosenEdgesOfARange) {
    GridModel model;
    Fill(model, 4, 4);
    // After the colour come the outer left, top, right and bottom widths, then the lines between
    // columns and between rows. An inner column line is kept as the left edge of the cell to its
    // right: 1,2 has left 1, while 1,1 keeps right 0. The last 0 means no line between rows 1 and
    // 2.
    model.SetBorderRange({1, 1, 2, 3}, 0xFF, 2, 3, 4, 5, 1, 0);
    const struct {
        int row, col;
        int left, top, right, bottom;
    } cases[] = {
        {1, 1, 2, 3, 0, 0}, {1, 2, 1, 3, 0, 0}, {1, 3, 1, 3, 4, 0}, {2, 1, 2, 0, 0, 5}, {2, 3, 1, 0, 4, 5},
    };
    for (const auto& c : cases) {
        const jxgrid::CellBorder& b = model.Format(c.row, c.col).border;
        EXPECT_EQ(std::vector<int>({b.left, b.top, b.right, b.bottom}),
                  std::vector<int>({c.left, c.top, c.right, c.bottom}))
            << c.row << "," << c.col;
    }
    EXPECT_FALSE(model.Format(3, 1).border.Any());
}

TEST(GridModelRows, TabSeparatedItemsAtAPositionAndRemoval) {
    GridModel model;
    model.SetCols(3);
    model.SetRows(1);
    model.AddItem("a\tb\tc");
    model.AddItem("x\ty");
    // Inserted at row 1, pushing the two earlier items down to rows 2 and 3. The grid has 3
    // columns, so the fourth part has no cell and is dropped; the empty part between the two tabs
    // still takes one.
    model.AddItem("first\t\tlast\textra dropped", 1);
    EXPECT_EQ(model.Rows(), 4);
    // Cells are joined by tabs and rows by CR LF, with no line break after the last row. "x\ty"
    // filled two of three cells, so its empty third cell shows as a trailing tab.
    EXPECT_EQ(model.RangeText({1, 0, 3, 2}), "first\t\tlast\r\na\tb\tc\r\nx\ty\t");
    model.RemoveItem(2);
    EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"first", "x"}));
    // Two items and the header remain, so position 9 lies past the end and is refused rather than
    // treated as an append.
    EXPECT_EQ(ErrorOf([&] { model.AddItem("z", 9); }), vb::err::SubscriptOutOfRange);
}

TEST(GridModelRows, RowDataMovesWithItsRowAndFindsIt) {
    GridModel model;
    model.SetCols(2);
    model.SetRows(1);
    for (const char* t : {"30", "10", "20"}) model.AddItem(std::string("k\t") + t);
    // Tags each row with its original position times 100: 30 gets 100, 10 gets 200 and 20 gets
    // 300. After the ascending sort 30 is last, so 100 must be found in row 3 together with the
    // check mark set in row 1.
    for (int r = 1; r <= 3; ++r) model.SetRowData(r, vb::Variant(r * 100));
    model.SetCellChecked(1, 0, jxgrid::gridChecked);
    model.Sort(1, jxgrid::gridSortGenericAscending);
    EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(model.FindRowData(vb::Variant(100)), 3);
    EXPECT_EQ(model.CellChecked(3, 0), jxgrid::gridChecked);
    model.MoveRow(3, 1);
    EXPECT_EQ(model.FindRowData(vb::Variant(100)), 1);
    EXPECT_EQ(model.TextMatrix(1, 1), "30");
    // A value that no row holds gives -1, which cannot be mistaken for a row.
    EXPECT_EQ(model.FindRowData(vb::Variant(999)), -1);
}

// The two arguments work independently: one chooses whether the fixed cells are included, the
// other whether texts, formatting or both go. The three flags say what must still be there
// afterwards.
TEST(GridModelRows, ClearEmptiesTextsOrFormattingWhereAsked) {
    const struct {
        jxgrid::ClearWhere where;
        jxgrid::ClearWhat what;
        bool headerText, cellText, cellColour;
    } cases[] = {
        {jxgrid::gridClearEverywhere, jxgrid::gridClearEverything, false, false, false},
        {jxgrid::gridClearScrollable, jxgrid::gridClearEverything, true, false, false},
        {jxgrid::gridClearScrollable, jxgrid::gridClearText, true, false, true},
        {jxgrid::gridClearEverywhere, jxgrid::gridClearFormatting, true, true, false},
    };
    for (const auto& c : cases) {
        GridModel model;
        Fill(model, 3, 3);
        model.SetBackColor(1, 1, 0x123456);
        model.Clear(c.where, c.what);
        EXPECT_EQ(!model.TextMatrix(0, 1).empty(), c.headerText);
        EXPECT_EQ(!model.TextMatrix(1, 1).empty(), c.cellText);
        EXPECT_EQ(model.Format(1, 1).backColor != 0, c.cellColour);
    }
}

// Generic order compares numbers by value and puts them before words, so 2 precedes 10; string
// order goes by characters, so "10" precedes "2". Both ignore case here: byte order would put
// "Banana" before "apple".
TEST(GridModelRows, SortOrders) {
    const struct {
        jxgrid::SortOrder order;
        std::vector<std::string> expected;
    } cases[] = {
        {jxgrid::gridSortGenericAscending, {"2", "10", "apple", "Banana"}},
        {jxgrid::gridSortGenericDescending, {"Banana", "apple", "10", "2"}},
        {jxgrid::gridSortStringAscending, {"10", "2", "apple", "Banana"}},
        {jxgrid::gridSortStringDescending, {"Banana", "apple", "2", "10"}},
    };
    for (const auto& c : cases) {
        GridModel model;
        model.SetCols(2);
        model.SetRows(1);
        // The leading tab leaves column 0 empty and puts the text in column 1, the one that is
        // sorted.
        for (const char* t : {"Banana", "10", "apple", "2"}) model.AddItem(std::string("\t") + t);
        model.Sort(1, c.order);
        EXPECT_EQ(Column(model, 1), c.expected) << c.order;
    }
}

TEST(GridModelLayout, HiddenRowsColumnsAndSizes) {
    GridModel model;
    Fill(model, 4, 3);
    model.SetRowHidden(2, true);
    model.SetColHidden(1, true);
    EXPECT_FALSE(model.RowShown(2));
    EXPECT_TRUE(model.RowShown(3));
    EXPECT_FALSE(model.ColShown(1));
    model.SetRowHeight(1, 500);
    EXPECT_EQ(model.RowHeight(1), 500);
    EXPECT_EQ(model.RowHeight(3), model.DefaultRowHeight());
    model.SetColWidthMin(2, 1200);
    // A width under the minimum is raised rather than refused: 300 asked for with a minimum of
    // 1200 reads back as 1200.
    model.SetColWidth(2, 300);
    EXPECT_EQ(model.ColWidth(2), 1200) << "never below the minimum";
}

// A header row and two rows of texts for fitting, one bold and one of two lines.
void FillTextsToFit(GridModel& model) {
    model.SetCols(3);
    model.SetRows(1);
    model.SetTextMatrix(0, 1, "a long header");
    model.AddItem("x\tab\tabcdef");
    // AddItem splits at tabs only, so the line break stays within column 2 and makes that cell two
    // lines.
    model.AddItem("x\tabcd\tab\r\nabcdefgh");
    // Bold brings "ab" to 400, level with the plain "abcd" of the next row, so leaving out either
    // row still gives column 1 the same 400.
    model.SetBold(1, 1, true);
}

// 100 twips a character, bold twice that.
double CharacterWidths(const std::string& text, bool bold) {
    // Every character counts, line breaks included. "ab\r\nabcdefgh" measured whole would give
    // 1200; the expected 800 comes only from measuring its lines one by one.
    return static_cast<double>(text.size()) * (bold ? 200 : 100);
}

// The 13 characters of the header give 1300 when the fixed row counts, and 400 when it does not.
// The model is kept between cases, so the second case also shows that a fit can narrow a column.
// The extra is added once to each width: 400 + 60 and 800 + 60.
TEST(GridModelLayout, AutoSizeTakesTheWidestTextOfTheChosenRows) {
    GridModel model;
    FillTextsToFit(model);
    const jxgrid::TextMeasure measure = CharacterWidths;
    const struct {
        bool includeFixed;
        int extra;
        int width1, width2;
    } cases[] = {
        {true, 0, 1300, 800},
        {false, 0, 400, 800},
        {false, 60, 460, 860},
    };
    for (const auto& c : cases) {
        model.AutoSize(1, 2, c.includeFixed, c.extra, measure);
        EXPECT_EQ(model.ColWidth(1), c.width1);
        EXPECT_EQ(model.ColWidth(2), c.width2) << "the widest line of a multi-line text";
    }
}

// The vector carries the widest value so far into the call and out again, one entry per column. In
// the last case 500 and 2000 already exceed the texts and stay, while the third entry rises from 0
// to 800. Starting at row 0 takes the header in.
TEST(GridModelLayout, WidenToLinesTakesTheChosenRowsAndNeverNarrows) {
    GridModel model;
    FillTextsToFit(model);
    const jxgrid::TextMeasure measure = CharacterWidths;
    const struct {
        int row1, row2;
        std::vector<double> before, after;
    } cases[] = {
        {0, 2, {0, 0, 0}, {100, 1300, 800}},
        {1, 1, {0, 0, 0}, {100, 400, 600}},
        {2, 2, {0, 0, 0}, {100, 400, 800}},
        {1, 2, {500, 2000, 0}, {500, 2000, 800}},
    };
    for (const auto& c : cases) {
        // Copied because the call changes it and the table is const.
        std::vector<double> widest = c.before;
        model.WidenToLines(c.row1, c.row2, 0, 2, measure, widest);
        EXPECT_EQ(widest, c.after) << c.row1 << ".." << c.row2;
    }
}

// The same "ab" is 200 wide plain and 400 wide bold, so a width remembered by text alone would be
// wrong as soon as the face changes. The bold cell stands first, in the middle and last to catch
// this in each order.
TEST(GridModelLayout, ARepeatedTextIsMeasuredAgainInTheOtherFace) {
    const struct {
        std::vector<bool> bold;  // of the rows 1.. of column 1, every one "ab"
        int width;
    } cases[] = {
        {{false, false, false}, 200},
        {{false, true, false}, 400},
        {{false, false, true}, 400},
        {{true, false, false}, 400},
    };
    for (const auto& c : cases) {
        GridModel model;
        model.SetCols(2);
        // One more than the texts, for the fixed row, which the fit leaves out.
        model.SetRows(static_cast<int>(c.bold.size()) + 1);
        for (size_t i = 0; i < c.bold.size(); ++i) {
            model.SetTextMatrix(static_cast<int>(i) + 1, 1, "ab");
            model.SetBold(static_cast<int>(i) + 1, 1, c.bold[i]);
        }
        model.AutoSize(1, 1, false, 0, CharacterWidths);
        EXPECT_EQ(model.ColWidth(1), c.width);
    }
}

// Merging needs equal texts and a row or column that allows it. Row 1 holds A A B and may merge
// sideways; columns 1 to 3 may merge downwards, giving B over rows 1 to 3 and C over rows 2 to 3.
// Each query names one cell and must return the whole merged block, or the cell alone.
TEST(GridModelMerge, EqualNeighboursMergeByTheRule) {
    GridModel model;
    model.SetCols(4);
    model.SetRows(1);
    model.AddItem("\tA\tA\tB");
    model.AddItem("\tA\tC\tB");
    model.AddItem("\tD\tC\tB");
    model.SetMergeRow(1, true);
    for (int c = 1; c < 4; ++c) model.SetMergeCol(c, true);
    const struct {
        jxgrid::MergeRule rule;
        int row, col;
        CellRange expected;
    } cases[] = {
        {jxgrid::gridMergeNever, 1, 1, {1, 1, 1, 1}},
        {jxgrid::gridMergeFree, 1, 2, {1, 1, 1, 2}},
        {jxgrid::gridMergeFree, 2, 3, {1, 3, 3, 3}},
        {jxgrid::gridMergeFree, 3, 2, {2, 2, 3, 2}},
        // Column 2 rows 2-3 merge only where column 1 merges too: it does not (A, D).
        {jxgrid::gridMergeRestrictColumns, 3, 2, {3, 2, 3, 2}},
        {jxgrid::gridMergeRestrictColumns, 2, 1, {1, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        model.SetMergeCells(c.rule);
        EXPECT_EQ(model.MergedRange(c.row, c.col), c.expected) << c.rule << " " << c.row << "," << c.col;
    }
    model.SetMergeCells(jxgrid::gridMergeFree);
    // Gives the header the same text as rows 1 and 2 of column 1. The block must still begin at
    // row 1, not reach up into the fixed row.
    model.SetTextMatrix(0, 1, "A");
    EXPECT_EQ(model.MergedRange(2, 1).row1, 1) << "a fixed cell never merges with a scrolling one";
}

// A tree: root(1) { a(2) { a1(3) }, b(4) }, other(5).
void BuildTree(GridModel& model) {
    model.SetCols(2);
    model.SetRows(1);
    const int root = model.AddNode(-1, false, "root");
    const int b = model.AddNode(root, false, "b\t2");
    // The true flag puts the node ahead of its existing siblings, so a takes row 2 and pushes b
    // down. Row numbers returned earlier go stale this way: b was 2 when added and ends at 4 once
    // a1 is in as well.
    const int a = model.AddNode(root, true, "a\t10");
    model.AddNode(a, false, "a1");
    model.AddNode(-1, false, "other");
    // Checks the row returned at the time of adding, not where b is now. A failed ASSERT leaves
    // this helper only; the calling test runs on.
    ASSERT_EQ(b, 2);
}

// A parent of -1 marks a top-level node at level 0. Children are the direct ones only: root lists
// rows 2 and 4, while a1 in row 3 appears under a.
TEST(GridModelOutline, NodesParentsChildrenAndLevels) {
    GridModel model;
    BuildTree(model);
    EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"root", "a", "a1", "b", "other"}));
    const struct {
        int row, parent, level;
        std::vector<int> children;
    } cases[] = {
        {1, -1, 0, {2, 4}}, {2, 1, 1, {3}}, {3, 2, 2, {}}, {4, 1, 1, {}}, {5, -1, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.NodeParent(c.row), c.parent) << c.row;
        EXPECT_EQ(model.RowOutlineLevel(c.row), c.level) << c.row;
        EXPECT_EQ(model.NodeChildren(c.row), c.children) << c.row;
    }
}

TEST(GridModelOutline, CollapseHidesTheSubtreeAndExpandShowsWhatIsOpen) {
    GridModel model;
    BuildTree(model);
    // Reads the current state at each call, so one lambda serves every step. It starts at row 1 to
    // leave out the header.
    auto shown = [&] {
        std::vector<int> rows;
        for (int r = 1; r < model.Rows(); ++r)
            if (model.RowShown(r)) rows.push_back(r);
        return rows;
    };
    // Hides a1 in row 3 but not a itself. Collapsing root next hides rows 2 to 4, and a keeps its
    // own collapsed state underneath, which is why row 3 stays hidden when root opens again.
    model.SetCollapsed(2, true);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 4, 5}));
    model.SetCollapsed(1, true);
    EXPECT_EQ(shown(), (std::vector<int>{1, 5}));
    model.SetCollapsed(1, false);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 4, 5}))
        << "a still collapsed inner node keeps its rows hidden";
    model.ExpandAll();
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(GridModelOutline, SortingChildrenMovesSubtreesAndRemovingTakesDescendants) {
    GridModel model;
    BuildTree(model);
    // Sorts the children of row 1 by column 1, where b has 2 and a has 10. The children of a have
    // to move along with it, since the tree depends on the order of the rows.
    model.SortChildren(1, 1, jxgrid::gridSortGenericAscending);
    EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"root", "b", "a", "a1", "other"}))
        << "2 before 10 as numbers, a1 stays under a";
    model.SortChildren(1, 0, jxgrid::gridSortGenericDescending);
    EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"root", "b", "a", "a1", "other"}));
    // After the sorts row 3 is a, no longer b's old neighbour a1; removing it takes a1 along and
    // leaves b.
    model.RemoveNode(3);
    EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"root", "b", "other"}));
}

// The nearest setting decides: 2,1 has an editor of its own, 1,1 falls back to its column's, and
// 1,2 has neither and gets plain text.
TEST(GridModelEditors, CellEditorOverridesTheColumnsAndListsSplitOnBars) {
    GridModel model;
    Fill(model, 3, 3);
    model.SetColEditor(1, {jxgrid::EditorKind::List, "Yes|No|", 0, ""});
    model.SetCellEditor(2, 1, {jxgrid::EditorKind::Check, "", 0, ""});
    EXPECT_EQ(model.EffectiveEditor(1, 1).kind, jxgrid::EditorKind::List);
    EXPECT_EQ(model.EffectiveEditor(2, 1).kind, jxgrid::EditorKind::Check);
    EXPECT_EQ(model.EffectiveEditor(1, 2).kind, jxgrid::EditorKind::Text);
    // A bar separates items, so a trailing one yields an empty last item that can be chosen. An
    // empty list text is the exception and yields no items, not one empty item.
    EXPECT_EQ(GridModel::ListItems("Yes|No|"), (std::vector<std::string>{"Yes", "No", ""}));
    EXPECT_TRUE(GridModel::ListItems("").empty());
    // A cell whose check state was not set before becomes checked at the first flip.
    model.FlipChecked(2, 1);
    EXPECT_EQ(model.CellChecked(2, 1), jxgrid::gridChecked);
    model.FlipChecked(2, 1);
    EXPECT_EQ(model.CellChecked(2, 1), jxgrid::gridUnchecked);
}

// In a mask 0 stands for one digit and a backslash makes the next character literal, so "\\0"
// accepts the text "0" but not "1"; the colon stands for itself without one. The whole text has to
// fit: a missing digit, another separator or an extra digit at the end is refused. An empty mask
// accepts any text.
TEST(GridModelEditors, InputMasks) {
    const struct {
        const char* mask;
        const char* text;
        bool accepted;
    } cases[] = {
        {"0000\\-00\\-00", "2024-05-31", true},
        {"0000\\-00\\-00", "2024-5-31", false},
        {"0000\\-00\\-00", "2024/05/31", false},
        {"0000\\-00\\-00", "2024-05-311", false},
        {"00:00", "12:30", true},
        {"", "anything", true},
        {"\\0", "0", true},
        {"\\0", "1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jxgrid::MaskAccepts(c.mask, c.text), c.accepted) << c.mask << " " << c.text;
}

// Counts what it is asked, so the tests see that a bound grid copies nothing.
class Records : public jxgrid::GridDataSource {
public:
    explicit Records(int count) : count_(count) {}
    int FieldCount() const override { return 3; }
    int RecordCount() const override { return count_; }
    std::string FieldName(int field) const override { return "F" + std::to_string(field); }
    // Prefers a text written earlier and otherwise makes one up as record:field, so a million
    // records need no storage and a wrong row or column shows in the text itself.
    std::string Data(int field, int record) const override {
        ++asked;
        auto found = written.find({field, record});
        return found != written.end() ? found->second : std::to_string(record) + ":" + std::to_string(field);
    }
    // The key is field first, then record, the reverse of the model's row and column order.
    // Expectations on `written` have to use the same order.
    void SetData(int field, int record, const std::string& text) override { written[{field, record}] = text; }
    // Mutable because Data is const. It is a plain int, so Data must not be called from several
    // threads at once.
    mutable int asked = 0;
    std::map<std::pair<int, int>, std::string> written;

private:
    int count_;
};

// The grid adds a header row and a fixed column to the source, so row r and column c stand for
// record r - 1 and field c - 1: cell 1000000,3 reads "999999:2". The header shows field names, and
// column 0 is empty.
TEST(GridModelVirtual, RowsComeFromTheSourceOnDemand) {
    Records source(1000000);
    GridModel model;
    model.SetDataSource(&source);
    EXPECT_EQ(model.Rows(), 1000001);
    EXPECT_EQ(model.Cols(), 4);
    // Binding may ask for counts and names but not for a single text; reading a million records up
    // front would show here.
    EXPECT_EQ(source.asked, 0);
    EXPECT_EQ(model.TextMatrix(0, 2), "F1");
    EXPECT_EQ(model.TextMatrix(1000000, 3), "999999:2");
    EXPECT_EQ(model.TextMatrix(5, 0), "");
    model.SetTextMatrix(5, 1, "new");
    // Writes go through to the source: cell 5,1 is field 0 of record 4. Below, the two texts from
    // 7,2 land in fields 1 and 2 of record 6.
    EXPECT_EQ(source.written.at({0, 4}), "new");
    std::vector<std::string> row = {"x", "yz"};
    model.SetRowTexts(7, 2, row);
    EXPECT_EQ(source.written.at({1, 6}), "x");
    EXPECT_EQ(source.written.at({2, 6}), "yz");
    EXPECT_EQ(model.StoredText(7, 2), nullptr) << "a record's texts are the source's";
    ASSERT_NE(model.StoredText(0, 2), nullptr);
    EXPECT_EQ(*model.StoredText(0, 2), "F1");
    EXPECT_EQ(ErrorOf([&] { model.SetBackColor(5, 1, 1); }), vb::err::InvalidProcedureCall)
        << "a record has nowhere to keep formatting";
    // Unbinding leaves the header row alone, with no records behind it.
    model.SetDataSource(nullptr);
    EXPECT_EQ(model.Rows(), 1);
}

TEST(GridModelVirtual, RecordTextsFitLikeStoredOnes) {
    Records source(12);
    // Two neighbouring records share this text of 13 characters, giving column 1 its 1300. Record
    // 11 is the last, and its second line of 11 characters gives column 2 its 1100, so the fit has
    // to reach the final row and split lines there.
    source.written[{0, 3}] = "a longer text";
    source.written[{0, 4}] = "a longer text";
    source.written[{1, 11}] = "two\r\nlines of it";
    GridModel model;
    model.SetDataSource(&source);
    model.AutoSize(1, 3, false, 0, CharacterWidths);
    EXPECT_EQ(model.ColWidth(1), 1300);
    EXPECT_EQ(model.ColWidth(2), 1100);
    EXPECT_EQ(model.ColWidth(3), 400) << "\"10:2\"";
}

// A grid long enough to be fitted on several threads, one fixed row. Texts repeat, some hold line
// breaks, two cells are bold, and each column's widest line lies elsewhere: the first row, a middle
// row, the last row, the fixed row (else the bold cells near the end).
constexpr int kLongRows = 3 * 4096 + 7;
// Filling in ordinary texts first matters, because the loop writes every cell and would wipe out
// the special ones set after it.
void FillLongGrid(GridModel& model, int rows) {
    model.SetCols(4);
    model.SetRows(rows);
    model.SetFixedRows(1);
    for (int r = 0; r < rows; ++r) {
        model.SetTextMatrix(r, 0, std::to_string(r % 1000));
        model.SetTextMatrix(r, 1, r % 3 ? "same" : "same\r\nx");
        model.SetTextMatrix(r, 2, "r" + std::to_string(r));
        model.SetTextMatrix(r, 3, "c3");
    }
    model.SetTextMatrix(1, 0, "widest in the first row");
    model.SetTextMatrix(rows / 2, 1, "short\r\nthe widest second line\r\n");
    model.SetTextMatrix(rows - 1, 2, "widest in the last row");
    model.SetTextMatrix(0, 3, "widest of all in the fixed row");
    // Bold "c3" is 400 wide against 200 plain. These cells decide column 3 only when the fixed row
    // is left out, giving 430 with the 30 extra.
    model.SetBold(rows - 3, 3, true);
    model.SetBold(rows - 2, 3, true);
}

// Measures for other threads, each noting the threads that called it.
struct ThreadMeasures {
    // The returned maker keeps a pointer to this object, which therefore has to outlive the fit.
    // Each call adds a set to `callers` without a lock, so the maker must not be called from two
    // threads at once. A measure writes only to its own set, shared with `callers` so that it can
    // still be read after the measure is gone.
    jxgrid::TextMeasureMaker Maker(std::string failOn = {}) {
        return [this, failOn] {
            auto seen = std::make_shared<std::set<std::thread::id>>();
            callers.push_back(seen);
            return jxgrid::TextMeasure([seen, failOn](const std::string& text, bool bold) {
                seen->insert(std::this_thread::get_id());
                if (text == failOn) throw std::runtime_error("cannot measure " + text);
                return CharacterWidths(text, bold);
            });
        };
    }
    std::vector<std::shared_ptr<std::set<std::thread::id>>> callers;  // one per measure made
};

std::vector<int> ColWidths(const GridModel& model) {
    std::vector<int> widths;
    for (int c = 0; c < model.Cols(); ++c) widths.push_back(model.ColWidth(c));
    return widths;
}

TEST(GridModelLayout, AFitOnThreadsGivesTheWidthsOfOneThread) {
    // hardware_concurrency may return 0 when the number is unknown; that counts as a single core
    // here.
    const bool cores = std::thread::hardware_concurrency() > 1;
    const struct {
        int rows;
        bool includeFixed;
        bool onThreads;
        std::vector<int> widths;  // with 30 extra twips
    } cases[] = {
        {kLongRows, true, true, {2330, 2230, 2230, 3030}},
        {kLongRows, false, true, {2330, 2230, 2230, 430}},
        {4095, true, false, {2330, 2230, 2230, 3030}},  // too short to pay for a thread
    };
    for (const auto& c : cases) {
        GridModel model;
        FillLongGrid(model, c.rows);
        model.AutoSize(0, 3, c.includeFixed, 30, CharacterWidths);
        // The fit without a maker serves as the reference. It is checked against hand-worked
        // widths first, such as 23 characters in column 0 for 2300 + 30, so two equally wrong fits
        // cannot pass.
        const std::vector<int> oneThread = ColWidths(model);
        EXPECT_EQ(oneThread, c.widths) << c.rows;
        // Spoils the widths so that a second fit that did nothing would not pass on the results of
        // the first.
        for (int col = 0; col < 4; ++col) model.SetColWidth(col, 1);
        ThreadMeasures threads;
        model.AutoSize(0, 3, c.includeFixed, 30, CharacterWidths, threads.Maker());
        EXPECT_EQ(ColWidths(model), oneThread) << c.rows << " " << c.includeFixed;
        EXPECT_EQ(!threads.callers.empty(), c.onThreads && cores) << c.rows;
        for (const auto& seen : threads.callers) {
            // Exactly one id means that the measure was used, and by a single thread, so a measure
            // need not be thread-safe itself. The calling thread goes on with the measure passed
            // to it directly.
            EXPECT_EQ(seen->size(), 1u) << "each measure made is called from one thread alone";
            EXPECT_EQ(seen->count(std::this_thread::get_id()), 0u) << "the calling thread keeps its own";
        }
    }
}

// Only the measures from the maker throw; the caller's own CharacterWidths does not. The error can
// therefore come only from another thread, and it has to reach the caller with its type and
// message intact.
TEST(GridModelLayout, AFailedMeasureOnAnotherThreadFailsTheFitAndChangesNoWidth) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no other thread";
    GridModel model;
    FillLongGrid(model, kLongRows);
    for (int col = 0; col < 4; ++col) model.SetColWidth(col, 77);
    ThreadMeasures threads;
    const std::string lastText = "widest in the last row";  // in the last block
    try {
        model.AutoSize(0, 3, true, 0, CharacterWidths, threads.Maker(lastText));
        ADD_FAILURE() << "the fit went on";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot measure " + lastText);
    }
    // Columns 0, 1 and 3 hold no text that fails, yet they too must keep 77: widths are applied
    // only once the whole fit has succeeded.
    EXPECT_EQ(ColWidths(model), std::vector<int>(4, 77));
}

TEST(GridModelVirtual, ABoundGridFitsOnTheCallingThreadAlone) {
    // Nearly as many rows as the long grid that is fitted on threads, so here it is the binding
    // and not the length that keeps the fit on one thread.
    Records source(3 * 4096);
    source.written[{1, 9000}] = "the widest of the records";
    GridModel model;
    model.SetDataSource(&source);
    ThreadMeasures threads;
    model.AutoSize(1, 3, false, 0, CharacterWidths, threads.Maker());
    EXPECT_TRUE(threads.callers.empty()) << "the source is asked from one thread";
    // Field 1 of record 9000 has 25 characters and appears in column 2, so the fit has to look
    // well beyond the first few thousand records to find it.
    EXPECT_EQ(model.ColWidth(2), 2500);
    EXPECT_EQ(model.ColWidth(3), 700) << "\"12287:2\"";
}

}  // namespace
