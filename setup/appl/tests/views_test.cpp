/*
 * Checks that saving a changed variable layout also rewrites the saved views that refer to
 * variables by number. SetUp writes a table with nine variables and several views to disk, opens
 * it, and then moves, renames and deletes variables in memory only. The test saves once and reads
 * each view back through a new JXselect, comparing numbers, column names and limits with the new
 * layout.
 */
#include "platform/fs/File.h"
#include "select/JXselect.h"
#include "select/ViewCollections.h"
#include "setup/appl/tests/SaveFixture.h"

namespace jxappl::test {
namespace {

// Variables 1 Date, 2 Time, 3 A, 4 B, 5 Note, 6 Lot, 7 Temp, 8 Shift, 9 Width.
class ViewsTest : public SaveFixture {
protected:
    void SetUp() override {
        CreateLine1(kThreeRows, 0, {"Lot", "Temp", "Shift", "Width"});
        // View 4 is listed but never created, so the save also meets an entry without a file.
        files::WriteAllBytes(folder + "LINE1.YVM",
                             "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,Summary\r\n"
                             "   VIEW         = 2,Pivot\r\n   VIEW         = 3,Filtered\r\n"
                             "   VIEW         = 4,Missing\r\n   VIEW         = 5,Imported\r\n"
                             "   VIEW         = 6,LostSum\r\n");
        MakeView("Summary", 18, {}, {{0, 9, 1, "Width_[Average]"}});
        MakeView("Pivot", 0, {}, {{6, 9, 1, "Lot_[*]_Width_[Average]"}});
        MakeView("Filtered", 0, {6, 4}, {{0, 7, 0, "Temp"}, {0, 7, 1, "Temp_[Average]"}, {0, 3, 0, "A"}});
        // Raw field 40 lies outside the nine variables, so this view cannot be renumbered.
        MakeView("Imported", 0, {}, {{0, 40, 0, "Far"}});
        MakeView("LostSum", 16, {}, {{0, 3, 1, "A_[Average]"}, {8, 9, 1, "Shift_[*]_Width_[Average]"}});
        // One view file gets a lower-case extension; Summary must still be found and renumbered.
        std::filesystem::rename(temp / "apps" / "line1.V1", temp / "apps" / "line1.v1");
        // Taken before the save, to prove later that the failed view was left byte for byte as it
        // was.
        imported = files::ReadAllBytes(folder + "LINE1.V5");
        Open();
        // New layout: Date, Time, Shift, A, B, Temperature, Width; Note and Lot deleted.
        const VariableArray& v = state.arrVariables;
        // The list copies the pointers before the assignment replaces the array v refers to. Slot
        // 0 stays null so that an index equals a variable number: old 8 is now 3, old 3 is 4, old
        // 4 is 5, old 7 is 6 and old 9 is 7.
        state.arrVariables = {nullptr, v[1], v[2], v[8], v[3], v[4], v[7], v[9]};
        // These calls use the new numbers: 6 is the former Temp and 4 is A.
        Variable(6).setName("Temperature");
        Variable(4).setUSLflag("F");
        Variable(4).setUSL(5);
        // Set by hand, because the array was replaced without any editor command.
        state.StructureChanged = true;
    }

    struct Column {
        int16_t pivot, raw, statistic;
        std::string name;
    };
    void MakeView(const std::string& name, int16_t sumBy, const std::vector<int16_t>& filters,
                  const std::vector<Column>& columns) {
        auto select = jxselect::JXselect::Create();
        select->setFilename(folder + "line1.jxt");
        select->Initialize(false);
        select->setSumBy(sumBy);
        select->Where()->Clear();
        select->ResultField()->Clear();
        for (int16_t f : filters) select->Where()->Add(0, "", f, "=", "1", "");
        for (const Column& c : columns) {
            auto column = select->ResultField()->Add(c.pivot, c.raw, c.statistic, c.name);
            // Only a column named exactly A gets its own limit of 99, which is the one in
            // Filtered; A_[Average] in LostSum does not match.
            if (c.name == "A") {
                column->JXfield()->setUSLflag("F");
                column->JXfield()->setUSL(99);
            }
        }
        select->SaveView(name);
    }

    std::shared_ptr<jxselect::JXselect> Load(const std::string& view) {
        jxselect::ResetViewStateForTesting();
        auto select = jxselect::JXselect::Create();
        select->setFilename(folder + "line1.jxt");
        select->Initialize(false);
        select->LoadView(view);
        return select;
    }

    std::string imported;
};

TEST_F(ViewsTest, ViewsFollowTheNewNumbersAndNames) {
    ASSERT_TRUE(Save());
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
    std::vector<std::string> prompts;
    for (const ui::Shown& s : ui::headless::Log()) prompts.push_back(s.prompt);
    // Exactly one message is expected: Imported is reported, Missing is passed over in silence,
    // and the save still succeeds.
    EXPECT_EQ(prompts,
              (std::vector<std::string>{"Error : Subscript out of range\r\nError Processing View: Imported "
                                        "... changes to this view will be ignored."}));
    EXPECT_EQ(files::ReadAllBytes(folder + "LINE1.V5"), imported);
    EXPECT_FALSE(files::exists(folder + "LINE1.V4"));

    auto summary = Load("Summary");
    // Shift went from 8 to 3, so 18 becomes 13, and Width's raw field goes from 9 to 7.
    EXPECT_EQ(summary->SumBy(), 13);
    EXPECT_EQ(summary->ResultField()->Item(1)->RawField, 7);

    auto pivot = Load("Pivot");
    ASSERT_EQ(pivot->ResultField()->Count(), 1);
    // The pivot variable Lot is gone, so the column loses its pivot and the Lot part of its name.
    EXPECT_EQ(pivot->ResultField()->Item(1)->JXfield()->Name(), "Width_[Average]");
    EXPECT_EQ(pivot->ResultField()->Item(1)->PivotField, 0);
    EXPECT_EQ(pivot->ResultField()->Item(1)->RawField, 7);

    auto filtered = Load("Filtered");
    // The filter on deleted Lot is dropped; the one on B stays and moves from 4 to 5.
    ASSERT_EQ(filtered->Where()->Count(), 1);
    EXPECT_EQ(filtered->Where()->Item(1)->Variable, 5);
    auto columns = filtered->ResultField();
    ASSERT_EQ(columns->Count(), 3);
    EXPECT_EQ(columns->Item(1)->JXfield()->Name(), "Temperature");
    EXPECT_EQ(columns->Item(2)->JXfield()->Name(), "Temp_[Average]");
    EXPECT_EQ(columns->Item(1)->RawField, 6);
    EXPECT_DOUBLE_EQ(columns->Item(3)->JXfield()->USL(), 99);  // the view's own limit stays
    EXPECT_DOUBLE_EQ(columns->Item(1)->JXfield()->USL(), 0);

    auto lost = Load("LostSum");
    // Its summary variable, Lot, was deleted, so the view is no longer summarised. The columns
    // lose their statistic suffix, and A takes the variable's limit of 5. Shift still exists, so
    // its pivot only moves from 8 to 3.
    EXPECT_EQ(lost->SumBy(), 0);
    EXPECT_EQ(lost->ResultField()->Item(1)->JXfield()->Name(), "A");
    EXPECT_DOUBLE_EQ(lost->ResultField()->Item(1)->JXfield()->USL(), 5);
    EXPECT_EQ(lost->ResultField()->Item(2)->JXfield()->Name(), "Shift_[*]_Width");
    EXPECT_EQ(lost->ResultField()->Item(2)->PivotField, 3);
}

}  // namespace
}  // namespace jxappl::test
