/*
 * Checks the writer of the rules file by its bytes and by reading the result back. Two ways of
 * reading are compared: Build_Rules_Array, which joins the three descriptions, and the Rules
 * collection of a JXaccess, which does not. The writer goes through Rules.tmp and a rename, and a
 * test hook can make that rename fail.
 */
#include <gtest/gtest.h>

#include "engine/JXaccess.h"
#include "engine/Rules.h"
#include "engine/RulesFile.h"
#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

using namespace jxaccess;

namespace {

// Min and max go through Let by property name, so the tests can pass texts and fractions and see
// them converted.
RulePtr NewRule(const vb::Variant& min = int16_t{1}, const vb::Variant& max = int16_t{2},
                std::string desc1 = "New") {
    auto rule = std::make_shared<Rule>();
    rule->setName("NEW");
    rule->Let("MIN", min);
    rule->Let("MAX", max);
    rule->setCond("=");
    rule->setZone("USL");
    rule->setDesc1(std::move(desc1));
    return rule;
}

class RulesWriterTest : public ::testing::Test {
protected:
    // The hook outlives a test object, so it is cleared here for the tests that follow.
    void TearDown() override { SetRulesRenameHookForTesting({}); }
    std::string Target() const { return (temp_ / "system" / "JXRULES.SYS").string(); }
    // What the engine reads back from the written file.
    std::vector<RulePtr> ReadBack() {
        JXaccess access;
        return Build_Rules_Array(access);
    }
    jxtest::TempFolder temp_;
};

TEST_F(RulesWriterTest, NewRuleIsWrittenInItsExactBytes) {
    Write_Rules_File(Target(), {NewRule()});
    EXPECT_EQ(temp_.Read("system/JXRULES.SYS"),
              "[RULE]\r\n   CODE         = NEW\r\n   MIN          = 1\r\n   MAX          = 2\r\n"
              "   COND         = =\r\n   ZONE         = USL\r\n   DESC1        = New\r\n"
              "   DESC2        = \r\n   DESC3        = \r\n");
    // Keywords are padded to 13 characters; a longer one is kept whole and pushes the equals sign
    // to the right.
    EXPECT_EQ(Format_Rule_Line("ABCDEFGHIJKLMNOP", "v"), "   ABCDEFGHIJKLMNOP= v");
}

TEST_F(RulesWriterTest, NoRulesGiveAnEmptyFileThatReadsAsNoRules) {
    temp_.Write("system/JXRULES.SYS", "[RULE]\r\nCODE=OLD\r\n");
    Write_Rules_File(Target(), {});
    EXPECT_EQ(files::fileSize(Target()), 0);
    EXPECT_TRUE(ReadBack().empty());
}

TEST_F(RulesWriterTest, DescriptionsAreJoinedOnLoadingAndReadBackTrimmed) {
    temp_.Write("system/JXRULES.SYS",
                "[RULE]\r\nCODE=ABC\r\nDESC1=a\r\nDESC2=b\r\nDESC3=c\r\n[RULE]\r\nCODE=X\r\nDESC1=x\r\n");
    std::vector<RulePtr> rules = ReadBack();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->Desc1(), "a b c");
    // Joining puts a blank between the parts even when they are empty: "x" + " " + "" + " " + ""
    // gives "x" with two blanks.
    EXPECT_EQ(rules[1]->Desc1(), "x  ");
    Write_Rules_File(Target(), rules);
    EXPECT_NE(temp_.Read("system/JXRULES.SYS").find("   DESC1        = x  \r\n"), std::string::npos);
    rules = ReadBack();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->Key(), "A");
    EXPECT_EQ(rules[1]->Desc1(), "x  ");  // the reader trimmed "x", the loader added the blanks again
    JXaccess access;
    EXPECT_EQ(access.Rules()->Item(2)->Desc1(), "x");
}

TEST_F(RulesWriterTest, WholeNumbersValuesWithEqualsAndLineBreaksRoundTrip) {
    const struct {
        vb::Variant min;
        int16_t held;
    } halves[] = {{vb::Variant("2.5"), 2}, {vb::Variant("3.5"), 4}, {vb::Variant(2.5), 2}};
    // Halves round to even for texts and numbers alike: 2.5 becomes 2 and 3.5 becomes 4.
    for (const auto& h : halves) EXPECT_EQ(NewRule(h.min)->Min(), h.held);

    // The reader has to split a line at its first equals sign, or these values would come back
    // cut.
    RulePtr equals = NewRule(int16_t{3}, int16_t{3}, "a = b == c");
    equals->setName("=X");
    // A line break inside a value would start a new line in the file, so it is written as a blank;
    // CR LF together give one blank, not two.
    RulePtr broken = NewRule(int16_t{1}, int16_t{2}, "first\r\nsecond\nthird");
    Write_Rules_File(Target(), {equals, broken});
    JXaccess access;
    ASSERT_EQ(access.Rules()->Count(), 2);
    EXPECT_EQ(access.Rules()->Item(1)->Name(), "=X");
    EXPECT_EQ(access.Rules()->Item(1)->Desc1(), "a = b == c");
    EXPECT_EQ(access.Rules()->Item(2)->Desc1(), "first second third");
    EXPECT_EQ(access.Rules()->Item(2)->Min(), 1);
}

TEST_F(RulesWriterTest, FailedRenameLeavesTheOldFileAndALeftoverIsReplaced) {
    temp_.Write("system/Rules.tmp", "left over");
    temp_.Write("system/JXRULES.SYS", "[RULE]\r\nCODE=OLD\r\n");
    // The throwing hook stands in for a failing rename. By then the new text is in the temporary
    // file and the old rules file must be unchanged.
    SetRulesRenameHookForTesting([] { throw vb::Error(75, "test", "Path/File access error"); });
    EXPECT_THROW(Write_Rules_File(Target(), {NewRule()}), vb::Error);
    EXPECT_EQ(temp_.Read("system/JXRULES.SYS"), "[RULE]\r\nCODE=OLD\r\n");

    SetRulesRenameHookForTesting({});
    // The second write has to cope with a Rules.tmp that is already there and leaves none behind.
    Write_Rules_File(Target(), {NewRule()});
    EXPECT_FALSE(files::exists((temp_ / "system" / "Rules.tmp").string()));
    EXPECT_EQ(ReadBack().at(0)->Name(), "NEW");
}

}  // namespace
