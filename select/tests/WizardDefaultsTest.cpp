// The wizard's reset to the defaults, after the engine's own defaults.
#include <gtest/gtest.h>

#include "select/DefaultView.h"
#include "select/ViewWizard.h"
#include "select/WizardLists.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

// Reset dirties most parts of the form, puts the engine's defaults in place and then has the
// wizard reset itself, so a value that survives by accident shows up in the tests. The tests
// compare the form, the pending lists and, after CheckResults and SaveResults, the stored view.
// The order matters: SetDefaults runs before ResetFormDefaults, because the form is refilled from
// what the engine has set.
class WizardDefaultsTest : public AppFixture {
protected:
    // Opens an application of 30 hourly records with the given history setting. A test may call it
    // again only after dropping the application and the view state.
    void Reset(int16_t history) {
        CreateApplication(HourlyRecords(30), history);
        Open();
        CloseWizard();
        wizard = &LoadWizard();
        wizard->SetFormDefaults();
        // Edits the reset must throw away.
        wizard->SelectSumBy(kSpecificInterval);
        wizard->SetShiftDurationText("6");
        wizard->ClickPlusMinus();
        wizard->PickFilterCell(2, 2, wizard->VariableItem(3), 3);
        wizard->TypeFilterValue(2, "5");
        wizard->SelectRawField(2);
        wizard->ClickAdd();
        // The one edit that is meant to survive; position 3 is expected again after the reset.
        wizard->SelectReturnScreen(3);
        SetDefaults();
        // From here on the log holds only what the reset itself shows.
        ui::headless::Clear();
        wizard->ResetFormDefaults();
    }
    ViewWizard* wizard = nullptr;
};

TEST_F(WizardDefaultsTest, TheDateRangeFollowsTheHistorySetting) {
    struct Case {
        int16_t history;
        const char* backward;
        bool backwardOn;  // the To side's amount checked and enabled, the From row disabled
    };
    // A history of 50 checks the To side and gives 50 records back, not cut to the 30 that exist.
    // With -1 neither side is checked and the amount is the record count, 30.
    for (const Case& c : {Case{50, "50", true}, Case{-1, "30", false}}) {
        Reset(c.history);
        const auto& from = wizard->From();
        const auto& to = wizard->To();
        EXPECT_EQ(from.amountText, "1") << c.history;
        EXPECT_EQ(to.amountText, c.backward) << c.history;
        EXPECT_EQ(from.choice, kRecordChoice);
        EXPECT_EQ(to.choice, kRecordChoice);
        EXPECT_EQ(from.units, kRecordUnits);
        EXPECT_EQ(to.units, kRecordUnits);
        EXPECT_EQ(to.checked, c.backwardOn) << c.history;
        EXPECT_EQ(to.amountEnabled, c.backwardOn) << c.history;
        EXPECT_FALSE(from.amountEnabled);
        EXPECT_FALSE(from.checked);
        EXPECT_EQ(from.choiceEnabled, !c.backwardOn) << c.history;
        EXPECT_EQ(from.checkEnabled, !c.backwardOn) << c.history;
        EXPECT_EQ(from.shown, "01-Mar-2024  12:00:00 AM");
        EXPECT_EQ(to.shown, "02-Mar-2024  05:00:00 AM");
        // The streamed text is evaluated only when the expectation fails, and then the log has a
        // first entry to read.
        EXPECT_TRUE(ui::headless::Log().empty()) << ui::headless::Log().front().prompt;
        // The application goes before the shared view state is cleared, so the next round starts
        // without anything from this one.
        select.reset();
        ResetViewStateForTesting();
    }
}

TEST_F(WizardDefaultsTest, ColumnsAndOptionsGoBackToTheDefaults) {
    Reset(-1);
    std::vector<std::string> names;
    for (const ResultFieldTypePtr& c : *CurrentView().PendingResultField) {
        names.push_back(c->JXfield()->Name());
        EXPECT_EQ(c->Statistic, 0);
        EXPECT_EQ(c->PivotField, 0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Date", "Time", "Diameter", "Operator"}));
    EXPECT_EQ(wizard->CurrentColumn(), 3);
    // No variable is selected after this reset, although column 3 is current.
    EXPECT_EQ(wizard->RawFieldIndex(), -1);
    EXPECT_FALSE(wizard->DeleteEnabled());
    EXPECT_FALSE(wizard->ReplaceEnabled());
    EXPECT_EQ(wizard->SumBy(), 0);
    EXPECT_FALSE(wizard->IntervalEnabled());
    // The short list, as offered without a summary; the interval summary chosen before the reset
    // is gone.
    EXPECT_EQ(wizard->Statistics().size(), 6u);
    EXPECT_EQ(wizard->StatisticIndex(), 0);
    EXPECT_EQ(wizard->Pivot(), 0);
    EXPECT_EQ(wizard->PlusMinusCaption(), "+");
    EXPECT_EQ(wizard->ReturnScreenPosition(), 3);  // kept
    // Only the first cell of the first row is filled, with AND; the condition typed into row 2
    // must be gone from the grid and from the pending list.
    for (int row = 1; row <= ViewWizard::kFilterRows; ++row) {
        for (size_t col = 0; col < 6; ++col)
            EXPECT_EQ(wizard->Row(row).cells[col], row == 1 && col == 0 ? "AND" : "") << row << "," << col;
        EXPECT_EQ(wizard->Row(row).variable, 0);
    }
    EXPECT_EQ(CurrentView().PendingWhere->Count(), 0);

    ASSERT_TRUE(wizard->CheckResults()) << wizard->LastMessage();
    wizard->SaveResults();
    const ViewState& s = CurrentView();
    // The 6 typed before the reset has given way to the default of 8.
    EXPECT_EQ(s.ShiftDuration, 8);
    EXPECT_EQ(s.ShiftStart, 0);
    EXPECT_EQ(s.WeekDays, 0);
    EXPECT_EQ(s.YearBegins, 1);
    // Goes with the "+" caption checked above.
    EXPECT_EQ(s.PlusMinus, 1);
    EXPECT_EQ(s.SumBy, 0);
    EXPECT_EQ(s.Interval, 0);
    EXPECT_EQ(s.NullPivots, 1);
    EXPECT_EQ(s.NullIntervals, 0);
    EXPECT_EQ(s.ExcludeEmpty, 0);
    EXPECT_EQ(s.FilterRangeType, 0);
    EXPECT_EQ(s.BegRecordNo, 1);
    EXPECT_EQ(s.EndRecordNo, 30);
    EXPECT_EQ(s.ReturnScreen, scrControl);
    EXPECT_EQ(s.Where->Count(), 0);
    EXPECT_EQ(s.ResultField->Count(), 4);
}

TEST_F(WizardDefaultsTest, TheReportShowsTheEnginesDefaults) {
    Reset(-1);
    const ViewState& s = CurrentView();
    // Compared with the engine's state instead of fixed text, so the test still holds if the
    // default header changes.
    EXPECT_EQ(wizard->ReportText(ViewWizard::ReportBox::Header).text, s.ReportHeader);
    ASSERT_EQ(wizard->ReportStats().size(), static_cast<size_t>(s.ReportStatistics->Count()));
    for (int i = 1; i <= s.ReportStatistics->Count(); ++i) {
        // The form's list counts from 0 and the engine's from 1, hence i - 1.
        EXPECT_EQ(wizard->ReportStats()[static_cast<size_t>(i - 1)].code,
                  s.ReportStatistics->Item(i)->Reference);
        EXPECT_EQ(wizard->ReportStats()[static_cast<size_t>(i - 1)].checked,
                  s.ReportStatistics->Item(i)->Selected);
    }
    // The first statistic is current, or -1 when there are none.
    EXPECT_EQ(wizard->CurrentReportStat(), s.ReportStatistics->Count() > 0 ? 0 : -1);
}

}  // namespace
}  // namespace jxselect::testing
