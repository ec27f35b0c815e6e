// Editing the wizard's result columns: Add, Replace, Delete, Clear, the moves and the button states.
#include <gtest/gtest.h>

#include <optional>

#include "select/ViewWizard.h"
#include "select/WizardLists.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

// Date, Time, Diameter (N 6.2, USL 10.25), Operator (T 10): list entries 0 to 3.
constexpr int kDate = 0, kDiameter = 2, kOperator = 3;
// kCount is a position in the statistics list, kDay one in the list that SelectSumBy takes.
constexpr int kCount = 1, kDay = 5;

// The fixture starts from the four default columns and reads edits straight from the pending list
// of the current view, so no test here has to save. Two ways of counting meet: grid columns and
// list entries start at 0, while Item(), RawField and PivotField start at 1. Grid column 4 is
// therefore Item(5), and list entry 2, Diameter, is RawField 3.
class WizardColumnsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(5));
        Open();
        CloseWizard();
        wizard = &LoadWizard();
        wizard->SetFormDefaults();
        wizard->SetShown(true);
        ui::headless::Clear();
    }
    static ResultFieldTypes& Columns() { return *CurrentView().PendingResultField; }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const ResultFieldTypePtr& c : Columns()) names.push_back(c->JXfield()->Name());
        return names;
    }
    // Goes through the same three steps as a user. The pivot and the summary are not touched, so a
    // test sets them beforehand and they shape the new column.
    void Add(int rawField, int statistic) {
        wizard->SelectRawField(rawField);
        wizard->SelectStatistic(statistic);
        wizard->ClickAdd();
    }
    // Counts the prompts for another name, adding 0 or 1 for each log entry. Zero means that the
    // generated name was accepted as it stood.
    int InputBoxes() const {
        int n = 0;
        for (const ui::Shown& shown : ui::headless::Log()) n += shown.kind == "InputBox";
        return n;
    }
    ViewWizard* wizard = nullptr;
};

using NameList = std::vector<std::string>;

TEST_F(WizardColumnsTest, TheFilledWizardShowsTheLastColumn) {
    ASSERT_EQ(Names(), (NameList{"Date", "Time", "Diameter", "Operator"}));
    EXPECT_EQ(wizard->CurrentColumn(), 3);
    EXPECT_EQ(wizard->RawFieldIndex(), kOperator);
    EXPECT_EQ(wizard->StatisticIndex(), 0);
    // The choices shown already match the current column, and nothing has been clicked yet, so all
    // three buttons start disabled.
    EXPECT_FALSE(wizard->AddEnabled());
    EXPECT_FALSE(wizard->DeleteEnabled());
    EXPECT_FALSE(wizard->ReplaceEnabled());
}

TEST_F(WizardColumnsTest, AddAppendsTheNamedColumnAndSelectsTheNextVariable) {
    Add(kDiameter, kCount);
    EXPECT_EQ(Names().back(), "Diameter_[Count]");
    // List entry 2 is stored as 3.
    EXPECT_EQ(Columns().Item(5)->RawField, 3);
    EXPECT_EQ(Columns().Item(5)->Statistic, kCount);
    EXPECT_EQ(wizard->CurrentColumn(), 4);
    EXPECT_EQ(wizard->RawFieldIndex(), kOperator);
    EXPECT_TRUE(wizard->AddEnabled());
    EXPECT_TRUE(wizard->ReplaceEnabled());
    // The new column is current, yet Delete stays off until the column is clicked in the grid.
    EXPECT_FALSE(wizard->DeleteEnabled());

    // On the last variable the selection stays; a double-click keeps it where it was.
    Add(kOperator, kCount);
    EXPECT_EQ(wizard->RawFieldIndex(), kOperator);
    // The double-click adds a column at once with the statistic still selected, which is how Date
    // gets the Count name.
    wizard->DoubleClickRawField(kDate);
    EXPECT_EQ(Names().back(), "Date_[Count]");
    EXPECT_EQ(wizard->RawFieldIndex(), kDate);
    EXPECT_EQ(InputBoxes(), 0);
}

TEST_F(WizardColumnsTest, ADuplicateNameIsAskedForAgainUntilUnique) {
    // The replies are queued in order and one is used for each prompt; nullopt stands for Cancel.
    struct Case {
        std::vector<std::optional<std::string>> answers;
        std::optional<std::string> added;  // nullopt: nothing added
    };
    // Giving up takes the same refused name in two answers running: Diameter, Diameter ends it,
    // but Diameter, Operator, Diameter goes on and accepts D4. A blank or cancelled answer ends it
    // at once, even after a refused one. Spaces around an accepted name are cut.
    const std::vector<Case> cases = {
        {{"  Dia2 "}, "Dia2"},
        {{"Diameter", "Time", "Dia3"}, "Dia3"},
        {{"Diameter", "Diameter"}, std::nullopt},  // the refused name twice: given up
        {{"Diameter", "Operator", "Diameter", "D4"}, "D4"},
        {{"diameter"}, "diameter"},  // letter case counts here
        {{""}, std::nullopt},
        {{"   "}, std::nullopt},
        {{std::nullopt}, std::nullopt},
        {{"Operator", std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Back to four columns for each case, so a size of 5 below means exactly one was added.
        wizard->SetFormDefaults();
        ui::headless::Clear();
        for (const auto& answer : c.answers) ui::headless::QueueAnswer(ui::Answer::Text(answer));
        // With statistic 0 and no pivot the generated name is plain "Diameter", which column 3
        // already has, so the prompt must appear.
        Add(kDiameter, 0);
        const std::string label = c.answers.front().value_or("<cancel>");
        // Too few prompts would mean an answer was accepted or abandoned early, too many that the
        // loop went on past its end.
        EXPECT_EQ(InputBoxes(), static_cast<int>(c.answers.size())) << label;
        EXPECT_EQ(ui::headless::Log().front().prompt,
                  "Change Variable Name:\r\n\r\n\r\n\r\n ERROR - Variable names must be unique.");
        EXPECT_EQ(ui::headless::Log().front().title, "Views for: Line 1");
        if (c.added) {
            EXPECT_EQ(Names().size(), 5u) << label;
            EXPECT_EQ(Names().back(), *c.added) << label;
        } else {
            EXPECT_EQ(Names(), (NameList{"Date", "Time", "Diameter", "Operator"})) << label;
        }
    }
}

TEST_F(WizardColumnsTest, APivotLeadsTheNameAndReturnsToNone) {
    // The pivot list has "none" at 0, so each variable sits one place further on than in the
    // variables list: Operator is 3 there and 4 here, the same number that PivotField stores.
    wizard->SelectPivot(kOperator + 1);
    Add(kDiameter, 0);
    EXPECT_EQ(Names().back(), "Operator_[*]_Diameter");
    // The caption breaks the name into lines around the [*] mark, replacing the underscores on
    // both sides of it.
    EXPECT_EQ(ViewWizard::GetColumnCaption(Names().back()), "Operator\r\n[*]\r\nDiameter");
    EXPECT_EQ(Columns().Item(5)->PivotField, 4);
    EXPECT_EQ(wizard->Pivot(), 0);
}

TEST_F(WizardColumnsTest, ASummaryTurnsAnAddedNumberIntoADefaultNumberColumn) {
    Add(kDiameter, kCount);
    const jxaccess::Field& plainCount = *Columns().Item(5)->JXfield();
    EXPECT_EQ(plainCount.FieldType(), "N");
    EXPECT_EQ(plainCount.USLflag(), "C");

    // Must come before statistic 9 is selected: without a summary the list holds only six
    // statistics.
    wizard->SelectSumBy(kDay);
    ui::headless::QueueAnswer(ui::Answer::Text("Mean"));  // column 3 became the average
    Add(kDiameter, 9);
    const jxaccess::Field& average = *Columns().Item(6)->JXfield();
    EXPECT_EQ(average.Name(), "Mean");
    EXPECT_EQ(average.FieldType(), "N");
    // Diameter itself is 6.2, so 7 and 3 show that the new column did not take over the variable's
    // format.
    EXPECT_EQ(average.Length(), 7);
    EXPECT_EQ(average.Decimals(), 3);
    EXPECT_EQ(average.USLflag(), "C");
}

TEST_F(WizardColumnsTest, AFirstStatisticWithoutSummaryKeepsTheVariablesDefinition) {
    // The plain name is taken by column 3, so an answer has to be waiting before Add is clicked.
    ui::headless::QueueAnswer(ui::Answer::Text("Diameter again"));
    Add(kDiameter, 0);
    const jxaccess::Field& field = *Columns().Item(5)->JXfield();
    EXPECT_EQ(field.FieldType(), "N");
    EXPECT_EQ(field.Length(), 6);
    // Unlike the columns made from a statistic, which get flag C, this one keeps the variable's
    // own flag and its limit.
    EXPECT_EQ(field.USLflag(), "F");
    EXPECT_DOUBLE_EQ(field.USL(), 10.25);
}

TEST_F(WizardColumnsTest, ReplaceKeepsTheTypeAndResetsOnlyForAStatistic) {
    wizard->ClickColumn(3);  // Operator, T 10
    // Units are planted on the old column to show below that Replace changes the field in place:
    // the type T and "pcs" survive, while length and decimals come from Diameter.
    Columns().Item(4)->JXfield()->setUnits("pcs");
    wizard->SelectRawField(kDiameter);
    wizard->SelectStatistic(0);
    ui::headless::QueueAnswer(ui::Answer::Text("Dia"));  // "Diameter" is column 3's
    wizard->ClickReplace();
    ResultFieldType& column = *Columns().Item(4);
    EXPECT_EQ(column.JXfield()->Name(), "Dia");
    EXPECT_EQ(column.RawField, 3);
    EXPECT_EQ(column.JXfield()->FieldType(), "T");
    EXPECT_EQ(column.JXfield()->Length(), 6);
    EXPECT_EQ(column.JXfield()->Decimals(), 2);
    EXPECT_EQ(column.JXfield()->Units(), "pcs");
    EXPECT_EQ(Names().size(), 4u);

    // The replaced column's own name does not count as taken.
    ui::headless::Clear();
    wizard->ClickColumn(2);
    wizard->SelectStatistic(kCount);
    // The column is given in advance the very name that Replace is about to generate, so a
    // uniqueness check that included the column itself would prompt.
    Columns().Item(3)->JXfield()->setName("Diameter_[Count]");
    wizard->ClickReplace();
    EXPECT_EQ(InputBoxes(), 0);
    const jxaccess::Field& counted = *Columns().Item(3)->JXfield();
    EXPECT_EQ(Columns().Item(3)->Statistic, kCount);
    // A statistic other than the first does reset the definition, in contrast to the first half of
    // the test.
    EXPECT_EQ(counted.FieldType(), "N");
    EXPECT_EQ(counted.USLflag(), "C");
}

TEST_F(WizardColumnsTest, DeleteMovesToTheNewLastColumnAndSparesDateAndTime) {
    Add(kDiameter, kCount);
    wizard->ClickColumn(4);
    wizard->ClickDelete();
    EXPECT_EQ(Names(), (NameList{"Date", "Time", "Diameter", "Operator"}));
    // Deleting the last column moves the selection to the one before it.
    EXPECT_EQ(wizard->CurrentColumn(), 3);
    EXPECT_TRUE(wizard->DeleteEnabled());

    wizard->ClickColumn(2);
    wizard->ClickDelete();
    EXPECT_EQ(Names(), (NameList{"Date", "Time", "Operator"}));
    // Diameter was in the middle; Operator moves into its place and, being the last column, is
    // selected. The next ClickDelete therefore removes it without another grid click.
    EXPECT_EQ(wizard->CurrentColumn(), 2);
    wizard->ClickDelete();
    EXPECT_EQ(Names(), (NameList{"Date", "Time"}));
    EXPECT_EQ(wizard->CurrentColumn(), 1);
    EXPECT_FALSE(wizard->DeleteEnabled());
    EXPECT_FALSE(wizard->ReplaceEnabled());
    // The button is already disabled here, so these clicks show that ClickDelete itself spares
    // Time, and then Date.
    wizard->ClickDelete();
    wizard->ClickColumn(0);
    wizard->ClickDelete();
    EXPECT_EQ(Names(), (NameList{"Date", "Time"}));
}

TEST_F(WizardColumnsTest, ClearLeavesDateAndTimeNamedForTheSummary) {
    struct Case {
        int sumBy;
        NameList names;
    };
    for (const Case& c :
         {Case{0, {"Date", "Time"}}, Case{kDay, {"Date_[FirstValue]", "Time_[FirstValue]"}}}) {
        wizard->SelectSumBy(c.sumBy);
        // Moved off the first entry so that the return to 0 below is a real change.
        wizard->SelectStatistic(4);
        wizard->ClickClear();
        // Under a summary the first statistic is part of the name, although the stored Statistic
        // is 0 in both rounds.
        EXPECT_EQ(Names(), c.names) << c.sumBy;
        EXPECT_EQ(wizard->StatisticIndex(), 0) << c.sumBy;
        EXPECT_EQ(wizard->CurrentColumn(), 1) << c.sumBy;
        EXPECT_EQ(Columns().Item(2)->Statistic, 0);
    }
}

TEST_F(WizardColumnsTest, MovesStayBehindDateAndTimeAndInsideTheGrid) {
    Add(kDiameter, kCount);
    Add(kOperator, kCount);  // Date Time Diameter Operator Diameter_[Count] Operator_[Count]
    wizard->ClickColumn(2);
    // Refused, because moving Diameter left would push Time out of its place.
    wizard->MoveColumnLeft();
    EXPECT_EQ(Names()[2], "Diameter");
    wizard->MoveColumnRight();
    EXPECT_EQ(Names(),
              (NameList{"Date", "Time", "Operator", "Diameter", "Diameter_[Count]", "Operator_[Count]"}));
    EXPECT_EQ(wizard->CurrentColumn(), 3);
    wizard->ClickColumn(1);
    // Time may not leave its place either, in this case to the right.
    wizard->MoveColumnRight();
    EXPECT_EQ(Names()[1], "Time");

    // Held right arrow: one move at once, then one per tick until the column is last.
    wizard->ClickColumn(2);
    // The argument is true for left and false for right. Operator goes from column 2 to 3 on the
    // press itself, before any tick.
    wizard->PressLeftRight(false);
    EXPECT_EQ(wizard->CurrentColumn(), 3);
    EXPECT_EQ(wizard->LeftRightRepeat().Interval(), 500);
    std::vector<int> intervals;
    // Two ticks take the column to 4 and then 5, the last place. The remaining four move nothing,
    // yet the interval goes on shrinking by 100 until it stays at 100.
    for (int tick = 0; tick < 6; ++tick) {
        wizard->TickLeftRight();
        intervals.push_back(wizard->LeftRightRepeat().Interval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{400, 300, 200, 100, 100, 100}));
    EXPECT_EQ(Names().back(), "Operator");
    EXPECT_EQ(wizard->CurrentColumn(), 5);
    wizard->ReleaseLeftRight();
    wizard->PressLeftRight(true);
    wizard->ReleaseLeftRight();
    // The press moved the column from 5 to 4. A tick that arrives after the release must not move
    // it again.
    wizard->TickLeftRight();
    EXPECT_EQ(wizard->CurrentColumn(), 4);
    EXPECT_EQ(Names()[4], "Operator");
}

TEST_F(WizardColumnsTest, AGridClickShowsTheColumnsChoices) {
    wizard->SelectPivot(kOperator + 1);
    Add(kDiameter, kCount);
    // Column 0 is clicked first so that the pivot, variable and statistic all change, and the
    // click on column 4 has to bring them back.
    wizard->ClickColumn(0);
    EXPECT_EQ(wizard->Pivot(), 0);
    EXPECT_EQ(wizard->RawFieldIndex(), kDate);
    wizard->ClickColumn(4);
    EXPECT_EQ(wizard->Pivot(), kOperator + 1);
    EXPECT_EQ(wizard->RawFieldIndex(), kDiameter);
    EXPECT_EQ(wizard->StatisticIndex(), kCount);
    // Choices and column agree after a grid click, so there is nothing to add or replace and only
    // Delete is on.
    EXPECT_FALSE(wizard->AddEnabled());
    EXPECT_TRUE(wizard->DeleteEnabled());
    EXPECT_FALSE(wizard->ReplaceEnabled());
}

TEST_F(WizardColumnsTest, ReplaceOnDateOrTimeNeedsTheColumnsOwnVariable) {
    struct Case {
        const char* what;
        int column, sumBy;
        bool statisticClick;  // else a click in the variables list
        int rawField;
        bool replace;
    };
    // Date and Time can be replaced only with their own variable. A click in the variables list
    // needs a summary as well, whereas a click on a statistic does not.
    const std::vector<Case> cases = {
        {"variable, other column", 2, 0, false, kDate, true},
        {"variable, date, no summary", 0, 0, false, kDate, false},
        {"variable, date, summary, own", 0, kDay, false, kDate, true},
        {"variable, date, summary, other", 0, kDay, false, kDiameter, false},
        {"statistic, date, own", 0, 0, true, kDate, true},
        {"statistic, time, other", 1, 0, true, kDate, false},
        {"statistic, other column", 3, 0, true, kDate, true},
    };
    for (const Case& c : cases) {
        wizard->SelectSumBy(c.sumBy);
        wizard->ClickColumn(c.column);
        wizard->SelectRawField(c.rawField);
        // The statistic click comes second and decides the state: for Date without a summary, the
        // variable click leaves Replace off and this turns it on.
        if (c.statisticClick) wizard->SelectStatistic(1);
        EXPECT_EQ(wizard->ReplaceEnabled(), c.replace) << c.what;
        // A new choice in either list turns Add on and Delete off, whichever column is current.
        EXPECT_TRUE(wizard->AddEnabled()) << c.what;
        EXPECT_FALSE(wizard->DeleteEnabled()) << c.what;
    }
}

}  // namespace
}  // namespace jxselect::testing
