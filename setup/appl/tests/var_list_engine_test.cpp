/*
 * Verifies that references between variables survive when variables are moved, inserted, copied or
 * deleted. Each test builds an application whose array entries are the template's own field
 * objects, changes the list, and then looks at formulas, settings, ranges and lookups. Inserting
 * and deleting take two calls: the array is changed first, and the Reorder call then renumbers the
 * references. Further tests cover the names given to new variables and the refusal to delete one
 * still in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/VarReferences.h"
#include "setup/appl/VariableNames.h"

namespace jxappl {
namespace {

// An application of `count` numeric variables V1..Vn named "V<n>" whose template owns them.
EditorState Application(int count) {
    EditorState state;
    const auto fields = state.objJXaccess->Fields();
    fields->Clear();
    for (int n = 1; n <= count; ++n) fields->Add("V" + std::to_string(n), "N", 8);
    // The array is filled from the template's fields, so this has to follow the loop that adds
    // them.
    Load_Array(state);
    return state;
}

jxaccess::Field& Var(EditorState& state, int n) {
    return *state.arrVariables[static_cast<size_t>(n)];
}

// The type has to be "C" for the formula to count as one; text in the Calculation of a "T"
// variable is left alone when numbers shift.
void MakeCalc(EditorState& state, int n, const std::string& formula) {
    Var(state, n).setFieldType("C");
    Var(state, n).setCalculation(formula);
}

enum class Change { MoveDown, Insert, Delete };

// Runs a change the way an editor command has to: for Insert and Delete, the array call and the
// renumbering get the same position. Re_order handles a move in one call, with true for down.
void Apply(EditorState& state, Change change, int16_t position) {
    switch (change) {
        case Change::MoveDown: Re_order(state, position, true); break;
        case Change::Insert:
            Insert_in_Array(state, position);
            ReorderInsert(state, position);
            break;
        case Change::Delete:
            Delete_in_Array(state, position);
            ReorderDelete(state, position);
            break;
    }
}

TEST(VarListEngineTest, FormulasKeepNamingTheSameVariables) {
    // Moving V5 down swaps 5 and 6, so "V5+V6*2" becomes "V6+V5*2", and a span holding both stays
    // as it is. An insert inside V3..V7 splits the span to keep the new V5 out. @SUM arguments may
    // be sorted and joined into a span, while @CHOOSE depends on their order and is not
    // rearranged. "V05" is read as V5, but V50 is not mistaken for it.
    const struct {
        Change change;
        int16_t position;
        const char* before;
        const char* after;
    } cases[] = {
        {Change::MoveDown, 5, "V5+V6*2", "V6+V5*2"},
        {Change::MoveDown, 5, "@AVG[V3..V7]", "@AVG[V3..V7]"},
        {Change::MoveDown, 3, "v3 + v4", "V4+V3"},
        {Change::MoveDown, 10, "@SUM[V5,V3,V4]", "@SUM[V3..V5]"},
        {Change::MoveDown, 5, "@CHOOSE[V9,V3,V4,V7]", "@CHOOSE[V9,V3,V4,V7]"},
        {Change::MoveDown, 5, "V05+V50", "V6+V50"},
        {Change::Insert, 5, "V3..V7", "V3,V4,V6..V8"},
        {Change::Insert, 4, "V9+V9+V9", "V10+V10+V10"},
        {Change::Insert, 4, "v1 + v2", "V1+V2"},
        {Change::Delete, 4, "V6..V9", "V5..V8"},
        {Change::Delete, 4, "V6 + V9", "V5 + V8"},
        {Change::Delete, 4, "v7+1", "v6+1"},
        {Change::Delete, 4, "v1 + V2", "v1 + V2"},
    };
    for (const auto& c : cases) {
        EditorState state = Application(14);
        MakeCalc(state, 14, c.before);
        Apply(state, c.change, c.position);
        // The formula sits in the last variable, V14, which itself moves to 15 after an insert and
        // to 13 after a delete.
        const int at = c.change == Change::Insert ? 15 : c.change == Change::Delete ? 13 : 14;
        EXPECT_EQ(Var(state, at).Calculation(), c.after) << c.before;
    }
}

TEST(VarListEngineTest, SettingsRangesAndLookupsFollowTheirVariables) {
    EditorState state = Application(12);
    auto& access = *state.objJXaccess;
    access.setAutoNumber(6);
    access.setLockVar(3);
    // 0 names no variable, so it must stay 0 through each renumbering.
    access.setXaxis(0);
    access.setAttrNormal(9);
    Var(state, 11).setFieldType("R");
    Var(state, 11).setRange(5);
    Var(state, 12).setFieldType("L");
    Var(state, 12).setLookup(4);
    Var(state, 10).setFieldType("T");
    Var(state, 10).setRange(5);  // not a range variable: never renumbered
    Var(state, 10).setCalculation("V5");

    // Inserting at 4 raises references from 4 upwards: 6 becomes 7 and 9 becomes 10, while 3
    // stays. The variables shift as well, so the range variable is now at 12 with its 5 turned
    // into 6.
    Apply(state, Change::Insert, 4);
    EXPECT_EQ(access.AutoNumber(), 7);
    EXPECT_EQ(access.LockVar(), 3);
    EXPECT_EQ(access.Xaxis(), 0);
    EXPECT_EQ(access.AttrNormal(), 10);
    EXPECT_EQ(Var(state, 12).Range(), 6);
    EXPECT_EQ(Var(state, 13).Lookup(), 5);
    EXPECT_EQ(Var(state, 11).Range(), 5);
    EXPECT_EQ(Var(state, 11).Calculation(), "V5");

    Re_order(state, 7, false);  // AutoNumber at 7 moves up to 6, and 6 down to 7
    EXPECT_EQ(access.AutoNumber(), 6);
    EXPECT_EQ(Var(state, 12).Range(), 7);
    // Moving 6 down is the reverse of the step before, so both numbers return to their earlier
    // values.
    Re_order(state, 6, true);
    EXPECT_EQ(access.AutoNumber(), 7);
    EXPECT_EQ(Var(state, 12).Range(), 6);

    // Deleting V2 lowers references above it: 7 to 6 and 3 to 2. The range variable falls from 12
    // to 11 and its 6 becomes 5.
    Apply(state, Change::Delete, 2);
    EXPECT_EQ(access.AutoNumber(), 6);
    EXPECT_EQ(access.LockVar(), 2);
    EXPECT_EQ(access.Xaxis(), 0);
    EXPECT_EQ(Var(state, 11).Range(), 5);
    EXPECT_EQ(Var(state, 12).Lookup(), 4);
}

TEST(VarListEngineTest, DeletingTheLastVariableRenumbersNothing) {
    EditorState state = Application(9);
    MakeCalc(state, 3, "v9 + V8");
    state.objJXaccess->setXaxis(9);  // Verify_Delete refuses this in practice; the engine still leaves it
    Apply(state, Change::Delete, 9);
    EXPECT_EQ(UBound(state.arrVariables), 8);
    // No variable follows the deleted one, so nothing is renumbered and the text keeps its case
    // and blanks.
    EXPECT_EQ(Var(state, 3).Calculation(), "v9 + V8");
    EXPECT_EQ(state.objJXaccess->Xaxis(), 9);
}

// Array and template share the same objects, so an edit through either is seen through the other.
// Replacing an entry by a copy would break this link.
TEST(VarListEngineTest, ArrayEntriesAreTheTemplatesOwnVariables) {
    EditorState state = Application(3);
    Var(state, 2).setName("Changed");
    EXPECT_EQ(state.objJXaccess->Fields()->Item(2)->Name(), "Changed");
    state.objJXaccess->Fields()->Item(3)->setUnits("mm");
    EXPECT_EQ(Var(state, 3).Units(), "mm");
}

TEST(VarListEngineTest, NewVariablesAreBlankNumbersWithoutAColumn) {
    EditorState state = Application(3);
    Var(state, 3).setVariableNo(3);
    // The insert pushes the old V3 to 4, and the append then lands at 5. VariableNo belongs to the
    // field and not to the position: the moved field keeps its 3, while new ones start at 0.
    Insert_in_Array(state, 3);
    Append_in_Array(state);
    for (int n : {3, 5}) {
        const jxaccess::Field& field = Var(state, n);
        EXPECT_EQ(field.VariableNo(), 0);
        EXPECT_EQ(field.FieldType(), "N");
        EXPECT_EQ(field.Length(), 8);
        EXPECT_EQ(field.Maximum(), 0);
        EXPECT_EQ(field.Minimum(), 0);
    }
    EXPECT_EQ(Var(state, 3).Name(), "NewVariable1");
    EXPECT_EQ(Var(state, 5).Name(), "NewVariable2");
    EXPECT_EQ(Var(state, 4).Name(), "V3");
    EXPECT_EQ(Var(state, 4).VariableNo(), 3);
}

TEST(VariableNamesTest, FirstFreeNumberComparedExactly) {
    EditorState state = Application(0);
    const auto names = [&](std::vector<std::string> list) {
        // Slot 0 is restored as a null pointer on each refill, so the names start at index 1.
        state.arrVariables.assign(1, nullptr);
        for (const auto& name : list) {
            state.arrVariables.push_back(std::make_shared<jxaccess::Field>());
            state.arrVariables.back()->setName(name);
        }
    };
    names({"NewVariable1", "NewVariable3"});
    EXPECT_EQ(GetNewVariableName(state), "NewVariable2");
    // Case counts here: "newvariable1" does not occupy number 1. The lowest free number is taken,
    // which is why the gap at 2 was filled above.
    names({"newvariable1"});
    EXPECT_EQ(GetNewVariableName(state), "NewVariable1");
    names({"Weight"});
    EXPECT_EQ(GetUniqueVariableName(state, "Weight"), "Weight1");
    names({"Weight", "Weight1"});
    EXPECT_EQ(GetUniqueVariableName(state, "Weight"), "Weight2");
}

TEST(VarListEngineTest, CopyFollowsItsOriginalWithAUniqueName) {
    EditorState state = Application(8);
    Var(state, 6).setName("Temp");
    Var(state, 6).setVariableNo(6);
    Var(state, 6).setUnits("C");
    Var(state, 7).setVariableNo(7);
    MakeCalc(state, 8, "V7*2");
    CopyInsert_in_Array(state, 6);
    // The copy lands behind its original, so renumbering starts at 7, the copy's place, and not at
    // 6. The former V7 is now V8, and the formula, itself moved to 9, follows it.
    ReorderInsert(state, 7);
    EXPECT_EQ(Var(state, 7).Name(), "Temp1");
    EXPECT_EQ(Var(state, 7).Units(), "C");
    EXPECT_EQ(Var(state, 7).VariableNo(), 0);
    EXPECT_EQ(Var(state, 8).VariableNo(), 7);
    EXPECT_EQ(Var(state, 9).Calculation(), "V8*2");
    // The copy must be an object of its own; otherwise editing one variable would change both.
    EXPECT_NE(state.arrVariables[6], state.arrVariables[7]);
}

TEST(VerifyDeleteLowerCaseTest, ReferenceInLowerCaseBlocksTheDelete) {
    EditorState state = Application(9);
    MakeCalc(state, 8, "v4+1");
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    // The formula writes "v4" in lower case, yet it still blocks the delete, and the message names
    // the variable holding the formula. V5 is not referenced, so it may go.
    EXPECT_FALSE(Verify_Delete(state, 4));
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Cannot Delete This Variable because it is referenced at V8");
    EXPECT_TRUE(Verify_Delete(state, 5));
}

}  // namespace
}  // namespace jxappl
