// The wizard's check before a view is stored, and what loading does when it fails.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Beep.h"
#include "platform/ui/Ui.h"
#include "select/ViewFileText.h"
#include "select/ViewFiles.h"
#include "select/ViewWizard.h"
#include "select/WizardLists.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

// Each test edits a filled wizard through its setters and then calls CheckResults, which refuses
// with a message box and a tab change or lets the form pass. Where it passes, SaveResults copies
// the form into CurrentView(), and the stored fields are compared there. Message boxes and beeps
// are recorded by ui::headless, so a test must clear that shared log before the step it wants to
// observe. The last test reaches the same check from the other side, by loading a view file whose
// dates are refused.
class WizardCheckTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(30));
        Open();
        CloseWizard();
        wizard = &LoadWizard();
        wizard->SetFormDefaults();
        // Cleared last, so that messages from opening the application or filling the form cannot
        // count as a test's own.
        ui::headless::Clear();
    }
    ViewWizard* wizard = nullptr;
};

TEST_F(WizardCheckTest, EachCheckGivesItsMessage) {
    // One edit that breaks a single rule on an otherwise default form, with the message expected
    // and the tab the wizard must be showing afterwards.
    struct Case {
        const char* message;
        int tab;
        std::function<void(ViewWizard&)> edit;
    };
    const std::vector<Case> cases = {
        {"A Value is required.", SelectTabFilter,
         [](ViewWizard& w) { w.PickFilterCell(1, 2, w.VariableItem(3), 3); }},
        {"Too many Open brackets found.", SelectTabFilter,
         [](ViewWizard& w) {
             // The row gets a variable and a value first, so the bracket is the only thing wrong
             // with it and "A Value is required." cannot come up instead.
             w.PickFilterCell(2, 2, w.VariableItem(3), 3);
             w.TypeFilterValue(2, "5");
             w.PickFilterCell(2, 1, "(");
         }},
        {"Too many Close brackets found.", SelectTabFilter,
         [](ViewWizard& w) {
             w.PickFilterCell(2, 2, w.VariableItem(3), 3);
             w.TypeFilterValue(2, "5");
             w.PickFilterCell(2, 5, ")");
         }},
        {"Shift Duration must be numeric", SelectTabOptions,
         [](ViewWizard& w) { w.SetShiftDurationText("8a"); }},
        {"Amount cannot be less than 1.", SelectTabFilter,
         [](ViewWizard& w) {
             w.SetFromAmountChecked(true);
             // "0" is silent while it is being typed, as AmountEditsWarnOnTheEditViewTitle shows,
             // so the check is what has to refuse it.
             w.SetFromAmountText("0");
         }},
        {"Amount cannot be less than 1.", SelectTabFilter,
         [](ViewWizard& w) {
             w.SetToAmountChecked(true);
             w.SetToAmountText("abc");
         }},
        {"Can only go Forward Records based on First Record", SelectTabFilter,
         [](ViewWizard& w) {
             w.SetFromAmountChecked(true);
             w.SelectFromChoice(2);
         }},
        {"Can only go Backward Records based on Last Record", SelectTabFilter,
         [](ViewWizard& w) {
             w.SetToAmountChecked(true);
             w.SelectToChoice(2);
         }},
        {"To Date is Less Than From Date", SelectTabFilter,
         [](ViewWizard& w) { w.PickFromDate(w.WorkingToDateTime() + 1.0 / 86400); }},
        {"No Interval Specified", SelectTabVariables,
         [](ViewWizard& w) { w.SelectSumBy(kSpecificInterval); }},
    };
    for (const Case& c : cases) {
        // The form is reset before the log is cleared: no edit leaks into the next case, and
        // nothing the reset might show is left in the log.
        wizard->SetFormDefaults();
        ui::headless::Clear();
        c.edit(*wizard);
        EXPECT_FALSE(wizard->CheckResults()) << c.message;
        // An assertion that stops the test, because back() on an empty log would be undefined.
        ASSERT_FALSE(ui::headless::Log().empty()) << c.message;
        // The last entry is compared because an edit can log a warning of its own first; typing
        // "abc" does, under the title "Edit View".
        EXPECT_EQ(ui::headless::Log().back().prompt, c.message);
        EXPECT_EQ(ui::headless::Log().back().title, "Run View");
        EXPECT_EQ(wizard->CurrentTab(), c.tab) << c.message;
    }
}

TEST_F(WizardCheckTest, EqualEndsAndBalancedBracketsPass) {
    // Equal ends are the boundary: one second more on the From side is refused in the cases above.
    wizard->PickFromDate(wizard->WorkingToDateTime());
    wizard->PickFilterCell(1, 2, wizard->VariableItem(3), 3);
    wizard->TypeFilterValue(1, "  5  ");
    // The close bracket is in row 1 and the open one in row 3. One of each is enough to pass,
    // whatever their order.
    wizard->PickFilterCell(1, 5, ")");
    wizard->PickFilterCell(3, 2, wizard->VariableItem(4), 4);
    wizard->TypeFilterValue(3, "x");
    wizard->PickFilterCell(3, 1, "(");
    wizard->TypeFilterValue(5, "ignored");  // no variable: not a condition
    EXPECT_TRUE(wizard->CheckResults()) << wizard->LastMessage();
    wizard->SaveResults();
    const WhereTypes& where = *CurrentView().Where;
    // Rows 1 and 3 become items 1 and 2: the blank row between them leaves no gap, and row 5 is
    // dropped for want of a variable.
    ASSERT_EQ(where.Count(), 2);
    EXPECT_EQ(where.Item(1)->AndOr, Logic_AND);
    // Trailing spaces are cut and leading ones kept.
    EXPECT_EQ(where.Item(1)->Value, "  5");
    EXPECT_EQ(where.Item(2)->Variable, 4);
}

TEST_F(WizardCheckTest, RecordAmountsGiveRecordRanges) {
    wizard->SetFromAmountChecked(true);
    // 5000 records forward from record 1 run past the 30 that exist, so the range stops at record
    // 30, which is 29 hours after midnight on 1 March.
    wizard->SetFromAmountText("5000");
    ASSERT_TRUE(wizard->CheckResults());
    wizard->SaveResults();
    EXPECT_EQ(CurrentView().BegRecordNo, 1);
    EXPECT_EQ(CurrentView().EndRecordNo, 30);
    EXPECT_EQ(CurrentView().EndDateTimeText, "2024-03-02 05:00:00");
    EXPECT_EQ(CurrentView().FilterRangeType, 1);

    wizard->SetFromAmountChecked(false);
    wizard->SetToAmountChecked(true);
    // Ten records back from record 30 begin at 30 - 10 + 1 = 21, which is 20 hours after the first
    // record.
    wizard->SetToAmountText("10");
    ASSERT_TRUE(wizard->CheckResults());
    wizard->SaveResults();
    EXPECT_EQ(CurrentView().BegRecordNo, 21);
    EXPECT_EQ(CurrentView().BegDateTimeText, "2024-03-01 20:00:00");
    EXPECT_EQ(CurrentView().FilterRangeType, -1);
}

// Both values are needed: rounding half up would turn 2.5 into 3, and cutting the fraction would
// turn 3.5 into 3. The amounts are stored even though neither side is checked here.
TEST_F(WizardCheckTest, SavedAmountsRoundHalfToEven) {
    wizard->SetFromAmountText("2.5");
    wizard->SetToAmountText("3.5");
    ASSERT_TRUE(wizard->CheckResults());
    wizard->SaveResults();
    EXPECT_EQ(CurrentView().ForwardAmount, 2);
    EXPECT_EQ(CurrentView().BackwardAmount, 4);
}

TEST_F(WizardCheckTest, HeaderLosesOneTrailingLineBreak) {
    wizard->SetReportHeader("A\r\n\r\n");
    ASSERT_TRUE(wizard->CheckResults());
    wizard->SaveResults();
    EXPECT_EQ(CurrentView().ReportHeader, "A\r\n");
}

TEST_F(WizardCheckTest, AmountEditsWarnOnTheEditViewTitle) {
    struct Case {
        const char* text;
        const char* message;  // empty: silent
    };
    // "0" passes silently during editing although CheckResults refuses it later, while "0.5" is
    // refused at once with the same text as a negative number.
    for (const Case& c :
         {Case{"abc", "Amount must be numeric"}, Case{"-3", "Amount must be greater than zero"},
          Case{"0", ""}, Case{"0.5", "Amount must be greater than zero"}}) {
        for (bool forward : {true, false}) {
            wizard->SetFormDefaults();
            ui::headless::Clear();
            forward ? wizard->SetFromAmountText(c.text) : wizard->SetToAmountText(c.text);
            if (*c.message == '\0') {
                EXPECT_TRUE(ui::headless::Log().empty()) << c.text;
                continue;
            }
            ASSERT_FALSE(ui::headless::Log().empty()) << c.text;
            EXPECT_EQ(ui::headless::Log().back().prompt, c.message);
            EXPECT_EQ(ui::headless::Log().back().title, "Edit View");
        }
    }
}

TEST_F(WizardCheckTest, AnAmountTheCalendarCannotHoldBeepsAndChangesNothing) {
    for (bool forward : {true, false}) {
        wizard->SetFormDefaults();
        forward ? wizard->SetFromAmountChecked(true) : wizard->SetToAmountChecked(true);
        forward ? wizard->SelectFromUnits(0) : wizard->SelectToUnits(0);
        // Both ends are noted before the edit, since a refused amount on one side must leave the
        // other side's date alone as well.
        const double from = wizard->WorkingFromDateTime(), to = wizard->WorkingToDateTime();
        ui::headless::Clear();
        // The count starts here, so the single beep expected below can only come from typing the
        // amount.
        ui::headless::ResetBeeps();
        // Going forward, 9000 of the first unit in the list passes the end of the calendar; going
        // backward, it passes the start.
        forward ? wizard->SetFromAmountText("9000") : wizard->SetToAmountText("9000");
        EXPECT_EQ(ui::headless::Beeps(), 1) << forward;
        EXPECT_TRUE(ui::headless::Log().empty()) << forward;
        EXPECT_EQ(wizard->WorkingFromDateTime(), from) << forward;
        EXPECT_EQ(wizard->WorkingToDateTime(), to) << forward;
        forward ? wizard->SetFromAmountChecked(false) : wizard->SetToAmountChecked(false);
    }
}

TEST_F(WizardCheckTest, LoadingARefusedViewShowsTheWarningAndRaises) {
    // The directory ties the name "Bad" to number 1, and the view's text is then read from the
    // file ending in .V1. Its To date lies one day before its From date.
    WriteViewsDirectory({{1, "Bad"}});
    files::WriteAllBytes(Base() + ".V1",
                         "[SELECTION]\r\n   FILTERTYPE   = 0\r\n   FROMTYPE     = 15\r\n"
                         "   FROMDATETIME = 2024-03-02 00:00:00\r\n   TOTYPE       = 15\r\n"
                         "   TODATETIME   = 2024-03-01 00:00:00\r\n");
    ui::headless::Clear();
    try {
        select->LoadView("Bad");
        // Reached only if LoadView returns normally, which would mean the refused view had been
        // accepted.
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::vbObjectError + 2);
        EXPECT_EQ(e.Description(), "To Date is Less Than From Date");
    }
    // The user sees the box and the caller gets the error; both must happen.
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log().back().title, "Run View");
}

}  // namespace
}  // namespace jxselect::testing
