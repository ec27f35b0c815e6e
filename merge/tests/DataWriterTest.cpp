/*
 * Checks how a merge turns several source applications into one target file and which records end
 * up in it. A test registers its sources with AddSource, with an optional time shift in days or a
 * view, maps target variables onto them with SetTargets, and then calls Merged, which writes the
 * target and reads its records back as text. These steps share the state behind Merge(), so
 * sources and targets have to be in place before anything is written. ShiftedStamp and
 * RecordDiffers are also tested directly.
 */
#include "merge/DataWriter.h"
#include "merge/TemplateWriter.h"
#include "merge/tests/MergeFixture.h"
#include "platform/ui/Progress.h"

namespace jxmerge::testing {
namespace {

// Name, type letter, width and decimals: with two decimals, a stored 5.0 reads back as 5.00.
const std::vector<Variable> kDataWriterTemp = {{"Temp", "N", 6, 2}};
const std::vector<Variable> kText = {{"Note", "T", 6}};

class DataWriterTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        Merge().TemplateFile = Path("target.jxt");
    }
    // WriteNewTemplate lays down the target that WriteNewDataFile then fills, so the order
    // matters. Each string returned holds date, time and the values, joined by bars.
    std::vector<std::string> Merged() {
        WriteNewTemplate();
        WriteNewDataFile();
        return Records(Merge().TemplateFile);
    }
};

TEST_F(DataWriterTest, RecordsComeInShiftedStampOrderWithTheirAliases) {
    AddSource(CreateApplication("l1", "L1", kDataWriterTemp,
                                {{"2005-01-02", "08:00:00", {5.0}}, {"2005-01-02", "08:30:00", {6.0}}}),
              "L1");
    // The shift is a fraction of a day: 1.0 / 24 moves this record from 08:00 to 09:00, behind
    // both L1 records.
    AddSource(CreateApplication("l2", "L2", kDataWriterTemp, {{"2005-01-02", "08:00:00", {7.0}}}), "L2",
              1.0 / 24);
    // An entry such as 2V3 means variable 3 of the second source added; variables 1 and 2 are date
    // and time. With 1V3,2V3 the value comes from whichever source supplies the record, and 0V0
    // gives that source's alias.
    SetTargets({{{"Source", "T", 8}, "0V0"}, {{"Temp", "N", 6, 2}, "1V3,2V3"}});
    EXPECT_EQ(Merged(), (std::vector<std::string>{"05-01-02|08:00:00|L1|5.00", "05-01-02|08:30:00|L1|6.00",
                                                  "05-01-02|09:00:00|L2|7.00"}));
    EXPECT_EQ(ui::CurrentProgress().Caption(), "Merging Data");
    EXPECT_EQ(ui::CurrentProgress().Maximum(), 3);
    EXPECT_EQ(ui::CurrentProgress().Value(), 3);
}

// Both sources hold one record at the same stamp. Two filled values that differ stay as two
// records, in source order; a blank or equal second value folds into the first. Texts that differ
// only in case count as different.
TEST_F(DataWriterTest, RecordsOfOneMomentFoldUnlessTheyDisagree) {
    struct Case {
        const char* name;
        std::vector<Variable> variables;
        vb::Variant first, second;
        std::vector<std::string> expected;
    };
    for (const Case& c : {
             Case{"differing numbers",
                  kDataWriterTemp,
                  5.0,
                  7.0,
                  {"05-01-02|08:00:00|5.00", "05-01-02|08:00:00|7.00"}},
             // A blank number from the later source keeps the value the earlier one gave.
             Case{"a blank number", kDataWriterTemp, 5.0, vb::Variant(), {"05-01-02|08:00:00|5.00"}},
             Case{"equal numbers", kDataWriterTemp, 5.0, 5.0, {"05-01-02|08:00:00|5.00"}},
             Case{"a blank text", kText, "abc", "", {"05-01-02|08:00:00|abc"}},
             Case{"texts in another case",
                  kText,
                  "abc",
                  "ABC",
                  {"05-01-02|08:00:00|abc", "05-01-02|08:00:00|ABC"}},
         }) {
        // SetUp runs once for the whole test, not once per case, so the sources of the previous
        // case must be dropped here and the target path set again.
        ResetMergeForTesting();
        Merge().TemplateFile = Path("target.jxt");
        AddSource(CreateApplication("l1", "L1", c.variables, {{"2005-01-02", "08:00:00", {c.first}}}), "L1");
        AddSource(CreateApplication("l2", "L2", c.variables, {{"2005-01-02", "08:00:00", {c.second}}}), "L2");
        SetTargets({{c.variables[0], "1V3,2V3"}});
        EXPECT_EQ(Merged(), c.expected) << c.name;
    }
}

// Each source leaves the other's variable unfilled, and an unfilled value is no disagreement, so
// the two halves join into one record.
TEST_F(DataWriterTest, VariablesFedBySeparateSourcesFoldIntoOneRecord) {
    AddSource(CreateApplication("l1", "L1", kDataWriterTemp, {{"2005-01-02", "08:00:00", {5.0}}}), "L1");
    AddSource(CreateApplication("l2", "L2", kText, {{"2005-01-02", "08:00:00", {"ok"}}}), "L2");
    SetTargets({{{"Temp", "N", 6, 2}, "1V3"}, {{"Note", "T", 6}, "2V3"}});
    EXPECT_EQ(Merged(), (std::vector<std::string>{"05-01-02|08:00:00|5.00|ok"}));
}

TEST_F(DataWriterTest, ShiftsMoveDatesAndVariableOneKeepsTheOwnDate) {
    // Minus 26 hours takes 2005-01-02 01:00 across midnight twice, to 2004-12-31 23:00. The
    // record's stamp shows the shifted date, while 1V1 still delivers the source's own one.
    AddSource(CreateApplication("l1", "L1", kDataWriterTemp, {{"2005-01-02", "01:00:00", {5.0}}}), "L1",
              -1 - 2.0 / 24);
    SetTargets({{{"Own", "T", 8}, "1V1"}, {{"Temp", "N", 6, 2}, "1V3"}});
    EXPECT_EQ(Merged(), (std::vector<std::string>{"04-12-31|23:00:00|05-01-02|5.00"}));
}

TEST_F(DataWriterTest, ShiftedStampsAreWholeSeconds) {
    EXPECT_DOUBLE_EQ(ShiftedStamp(38354 + 8.0 / 24, 1.0 / 24), 38354 + 9.0 / 24);
    // A stamp 0.4 seconds short of 08:00:00 is rounded to the nearest second, not cut down to
    // 07:59:59.
    EXPECT_DOUBLE_EQ(ShiftedStamp(38354 + 8.0 / 24 - 0.4 / 86400, 0), 38354 + 8.0 / 24);
}

TEST_F(DataWriterTest, OnlySourcesWithActiveRecordsTakePart) {
    AddSource(CreateApplication("one", "One", kDataWriterTemp, {{"2005-01-02", "08:00:00", {5.0}}}), "One");
    AddSource(
        CreateApplication("none", "None", kDataWriterTemp,
                          {{"2005-01-01", "08:00:00", {1.0}, true}, {"2005-01-01", "09:00:00", {2.0}, true}}),
        "None");
    AddSource(CreateApplication("empty", "Empty", kDataWriterTemp, {}), "Empty");
    SetTargets({{{"Source", "T", 8}, "0V0"}, {{"Temp", "N", 6, 2}, "1V3,2V3,3V3"}});
    EXPECT_EQ(Merged(), (std::vector<std::string>{"05-01-02|08:00:00|One|5.00"}));
}

TEST_F(DataWriterTest, CalculatedVariablesAreRecalculated) {
    AddSource(CreateApplication("l1", "L1", kDataWriterTemp,
                                {{"2005-01-02", "08:00:00", {5.0}}, {"2005-01-02", "09:00:00", {6.0}}}),
              "L1");
    // 0C4 marks a calculated target variable in position 4. Its formula V3*2 works on the target's
    // own variable 3, so 5.00 gives 10.00.
    SetTargets({{{"Temp", "N", 6, 2}, "1V3"}, {{"Double", "C", 6, 2, "V3*2"}, "0C4"}});
    EXPECT_EQ(Merged(),
              (std::vector<std::string>{"05-01-02|08:00:00|5.00|10.00", "05-01-02|09:00:00|6.00|12.00"}));
}

TEST_F(DataWriterTest, RecordDiffersComparesStampsAndHeldValues) {
    const vb::Variant unset, null = vb::Variant::Null();
    struct Case {
        RecordSlots current, previous;
        bool differs;
    };
    // Slot 0 stays unset; date and time sit in slots 1 and 2, values from slot 3 on. A differing
    // stamp is enough to make records differ. After that, a current value that is unset, null or
    // empty is passed over, and numbers compare by value, so 5.0 equals 5.
    for (const Case& c : {
             Case{{unset, "a", "b"}, {unset, unset, unset}, true},
             Case{{unset, "2005-01-02", "08:00:00"}, {unset, "2005-01-02", "08:00:01"}, true},
             Case{{unset, "d", "t", 5.0}, {unset, "d", "t", 5}, false},
             Case{{unset, "d", "t", 5.0}, {unset, "d", "t", 6.0}, true},
             Case{{unset, "d", "t", null}, {unset, "d", "t", 6.0}, false},
             Case{{unset, "d", "t", ""}, {unset, "d", "t", "x"}, false},
             Case{{unset, "d", "t", "x"}, {unset, "d", "t", "X"}, true},
             Case{{unset, "d", "t", unset, "y"}, {unset, "d", "t", "x", "y"}, false},
         }) {
        EXPECT_EQ(RecordDiffers(c.current, c.previous), c.differs);
    }
}

TEST_F(DataWriterTest, ViewsAreExportedAndTheirTemporaryApplicationsRemoved) {
    const std::string p1 = CreateApplication("l1", "L1", {{"Temp", "N", 6, 2}, {"Weight", "N", 6, 1}},
                                             {{"2005-01-02", "08:00:00", {5.0, 1.5}}});
    const std::string p2 = CreateApplication("l2", "L2", {{"Temp", "N", 6, 2}, {"Weight", "N", 6, 1}},
                                             {{"2005-01-02", "09:00:00", {7.0, 2.5}}});
    CreateView(p1, "WEIGHT ONLY", {1, 2, 4});
    CreateView(p2, "TEMP ONLY", {1, 2, 3});
    AddSource(p1, "L1", 0, "WEIGHT ONLY");
    AddSource(p2, "L2", 0, "TEMP ONLY");
    // In each view the wanted value is column 3.
    SetTargets({{{"Source", "T", 8}, "0V0"}, {{"Value", "N", 6, 2}, "1V3,2V3"}});
    EXPECT_EQ(Merged(), (std::vector<std::string>{"05-01-02|08:00:00|L1|1.50", "05-01-02|09:00:00|L2|7.00"}));
    EXPECT_TRUE(TmpFiles().empty());
}

TEST_F(DataWriterTest, AFailureAnywhereLeavesNoTemporaryFiles) {
    const std::string p1 =
        CreateApplication("l1", "L1", kDataWriterTemp, {{"2005-01-02", "08:00:00", {5.0}}});
    CreateView(p1, "ALL", {1, 2, 3});
    AddSource(p1, "L1", 0, "ALL");
    AddSource(CreateApplication("l2", "L2", kDataWriterTemp, {{"2005-01-02", "09:00:00", {6.0}}}), "L2");
    SetTargets({{{"Temp", "N", 6, 2}, "1V3,2V3"}});
    int failed = 0;
    for (int writesBefore : {0, 1, 2, 4, 8, 16, 32, 64}) {
        // The template is rewritten before the fault is armed, so each round starts from a fresh
        // target and the failure can only strike while the data file is being written.
        WriteNewTemplate();
        files::FailOneWriteForTesting(EIO, writesBefore);
        try {
            WriteNewDataFile();
        } catch (const vb::Error&) {
            ++failed;
        }
        // With a high count the fault may not have fired yet, and it would otherwise hit a write
        // in the next round.
        ClearWriteFaults();
        EXPECT_TRUE(TmpFiles().empty()) << writesBefore;
    }
    // Without at least one real failure, the checks in the loop would prove nothing about cleaning
    // up.
    EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace jxmerge::testing
