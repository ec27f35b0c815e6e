// The entry screen's steps without a window on an application whose settings were written to its
// files: the template read back by the selection engine, the view it executed and the hooks its
// script file holds.
#include <gtest/gtest.h>

#include "controls/update/EntryActions.h"
#include "controls/update/tests/EntryFixture.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"

namespace jxupdate::testing {
namespace {

// Each test sets the entry state by hand and lets Display do the work on it. That state lives
// through a whole test, so a case in a loop starts from what the case before it left behind.
class WrittenApplicationTest : public ::testing::Test {
protected:
    // The callback holds `this` and keeps the last cancel flag only. A run that raises no event
    // leaves `cancelled` at its older value, so the flag means something only after `events` has
    // gone up.
    WrittenApplicationTest() {
        state.Events.UpdateComplete = [this](bool cancel, bool) {
            ++events;
            cancelled = cancel;
        };
    }
    void Open(int action, int32_t row) {
        state.Action = static_cast<int16_t>(action);
        state.CurrentRow = row;
        state.CurrentCol = 3;
        state.JXselect = app.select;
        state.Repository = app.repository;
        Display(state, screen);
    }
    const EntryInfo* EntryOf(int var) const {
        // Entries count from 1, and a variable without a row gives nullptr, which the tests use as
        // the sign that it was left out.
        for (int m = 1; m <= state.EntryCount(); ++m)
            if (state.EntryAt(m).VarNo == var) return &state.EntryAt(m);
        return nullptr;
    }

    // Declared before the state, so it is destroyed after the state that refers to its selection
    // and repository.
    EntryFixture app;
    EntryState state;
    EntryScreen screen;
    int events = 0;
    bool cancelled = false;
};

TEST_F(WrittenApplicationTest, RangeAndCalculatedVariablesGetNoRow) {
    Open(jxAction_Add, 3);
    EXPECT_EQ(state.EntryCount(), 12);
    for (int var : {vSpread, vSpread2, vTotal}) {
        // The variable does have a column in the view, so the missing row below comes from the
        // choice of entries and not from the view.
        EXPECT_NE(app.ColumnOf(var), 0) << var;
        EXPECT_EQ(EntryOf(var), nullptr) << var;
    }
    ASSERT_NE(EntryOf(vChecked), nullptr);
    EXPECT_EQ(EntryOf(vChecked)->Required, "P");
    EXPECT_EQ(EntryOf(vHidden)->Required, "H");
}

TEST_F(WrittenApplicationTest, FormatsAndRangesComeFromTheWrittenTemplate) {
    Open(jxAction_Add, 3);
    struct Case {
        int var;
        const char* format;
        double min, max;
    };
    // The sign takes one place of the width: 999.99 and -99.99 both fill six characters, 9999 and
    // -999 both fill four.
    for (const Case& c : {Case{vDiameter, "##0.00", -99.99, 999.99}, Case{vCount, "###0", -999, 9999},
                          Case{vWeight, "##0.00", -99.99, 999.99}}) {
        const EntryInfo* e = EntryOf(c.var);
        ASSERT_NE(e, nullptr) << c.var;
        EXPECT_EQ(e->ValueFormat, c.format) << c.var;
        EXPECT_DOUBLE_EQ(e->MinValue, c.min) << c.var;
        EXPECT_DOUBLE_EQ(e->MaxValue, c.max) << c.var;
    }
    EXPECT_EQ(EntryOf(vDate)->EditMask, "0000\\-00\\-00");
    EXPECT_EQ(EntryOf(vTime)->EditMask, "00\\:00\\:00");
    EXPECT_EQ(EntryOf(vCount)->PrevValue, "3");
    EXPECT_EQ(EntryOf(vComment)->PrevValue, "");
}

TEST_F(WrittenApplicationTest, TheScriptFilesHooksDecide) {
    const std::string kDiameter = "JXfile.Value(3) = 4.5";
    struct Case {
        HookAnswers answers;
        int stored;  // records added
        bool open;   // the action still open after Display
        bool cancel;
    };
    // Only the exact capitals "CANCEL" end the action; "Cancel" leaves it open. In the third
    // answer CANCEL comes before the record is added (0 stored), in the fourth after it (1 stored,
    // yet reported as cancelled).
    const Case cases[] = {
        {{"CANCEL", "", "", "", ""}, 0, false, true},
        {{"Cancel", "", "", "", ""}, 0, true, false},
        // A save of the required diameter left empty is refused and the screen stays open.
        {{"", "SAVE", "", "", ""}, 0, true, false},
        {{"", "SAVE", "", "", kDiameter}, 1, false, false},
        {{"", "SAVE", "CANCEL", "", kDiameter}, 0, false, true},
        {{"", "SAVE", "", "CANCEL", kDiameter}, 1, false, true},
    };
    for (const Case& c : cases) {
        app.Hooks(c.answers);
        events = 0;
        // Earlier cases leave their records in the file, so the count is taken as a difference.
        const int32_t before = app.StoredCount();
        Open(jxAction_Add, 3);
        EXPECT_EQ(app.StoredCount() - before, c.stored) << c.answers.Initialize << c.answers.AfterDisplay;
        if (c.stored) {
            EXPECT_DOUBLE_EQ(vb::CDbl(app.Stored(app.StoredCount(), vDiameter)), 4.5);
        }
        EXPECT_EQ(state.Status == jxModify_Busy, c.open) << c.answers.Initialize;
        EXPECT_EQ(events, c.open ? 0 : 1);
        if (c.open) {
            // Closes the entry the case left open, so that the next one starts afresh. It stands
            // after the event check, and `events` is set to 0 again before the next Open.
            DoneUpdating(state, screen, true, false);
        } else {
            EXPECT_EQ(cancelled, c.cancel) << c.answers.AfterDisplay << c.answers.AfterUpdate;
        }
        // Takes over the data file's present time as the last one seen, so a record added by this
        // case is no outside change to the next.
        app.select->setLastJXDdateTime(app.select->JXaccess()->JXDdateTime());
    }
}

TEST_F(WrittenApplicationTest, ACopyClearsTheAutoNumber) {
    Open(jxAction_Copy, 3);
    // The lot number is empty in the new record while the operator still comes from the copied
    // row, so the copy clears this one field and not the whole record.
    EXPECT_TRUE(app.select->JXaccess()->Value(vb::Variant(int16_t{vLot})).IsNull());
    EXPECT_EQ(vb::Trim(vb::CStr(app.select->JXaccess()->Value(vb::Variant(int16_t{vOperator})))), "ANNA");
}

}  // namespace
}  // namespace jxupdate::testing
