/*
 * Sends grid rows through the detail copies and back, checking what is normalised, marked and
 * flagged on the way. Load_GridFields reads the cells into state.arrGridFields, and
 * Save_GridVarInfo writes those copies back to the grid. The variables in state.arrVariables stay
 * as they were, and the engine's callback records the dirty flag in the state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Fields.h"
#include "setup/appl/GridDetails.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/tests/GridTable.h"

namespace jxappl {
namespace {

using test::GridTable;

class GridDetailsTest : public ::testing::Test {
protected:
    // The grid has one row for each of the five fields added here. Load_Array must run before
    // Load_Grid_Data, because the grid is filled from the array it builds.
    GridDetailsTest() : grid(5), engine(state, grid, [this](bool dirty) { state.IsDirty = dirty; }) {
        const auto fields = state.objJXaccess->Fields();
        fields->Clear();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Width", "N", 8, 2)->setUSLflag("F");
        fields->Item(3)->setUSL(1.5);
        fields->Add("Area", "C", 8, 2)->setCalculation("V3*2");
        fields->Add("Shift", "T", 8);
        Load_Array(state);
        engine.Load_Grid_Data();
    }
    std::string& Cell(int row, int col) {
        return grid.cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    void RoundTrip() {
        Load_GridFields(state, grid);
        Save_GridVarInfo(state, grid, engine);
    }

    EditorState state;
    GridTable grid;
    GridEngine engine;
};

// Codes are reduced to their short form and lengths are rounded to the even neighbour at a half:
// 8.5 returns as 8, which equals the loaded length and marks nothing, while 9.5 returns as 10 and
// marks the cell. Marking depends on the normalised text, so "1.50" for a stored 1.5 is no change.
TEST_F(GridDetailsTest, CodesAndNumbersComeBackNormalised) {
    const struct {
        int col;
        const char* typed;
        const char* back;
        bool marked;
    } cases[] = {
        {colLimitMethod, "mr", "MR", true},   {colLimitMethod, "XX", "P", false},
        {colTargetMethod, "calc", "C", true}, {colTargetMethod, "Fixed", "F", false},
        {colLength, "8.5", "8", false},       {colLength, "9.5", "10", true},
        {colUSL, "1.50", "1.5", false},
    };
    for (const auto& c : cases) {
        // Reloading undoes the previous case's edit, so each case is compared with the same
        // starting row.
        engine.Load_Grid_Data();
        state.IsDirty = false;
        state.StructureChanged = false;
        grid.colors.clear();
        Cell(3, c.col) = c.typed;
        RoundTrip();
        EXPECT_EQ(Cell(3, c.col), c.back) << c.typed;
        EXPECT_EQ(grid.Color(3, c.col) == kChangedCellColor, c.marked) << c.typed;
        EXPECT_EQ(state.IsDirty, c.marked) << c.typed;
        EXPECT_EQ(state.StructureChanged, c.marked && c.col == colLength) << c.typed;
    }
}

TEST_F(GridDetailsTest, TypeDecidesTheColumnsWrittenAndCalculationIsUpperCased) {
    Cell(5, colDecimal) = "x";  // a text row: Decimal is not written back
    Cell(4, colCalculation) = "v3*3";
    RoundTrip();
    EXPECT_EQ(Cell(5, colDecimal), "x");
    EXPECT_EQ(Cell(4, colCalculation), "V3*3");
    // Five variables need six slots: slot 0 is spare, so a variable's number is its index.
    EXPECT_EQ(state.arrGridFields.size(), 6u);
    EXPECT_NE(state.arrGridFields[3], state.arrVariables[3]);
    // The edited formula lives in the copy and the cell; the variable itself keeps its old one.
    EXPECT_EQ(state.arrVariables[4]->Calculation(), "V3*2");
}

TEST_F(GridDetailsTest, EditedCopyReachesTheGrid) {
    Load_GridFields(state, grid);
    state.arrGridFields[3]->setName("Breadth");
    state.arrGridFields[3]->setXRef("W1");
    Save_GridVarInfo(state, grid, engine);
    EXPECT_EQ(Cell(3, colName), "Breadth");
    EXPECT_EQ(Cell(3, colXref), "W1");
    EXPECT_EQ(grid.Color(3, colName), kChangedCellColor);
    // A new name or cross reference makes the application dirty but does not touch the record
    // layout.
    EXPECT_FALSE(state.StructureChanged);
    EXPECT_TRUE(state.IsDirty);
}

}  // namespace
}  // namespace jxappl
