/*
 * Checks recalculation over a run of records: how far formulas look back, how the buffer of
 * earlier rows shifts, and what ends up in the fields. RecalculateFrom shows the usual path: it
 * loads a record, sets up the buffer there, then recalculates and stores one record after another,
 * because windows and references rest on the records before. The buffer's last row belongs to the
 * current record and the rows above to earlier ones. The later tests change variables after a
 * set-up and pin down what takes effect at once, depending on definitionsStamp, and what waits for
 * the next set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/formula/MaxBack.h"
#include "engine/formula/Recalculator.h"
#include "engine/formula/tests/FakeApplication.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

using testing::FakeApplication;

// Stores each record after recalculating it, in order, as the callers do.
void RecalculateFrom(FakeApplication& app, Recalculator& r, int first) {
    app.GetRecord(first);
    r.SetupReCalc(first);
    for (int n = first; n <= static_cast<int>(app.records.size()); ++n) {
        // Record numbers start at 1 and the vector at 0. A deleted record is neither recalculated
        // nor stored, so its fields keep what they held.
        if (app.records[static_cast<size_t>(n - 1)].deleted) continue;
        r.ReCalcRecord(n);
        app.Store(n);
    }
}

std::string Stored(const FakeApplication& app, int record, int field) {
    return vb::Trim(app.StoredText(record, field));
}

// A formula without a window gives 0, while the window functions give at least 2, even for a size
// of 0. @MPREV needs one more than its argument, and 2 stands in when it has none, hence 3. Of
// several calls, nested or side by side, the largest depth wins.
TEST(MaxBackTest, DepthOfEachCallNestedOnesIncluded) {
    struct {
        const char* formula;
        int depth;
    } cases[] = {{"V3+1", 0},
                 {"@MAVG[V3,5]", 5},
                 {"@MAVG[V3]", 2},
                 {"@MPREV[V3,1]", 2},
                 {"@MPREV[V3]", 3},
                 {"@RULE[V3]", 100},
                 {"@RULE%[V3,V4]", 100},
                 {"@TIMEDIFF[]", 2},
                 {"@MAVG[V3,2]+@MAVG[V4,10]", 10},
                 {"@ABS[@MSUM[V3,@ABS[2],7]]", 7},
                 {"@MAVG[V3,0]", 2},
                 {"@mavg[v3,4]", 4}};
    for (auto& c : cases) EXPECT_EQ(FormulaLookBack(c.formula), c.depth) << c.formula;
}

TEST(MaxBackTest, TheDeepestFormulaSetsTheBuffer) {
    FakeApplication app;
    app.AddVariable(testing::Numeric());
    app.AddVariable(testing::Numeric("@MAVG[V3,3]"));
    app.AddVariable(testing::Numeric("@MSUM[V3,7]"));
    Recalculator r(app);
    EXPECT_EQ(r.ReCalcMaxBack(), 7);
    FakeApplication plain;
    plain.AddVariable(testing::Numeric("V3*2"));
    // The formula alone looks back 0 records, but the recalculator's figure does not go below 1.
    EXPECT_EQ(Recalculator(plain).ReCalcMaxBack(), 1);
}

class ChainTest : public ::testing::Test {
protected:
    ChainTest() {
        app.AddVariable(testing::Numeric());                             // V3 entered
        app.AddVariable(testing::Numeric("V3*2", "ZZZZZZ.ZZ"));          // V4
        app.AddVariable(testing::Numeric("V4+1", "ZZZZZZ.ZZ"));          // V5 sees the new V4
        app.AddVariable(testing::Numeric("@MAVG[V5,3]", "ZZZZZZ.ZZ"));   // V6 over earlier records
        app.AddVariable(testing::Numeric("@MPREV[V3,2]", "ZZZZZZ.ZZ"));  // V7 the previous V3
        app.AddVariable(testing::Numeric("V9", "ZZZZZZ.ZZ"));            // V8 sees the stored V9
        app.AddVariable(testing::Numeric("V3/3", "ZZZZZZ.ZZ"));          // V9 rounded to its mask
        for (const char* v : {"1", "2", "3", "4"}) app.AddRecord({v});
    }
    FakeApplication app;
};

TEST_F(ChainTest, RecordsWrittenInOrderSeeTheRecordsBefore) {
    Recalculator r(app);
    RecalculateFrom(app, r, 1);
    // Record 1 has V3 = 1, so V4 = 2, V5 = 3 and V9 = .33. V6 averages V5 over up to three
    // records: (3 + 5) / 2 = 4 at record 2 and (5 + 7 + 9) / 3 = 7 at record 4. The blank fifth
    // column only holds V8's place.
    const char* expected[][6] = {{"2.00", "3.00", "3.00", "", "", ".33"},
                                 {"4.00", "5.00", "4.00", "1.00", "", ".67"},
                                 {"6.00", "7.00", "5.00", "2.00", "", "1.00"},
                                 {"8.00", "9.00", "7.00", "3.00", "", "1.33"}};
    for (int record = 1; record <= 4; ++record) {
        for (int field = 4; field <= 9; ++field) {
            if (field == 8) continue;  // checked below
            EXPECT_EQ(Stored(app, record, field), expected[record - 1][field - 4]) << record << "," << field;
        }
    }
    // V8 read V9 before V9 was worked out in the same pass: the first pass left it blank.
    EXPECT_EQ(Stored(app, 1, 8), "");
    // The second pass finds the V9 that the first one stored, already rounded to its mask, so V8
    // gets .33 and not .3333.
    RecalculateFrom(app, r, 1);
    EXPECT_EQ(Stored(app, 1, 8), ".33");
}

TEST_F(ChainTest, AnEditedRecordAndItsFollowersAreRecalculated) {
    Recalculator r(app);
    RecalculateFrom(app, r, 1);
    // With V3 = 20 the record's V4 becomes 40 and V5 becomes 41, the figure that enters the
    // averages of records 2 to 4.
    app.records[1].texts[3] = "20";  // record 2's V3
    // Starting at record 2 still needs record 1's V5 for the average, so the set-up has to bring
    // earlier records into the buffer.
    RecalculateFrom(app, r, 2);
    EXPECT_EQ(Stored(app, 2, 4), "40.00");
    EXPECT_EQ(Stored(app, 2, 6), "22.00");  // (3 + 41) / 2
    EXPECT_EQ(Stored(app, 3, 6), "17.00");  // (3 + 41 + 7) / 3
    EXPECT_EQ(Stored(app, 3, 7), "20.00");
    EXPECT_EQ(Stored(app, 4, 6), "19.00");  // (41 + 7 + 9) / 3
    EXPECT_EQ(Stored(app, 1, 6), "3.00");   // before the edit: unchanged
}

TEST_F(ChainTest, DeletedRecordsAreLeftOutOfTheBuffer) {
    app.records[1].deleted = true;
    Recalculator r(app);
    RecalculateFrom(app, r, 1);
    EXPECT_EQ(Stored(app, 3, 6), "5.00");  // (3 + 7) / 2: record 2 is not there
    // The previous V3 is record 1's, since the deleted record does not count as a step back.
    EXPECT_EQ(Stored(app, 3, 7), "1.00");
    EXPECT_EQ(Stored(app, 2, 4), "");  // never recalculated
}

TEST(LookBackBufferTest, ACellOutsideTheBufferChangesNoCellInside) {
    // If the cells lie row after row, four to a row, column 4 of row 1 would fall on column 0 of
    // row 2, and column -1 of row 2 on the last column of row 1. Such writes must be dropped, not
    // land on a neighbour.
    const struct { int row, column; } outside[] = {{1, 4}, {2, -1}, {3, 4}, {4, 0}, {-1, 2}};
    for (const auto& cell : outside) {
        LookBackBuffer buffer(3, 3);
        // Column 0 gets the row's number, so that the check at the end can tell that row 2 was
        // left alone.
        for (int row = 1; row <= 3; ++row) buffer.Set(row, 0, row);
        buffer.Set(cell.row, cell.column, 99);
        for (int row = 0; row <= 3; ++row) {
            for (int column = 0; column <= 3; ++column)
                EXPECT_NE(buffer.At(row, column), 99) << cell.row << "," << cell.column;
        }
        EXPECT_EQ(buffer.At(2, 0), 2);
    }
}

// Shifts over more records than the buffer holds, each new last row written as the recalculation
// writes it, against rows kept as plain copies.
TEST(LookBackBufferTest, ShiftsMoveEveryRowUpAndTheLastKeepsItsValues) {
    for (int depth : {1, 2, 3, 5}) {
        LookBackBuffer buffer(depth, 2);
        // The model has an unused row 0 so that its indexes match the buffer's, which count rows
        // from 1. A fresh row holds 0 in column 0 and kMissing in the others.
        std::vector<std::vector<double>> rows(static_cast<size_t>(depth) + 1, {0, kMissing, kMissing});
        for (int record = 1; record <= 3 * depth + 2; ++record) {
            buffer.ShiftUp();
            // With depth 1 there is nothing to move, and copying the row before the last would
            // bring in the unused row 0.
            if (depth >= 2) {
                std::rotate(rows.begin() + 1, rows.begin() + 2, rows.end());
                // The rotation carries the old first row to the end, where a copy of the row
                // before replaces it: rows a, b, c become b, c, c.
                rows.back() = rows[rows.size() - 2];
            }
            for (int row = 1; row <= depth; ++row) {
                for (int column = 0; column <= 2; ++column)
                    ASSERT_EQ(buffer.At(row, column),
                              rows[static_cast<size_t>(row)][static_cast<size_t>(column)])
                        << depth << " " << record << " " << row << "," << column;
            }
            // Records 3, 6, 9 and so on write over the values the shift left in the last row
            // without clearing it first.
            if (record % 3 != 0) {
                buffer.ClearRow(depth);
                rows.back() = {0, kMissing, kMissing};
            }
            for (int column = 0; column <= 2; ++column) {
                // Record and column both show in the number, 42 being column 2 of record 4, so a
                // cell that moved to the wrong place is noticed.
                buffer.Set(depth, column, record * 10 + column);
                rows.back()[static_cast<size_t>(column)] = record * 10 + column;
            }
            // A write to the first row after several shifts must reach the row that is first now,
            // and later shifts must carry it on correctly.
            if (record % 4 == 0) {
                buffer.Set(1, 1, -record);
                rows[1][1] = -record;
            }
        }
    }
}

// Records 2 and 4 of V3 with V4 = `formula`, recalculated in order under definitions stamp 1.
struct TwoRecords {
    explicit TwoRecords(const char* formula) {
        // The stamp is not 0 because equal stamps of 0 do not count as unchanged definitions, as
        // the stamp test at the end shows.
        app.definitionsStamp = 1;
        app.AddVariable(testing::Numeric());
        app.AddVariable(testing::Numeric(formula, "ZZZZ.ZZ"));
        app.AddRecord({"2"});
        app.AddRecord({"4"});
        RecalculateFrom(app, r, 1);
    }
    // Variables added since: every record gets their fields, and the stamp tells of the change.
    void Added() {
        // Texts are indexed by field number with index 0 unused, hence one more than there are
        // variables.
        for (testing::FakeRecord& record : app.records) record.texts.resize(app.variables.size() + 1);
        app.definitionsStamp = 2;
    }
    // There is deliberately no SetupReCalc here: the tests look at what a record gets from the
    // set-up made before the variables were added.
    void Recalculate(int record) {
        app.GetRecord(record);
        r.ReCalcRecord(record);
        app.Store(record);
    }

    // It must stand before r, since members are built in the order of declaration and r is built
    // from it.
    FakeApplication app;
    Recalculator r{app};
};

TEST(RecalculationTest, AVariableAddedAfterTheSetUpIsWorkedOutAtTheNextRecord) {
    TwoRecords t("@MAVG[V3,2]");
    t.app.AddVariable(testing::Numeric("V3*5", "ZZZZ.ZZ"));
    t.Added();
    t.Recalculate(2);
    // V5 is 4 x 5 = 20, and the older V4 still averages 2 and 4 to 3.
    EXPECT_EQ(Stored(t.app, 2, 5), "20.00");
    EXPECT_EQ(Stored(t.app, 2, 4), "3.00");
}

// The buffer keeps the variables there were at the set-up: a window over a later one reads it as
// missing until the next set-up.
TEST(RecalculationTest, AWindowOverAVariableAddedAfterTheSetUpLeavesItOut) {
    TwoRecords t("@MCOUNT[V3,2]");
    t.app.AddVariable(testing::Numeric());
    t.app.AddVariable(testing::Numeric("@MCOUNT[V3,V5,2]", "ZZZZ.ZZ"));
    t.app.AddVariable(testing::Numeric("@MCOUNT[V5,2]", "ZZZZ.ZZ"));
    t.Added();
    for (testing::FakeRecord& record : t.app.records) record.texts[5] = "7";
    t.Recalculate(2);
    // V3 alone is counted, 2 values, although V5 holds a 7 in both records. After the new set-up
    // below both variables count, 2 + 2 = 4.
    EXPECT_EQ(Stored(t.app, 2, 6), "2.00");
    EXPECT_EQ(Stored(t.app, 2, 7), "");
    t.app.GetRecord(2);
    t.r.SetupReCalc(2);
    t.Recalculate(2);
    EXPECT_EQ(Stored(t.app, 2, 6), "4.00");
    EXPECT_EQ(Stored(t.app, 2, 7), "2.00");
}

TEST(RecalculationTest, SetupOnTheFirstRecordLeavesTheRowsAboveEmpty) {
    FakeApplication app;
    app.AddVariable(testing::Numeric());
    app.AddVariable(testing::Numeric("@MAVG[V3,5]"));
    app.AddRecord({"4"});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    // The window of 5 needs one row more: row 6 takes the current record, and rows 1 to 5 stay
    // empty as nothing comes before it.
    ASSERT_EQ(r.Buffer().Depth(), 6);
    for (int row = 1; row < 6; ++row) {
        EXPECT_EQ(r.Buffer().At(row, 0), 0);
        EXPECT_EQ(r.Buffer().At(row, 3), kMissing);
    }
    // The entered V3 is in the last row straight after the set-up, before the record is
    // recalculated.
    EXPECT_EQ(r.Buffer().At(6, 3), 4);
    r.ReCalcRecord(1);
    EXPECT_EQ(vb::Trim(app.buffer.texts[4]), "4.0000");
}

TEST(RecalculationTest, ResultsWithoutValueLeaveTheFieldBlank) {
    FakeApplication app;
    app.AddVariable(testing::Numeric());
    app.AddVariable(testing::Numeric("V3/0"));
    app.AddVariable(testing::Numeric("V3"));
    app.AddVariable(testing::Numeric("@SUM[V3]+1"));
    VariableFacts withoutFormula = testing::Numeric("V3");
    // Both texts are emptied, so the variable counts as having no formula and keeps its entered "
    // 12".
    withoutFormula.Calc = withoutFormula.Calculation = "";
    app.AddVariable(withoutFormula);
    app.AddVariable(testing::Numeric("V3+"));
    // V4 starts out with "77", so the check on it below shows that a division by zero clears an
    // old value instead of leaving it.
    app.AddRecord({"5", "77", "", "", "  12"});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    r.ReCalcRecord(1);
    EXPECT_EQ(vb::Trim(app.buffer.texts[4]), "");
    EXPECT_EQ(r.Buffer().At(r.CurrentRow(), 4), kMissing);
    EXPECT_EQ(vb::Trim(app.buffer.texts[5]), "5.0000");
    EXPECT_EQ(vb::Trim(app.buffer.texts[6]), "6.0000");
    EXPECT_EQ(vb::Trim(app.buffer.texts[7]), "12.0000");  // no formula: its own text
    EXPECT_EQ(vb::Trim(app.buffer.texts[8]), "5.0000");   // a missing right operand reads 0
}

TEST(RecalculationTest, WindowsDeeperThanTheRecordsUseThoseThereAre) {
    FakeApplication app;
    app.AddVariable(testing::Numeric());
    app.AddVariable(testing::Numeric("@MAVG[V3,10]"));
    app.AddVariable(testing::Numeric("@MCOUNT[V3,10]"));
    app.AddVariable(testing::Numeric("@MSD[V3,10]"));
    app.AddVariable(testing::Numeric("@TIMEDIFF[]"));
    app.AddRecord({"2"}, "08:00:00");
    // The blank V3 is left out, not read as 0: at record 2 the count stays 1, and at record 3 the
    // mean is (2 + 4) / 2 = 3 and the deviation sqrt(2) = 1.4142. The time differences are in
    // seconds, from one record to the next.
    app.AddRecord({""}, "08:00:30");
    app.AddRecord({"4"}, "08:01:30");
    Recalculator r(app);
    RecalculateFrom(app, r, 1);
    EXPECT_EQ(Stored(app, 1, 4), "2.0000");
    EXPECT_EQ(Stored(app, 1, 6), "");
    EXPECT_EQ(Stored(app, 1, 7), "");
    EXPECT_EQ(Stored(app, 2, 5), "1.0000");
    EXPECT_EQ(Stored(app, 2, 7), "30.0000");
    EXPECT_EQ(Stored(app, 3, 4), "3.0000");
    EXPECT_EQ(Stored(app, 3, 5), "2.0000");
    EXPECT_EQ(Stored(app, 3, 6), "1.4142");
    EXPECT_EQ(Stored(app, 3, 7), "60.0000");
}

// A calculation changed after the first record reaches the records after it unless the host's
// stamp says the definitions stayed; a new setup reads them in any case.
TEST(RecalculationTest, ChangedDefinitionsReachTheNextRecordAsTheStampTells) {
    struct {
        uint64_t stampBefore, stampAfter;
        bool setUpAgain;
        // With V3 = 2 the changed formula gives 2 x 10 = 20 and the old one 2 + 1 = 3. Two stamps
        // of 0 promise nothing, so the formula is read again; two stamps of 5 keep the old one
        // unless a set-up comes between.
        const char* second;  // record 2's result
    } const cases[] = {
        {0, 0, false, "20.0000"},
        {5, 6, false, "20.0000"},
        {5, 5, false, "3.0000"},
        {5, 5, true, "20.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stampBefore << " then " << c.stampAfter);
        FakeApplication app;
        app.AddVariable(testing::Numeric());
        const int calculated = app.AddVariable(testing::Numeric("V3+1"));
        app.AddRecord({"1"});
        app.AddRecord({"2"});
        app.definitionsStamp = c.stampBefore;
        Recalculator r(app);
        app.GetRecord(1);
        r.SetupReCalc(1);
        r.ReCalcRecord(1);
        app.Store(1);
        // The list of variables starts at V1, so a field number is one more than its index here.
        app.variables[static_cast<size_t>(calculated - 1)].Calc = "V3*10";
        app.definitionsStamp = c.stampAfter;
        app.GetRecord(2);
        if (c.setUpAgain) r.SetupReCalc(2);
        r.ReCalcRecord(2);
        app.Store(2);
        EXPECT_EQ(Stored(app, 1, calculated), "2.0000");
        EXPECT_EQ(Stored(app, 2, calculated), c.second);
    }
}

}  // namespace
}  // namespace formula
