/*
 * Exercises what a repository keeps besides its cells: selections with their statistics and
 * limits, the row ranges, the limit captions and the rules. The plain holders are built on their
 * own, while ranges are taken from a repository, because changing a bound has to reach the
 * selection of the same number in the fields. That link is watched through validity marks: a test
 * marks the selections valid, changes a bound and looks which marks fell. Several tests also pin
 * down which error number a refused call raises and that it leaves the old state in place.
 */
#include <gtest/gtest.h>

#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

using SelectionsTest = RepositoryTest;

TEST_F(SelectionsTest, ANewSelectionsHoldsFourEmptySelections) {
    jxSelections selections;
    ASSERT_EQ(selections.Count(), 4);
    for (const auto& selection : selections) {
        EXPECT_EQ(selection->Key(), "");
        EXPECT_EQ(selection->MethodStart(), 0);
        EXPECT_EQ(selection->MethodEnd(), 0);
        EXPECT_EQ(selection->RuleViolation(), nullptr);
        // The second read shows that the first did not create an object, in contrast to the
        // statistics and limits of a selection, which come into being when read.
        EXPECT_EQ(selection->RuleViolation(), nullptr);
    }
    EXPECT_EQ(RaisedBy([&] { selections.Item(vb::Variant(5)); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(RaisedBy([&] { selections.Item(vb::Variant(0)); }).Number(), vb::err::SubscriptOutOfRange);
    // Text is looked up as a key and not converted to a position. Position 1 exists, so a
    // conversion would have succeeded here.
    EXPECT_EQ(RaisedBy([&] { selections.Item(vb::Variant("1")); }).Number(), vb::err::InvalidProcedureCall);
}

TEST_F(SelectionsTest, MembersAreCreatedOnReadAndReplaced) {
    jxSelection selection;
    auto statistics = selection.Statistics();
    EXPECT_EQ(selection.Statistics(), statistics);
    // A new statistics object starts out invalid. Clearing the mark on the old one makes the later
    // check on `fresh` tell the two apart by state as well as by address.
    statistics->setStatsInvalid(false);
    selection.setStatistics(nullptr);
    auto fresh = selection.Statistics();
    // `statistics` still holds the old object, so its address cannot be reused and the inequality
    // proves that a new one was made.
    EXPECT_NE(fresh, statistics);
    EXPECT_TRUE(fresh->StatsInvalid());
    EXPECT_EQ(fresh->Count(), 109);

    using Getter = const jxChartLimitsPtr& (jxSelection::*)();
    using Setter = void (jxSelection::*)(jxChartLimitsPtr);
    // Pairs of member pointers put the three limit properties through the same steps: read twice,
    // replace, then reset with null.
    const std::pair<Getter, Setter> limits[] = {
        {&jxSelection::CalculatedLimits, &jxSelection::setCalculatedLimits},
        {&jxSelection::ControlChartLimits, &jxSelection::setControlChartLimits},
        {&jxSelection::RangeLimits, &jxSelection::setRangeLimits},
    };
    for (auto [get, set] : limits) {
        // `auto` copies the pointer out of the returned reference. Bound as a reference, the next
        // check would merely compare the member with itself.
        auto held = (selection.*get)();
        EXPECT_EQ((selection.*get)(), held);
        auto mine = std::make_shared<jxChartLimits>();
        (selection.*set)(mine);
        EXPECT_EQ((selection.*get)(), mine);
        (selection.*set)(nullptr);
        EXPECT_NE((selection.*get)(), nullptr);
        EXPECT_NE((selection.*get)(), mine);
    }
    // The three limit objects are distinct.
    EXPECT_NE(selection.CalculatedLimits(), selection.ControlChartLimits());
}

TEST_F(SelectionsTest, ANewStatisticsHoldsEveryCodeAtTheNoValueMark) {
    jxStatistics statistics;
    EXPECT_EQ(statistics.Count(), 109);
    EXPECT_TRUE(statistics.StatsInvalid());
    auto average = statistics.Item(DST_AVERAGE);
    EXPECT_EQ(average->StatType(), 11);
    // Asserted, not expected, so that the test stops here before `get<double>` is applied to a
    // value of another type.
    ASSERT_TRUE(average->Value().holds<double>());
    EXPECT_EQ(average->Value().get<double>(), -9E+99);
    EXPECT_TRUE(average->FormattedValue().IsEmpty());
    EXPECT_FALSE(average->Highlighted());
    EXPECT_EQ(average->HighlightReason(), "");
    EXPECT_EQ(average->Key(), "");
    // Items are found by code, not by position: 4 would be a valid position among 109 entries, yet
    // it is refused because no statistic has that code. 91 is a gap of the same sort, while 0 and
    // 200 lie outside the codes altogether.
    for (int32_t notACode : {4, 91, 0, 200})
        EXPECT_EQ(RaisedBy([&] { statistics.Item(notACode); }).Number(), vb::err::InvalidProcedureCall);
}

TEST_F(SelectionsTest, StatisticsEnumerateInCreationOrder) {
    jxStatistics statistics;
    std::vector<int32_t> codes;
    for (const auto& statistic : statistics) codes.push_back(statistic->StatType());
    ASSERT_EQ(codes.size(), 109u);
    EXPECT_EQ(std::vector<int32_t>(codes.begin(), codes.begin() + 5), (std::vector<int32_t>{1, 2, 3, 34, 6}));
    EXPECT_EQ(codes.back(), DST_VLIMITSCENTEREDON);
    // The fraction group runs 70 to 90 in rising order here, unlike the display order.
    auto at = [&](int32_t code) { return std::find(codes.begin(), codes.end(), code) - codes.begin(); };
    EXPECT_EQ(at(71), at(70) + 1);
    EXPECT_EQ(at(94), at(90) + 1);
    EXPECT_EQ(at(21), at(119) + 1);
    // The same 109 codes as the definitions, each once.
    std::vector<int32_t> sorted = codes, defined;
    for (const auto& d : BuiltInStatDefinitions()) defined.push_back(d.code);
    std::sort(sorted.begin(), sorted.end());
    std::sort(defined.begin(), defined.end());
    EXPECT_EQ(sorted, defined);
    // Two equal sorted lists could still share a repeated code; finding no equal neighbours rules
    // that out.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(SelectionsTest, StatisticValuesAreStoredAsGiven) {
    jxStatistic statistic;
    statistic.setValue(vb::Variant("Rule 1"));
    EXPECT_EQ(statistic.Value().get<std::string>(), "Rule 1");
    statistic.setValue(vb::Variant(int16_t{0}));
    // The 16-bit type has to survive as well as the number: a zero stored as int16_t does not come
    // back as a double or a 32-bit integer.
    EXPECT_TRUE(statistic.Value().holds<int16_t>());
    statistic.setFormattedValue(vb::Variant("n/a"));
    EXPECT_EQ(statistic.FormattedValue().get<std::string>(), "n/a");
    statistic.SetHighlightReason("The value for Cpk is below 1.33");
    EXPECT_EQ(statistic.HighlightReason(), "The value for Cpk is below 1.33");
    // Code sets the reason through SetHighlightReason, but a script can only read it.
    EXPECT_EQ(FindScriptProperty(jxStatistic::Properties(), "HighlightReason")->let, nullptr);
}

TEST_F(SelectionsTest, ARangeBoundInvalidatesItsSelectionOnlyWhenItChanges) {
    auto repository = WithNumericFields(2);
    MarkAllValid(*repository);
    auto range3 = repository->TibSelections()->Item(vb::Variant(3));
    // The new bound touches selection 3 in both fields, and the other selections keep their marks.
    // Range number and selection number go together.
    range3->setEndIndex(40);
    for (int32_t field = 1; field <= 2; ++field) {
        EXPECT_FALSE(IsInvalid(*repository, field, 1));
        EXPECT_FALSE(IsInvalid(*repository, field, 2));
        EXPECT_TRUE(IsInvalid(*repository, field, 3));
        EXPECT_FALSE(IsInvalid(*repository, field, 4));
    }
    MarkAllValid(*repository);
    // Neither call changes anything: the end is 40 already and the start is still 0. The selection
    // therefore stays valid, which spares a recalculation.
    range3->setEndIndex(40);
    range3->setStartIndex(0);
    EXPECT_FALSE(IsInvalid(*repository, 1, 3));
    // A negative row is a change like any other and is stored as given.
    range3->setStartIndex(-7);
    EXPECT_TRUE(IsInvalid(*repository, 2, 3));
    EXPECT_EQ(range3->StartIndex(), -7);
}

TEST_F(SelectionsTest, RangesAcceptAnyRowsWithoutFields) {
    JxRepository repository;
    auto range = repository.TibSelections()->Item(vb::Variant(1));
    // Start 9 with end 2 is accepted, since the setters do not check the order or the grid size.
    // Such a range is refused only when Zoom comes to use it.
    range->setStartIndex(9);
    range->setEndIndex(2);
    EXPECT_EQ(RangeOf(repository, 1), (Span{9, 2}));
    EXPECT_EQ(range->Key(), "");
}

TEST_F(SelectionsTest, AFailedInvalidationKeepsTheOldBound) {
    auto repository = WithNumericFields(1);
    auto range = repository->TibSelections()->Item(vb::Variant(2));
    // The index decides which selection a changed bound invalidates. Fields have four selections,
    // so 9 makes the invalidation fail, and the end must then stay at 0; otherwise the bound would
    // have moved while the statistics still counted as valid.
    range->setIndex(9);
    EXPECT_EQ(RaisedBy([&] { range->setEndIndex(5); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(range->EndIndex(), 0);
}

TEST_F(SelectionsTest, RangesNeverReachAGoneRepository) {
    jxTibSelectionPtr range;
    {
        auto repository = WithNumericFields(1);
        range = repository->TibSelections()->Item(vb::Variant(1));
    }
    // The range has outlived its repository at this point. Its setter has nothing left to
    // invalidate and just stores the bound.
    range->setStartIndex(3);
    EXPECT_EQ(range->StartIndex(), 3);
    EXPECT_EQ(jxTibSelections().Count(), 0);
}

TEST_F(SelectionsTest, LimitCaptionsAreTheSevenLimits) {
    JxRepository repository;
    auto captions = repository.LimitProps();
    ASSERT_EQ(captions->Count(), 7);
    EXPECT_EQ(captions->Item(LNC_TGT)->Caption(), "TGT");
    EXPECT_EQ(captions->Item(LNC_TGT)->Limit(), LNC_TGT);
    std::vector<std::string> texts;
    for (const auto& caption : *captions) {
        texts.push_back(caption->Caption());
        EXPECT_EQ(caption->Key(), "");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"USL", "UCL", "UWL", "TGT", "LWL", "LCL", "LSL"}));
    for (int32_t outside : {0, 8})
        EXPECT_EQ(RaisedBy([&] { captions->Item(outside); }).Number(), vb::err::SubscriptOutOfRange);
    // The multiplier shows up in the texts of the calculated-limit statistics, but the captions
    // must not follow it.
    repository.setSpecLimitMultiplier(6);
    EXPECT_EQ(captions->Item(LNC_USL)->Caption(), "USL");
}

TEST_F(SelectionsTest, RulesKeepTheirOrderAndKeys) {
    jxRules rules;
    auto first = rules.Add();
    // Two rules added without a key do not clash; only a given key has to be unique.
    auto second = rules.Add();
    rules.Add("R3");
    EXPECT_EQ(first->Key(), "");
    EXPECT_EQ(rules.Count(), 3);
    EXPECT_EQ(rules.Item(vb::Variant("r3"))->Key(), "R3");
    // Keys ignore case, so "r3" collides with "R3", and the refused call adds no rule.
    EXPECT_EQ(RaisedBy([&] { rules.Add("r3"); }).Number(), vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(rules.Count(), 3);
    rules.Remove(vb::Variant(1));
    // Removal closes the gap: the rule that was at position 2 now answers to position 1.
    EXPECT_EQ(rules.Item(vb::Variant(1)), second);
    EXPECT_EQ(RaisedBy([&] { rules.Remove(vb::Variant(5)); }).Number(), vb::err::SubscriptOutOfRange);
    rules.Clear();
    EXPECT_EQ(rules.Count(), 0);
    // Clearing also frees the keys, or this second "R3" would raise an error.
    rules.Add("R3");
    EXPECT_EQ(rules.Count(), 1);

    jxRule rule;
    EXPECT_EQ(rule.Weight(), 0);
    EXPECT_EQ(rule.Max(), 0);
    EXPECT_EQ(rule.Color(), 0);
    // Condition and zone lose their outer spaces when set, so "  >=  " reads back as ">=". Name
    // and description keep theirs.
    rule.setCondition("  >=  ");
    rule.setZone(" UCL ");
    rule.setName(" Run ");
    rule.setDesc1(" one ");
    EXPECT_EQ(rule.Condition(), ">=");
    EXPECT_EQ(rule.Zone(), "UCL");
    EXPECT_EQ(rule.Name(), " Run ");
    EXPECT_EQ(rule.Desc1(), " one ");
}

}  // namespace
}  // namespace jxrep::testing
