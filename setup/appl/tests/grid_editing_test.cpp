/*
 * Exercises the block operations on the variable grid: copy, cut, paste, fill, replace and revert.
 * They change cell text directly, and the tests then look at three results: the text, the
 * changed-cell colour and the dirty and structure flags in the state. A block is given as top,
 * left, bottom, right, with both ends included. The loaded variables are the reference for what
 * counts as a change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Fields.h"
#include "setup/appl/GridEditing.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/tests/GridTable.h"

namespace jxappl {
namespace {

using test::GridTable;

// A new application (Date and Time) with three numeric variables, loaded into the grid.
class GridEditingTest : public ::testing::Test {
protected:
    // The members are built in the order they are declared, so state, grid and engine exist before
    // editing is given references to them.
    GridEditingTest()
        : grid(5),
          engine(state, grid, [this](bool dirty) { state.IsDirty = dirty; }),
          editing(state, grid, engine) {
        const auto fields = state.objJXaccess->Fields();
        fields->Clear();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        for (const char* name : {"Width", "Depth", "Mass"}) fields->Add(name, "N", 8, 2);
        Load_Array(state);
        engine.Load_Grid_Data();
    }
    std::string Cell(int row, int col) const { return grid.TextMatrix(row, col); }

    EditorState state;
    GridTable grid;
    GridEngine engine;
    GridEditing editing;
};

// The last argument asks for matching case: "aXA" becomes "BXB" without it and "BXA" with it.
// Inserted text is not searched again, so replacing "a" by "aa" ends, and an empty search text
// returns the input unchanged.
TEST(ReplaceStringTest, LeftToRightWithoutOverlap) {
    EXPECT_EQ(ReplaceString("aXA", "a", "B", false), "BXB");
    EXPECT_EQ(ReplaceString("aXA", "a", "B", true), "BXA");
    EXPECT_EQ(ReplaceString("aa", "a", "aa", false), "aaaa");
    EXPECT_EQ(ReplaceString("aaa", "aa", "b", true), "ba");
    EXPECT_EQ(ReplaceString("abc", "", "x", true), "abc");
}

// The first two blocks differ only in whether they include column 0, yet give the same text. Cut
// does return the number and also blanks that cell.
TEST_F(GridEditingTest, CopyLeavesOutTheNumberColumnCutKeepsIt) {
    EXPECT_EQ(editing.Copy_Grid({1, 1, 2, 2}), "Date\tT\r\nTime\tT\r\n");
    EXPECT_EQ(editing.Copy_Grid({1, 0, 2, 2}), "Date\tT\r\nTime\tT\r\n");
    EXPECT_FALSE(state.IsDirty);
    EXPECT_EQ(editing.Cut_Grid({3, 0, 3, 1}), "3\tWidth\r\n");
    EXPECT_EQ(Cell(3, colVarNo), "");
    EXPECT_EQ(grid.Color(3, colName), kChangedCellColor);
    EXPECT_TRUE(state.IsDirty);
}

// Marks and the dirty flag follow a real change of text, and blanking a blank cell is none.
TEST_F(GridEditingTest, CutOfEmptyCellsMarksNothing) {
    editing.Cut_Grid({3, colUnits, 5, colUnits});
    EXPECT_FALSE(state.IsDirty);
    EXPECT_TRUE(grid.colors.empty());
}

TEST_F(GridEditingTest, PasteClipsToTheGridAndUpperCases) {
    // Three lines are pasted at row 4 of a five-row grid, so the third is dropped and the returned
    // block ends at row 5.
    const GridRect block = editing.Paste_Grid("a\tb\r\nc\td\r\ne\tf\r\n", 4, colUnits);
    EXPECT_EQ(Cell(4, colUnits), "A");
    EXPECT_EQ(Cell(5, colSample), "D");
    EXPECT_EQ(block.bottom, 5);
    EXPECT_EQ(block.right, colSample);

    // Five values starting at column 38 fill 38, 39 and 40, the last column; "4" and "5" are
    // dropped.
    const GridRect wide = editing.Paste_Grid("1\t2\t3\t4\t5", 3, 38);
    EXPECT_EQ(Cell(3, 40), "3");
    EXPECT_EQ(wide.right, 40);

    editing.Paste_Grid("x\ty\r\nz", 3, colCategory);  // a short second line leaves its other cell
    EXPECT_EQ(Cell(4, colCategory), "Z");
    EXPECT_EQ(Cell(4, colXref), "");

    // An empty pasted line writes a single blank to its cell, and "q" falls below the last row.
    editing.Paste_Grid("\r\nq", 5, colCategory);
    EXPECT_EQ(Cell(5, colCategory), " ");

    state.IsDirty = false;
    grid.colors.clear();
    editing.Paste_Grid("width", 3, colName);
    EXPECT_EQ(Cell(3, colName), "WIDTH");
    EXPECT_TRUE(state.IsDirty);
    // The comparison comes after upper-casing: "n" becomes the "N" already loaded, so the cell
    // stays unmarked, while "width" became "WIDTH" and counted as a change.
    editing.Paste_Grid("n", 4, colType);
    EXPECT_EQ(grid.Color(4, colType), 0u);
}

TEST_F(GridEditingTest, TrailingLineEndChangesNothing) {
    editing.Paste_Grid("k\tm", 3, colUnits);
    const std::string first = Cell(3, colUnits) + Cell(3, colSample);
    // Different text goes in between, so the last paste has to write both cells for the comparison
    // to hold.
    editing.Paste_Grid("u\tv", 3, colUnits);
    editing.Paste_Grid("k\tm\r\n", 3, colUnits);
    EXPECT_EQ(Cell(3, colUnits) + Cell(3, colSample), first);
}

// Type and method codes are upper-cased while names keep their case. Trailing blanks are dropped
// from "a  ", and an empty fill text leaves the cell alone. Filling in the type a row already has
// does not raise the structure flag.
TEST_F(GridEditingTest, FillUpperCasesCodeColumnsAndMarks) {
    editing.Fill({3, colType, 4, colType}, "n");
    EXPECT_EQ(Cell(3, colType), "N");
    EXPECT_FALSE(state.StructureChanged);
    editing.Fill({3, colType, 4, colType}, "a  ");
    EXPECT_EQ(Cell(4, colType), "A");
    EXPECT_TRUE(state.StructureChanged);
    EXPECT_EQ(grid.Color(4, colType), kChangedCellColor);
    editing.Fill({3, colLimitMethod, 3, colLimitMethod}, "mr");
    EXPECT_EQ(Cell(3, colLimitMethod), "MR");
    editing.Fill({3, colName, 3, colName}, "keep");
    EXPECT_EQ(Cell(3, colName), "keep");
    editing.Fill({3, colName, 3, colName}, "");
    EXPECT_EQ(Cell(3, colName), "keep");
}

// An empty search text does nothing. The lower-case "v" is found without matching case, and its
// replacement is upper-cased to "A5". Length belongs to the layout, so replacing 8 by 9 raises the
// structure flag, which the report type did not.
TEST_F(GridEditingTest, ReplaceMarksAndDirties) {
    editing.Replace(colName, "", "x", false);
    EXPECT_FALSE(state.IsDirty);
    editing.Replace(colReportType, "v", "a5", false);
    EXPECT_EQ(Cell(3, colReportType), "A5");
    EXPECT_EQ(grid.Color(5, colReportType), kChangedCellColor);
    EXPECT_TRUE(state.IsDirty);
    EXPECT_FALSE(state.StructureChanged);
    editing.Replace(colLength, "8", "9", true);
    EXPECT_TRUE(state.StructureChanged);
    EXPECT_EQ(Cell(1, colLength), "9");
}

// The block includes column 0, so the row number must survive as well. Reverting removes the marks
// but leaves the state dirty, even though the cells match the variables again.
TEST_F(GridEditingTest, RevertCellRestoresAndUnmarksKeepingDirty) {
    editing.Fill({3, colName, 4, colUnits}, "X");
    editing.Revert_Cell({3, 0, 4, colUnits});
    EXPECT_EQ(Cell(3, colName), "Width");
    EXPECT_EQ(Cell(4, colUnits), "");
    EXPECT_EQ(Cell(3, colVarNo), "3");
    EXPECT_TRUE(grid.colors.empty());
    EXPECT_TRUE(state.IsDirty);
}

}  // namespace
}  // namespace jxappl
