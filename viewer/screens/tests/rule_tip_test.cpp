/*
 * Checks the rule tip's text and whether the tip shows, hides or stays as it is for the current
 * field in the shared viewer state. That state outlives a test, so the fixture resets it before
 * and after each one.
 */
#include <gtest/gtest.h>

#include "viewer/screens/RuleTip.h"
#include "viewer/screens/tests/ScreenRepository.h"

namespace viewer {
namespace {

class RuleTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewerState();
        repository = testing::MakeScreenRepository();
    }
    void TearDown() override { ResetViewerState(); }
    void Violate(int32_t field) {
        auto rule = std::make_shared<jxrep::jxRule>();
        rule->setName("R3");
        rule->setDesc1("Run of 7");
        rule->setDesc2("above target");
        repository->Fields()
            ->Item(vb::Variant(field))
            ->Selections()
            ->Item(vb::Variant(2))
            ->setRuleViolation(rule);
    }
    std::shared_ptr<jxrep::JxRepository> repository;
};

TEST_F(RuleTipTest, TextEndsWithoutTrailingBlank) {
    EXPECT_EQ(RuleText("R3", "Run of 7", "above target", ""), "Rule R3: Run of 7 above target");
}

TEST_F(RuleTipTest, WhatTheTipDoes) {
    Violate(5);
    struct Case {
        int32_t field;
        RuleTipAction action;
    };
    // Field 5 carries the violation set above and shows the tip. Fields 7 and 99 were given none
    // and hide it, and 0 leaves it as it is.
    for (const Case& c : {Case{5, RuleTipAction::show}, Case{7, RuleTipAction::hide},
                          Case{0, RuleTipAction::keep}, Case{99, RuleTipAction::hide}}) {
        TheViewerState().currentField = c.field;
        EXPECT_EQ(RuleTipFor(TheViewerState()).action, c.action) << "field " << c.field;
    }
    TheViewerState().currentField = 5;
    EXPECT_EQ(RuleTipFor(TheViewerState()).text, "Rule R3: Run of 7 above target");
    // Field 5 is still current here, so the answer changes from show to keep for want of a
    // repository alone.
    TheViewerState().repository.reset();
    EXPECT_EQ(RuleTipFor(TheViewerState()).action, RuleTipAction::keep);
}

}  // namespace
}  // namespace viewer
