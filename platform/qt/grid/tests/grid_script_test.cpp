/*
 * Runs VB-style statements against a grid and checks what they did to the model behind it. The
 * host knows the fixture's grid under the name Grid, through a GridObject that wraps it, so the
 * statements change the same model that the expectations read directly. Error cases are caught as
 * vb::Error and compared by number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/com/Dispatch.h"
#include "platform/qt/grid/GridObject.h"
#include "platform/qt/grid/tests/GridTestSupport.h"
#include "platform/script/ScriptHost.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace {

class GridScript : public ::testing::Test, private gridtest::WithApp {
protected:
    // The body runs after all members are built, so host_ is ready although it is declared last.
    // It is also destroyed first, before the object and the grid that it was given.
    GridScript() { host_.AddObject("Grid", object_); }
    jxgrid::Grid grid_;
    std::shared_ptr<jxgrid::GridObject> object_ = std::make_shared<jxgrid::GridObject>(grid_);
    script::ScriptHost host_;
};

TEST_F(GridScript, ScriptsFillAndFormatTheGrid) {
    int rowColChanges = 0;
    grid_.RowColChange.Connect([&] { ++rowColChanges; });
    // Order matters here. Rows = 1 leaves the header row, "Width" is appended as row 1, then
    // "Depth" is inserted at index 1 and pushes "Width" down to row 2. ColSel comes after Row and
    // Col, so the cell formats reach columns 1 to 2 of row 2.
    host_.AddCode(
        "Grid.Redraw = False\n"
        "Grid.Cols = 4 : Grid.Rows = 1 : Grid.FixedCols = 0\n"
        "Grid.TextMatrix(0, 0) = \"Name\"\n"
        "Grid.AddItem \"Width\" & vbTab & \"12.5\" & vbTab & \"mm\"\n"
        "Grid.AddItem \"Depth\" & vbTab & \"3\", 1\n"
        "Grid.ColWidth(1) = 2000 : Grid.RowHeight(2) = 400\n"
        "Grid.ColHidden(3) = True : Grid.RowHidden(1) = True\n"
        "Grid.ColAlignment(2) = 7\n"
        "Grid.Row = 2 : Grid.Col = 1 : Grid.ColSel = 2\n"
        "Grid.CellBackColor = &HFF& : Grid.CellAlignment = 4\n"
        "Grid.AutoSize 0\n"
        "Grid.Redraw = True\n");
    const jxgrid::GridModel& m = grid_.Model();
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(m.FixedCols(), 0);
    EXPECT_EQ(m.TextMatrix(1, 0), "Depth");
    EXPECT_EQ(m.TextMatrix(2, 2), "mm");
    EXPECT_EQ(m.ColWidth(1), 2000);
    EXPECT_EQ(m.RowHeight(2), 400);
    EXPECT_TRUE(m.ColHidden(3));
    EXPECT_TRUE(m.RowHidden(1));
    EXPECT_EQ(m.Format(2, 1).backColor, 0xFFu);
    EXPECT_EQ(m.Format(2, 2).backColor, 0xFFu) << "the whole selection";
    EXPECT_EQ(m.Format(1, 1).backColor, 0u);
    EXPECT_EQ(m.EffectiveAlignment(2, 2), jxgrid::gridAlignCenterCenter);
    // Row 1 still shows the column's alignment, 7, while in row 2 the cell's own alignment, 4,
    // wins over it.
    EXPECT_EQ(m.EffectiveAlignment(1, 2), jxgrid::gridAlignRightCenter);
    EXPECT_GT(m.ColWidth(0), 0);
    EXPECT_TRUE(grid_.Redraw());
    EXPECT_EQ(rowColChanges, 3) << "the first row added becomes current, then Row and Col move it";
    EXPECT_EQ(vb::CStr(host_.Eval("Grid.TextMatrix(2, 1) & \"/\" & Grid.Rows & \"/\" & Grid.ColSel")),
              "12.5/3/2");

    host_.ExecuteStatement("Grid.Clear 1, 1");
    EXPECT_EQ(m.TextMatrix(0, 0), "Name");
    EXPECT_EQ(m.TextMatrix(2, 1), "");
    host_.ExecuteStatement("Grid.RemoveItem 1");
    EXPECT_EQ(vb::CLng(host_.Eval("Grid.Rows")), 2);
}

TEST_F(GridScript, WrongIndexesAndAGoneWindowRaiseErrors) {
    const struct {
        const char* statement;
        int error;
    } cases[] = {
        {"Grid.TextMatrix(99, 0) = \"x\"", vb::err::SubscriptOutOfRange},
        {"Grid.FixedRows = 50", vb::err::InvalidPropertyValue},
        {"Grid.Rows = -1", vb::err::InvalidPropertyValue},
        {"x = Grid.NoSuchMember", vb::err::ObjectDoesntSupportMember},
    };
    for (const auto& c : cases) {
        try {
            host_.ExecuteStatement(c.statement);
            ADD_FAILURE() << c.statement << " raised nothing";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.error) << c.statement;
        }
    }
    auto gone = std::make_unique<jxgrid::Grid>();
    // The wrapper outlives its grid here, so a call on it must end in an error instead of reaching
    // the destroyed widget.
    jxgrid::GridObject orphan(*gone);
    gone.reset();
    try {
        com::GetProperty(orphan, "Rows");
        ADD_FAILURE() << "a grid whose window is gone answered";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidProcedureCall);
    }
}

}  // namespace
