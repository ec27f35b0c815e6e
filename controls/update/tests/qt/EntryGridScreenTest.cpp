/*
 * Opens one record at a time in the entry control and checks what the grids show, how a value is
 * coloured against its limits and what Save and Cancel lead to. The fixture writes a small
 * application and shows the control; Open then fills the control's shared state and runs Display,
 * so any limits a test needs are set before Open. Results are read back from the grid models, the
 * stored records and the UpdateComplete callback, which the fixture turns into a counter and a
 * flag.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QSplitter>

#include "controls/update/EntryColors.h"
#include "controls/update/qt/EntryGridScreen.h"
#include "controls/update/qt/JXupdateControl.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"
#include "repository/jxChartLimits.h"
#include "testing/QtTesting.h"

namespace jxupdate::testing {
namespace {

using qt::JXupdateControl;

// The application object exists before the control does.
struct WithApp {
    WithApp() { qttest::App(); }
};

// WithApp stands first in the base list, so its constructor runs before WriterFixture's and before
// the control member is built. A QWidget can't be created without the application object.
class EntryGridScreenTest : public WithApp, public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        CreateApplication(Spaced(3));
        ShowView();
        auto engine = select->JXaccess();
        // The selection takes over the engine's own two times, so both sides agree when Display
        // runs.
        select->setLastJXTdateTime(engine->JXTdateTime());
        select->setLastJXDdateTime(engine->JXDdateTime());
        control.resize(900, 420);
        // Shown here because isVisible() is true for a child only when its parents are shown too.
        control.show();
        control.State().Events.UpdateComplete = [this](bool cancel, bool) {
            ++events;
            cancelled = cancel;
        };
    }
    // The state has to be complete before Display is called. row picks the record: in the edit
    // test, row 3 brings up 3.00 and R03.
    void Open(int action, int32_t row, int32_t col = 3) {
        auto& s = control.State();
        s.Action = static_cast<int16_t>(action);
        s.CurrentRow = row;
        s.CurrentCol = col;
        s.JXselect = select;
        s.Repository = repository;
        control.Display();
    }
    std::string Cell(const jxgrid::Grid& grid, int r, int c) const { return grid.Model().TextMatrix(r, c); }
    void Screenshot(const char* name) {
        // JX_BUILD_DIR must be a string literal, since it is joined to "/" at compile time. The
        // result of save() is ignored, so a picture that can't be written doesn't fail the test.
        control.grab().save(QString::fromStdString(std::string(JX_BUILD_DIR "/") + name));
    }

    JXupdateControl control;
    int events = 0;
    bool cancelled = false;
};

TEST_F(EntryGridScreenTest, AnEditShowsEveryEntryWithItsPanels) {
    auto& limits = *repository->Fields()->Item(vb::Variant(int32_t{3}))->Limits();
    limits.setUSL(10);
    limits.setUSLType(jxrep::JXLT_FIXED);
    limits.setUCL(2.5);
    limits.setUCLType(jxrep::JXLT_FIXED);
    Open(jxAction_Edit, 3);
    const auto& grid = control.Grid();
    // One header row and four entries: date, time, the numeric value and the text.
    ASSERT_EQ(grid.Model().Rows(), 5);
    EXPECT_EQ(Cell(grid, 0, 1), "Variable");
    EXPECT_EQ(Cell(grid, 0, 2), "Value");
    EXPECT_EQ(Cell(grid, 1, 1), "Date  YYYY-MM-DD");
    EXPECT_EQ(Cell(grid, 2, 1), "Time  HH:MM:SS");
    EXPECT_EQ(Cell(grid, 3, 2), "3.00");
    EXPECT_EQ(Cell(grid, 4, 2), "R03");
    EXPECT_EQ(grid.Row(), 3);
    // 3.00 lies above the UCL and within the USL: as the current cell in the control colour on the
    // neutral background, at rest black on the control colour's tint.
    const ValueColors colors = ApplicationValueColors();
    EXPECT_EQ(grid.Model().Format(3, 2).foreColor, static_cast<uint32_t>(colors.ControlColor));
    EXPECT_EQ(grid.Model().Format(3, 2).backColor, static_cast<uint32_t>(colors.NeutralColor));
    // Moving to row 4 takes the current-cell colours off row 3, which is what lets the colours at
    // rest be read. The later Select goes back to row 3 before the panels are checked.
    control.Grid().Select(4, 2, 4, 2);
    EXPECT_EQ(grid.Model().Format(3, 2).foreColor, static_cast<uint32_t>(kBlack));
    EXPECT_EQ(grid.Model().Format(3, 2).backColor, static_cast<uint32_t>(TintColor(colors.ControlColor)));
    control.Grid().Select(3, 2, 3, 2);
    EXPECT_EQ(Cell(control.GridInfo(), 0, 0), "V3 - Value");
    EXPECT_EQ(Cell(control.GridInfo(), 1, 0), "Type: Numeric   Format: ###.##");
    // Limits show one decimal more than the format ###.## has, so 10 reads 10.000 and 2.5 reads
    // 2.500. Both were set as JXLT_FIXED and carry the F.
    EXPECT_EQ(Cell(control.GridLimits(), 2, 1), "F 10.000");
    EXPECT_EQ(Cell(control.GridLimits(), 3, 1), "F 2.500");
    EXPECT_EQ(Cell(control.GridLimits(), 1, 1), "999.99");
    EXPECT_EQ(control.Splitter()->widget(1), control.fraNumeric());
    EXPECT_TRUE(control.Splitter()->isVisible());
    Screenshot("entry_numeric_row.png");
    jxtesting::ExpectLegible(control, "entry_numeric_row");

    // Asks for variable 4 directly, without moving the grid. The text frame takes the second place
    // in the splitter, and the one info grid moves into it as a child.
    control.Screen().DisplayVarInfo(control.State(), 4);
    EXPECT_EQ(control.Splitter()->widget(1), control.fraText());
    EXPECT_EQ(control.GridInfo().parentWidget(), control.fraText());
    EXPECT_EQ(Cell(control.GridInfo(), 1, 0), "Type: Text       Length: 4");
}

TEST_F(EntryGridScreenTest, SaveTakesTheGridsTexts) {
    Open(jxAction_Add, 3);
    control.Grid().Model().SetTextMatrix(3, 2, " 12.5 ");
    control.Grid().Model().SetTextMatrix(4, 2, "NEW");
    control.cmdSave()->click();
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(cancelled);
    // The typed " 12.5 " is trimmed, given two decimals and set to the right of a six-character
    // field, hence the leading blank in the expected bytes.
    EXPECT_EQ(FieldBytes(Records().back(), 3), " 12.50");
    EXPECT_TRUE(control.cmdSave()->isEnabled());
}

TEST_F(EntryGridScreenTest, ARefusedValueSelectsItsRow) {
    Open(jxAction_Add, 3);
    control.Grid().Model().SetTextMatrix(3, 2, "abc");
    control.cmdSave()->click();
    // A refused value must not report completion: the entry stays open, with its row selected and
    // Save still usable.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(control.Grid().Row(), 3);
    EXPECT_TRUE(control.cmdSave()->isEnabled());
    // The answer is queued before the click because click() runs the handler to its end before it
    // returns.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    control.cmdCancel()->click();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace jxupdate::testing
