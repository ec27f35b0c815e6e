/*
 * Drives VariableView without real widgets: FakeHost stands in for the page and keeps rows,
 * selection and command states as plain data. Each test builds a numbered set of variables,
 * selects one, calls the handler that a click or key would reach, and compares the editor state,
 * the form flags and the host. Selection runs in a circle, since the host's SelectRow calls
 * RowChanged on the view, which may answer with another SelectRow. Message boxes take their
 * answers from a queue, so an answer has to be queued before the command that asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/VariableView.h"

namespace jxappl {
namespace {

void Answer(int button) {
    ui::Answer answer;
    answer.button = button;
    ui::headless::QueueAnswer(answer);
}

// The page's widgets as plain data; selecting a row raises the row change as the list does.
class FakeHost : public VariableViewHost {
public:
    bool HoldsSourceField() const override { return shownField != nullptr; }
    bool Validate() override {
        ++validations;
        return valid;
    }
    void ShowInControl() override { shownField = state->DisplayField; }
    void FillList(const std::vector<std::string>& r) override { rows = r; }
    int CurrentRow() const override { return current; }
    // current is set before RowChanged, so a view that reads CurrentRow there gets the new row.
    // When a check fails, the view puts the old row back through this same method, so calls can
    // nest.
    void SelectRow(int row) override {
        current = row;
        view->RowChanged();
    }
    // at() throws for a row outside the list, and -1 becomes a huge index after the cast, so a
    // wrong row fails the test at once.
    std::string RowText(int row) const override { return rows.at(static_cast<size_t>(row)); }
    void SetRowText(int row, const std::string& text) override { rows.at(static_cast<size_t>(row)) = text; }
    void SetCommandStates(const VarCommandStates& s) override { states = s; }
    void SetDirty(bool dirty) override { state->IsDirty = dirty; }
    void ShowMultipleDialog() override { ++dialogs; }
    void SetMultipleChecked(bool checked) override { multipleChecked = checked; }

    // Not owned. Both pointers are null until the fixture's constructor sets them, which must
    // happen before the view first calls the host.
    EditorState* state = nullptr;
    VariableView* view = nullptr;
    jxaccess::FieldPtr shownField;
    std::vector<std::string> rows;
    int current = 0;
    bool valid = true;
    int validations = 0;
    int dialogs = 0;
    bool multipleChecked = false;
    VarCommandStates states;
};

class VariableViewTest : public ::testing::Test {
protected:
    VariableViewTest() : view(state, flags, host) {
        // The answer queue and the log are shared by the whole process; clearing them here and in
        // the destructor keeps one test's boxes out of the next.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        host.state = &state;
        host.view = &view;
        Build(8);
    }
    ~VariableViewTest() override { ui::headless::Clear(); }

    // Refills the field list and reloads the array from it. The number in a name matches its
    // position: Build(8) gives Date, Time, Var3 to Var8. Dropping the shown field and going back
    // to row 0 makes the next Select start as if nothing had been displayed.
    void Build(int count) {
        const auto fields = state.objJXaccess->Fields();
        fields->Clear();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        for (int n = 3; n <= count; ++n) fields->Add("Var" + std::to_string(n), "N", 8);
        Load_Array(state);
        view.Load_Variables();
        host.shownField.reset();
        host.current = 0;
    }
    // Variables count from 1 and list rows from 0, so variable 5 is row 4.
    void Select(int variable) { host.SelectRow(variable - 1); }
    jxaccess::Field& Var(int n) { return *state.arrVariables[static_cast<size_t>(n)]; }

    // view is built from the three members above it, so it is declared last: they exist before it
    // and outlive it.
    EditorState state;
    FormFlags flags;
    FakeHost host;
    VariableView view;
};

// Variables 1 and 2 allow no command at all. Variable 3 cannot move up, because that would put it
// before Time, and variable 8 cannot move down, because it is the last.
TEST_F(VariableViewTest, ListRowsAndCommandStates) {
    EXPECT_EQ(host.rows.size(), 8u);
    EXPECT_EQ(host.rows[2], "V3 - N - Var3");
    const struct {
        int variable;
        VarCommandStates states;
    } cases[] = {{1, {false, false, false, false, false}},
                 {2, {false, false, false, false, false}},
                 {3, {false, true, true, true, true}},
                 {5, {true, true, true, true, true}},
                 {8, {true, false, true, true, true}}};
    for (const auto& c : cases) {
        Select(c.variable);
        EXPECT_EQ(state.CurrentVariable, c.variable);
        EXPECT_EQ(flags.CurrentIndex, c.variable);
        EXPECT_EQ(host.states.up, c.states.up) << c.variable;
        EXPECT_EQ(host.states.down, c.states.down) << c.variable;
        EXPECT_EQ(host.states.insert, c.states.insert) << c.variable;
        EXPECT_EQ(host.states.copy, c.states.copy) << c.variable;
        EXPECT_EQ(host.states.remove, c.states.remove) << c.variable;
    }
    // The displayed field is a separate object from the array's element, so edits do not reach the
    // array directly.
    EXPECT_NE(state.DisplayField, state.arrVariables[8]);
    // A click on no row keeps Var8 displayed and its move command enabled, but turns off insert,
    // copy and remove.
    view.MouseDown(-1);
    EXPECT_TRUE(host.states.up);
    EXPECT_FALSE(host.states.insert || host.states.copy || host.states.remove);
    EXPECT_EQ(state.DisplayField->Name(), "Var8");
}

TEST_F(VariableViewTest, InvalidControlBlocksEveryLeavingCommand) {
    Select(5);
    host.valid = false;
    const std::vector<void (VariableView::*)()> commands = {&VariableView::AddVar, &VariableView::InsertVar,
                                                            &VariableView::CopyVar, &VariableView::Move_Up};
    for (auto command : commands) {
        host.validations = 0;
        // Set directly and not through SelectRow, so RowChanged does not run and only the command
        // under test validates.
        host.current = 6;  // the user's click moved the list first
        // Move_Up serves only as a marker in the table; the move itself is started through the
        // button, where false means up.
        if (command == &VariableView::Move_Up)
            view.OrderButtonDown(false);
        else
            (view.*command)();
        EXPECT_EQ(host.validations, 1);
        EXPECT_EQ(host.current, 4);
        EXPECT_EQ(UBound(state.arrVariables), 8);
        EXPECT_EQ(state.CurrentVariable, 5);
    }
    // The plain row change is refused as well: row 6 is asked for and row 4, variable 5, comes
    // back.
    Select(7);
    EXPECT_EQ(host.current, 4);
    view.ApplyToMultipleClicked(true);
    EXPECT_EQ(host.dialogs, 0);
    EXPECT_FALSE(state.IsDirty);
}

TEST_F(VariableViewTest, EditsReturnOnlyWhenTheVariableIsLeft) {
    Select(4);
    state.DisplayField->setName("Renamed");
    view.NameChanged();
    // The new name stays in the displayed copy for now. The type change below reaches the row text
    // at once, while the row still shows the old name; selecting another variable stores the name.
    EXPECT_EQ(Var(4).Name(), "Var4");
    state.DisplayField->setFieldType("A");
    view.TypeChanged("N", "A");
    EXPECT_EQ(host.rows[3], "V4 - A - Var4");
    Select(6);
    EXPECT_EQ(Var(4).Name(), "Renamed");
    EXPECT_EQ(host.rows[3], "V4 - A - Renamed");
    EXPECT_EQ(host.current, 5);
}

// The new variable takes number 3 and everything from there on moves up by one. References must
// follow: V3 in the calculation becomes V4, and the x axis goes from 3 to 4.
TEST_F(VariableViewTest, InsertRenumbersTheVariablesBehind) {
    Var(8).setFieldType("C");
    Var(8).setCalculation("V3*2");
    state.objJXaccess->setXaxis(3);
    Select(3);
    view.InsertVar();
    EXPECT_EQ(UBound(state.arrVariables), 9);
    EXPECT_EQ(Var(3).Name(), "NewVariable1");
    EXPECT_EQ(Var(4).Name(), "Var3");
    EXPECT_EQ(Var(9).Calculation(), "V4*2");
    EXPECT_EQ(state.objJXaccess->Xaxis(), 4);
    EXPECT_EQ(state.CurrentVariable, 3);
    EXPECT_EQ(host.current, 2);
    EXPECT_TRUE(state.StructureChanged);
    EXPECT_TRUE(state.IsDirty);
}

TEST_F(VariableViewTest, CopyAndAdd) {
    Var(6).setName("Temp");
    Select(6);
    // The copy lands directly behind its source, so old variable 7 becomes 8. The Insert key below
    // appends at the end instead, although variable 7 is current.
    view.CopyVar();
    EXPECT_EQ(Var(7).Name(), "Temp1");
    EXPECT_EQ(Var(8).Name(), "Var7");
    EXPECT_EQ(state.CurrentVariable, 7);
    view.KeyDown(kInsertKey);
    EXPECT_EQ(UBound(state.arrVariables), 10);
    EXPECT_EQ(state.CurrentVariable, 10);
    EXPECT_EQ(host.rows.back(), "V10 - N - NewVariable1");
}

TEST_F(VariableViewTest, DeleteAsksChecksAndShowsTheNeighbour) {
    Build(9);
    Select(9);
    Answer(ui::vbNo);
    view.DeleteVar();
    EXPECT_EQ(UBound(state.arrVariables), 9);
    Answer(ui::vbYes);
    // Deleting the last of nine leaves no successor, so the one before it, variable 8 in row 7, is
    // shown.
    view.KeyDown(kDeleteKey);
    EXPECT_EQ(UBound(state.arrVariables), 8);
    EXPECT_EQ(state.CurrentVariable, 8);
    EXPECT_EQ(host.current, 7);
    EXPECT_EQ(ui::headless::Log()[0].title, "Confirm Delete");
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Are you sure you wish to delete this variable and all of its associated data?");

    // Variable 7 now calculates with V5, so deleting 5 is refused even after a Yes and the count
    // stays 8.
    Var(7).setFieldType("C");
    Var(7).setCalculation("V5+1");
    Select(5);
    ui::headless::Clear();
    Answer(ui::vbYes);
    view.DeleteVar();
    EXPECT_EQ(UBound(state.arrVariables), 8);
    EXPECT_EQ(ui::headless::Log().back().prompt,
              "Cannot Delete This Variable because it is referenced at V7");

    Select(1);
    ui::headless::Clear();
    view.KeyDown(kDeleteKey);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(VariableViewTest, HeldDownButtonMovesToTheEndThenStops) {
    Var(5).setName("Moving");
    Select(5);
    view.OrderButtonDown(true);
    std::vector<int> intervals = {view.TimerInterval};
    // The size limit ends the loop if the timer never switches off, so the check below fails
    // instead of the test hanging.
    while (view.TimerEnabled && intervals.size() < 10) {
        view.RepeatTick();
        intervals.push_back(view.TimerInterval);
    }
    EXPECT_EQ(Var(8).Name(), "Moving");
    EXPECT_EQ(state.CurrentVariable, 8);
    EXPECT_EQ(host.current, 7);
    EXPECT_FALSE(view.TimerEnabled);

    Select(6);
    view.OrderButtonDown(false);
    // From 6 only three moves up are possible, because 3 is the highest place. The remaining ticks
    // must leave the variable there, while the interval settles at 50.
    for (int k = 0; k < 5; ++k) {
        view.RepeatTick();
        intervals.push_back(view.TimerInterval);
    }
    EXPECT_EQ(intervals.back(), 50);
    const std::vector<int> expected = {400, 300, 200, 100};
    EXPECT_EQ(std::vector<int>(intervals.begin(), intervals.begin() + 4), expected);
    EXPECT_EQ(state.CurrentVariable, 3);
}

TEST_F(VariableViewTest, ApplyToMultipleShowsTheDialogAndUnticks) {
    Select(4);
    state.DisplayField->setName("Other");
    view.NameChanged();
    // The pending name has to be stored before the dialog opens, which the new row text and the
    // cleared flag show.
    view.ApplyToMultipleClicked(true);
    EXPECT_EQ(host.dialogs, 1);
    EXPECT_FALSE(host.multipleChecked);
    EXPECT_EQ(host.rows[3], "V4 - N - Other");
    EXPECT_FALSE(view.NameChangePending);
    EXPECT_EQ(state.CurrentVariable, 4);
}

}  // namespace
}  // namespace jxappl
