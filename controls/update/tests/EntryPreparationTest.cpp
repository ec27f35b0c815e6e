/*
 * Checks the steps that make a record ready for the entry screen: building the entries, loading
 * the record, keeping old values, finding previous values, planning samples and choosing the first
 * entry. Prepare writes records, shows them and builds the entries for one action and row. Each
 * test then calls the step it is about and looks at the shared state or at the engine's record
 * buffer. The steps build on each other through these two, so a test may change fields or entries
 * only after Prepare.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryPreparation.h"
#include "controls/update/FieldMasks.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/vb/Format.h"
#include "platform/vb/LocaleNumber.h"

namespace jxupdate {
namespace {

using testing::I;
using testing::Rec;
using testing::Spaced;

class PreparationTest : public testing::WriterFixture {
protected:
    // The order matters: the view must be shown before RowData can turn the row into a record
    // number, and the entries must exist before their masks are determined.
    void Prepare(int action, int32_t row, std::vector<Rec> recs) {
        CreateApplication(recs);
        ShowView();
        state.Action = static_cast<int16_t>(action);
        state.CurrentRow = row;
        state.CurrentRecordNo = repository->RowData(row);
        state.DisplayTime = vb::Now();
        BuildEntries(state);
        DetermineFieldMasks(state);
    }
    // A stamp of 0 means there is no neighbour and stays "0". Others are compared as text to the
    // second, which avoids comparing fractions of a day exactly.
    std::string Stamp(double serial) const {
        return serial == 0 ? "0" : vb::Format(vb::Variant::FromDate(serial), "yyyy-mm-dd hh:mm:ss");
    }
    // Reads the engine's record buffer, not the file, so it shows what a preparation step has left
    // there.
    std::string BufferText(int field) const { return ValueToText(select->JXaccess()->Value(I(field))); }
};

TEST_F(PreparationTest, EntriesOnlyForTextPopupNumericAndAverage) {
    Prepare(jxAction_Add, 1, Spaced(2));
    ASSERT_EQ(state.EntryCount(), 4);  // the calculated column 5 gets no row
    EXPECT_EQ(state.EntryAt(3).VarNo, 3);
    EXPECT_EQ(state.EntryAt(3).FieldType, "N");
    EXPECT_EQ(state.EntryAt(4).Name, "Tag");
    // Three places before the point and two after it bound the value at 999.99.
    EXPECT_EQ(state.EntryAt(3).ValueFormat, "##0.00");
    EXPECT_DOUBLE_EQ(state.EntryAt(3).MaxValue, 999.99);
    EXPECT_EQ(state.EntryAt(1).EditMask, kDateMask);
    EXPECT_EQ(state.EntryAt(2).ValueFormat, kTimeFormat);
}

struct StampCase {
    int action;
    int records;
    int32_t row;
    const char* prev;
    const char* next;
    const char* bufferTime;  // "" keeps whatever the action leaves
};

class RecordStampTest : public PreparationTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(RecordStampTest, NeighboursStampsByAction) {
    const StampCase& c = GetParam();
    Prepare(c.action, c.row, Spaced(c.records));
    EXPECT_EQ(PrepareRecord(state), "");
    EXPECT_EQ(Stamp(state.PrevStamp), c.prev);
    EXPECT_EQ(Stamp(state.NextStamp), c.next);
    // For an empty expectation the buffer's time is not compared.
    if (*c.bufferTime) {
        EXPECT_EQ(BufferText(2), c.bufferTime);
    }
}

// The records lie ten minutes apart from 10:00:00. Adding takes the current time. Inserting at row
// 2 takes the middle of its neighbours, 10:05:00 between 10:00:00 and 10:10:00, and at row 1, with
// nothing before it, the time of the record that follows. Editing keeps the record's own time, and
// deleting gives the record's own stamp on both sides.
INSTANTIATE_TEST_SUITE_P(
    Actions, RecordStampTest,
    ::testing::Values(
        StampCase{jxAction_Add, 0, 1, "0", "0", "14:07:09"},
        StampCase{jxAction_Add, 1, 1, "0", "0", "14:07:09"},
        StampCase{jxAction_Add, 3, 3, "2024-03-05 10:20:00", "0", "14:07:09"},
        StampCase{jxAction_Insert, 3, 2, "2024-03-05 10:00:00", "2024-03-05 10:10:00", "10:05:00"},
        StampCase{jxAction_Insert, 3, 1, "0", "2024-03-05 10:00:00", "10:00:00"},
        StampCase{jxAction_Edit, 3, 2, "0", "2024-03-05 10:20:00", "10:10:00"},
        StampCase{jxAction_Edit, 4, 3, "2024-03-05 10:10:00", "2024-03-05 10:30:00", "10:20:00"},
        StampCase{jxAction_Edit, 3, 3, "2024-03-05 10:10:00", "0", "10:20:00"},
        StampCase{jxAction_Delete, 3, 2, "2024-03-05 10:10:00", "2024-03-05 10:10:00", ""}));

TEST_F(PreparationTest, DeletedMeanwhileGivesItsMessage) {
    auto recs = Spaced(3);
    Prepare(jxAction_Edit, 2, recs);
    recs[1].deleted = true;
    // Someone else deletes record 2 after the view ran: the repository still shows it.
    {
        auto engine = select->JXaccess();
        // The record is read first so that only its deleted flag changes when it is put back under
        // the same number.
        engine->GetRecord(vb::Variant(int32_t{2}));
        engine->setDeleted(true);
        engine->PutRecord(vb::Variant(int32_t{2}));
    }
    EXPECT_EQ(PrepareRecord(state), kEditedRecordDeleted);
    // The same deleted record gives a different message for each action, so only the action is
    // switched.
    state.Action = jxAction_Delete;
    EXPECT_EQ(PrepareRecord(state), kDeletedRecordDeleted);
}

TEST_F(PreparationTest, CopyClearsTheAutoNumber) {
    Prepare(jxAction_Copy, 2, Spaced(3));
    select->JXaccess()->setAutoNumber(3);
    EXPECT_EQ(PrepareRecord(state), "");
    // The auto-number must not be copied, or two records would carry the same number. It becomes
    // Null, not zero.
    EXPECT_TRUE(select->JXaccess()->Value(I(3)).IsNull());
    EXPECT_EQ(BufferText(4), "R02");  // the copied values stay
    EXPECT_EQ(BufferText(2), "14:07:09");
    // The second run reads record 2 again: field 3, emptied by the first run, is back at "2", and
    // now field 4 is cleared.
    select->JXaccess()->setAutoNumber(4);
    PrepareRecord(state);
    EXPECT_EQ(BufferText(4), "");
    EXPECT_EQ(BufferText(3), "2");
}

TEST_F(PreparationTest, OldValuesKeepTheFormerUser) {
    Prepare(jxAction_Edit, 1, Spaced(2));
    select->JXaccess()->GetRecord(vb::Variant(int32_t{1}));
    select->JXaccess()->setValue(I(testing::kSecurityField), vb::Variant(std::string("olduser")));
    select->setUserIdentification("  newuser ");
    // The old values have to be taken before the current user is put into the buffer, otherwise
    // "olduser" would be lost. The new name is trimmed.
    KeepOldValues(state);
    EXPECT_EQ(state.OldValues[testing::kSecurityField], "olduser");
    EXPECT_EQ(BufferText(testing::kSecurityField), "newuser");
    EXPECT_EQ(state.OldValues[4], "R01");
}

TEST_F(PreparationTest, PreviousValuesWalkTowardsRowOne) {
    auto recs = Spaced(5);
    // Rows 4 and 5 lack the value and row 5 the tag. The search starts at row 5 for each entry
    // separately, so the value comes from row 3, the tag from row 4 and the time from row 5
    // itself.
    recs[3].value.reset();
    recs[4].value.reset();
    recs[4].tag.clear();
    Prepare(jxAction_Add, 5, recs);
    DeterminePrevValues(state);
    EXPECT_EQ(state.EntryAt(3).PrevValue, "3.00");
    EXPECT_EQ(state.EntryAt(4).PrevValue, "R04");
    EXPECT_EQ(state.EntryAt(2).PrevValue, "10:40:00");
    EXPECT_EQ(state.EntryAt(1).PrevValue, "2024-03-05");
}

TEST_F(PreparationTest, EditOfRowTwoLooksUpNothing) {
    Prepare(jxAction_Edit, 2, Spaced(3));
    DeterminePrevValues(state);
    for (int m = 1; m <= state.EntryCount(); ++m) EXPECT_EQ(state.EntryAt(m).PrevValue, "");
}

struct EntryPreparationDueCase {
    int action;
    const char* required;
    int sample;
    int emptyNewest;  // how many of the newest records lack the value
    int16_t due;
};

class SamplingTest : public PreparationTest, public ::testing::WithParamInterface<EntryPreparationDueCase> {};

TEST_P(SamplingTest, DueBySamplingPlan) {
    const EntryPreparationDueCase& c = GetParam();
    auto recs = Spaced(5);
    // The newest record is the last one, so values are removed from the end.
    for (int i = 0; i < c.emptyNewest; ++i) recs[recs.size() - 1 - static_cast<size_t>(i)].value.reset();
    // Adding starts from the newest row, the other actions from the middle of the five.
    Prepare(c.action, c.action == jxAction_Add ? 5 : 3, recs);
    // Set after Prepare, as the plan is read from the entry and building the entries would replace
    // these values.
    state.EntryAt(3).Required = c.required;
    state.EntryAt(3).Sample = c.sample;
    DetermineSamplingPlans(state);
    EXPECT_EQ(state.EntryAt(3).Due, c.due);
    EXPECT_EQ(state.EntryAt(1).Due, 0);
}

// When adding, a sample of 3 is due once the two newest records lack the value; one is not enough.
// A sample of 1 is due each time, and 0 is not due even after five empty records. The required
// flag makes no difference here: "N" and "H" rows fall due as well. Inserting is due only with a
// sample of 1, whatever is missing, and deleting is not due.
INSTANTIATE_TEST_SUITE_P(Plans, SamplingTest,
                         ::testing::Values(EntryPreparationDueCase{jxAction_Add, "Y", 3, 0, 0},
                                           EntryPreparationDueCase{jxAction_Add, "Y", 3, 2, 1},
                                           EntryPreparationDueCase{jxAction_Add, "Y", 3, 1, 0},
                                           EntryPreparationDueCase{jxAction_Add, "Y", 1, 0, 1},
                                           EntryPreparationDueCase{jxAction_Add, "N", 0, 5, 0},
                                           EntryPreparationDueCase{jxAction_Add, "N", 2, 5, 1},
                                           EntryPreparationDueCase{jxAction_Add, "H", 2, 1, 1},
                                           EntryPreparationDueCase{jxAction_Insert, "Y", 1, 0, 1},
                                           EntryPreparationDueCase{jxAction_Insert, "Y", 3, 5, 0},
                                           EntryPreparationDueCase{jxAction_Delete, "N", 1, 5, 0}));

TEST_F(PreparationTest, StartingEntryByAction) {
    Prepare(jxAction_Edit, 1, Spaced(2));
    state.CurrentCol = 4;
    ChooseStartingEntry(state);
    EXPECT_EQ(state.CurrentEntry, 4);
    // No entry belongs to column 9, so the start falls back to entry 3, the first after date and
    // time, and the current column moves with it. Deleting starts at entry 1 regardless of the
    // column.
    state.CurrentCol = 9;
    ChooseStartingEntry(state);
    EXPECT_EQ(state.CurrentEntry, 3);
    EXPECT_EQ(state.CurrentCol, 3);
    state.Action = jxAction_Delete;
    ChooseStartingEntry(state);
    EXPECT_EQ(state.CurrentEntry, 1);
}

TEST(NumericCharsTest, DigitsSeparatorSignsAndBlank) {
    vb::SetNumberLocaleForTesting(vb::NumberLocale{",", "+", "-"});
    EXPECT_EQ(NumericCharsOfLocale(), "0123456789,+- ");
    // Gives later tests the normal locale back. The check above does not end the test when it
    // fails, so this line is still reached.
    vb::SetNumberLocaleForTesting(std::nullopt);
}

}  // namespace
}  // namespace jxupdate
