/*
 * Tests the rules editor without a window: a fixture holds three valid rules, NEW, ABC and XYZ,
 * and a target file in a temporary folder. Edits go into Details(), and DetailsEdited() marks them
 * as made; they reach the rule itself when another rule is picked or the editor saves, provided
 * the checks pass. Message boxes take queued answers, and the texts shown are compared afterwards.
 */
#include <gtest/gtest.h>

#include "engine/RulesFile.h"
#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "setup/global/RulesEditor.h"
#include "setup/global/tests/GlobalTestSupport.h"
#include "testing/TempFolder.h"

namespace jxglobal {
namespace {

using Strings = std::vector<std::string>;

jxaccess::RulePtr MakeRule(std::string code) {
    auto rule = std::make_shared<jxaccess::Rule>();
    rule->setName(std::move(code));
    rule->setMin(2);
    rule->setMax(5);
    rule->setCond(">=");
    rule->setZone("UCL");
    rule->setDesc1("Above");
    return rule;
}

class RulesEditorTest : public ::testing::Test {
protected:
    // Target() reads temp_, so temp_ has to stay declared before editor_; members are built in the
    // order of their declaration.
    RulesEditorTest() : editor_({MakeRule("NEW"), MakeRule("ABC"), MakeRule("XYZ")}, Target()) {
        editor_.LoadRulesListMode();
    }
    // The hook is global, and TearDown runs even after a failed assertion, so it cannot reach the
    // next test.
    void TearDown() override { jxaccess::SetRulesRenameHookForTesting({}); }
    std::string Target() const { return (temp_ / "system" / "JXRULES.SYS").string(); }
    // Sets one field through a pointer to member and reports the change; without the report the
    // text would not count as an edit.
    void Type(std::string RuleDetails::*field, std::string text) {
        editor_.Details().*field = std::move(text);
        editor_.DetailsEdited();
    }
    Strings Codes() const {
        Strings codes;
        for (const auto& r : editor_.RulesArray()) codes.push_back(r->Name());
        return codes;
    }

    jxtest::TempFolder temp_;
    globaltest::Messages messages_;
    RulesEditor editor_;
};

TEST_F(RulesEditorTest, LoadingShowsTheFirstRuleWithItsChoices) {
    EXPECT_EQ(editor_.CurrentRule(), 1);
    EXPECT_EQ(editor_.Details().code, "NEW");
    EXPECT_EQ(editor_.Details().min, "2");
    // Choices are indexes from 0: condition 1 is ">=" and zone 1 is "UCL", as MakeRule set them.
    EXPECT_EQ(editor_.Details().condition, 1);
    EXPECT_EQ(editor_.Details().zone, 1);
    EXPECT_FALSE(editor_.ChangeFlag());
    EXPECT_EQ(ConditionCode(2), "<");
    EXPECT_EQ(ZoneCode(13), "-3S");
    EXPECT_EQ(ZoneCode(2), "UWL");
}

TEST_F(RulesEditorTest, ChecksGiveTheirMessageTitleAndFocus) {
    // Each row is right up to the field it tests, since the first failing check ends the
    // validation with one message. "new" clashes with NEW despite its case, equal limits 3 and 3
    // pass, and -1 stands for no choice.
    const struct {
        const char* code;
        const char* min;
        const char* max;
        int condition;
        int zone;
        const char* description;
        const char* shown;  // empty: accepted
        RuleField focus;
    } cases[] = {
        {"", "1", "2", 0, 0, "d", "Invalid Rule Code: Rule Code cannot be Blank", RuleField::Code},
        {"ABCD", "1", "2", 0, 0, "d", "Invalid Rule Code: Rule Code must be 1 to 3 characters",
         RuleField::Code},
        {"A\"", "1", "2", 0, 0, "d", "Invalid Rule Code: Rule Code cannot contain double quotes",
         RuleField::Code},
        {"new", "1", "2", 0, 0, "d", "Invalid Rule Code: Rule Code must be unique", RuleField::Code},
        {"Q", "x", "2", 0, 0, "d", "Invalid Rule Min Value: Min Must be a Numeric Value", RuleField::Min},
        {"Q", "0", "2", 0, 0, "d", "Invalid Rule Min Value: Min Must be between 1 and 100", RuleField::Min},
        {"Q", "1", "", 0, 0, "d", "Invalid Rule Max Value: Max Must be a Numeric Value", RuleField::Max},
        {"Q", "1", "101", 0, 0, "d", "Invalid Rule Max Value: Max Must be between 1 and 100", RuleField::Max},
        {"Q", "5", "3", 0, 0, "d", "Invalid Rule Max or Min Value: Min Value must be less than Max Value",
         RuleField::Min},
        {"Q", "3", "3", -1, 0, "d", "Rule Condition Invalid: You Must select a Rule Condtion",
         RuleField::Condition},
        {"Q", "3", "3", 4, -1, "d", "Rule Zone Invalid: You Must select a Rule Zone", RuleField::Zone},
        {"Q", "3", "3", 4, 0, "", "Invalid Rule Description: Rule Description cannot be Blank",
         RuleField::Description},
        {"Q", "3", "3", 4, 0, "a\"",
         "Invalid Rule Description: Rule Description cannot contain double quotes", RuleField::Description},
        {"abc", "3", "3", 4, 14, "d", "", RuleField::None},  // its own code, equal limits
    };
    // Rule 2, ABC, becomes the one being edited, so the last case may use abc: a rule does not
    // clash with itself.
    editor_.SetSelectedRow(2);
    ASSERT_TRUE(editor_.EditRule(2));
    for (const auto& c : cases) {
        editor_.Details() = RuleDetails{c.code, c.min, c.max, c.description, c.condition, c.zone};
        EXPECT_EQ(editor_.Validate_Rule(), std::string(c.shown).empty()) << c.shown;
        EXPECT_EQ(messages_.Take(), std::string(c.shown).empty() ? Strings{} : Strings{c.shown});
        EXPECT_EQ(editor_.FocusField(), c.focus) << c.shown;
    }
}

TEST_F(RulesEditorTest, StoredEditBecomesTheRuleWithWholeNumbers) {
    // Halves round to the even number, so 2.5 becomes 2 and 3.5 becomes 4. Picking rule 2 is what
    // stores the edit in rule 1.
    Type(&RuleDetails::min, "2.5");
    Type(&RuleDetails::max, "3.5");
    editor_.Details().zone = 13;
    ASSERT_TRUE(editor_.EditRule(2));
    const jxaccess::Rule& first = *editor_.RulesArray()[0];
    EXPECT_EQ(first.Min(), 2);
    EXPECT_EQ(first.Max(), 4);
    EXPECT_EQ(first.Zone(), "-3S");
    EXPECT_TRUE(editor_.DataChanged());
    EXPECT_EQ(editor_.CurrentRule(), 2);
}

TEST_F(RulesEditorTest, FailingRuleKeepsTheFrameWhenAnotherIsPicked) {
    Type(&RuleDetails::code, "ABC");
    // ABC is taken by rule 2, so the move to rule 3 is refused: the typed code stays in the fields
    // and the rule keeps NEW.
    EXPECT_FALSE(editor_.EditRule(3));
    EXPECT_EQ(messages_.Take(), Strings{"Invalid Rule Code: Rule Code must be unique"});
    EXPECT_EQ(editor_.CurrentRule(), 1);
    EXPECT_EQ(editor_.Details().code, "ABC");
    EXPECT_EQ(Codes(), (Strings{"NEW", "ABC", "XYZ"}));
}

TEST_F(RulesEditorTest, ClosingWithAnInvalidEditShowsItsCheckAndStaysOpen) {
    Type(&RuleDetails::min, "0");
    // An invalid edit stops the close before the question about saving is asked; once the minimum
    // is valid the question comes, and No leaves without writing a file.
    EXPECT_FALSE(editor_.QueryClose());
    EXPECT_EQ(messages_.Take(), Strings{"Invalid Rule Min Value: Min Must be between 1 and 100"});
    Type(&RuleDetails::min, "1");
    messages_.Answer(ui::vbNo);
    EXPECT_TRUE(editor_.QueryClose());
    EXPECT_EQ(messages_.Take(), Strings{"Save Changes?: Do you Wish to Save your Changes?"});
    EXPECT_FALSE(files::exists(Target()));
}

TEST_F(RulesEditorTest, DeletingMakesTheRuleAboveOrTheNewFirstCurrent) {
    messages_.Answer(ui::vbYes);
    editor_.SetSelectedRow(3);
    // Deleting the last rule makes the one above it current; deleting the first makes the new
    // first current, here ABC both times.
    ASSERT_TRUE(editor_.Delete());
    EXPECT_EQ(messages_.Take(), Strings{"Confirm Delete: Are you Sure you want to Delete this Rule"});
    EXPECT_EQ(editor_.CurrentRule(), 2);
    EXPECT_EQ(editor_.Details().code, "ABC");

    messages_.Answer(ui::vbYes);
    editor_.SetSelectedRow(1);
    ASSERT_TRUE(editor_.Delete());
    EXPECT_EQ(Codes(), Strings{"ABC"});
    EXPECT_EQ(editor_.CurrentRule(), 1);
    EXPECT_EQ(editor_.Details().code, "ABC");

    messages_.Answer(ui::vbNo);
    EXPECT_FALSE(editor_.Delete());
    messages_.Answer(ui::vbYes);
    ASSERT_TRUE(editor_.Delete());
    // -1 means no current rule. An empty list cannot be saved or deleted from, though the data
    // counts as changed.
    EXPECT_EQ(editor_.CurrentRule(), -1);
    EXPECT_FALSE(editor_.DeleteEnabled());
    EXPECT_FALSE(editor_.SaveEnabled());
    EXPECT_TRUE(editor_.DataChanged());
}

TEST_F(RulesEditorTest, MovedRuleIsCurrentAndSaveWritesTheNewOrder) {
    editor_.SetSelectedRow(1);
    // Row 1 has nothing above it, so MoveUp does nothing and returns false.
    EXPECT_FALSE(editor_.MoveUp());
    ASSERT_TRUE(editor_.MoveDown());
    EXPECT_EQ(Codes(), (Strings{"ABC", "NEW", "XYZ"}));
    EXPECT_EQ(editor_.CurrentRule(), 2);
    EXPECT_EQ(editor_.Details().code, "NEW");
    EXPECT_TRUE(editor_.ChangeFlag());
    ASSERT_TRUE(editor_.Save());
    EXPECT_FALSE(editor_.ChangeFlag());
    EXPECT_FALSE(editor_.DataChanged());
    EXPECT_TRUE(temp_.Read("system/JXRULES.SYS").starts_with("[RULE]\r\n   CODE         = ABC\r\n"));
}

TEST_F(RulesEditorTest, AddStopsAtTwentySixRulesAndSaysWhy) {
    // A new rule starts with the code NEW, which the first rule already has, so each one is
    // renamed, R4 to R26, before the next Add.
    while (editor_.RuleCount() < kMaxRules) {
        ASSERT_TRUE(editor_.Add());
        editor_.Details().code = "R" + std::to_string(editor_.RuleCount());
        editor_.DetailsEdited();
    }
    EXPECT_EQ(editor_.Details().code, "R26");
    messages_.Take();
    EXPECT_FALSE(editor_.Add());
    EXPECT_EQ(editor_.RuleCount(), kMaxRules);
    EXPECT_EQ(messages_.Take(), Strings{"JX Setup Global: " + std::string(kRulesFull)});
    // The rule being edited is left as it was: nothing was checked or stored.
    EXPECT_EQ(editor_.Details().code, "R26");
}

TEST_F(RulesEditorTest, NewRuleIsCurrentAndTwoUnchangedNewRulesClash) {
    ASSERT_TRUE(editor_.Add());
    EXPECT_EQ(editor_.CurrentRule(), 4);
    EXPECT_EQ(editor_.Details().code, "NEW");
    EXPECT_EQ(editor_.Details().condition, 4);
    EXPECT_EQ(editor_.Details().zone, 0);
    // Reporting an edit without changing anything makes Save check the new rule, whose NEW clashes
    // with the first rule's.
    editor_.DetailsEdited();
    EXPECT_FALSE(editor_.Save());
    EXPECT_EQ(messages_.Take(), Strings{"Invalid Rule Code: Rule Code must be unique"});
}

TEST_F(RulesEditorTest, FailedWriteIsShownAndTheChangesStayUnsaved) {
    temp_.Write("system/JXRULES.SYS", "[RULE]\r\nCODE=OLD\r\n");
    // The write fails at the rename step, so the old file must still be there word for word and
    // both change flags stay set for another try.
    jxaccess::SetRulesRenameHookForTesting([] { throw vb::Error(70, "test", "Permission denied"); });
    Type(&RuleDetails::description, "Changed");
    EXPECT_FALSE(editor_.Save());
    EXPECT_EQ(messages_.Take(), Strings{"JX Setup Global: Permission denied"});
    EXPECT_TRUE(editor_.DataChanged());
    EXPECT_TRUE(editor_.ChangeFlag());
    EXPECT_EQ(temp_.Read("system/JXRULES.SYS"), "[RULE]\r\nCODE=OLD\r\n");
}

}  // namespace
}  // namespace jxglobal
