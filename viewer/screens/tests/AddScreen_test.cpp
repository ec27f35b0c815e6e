/*
 * Checks the decisions around the Add screen: whether working range 2 covers all records before an
 * update, which tab follows the update, and which field breaks a rule. Message boxes run headless,
 * so each test queues its answer before the call and reads the log of shown prompts afterwards.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryState.h"
#include "platform/ui/Ui.h"
#include "viewer/screens/AddScreenFlow.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

using jxupdate::jxAction_Add;
using jxupdate::jxAction_Copy;
using jxupdate::jxAction_Delete;
using jxupdate::jxAction_Edit;

// Twenty records with one numeric field. The headless message log is shared between tests, so it
// is cleared before and after each one.
class AddScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        std::vector<std::vector<vb::Variant>> rows(20, {vb::Variant(1.0)});
        repository = testing::MakeRepository({{"Width"}}, rows);
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
    std::shared_ptr<jxrep::JxRepository> repository;
};

// Range 2 starts at record 2 of 20, so record 1 is missing and the question appears. Yes widens
// the range to 1 to 20 and lets the update go on.
TEST_F(AddScreen, YesResetsTheWorkingRange) {
    testing::SetRange(*repository, 2, 2, 20);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_TRUE(AddScreenRangeReady(*repository));
    EXPECT_EQ(testing::Range(*repository, 2), std::make_pair(1, 20));
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const ui::Shown& shown = ui::headless::Log()[0];
    EXPECT_EQ(shown.prompt,
              "Update requires tib selections set to population.\r\nWould you like to reset your tibs now?");
    EXPECT_EQ(shown.title, "Update");
    EXPECT_EQ(shown.style, ui::vbExclamation | ui::vbYesNo);
}

// A No both refuses the update and leaves the range as the user set it.
TEST_F(AddScreen, NoKeepsTheRange) {
    testing::SetRange(*repository, 2, 2, 20);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(AddScreenRangeReady(*repository));
    EXPECT_EQ(testing::Range(*repository, 2), std::make_pair(2, 20));
}

// A range of 1 to 20 covers everything and an empty repository has nothing to miss, so neither
// asks. Bounds of 0 and 0 with 20 records do count as missing records.
TEST_F(AddScreen, AsksOnlyWhenRangeMissesRecords) {
    testing::SetRange(*repository, 2, 1, 20);
    EXPECT_TRUE(AddScreenRangeReady(*repository));
    auto empty = testing::MakeRepository({{"Width"}}, {});
    EXPECT_TRUE(AddScreenRangeReady(*empty));
    EXPECT_TRUE(ui::headless::Log().empty());
    testing::SetRange(*repository, 2, 0, 0);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(AddScreenRangeReady(*repository));
    EXPECT_EQ(ui::headless::Log().size(), 1u);
}

// The outcome's flags are, in order, cancelled and last record. With a violation, an add or copy
// leads to Summary, and so does an edit of the last record; an edit of an earlier record or a
// delete keeps the tab given in the outcome.
TEST(AddScreenNextTab, ChoosesTheScreenThatFitsTheResult) {
    struct Case {
        const char* name;
        UpdateOutcome outcome;
        bool violated;
        const char* next;
    };
    const Case cases[] = {
        {"saved add", {false, jxAction_Add, false, "Control"}, false, "Log"},
        {"cancelled entry goes back", {true, jxAction_Edit, false, "Prioritize"}, false, "Prioritize"},
        {"added record breaking a rule", {false, jxAction_Add, false, "Log"}, true, "Summary"},
        {"copied record breaking a rule", {false, jxAction_Copy, false, "Log"}, true, "Summary"},
        {"edit of the last record", {false, jxAction_Edit, true, "Log"}, true, "Summary"},
        {"edit of an earlier record", {false, jxAction_Edit, false, "Log"}, true, "Log"},
        {"cancelled add with a violation", {true, jxAction_Add, false, "Prioritize"}, true, "Summary"},
        {"delete", {false, jxAction_Delete, true, "Log"}, true, "Log"},
    };
    for (const Case& c : cases) EXPECT_EQ(NextTabAfterUpdate(c.outcome, c.violated), c.next) << c.name;
}

// A rule object on range 2 marks the field as violating, and 0 means that no field does. The rule
// statistic counts as not visible both when it is switched off and when the set of statistics has
// no such item.
TEST_F(AddScreen, RuleViolationsOfTheWorkingRange) {
    EXPECT_EQ(FirstRuleViolationField(*repository, {1}), 0);
    repository->FieldAt(1)
        ->Selections()
        ->Item(vb::Variant(2))
        ->setRuleViolation(std::make_shared<jxrep::jxRule>());
    EXPECT_EQ(FirstRuleViolationField(*repository, {1}), 1);
    EXPECT_TRUE(RuleStatisticVisible(*repository));
    repository->StatProps()->Item(jxrep::DST_RULE)->setVisible(false);
    EXPECT_FALSE(RuleStatisticVisible(*repository));
    repository->setStatProps(std::make_shared<jxrep::jxStatProps>());
    EXPECT_FALSE(RuleStatisticVisible(*repository));
}

}  // namespace
}  // namespace viewer
