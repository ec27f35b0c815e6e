// The wizard's Report tab: tokens inserted into the header and footer, and the statistics list.
#include <gtest/gtest.h>

#include "select/ViewWizard.h"
#include "select/WizardLists.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

using Box = ViewWizard::ReportBox;

class WizardReportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(3));
        Open();
        CloseWizard();
        wizard = &LoadWizard();
        wizard->SetFormDefaults();
        // The tests below use the entries at indexes 0 to 2 directly, so a shorter list stops them
        // here.
        ASSERT_GE(wizard->ReportStats().size(), 3u);
    }
    // Codes identify the statistics whatever their check marks are, so comparing two results shows
    // whether the order changed.
    std::vector<int16_t> Codes() const {
        std::vector<int16_t> codes;
        for (const auto& entry : wizard->ReportStats()) codes.push_back(entry.code);
        return codes;
    }
    ViewWizard* wizard = nullptr;
};

TEST_F(WizardReportTest, ATokenReplacesTheSelectionOfTheBoxThatAskedForIt) {
    wizard->SetReportHeader("Report XX end");
    wizard->SetReportFooter("Page");
    // Position 7 with length 2 covers exactly the "XX". The inserted text "View Name: %View_Name%"
    // has 22 characters, so the caret ends at 7 + 22 = 29, just behind it.
    wizard->SelectReportText(Box::Header, 7, 2);
    wizard->ClickInsert(Box::Header);
    wizard->ClickToken(2);
    EXPECT_EQ(wizard->ReportText(Box::Header).text, "Report View Name: %View_Name% end");
    EXPECT_EQ(wizard->ReportText(Box::Header).selStart, 29u);
    EXPECT_EQ(wizard->FocusedReportBox(), Box::Header);

    // The footer's button targets the footer whatever box had the focus.
    wizard->SelectReportText(Box::Footer, 0, 0);
    wizard->ClickInsert(Box::Footer);
    wizard->ClickToken(26);
    EXPECT_EQ(wizard->ReportText(Box::Footer).text, "Total Defects: %Total_Defects%Page");
    EXPECT_EQ(wizard->FocusedReportBox(), Box::Footer);
    EXPECT_EQ(wizard->ReportText(Box::Header).text, "Report View Name: %View_Name% end");

    // A selection past the end is held to the text; typing leaves the caret at the end.
    wizard->SelectReportText(Box::Footer, 999, 5);
    // No insert button is pressed this time: the token goes to the footer because that box was the
    // last target. The start of 999 is cut to the text length, so the token is appended.
    wizard->ClickToken(0);
    EXPECT_EQ(wizard->ReportText(Box::Footer).text,
              "Total Defects: %Total_Defects%PageApplication Name: %App_Name%");
}

TEST_F(WizardReportTest, InsertedTokensAreStored) {
    wizard->SetReportHeader("");
    wizard->ClickInsert(Box::Header);
    wizard->ClickToken(20);
    // The token sits only in the wizard's box until SaveResults writes it to the view, and the
    // check comes before that.
    ASSERT_TRUE(wizard->CheckResults());
    wizard->SaveResults();
    EXPECT_EQ(CurrentView().ReportHeader, "Total Percent In 6-Sigma: %Total_PCT_In_6_Sigma%");
}

TEST_F(WizardReportTest, AllAndNoneKeepTheCurrentItem) {
    // One ticked entry and a current item other than the first give a mixed start, so both buttons
    // must change every mark without moving the current item.
    wizard->ReportStats()[1].checked = true;
    wizard->ClickReportStat(2);
    wizard->ClickSelectAll();
    for (const auto& entry : wizard->ReportStats()) EXPECT_TRUE(entry.checked) << entry.text;
    EXPECT_EQ(wizard->CurrentReportStat(), 2);
    wizard->ClickSelectNone();
    for (const auto& entry : wizard->ReportStats()) EXPECT_FALSE(entry.checked) << entry.text;
    EXPECT_EQ(wizard->CurrentReportStat(), 2);
}

TEST_F(WizardReportTest, MovesStopAtTheEndsAndCarryTheCheckMark) {
    const std::vector<int16_t> start = Codes();
    const int last = static_cast<int>(start.size()) - 1;
    EXPECT_EQ(wizard->CurrentReportStat(), 0);
    // True moves up and false moves down. The first item cannot go up and the last cannot go down,
    // so the order is still the starting one after both presses.
    wizard->PressStatsUpDown(true);
    wizard->ReleaseStatsUpDown();
    wizard->ClickReportStat(last);
    wizard->PressStatsUpDown(false);
    wizard->ReleaseStatsUpDown();
    EXPECT_EQ(Codes(), start);
    EXPECT_EQ(wizard->CurrentReportStat(), last);

    // With only the first entry ticked, the mark can be followed: after the move it must be at
    // index 1 and gone from index 0.
    wizard->ClickSelectNone();
    wizard->ReportStats()[0].checked = true;
    wizard->ClickReportStat(0);
    wizard->MoveStatDown();
    EXPECT_EQ(wizard->CurrentReportStat(), 1);
    EXPECT_EQ(wizard->ReportStats()[1].code, start[0]);
    EXPECT_TRUE(wizard->ReportStats()[1].checked);
    EXPECT_FALSE(wizard->ReportStats()[0].checked);

    ASSERT_TRUE(wizard->CheckResults());
    wizard->SaveResults();
    const StatTypes& stored = *CurrentView().ReportStatistics;
    // Item() counts from 1 and the wizard's list from 0, so Item(2) is the entry at index 1, the
    // one that was moved.
    EXPECT_EQ(stored.Item(1)->Reference, start[1]);
    EXPECT_EQ(stored.Item(2)->Reference, start[0]);
    EXPECT_TRUE(stored.Item(2)->Selected);
    EXPECT_EQ(stored.Item(2)->Description, wizard->ReportStats()[1].text);
}

TEST_F(WizardReportTest, AHeldArrowRepeatsFasterUntilTheItemIsLast) {
    const std::vector<int16_t> start = Codes();
    const int last = static_cast<int>(start.size()) - 1;
    wizard->ClickReportStat(1);
    // The press itself moves the item once, from 1 to 2, and then the first wait is 500. Later
    // moves come from the ticks.
    wizard->PressStatsUpDown(false);
    EXPECT_EQ(wizard->CurrentReportStat(), 2);
    EXPECT_EQ(wizard->StatsUpDownRepeat().Interval(), 500);
    std::vector<int> waits;
    // The loop ends only because each tick moves the item one place down. Each tick also shortens
    // the wait by 100 until it reaches 100, giving 400, 300, 200, 100 and then 100 again.
    while (wizard->CurrentReportStat() < last) {
        wizard->TickStatsUpDown();
        waits.push_back(wizard->StatsUpDownRepeat().Interval());
    }
    // One more tick with the item already last must leave both the position and the order alone.
    wizard->TickStatsUpDown();
    EXPECT_EQ(wizard->CurrentReportStat(), last);
    EXPECT_EQ(Codes().back(), start[1]);
    const std::vector<int> expected = {400, 300, 200, 100, 100};
    // The index stops at the last expected value, so the comparison holds for a list of any
    // length.
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_EQ(waits[i], expected[std::min(i, expected.size() - 1)]);

    wizard->ReleaseStatsUpDown();
    wizard->ClickReportStat(last);
    wizard->TickStatsUpDown();  // the timer has stopped
    EXPECT_EQ(Codes().back(), start[1]);
}

}  // namespace
}  // namespace jxselect::testing
