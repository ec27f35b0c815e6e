/*
 * Follows variables into the grid and back through the engine: loading, finishing an edit, writing
 * a row, saving and reverting. Loading decides by field type which cells are filled, EndEdit
 * formats and marks one cell, and Write_Row converts the cells of a row into its variable.
 * Save_Grid validates the rows before it writes. Tests change the variables first and then call
 * Reload, because the grid does not follow later changes to them by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Ui.h"
#include "setup/appl/GridEngine.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/tests/GridTable.h"

namespace jxappl {
namespace {

using test::GridTable;

// Ten variables: Date and Time, then numbers "V3".."V10" of length 5 with 2 decimals.
class GridEngineTest : public ::testing::Test {
protected:
    GridEngineTest() : grid(10), engine(state, grid, [this](bool dirty) { state.IsDirty = dirty; }) {
        // The dialog log is shared between tests, so it is emptied here and again in the
        // destructor; the save test counts its entries.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        const auto fields = state.objJXaccess->Fields();
        fields->Clear();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        for (int n = 3; n <= 10; ++n) {
            auto field = fields->Add("V" + std::to_string(n), "N", 5, 2);
            field->setRules("");
        }
        Load_Array(state);
    }
    ~GridEngineTest() override { ui::headless::Clear(); }

    jxaccess::Field& Var(int n) { return *state.arrVariables[static_cast<size_t>(n)]; }
    std::string& Cell(int row, int col) {
        return grid.cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    // The grid is assigned in place, so the engine's reference to it stays valid. The new grid has
    // no colours, which also drops earlier marks.
    void Reload() {
        grid = GridTable(UBound(state.arrVariables));
        engine.Load_Grid_Data();
    }
    // Stands in for the user: the text is put in the cell first, because EndEdit reads it from
    // there.
    void Edit(int row, int col, const std::string& typed) {
        Cell(row, col) = typed;
        engine.EndEdit(row, col);
    }

    EditorState state;
    GridTable grid;
    GridEngine engine;
};

// The type is compared as written, so the lower-case "n" on row 6 matches none of the types and
// that row gets just the common columns. Limit method 7 has no code and shows blank.
TEST_F(GridEngineTest, ColumnsFollowTheWholeTypeText) {
    Var(3).setFieldType("T");
    Var(4).setFieldType("P");
    Var(4).setPopup("shift.ypt");
    Var(5).setFieldType("L");
    Var(6).setFieldType("n");
    Var(7).setLimitMethod(7);
    Var(7).setTargetMethod(1);
    Var(8).setMinimum(-5);
    Var(9).setUSLflag("f");
    Var(9).setUSL(12.5);
    Var(9).setUCLflag("C");
    Var(9).setUCL(3);
    Reload();
    const auto filled = [&](int row) {
        std::vector<int> cols;
        for (int c = 0; c < kGridColumns; ++c)
            if (!Cell(row, c).empty()) cols.push_back(c);
        return cols;
    };
    EXPECT_EQ(filled(6), (std::vector<int>{colVarNo, colName, colType, colLength, colSample, colRequired}));
    EXPECT_EQ(filled(3), (std::vector<int>{colVarNo, colName, colType, colLength, colUpperCase, colSample,
                                           colRequired}));
    EXPECT_EQ(Cell(4, colPopup), "shift.ypt");
    EXPECT_EQ(Cell(4, colPopupField), "0");
    EXPECT_EQ(Cell(4, colLookup), "");
    EXPECT_EQ(Cell(5, colLookup), "0");
    EXPECT_EQ(Cell(7, colLimitMethod), "");
    EXPECT_EQ(Cell(7, colTargetMethod), "C");
    // The range is blank when both ends are zero. On row 8 a minimum of -5 is enough to show both,
    // so the maximum appears as "0".
    EXPECT_EQ(Cell(10, colMax), "");
    EXPECT_EQ(Cell(10, colMin), "");
    EXPECT_EQ(Cell(8, colMax), "0");
    EXPECT_EQ(Cell(8, colMin), "-5");
    // Flag "f" lets the stored 12.5 through, while flag "C" on the control limit hides the stored
    // 3.
    EXPECT_EQ(Cell(9, colUSL), "12.5");
    EXPECT_EQ(Cell(9, colUCL), "");
    EXPECT_EQ(Cell(1, colVarNo), "1");
    // A grid that was just loaded must not report a change in any cell, including those left blank
    // for their type.
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < kGridColumns; ++c) EXPECT_FALSE(engine.IsCellChanged(r, c)) << r << "," << c;
}

// Row 5 has length 5 and 2 decimals. Range cells get that many decimals (50 becomes 50.00) and
// limits one more (12.3 becomes 12.300), while the target stays as typed. Text that is no number
// is upper-cased in a limit cell but not formatted.
TEST_F(GridEngineTest, EndOfEditCasesFormatsAndMarks) {
    Reload();
    const struct {
        int col;
        const char* typed;
        const char* shown;
        bool structure;
    } cases[] = {
        {colName, "abc", "abc", false},  {colReportType, "a5", "A5", false},
        {colTGT, "12.3", "12.3", false}, {colUSL, "12.3", "12.300", false},
        {colMax, "50", "50.00", false},  {colUSL, "abc", "ABC", false},
        {colLength, "6", "6", true},     {colXref, "ab", "ab", false},
    };
    for (const auto& c : cases) {
        Reload();
        state.StructureChanged = false;
        state.IsDirty = false;
        Edit(5, c.col, c.typed);
        EXPECT_EQ(Cell(5, c.col), c.shown) << c.col;
        EXPECT_EQ(grid.Color(5, c.col), kChangedCellColor) << c.col;
        EXPECT_TRUE(state.IsDirty);
        EXPECT_EQ(state.StructureChanged, c.structure) << c.col;
    }
    Reload();
    Edit(5, colName, "Other");
    // Typing the original name again clears the mark, since the colour compares the cell with its
    // variable; the dirty flag stays set.
    Edit(5, colName, "V5");
    EXPECT_EQ(grid.Color(5, colName), 0u);
    EXPECT_TRUE(state.IsDirty);
    Cell(5, colDecimal) = "x";  // no pattern without a whole number of decimals
    Edit(5, colUSL, "1.5");
    EXPECT_EQ(Cell(5, colUSL), "1.5");
}

// A target text the engine does not know is stored as 1, like "Calc". An unknown limit code
// instead leaves the stored value: "mr" keeps 3, and only the exact "MR" writes 1.
TEST_F(GridEngineTest, WriteBackConvertsEachColumn) {
    Var(4).setLimitMethod(3);
    Var(4).setTargetMethod(1);
    Reload();
    const struct {
        const char* target;
        int32_t stored;
    } targets[] = {{"Fixed", 0}, {"Calc", 1}, {"X", 1}};
    for (const auto& t : targets) {
        Cell(4, colTargetMethod) = t.target;
        engine.Write_Row(4);
        EXPECT_EQ(Var(4).TargetMethod(), t.stored) << t.target;
    }
    Cell(4, colLimitMethod) = "mr";
    engine.Write_Row(4);
    EXPECT_EQ(Var(4).LimitMethod(), 3);
    Cell(4, colLimitMethod) = "MR";
    // Flag "C" discards the typed 7 and stores 0, flag "f" stores 9.5, and a blank sample is
    // stored as 0.
    Cell(4, colUCLflag) = "C";
    Cell(4, colUCL) = "7";
    Cell(4, colUSLflag) = "f";
    Cell(4, colUSL) = "9.5";
    Cell(4, colSample) = "";
    engine.Write_Row(4);
    EXPECT_EQ(Var(4).LimitMethod(), 1);
    EXPECT_EQ(Var(4).UCL(), 0);
    EXPECT_EQ(Var(4).USL(), 9.5);
    EXPECT_EQ(Var(4).Sample(), 0);
    EXPECT_FALSE(state.StructureChanged);

    Var(6).setFieldType("A");
    Reload();
    // The fraction is dropped here and not rounded: 3.7 is stored as 3.
    Cell(6, colAvgCount) = "3.7";
    engine.Write_Row(6);
    EXPECT_EQ(Var(6).AvgCount(), 3);
}

// Popup and calculation are compared without their outer blanks, so " a.ypt " is no layout change,
// although the blanks themselves are stored.
TEST_F(GridEngineTest, StructureFlagOnlyForTheLayout) {
    Var(4).setFieldType("P");
    Var(4).setPopup("a.ypt");
    Var(5).setFieldType("C");
    Var(5).setCalculation("V3+V4");
    Var(6).setUnits("mm");
    Var(6).setDecimals(2);
    Reload();
    Cell(4, colPopup) = " a.ypt ";
    Cell(5, colCalculation) = "V3+V4 ";
    for (int r = 1; r <= 10; ++r) engine.Write_Row(static_cast<int16_t>(r));
    EXPECT_FALSE(state.StructureChanged);
    EXPECT_EQ(Var(4).Popup(), " a.ypt ");

    // The new type applies to the same write: as a text row its upper-case cell is stored, while
    // units and decimals no longer belong to the row and keep "mm" and 2 despite the edited cell.
    Cell(6, colType) = "T";
    Cell(6, colUpperCase) = "Y";
    Cell(6, colUnits) = "in";
    engine.Write_Row(6);
    EXPECT_TRUE(state.StructureChanged);
    EXPECT_EQ(Var(6).FieldType(), "T");
    EXPECT_EQ(Var(6).Units(), "mm");
    EXPECT_EQ(Var(6).Decimals(), 2);
    EXPECT_EQ(Var(6).UpperCase(), "Y");
}

// Checking finishes before writing starts. Row 1 is valid and changed, yet keeps "Date" in its
// variable because row 3 fails. Row 5 is also wrong but stays uncoloured, since checking stopped
// at row 3, where the current cell is left for the user.
TEST_F(GridEngineTest, SaveStopsAtTheFirstInvalidRowAndWritesNothing) {
    Reload();
    Cell(1, colName) = "Day";
    Cell(3, colLength) = "0";
    Cell(5, colName) = "";
    int opened = 0;
    EXPECT_FALSE(engine.Save_Grid([&] { ++opened; }));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Var(1).Name(), "Date");
    EXPECT_EQ(grid.current, (std::pair<int, int>{3, colLength}));
    EXPECT_EQ(grid.Color(5, colName), 0u);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Length field ");

    Cell(3, colLength) = "5";
    Cell(5, colName) = "Five";
    // An empty callback is accepted when the rows are valid.
    EXPECT_TRUE(engine.Save_Grid({}));
    EXPECT_EQ(Var(1).Name(), "Day");
    EXPECT_EQ(Var(5).Name(), "Five");
}

// Reverting takes the text from the variable, which EndEdit did not alter; the dirty flag is not
// taken back.
TEST_F(GridEngineTest, RevertCellRestoresAndUnmarks) {
    Reload();
    Edit(7, colUnits, "kg");
    engine.Revert_Cell(7, colUnits);
    EXPECT_EQ(Cell(7, colUnits), "");
    EXPECT_EQ(grid.Color(7, colUnits), 0u);
    EXPECT_TRUE(state.IsDirty);
}

}  // namespace
}  // namespace jxappl
