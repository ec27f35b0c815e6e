/*
 * Checks the Compare screen's calculations without the screen itself: splitting the working range
 * into ranges 3 and 4, choosing the two fields, and the verdicts on variation and averages. The
 * split and field tests are tables of plain values. The statistics tests write count, deviation
 * and average straight into the repository, so the verdicts don't depend on how statistics are
 * calculated from records.
 */
#include <gtest/gtest.h>

#include <set>

#include "repository/JxRepository.h"
#include "viewer/screens/CompareChoices.h"
#include "viewer/screens/CompareStatsPanel.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

// The set is captured by value, so the returned test stays valid after the argument is gone.
FieldTest ChartableAmong(std::set<int32_t> fields) {
    return [fields](int32_t field) { return fields.count(field) > 0; };
}

// The spans in before and after stand for ranges 3 and 4, in that order; a bound of 0 is unset.
struct SplitCase {
    const char* name;
    RecordSpan working;
    CompareSpans before;
    bool two;
    CompareSpans after;
};

// With one variable, range 3 may reach the middle record and range 4 starts one after it: 1 to 100
// splits at 51 and 52, 1 to 99 at 50 and 51. Bounds already inside their half stay, others are
// cut. With two variables both ranges take the whole working range, whatever was set before.
TEST(CompareSplit, HalvesOrSharesTheWorkingRange) {
    const SplitCase cases[] = {
        {"even span meets in the middle", {1, 100}, {}, false, {{1, 51}, {52, 100}}},
        {"odd span", {1, 99}, {}, false, {{1, 50}, {51, 99}}},
        {"set ranges inside their halves stay",
         {1, 100},
         {{10, 20}, {60, 100}},
         false,
         {{10, 20}, {60, 100}}},
        {"ranges reaching past the middle are cut",
         {1, 100},
         {{1, 100}, {1, 100}},
         false,
         {{1, 51}, {52, 100}}},
        {"an unset start of range 4 follows the middle",
         {1, 100},
         {{1, 30}, {0, 100}},
         false,
         {{1, 30}, {52, 100}}},
        {"two variables span the same records", {1, 100}, {{1, 40}, {61, 100}}, true, {{1, 100}, {1, 100}}},
        {"two variables take the working bounds", {5, 50}, {}, true, {{5, 50}, {5, 50}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitCompareSpans(c.working, c.before, c.two), c.after);
    }
}

// Both ranges are unset first, so the split has no earlier bounds to keep and fills in 1 to 51 and
// 52 to 100.
TEST(CompareSplit, WritesTheRepositoryRanges) {
    std::vector<std::vector<vb::Variant>> rows(100, {vb::Variant(1.0)});
    auto repository = testing::MakeRepository({{"Width"}}, rows);
    testing::SetRange(*repository, 3, 0, 0);
    testing::SetRange(*repository, 4, 0, 0);
    SplitCompareRanges(*repository, false);
    EXPECT_EQ(testing::Range(*repository, 3), std::make_pair(1, 51));
    EXPECT_EQ(testing::Range(*repository, 4), std::make_pair(52, 100));
}

struct FieldCase {
    const char* name;
    bool two;
    int32_t current;
    int32_t compare;
    std::set<int32_t> chartable;
    int32_t currentAfter;
    int32_t compareAfter;
};

// The repository is taken to have five fields. A search goes upward and wraps from 5 to 1: from
// field 5 with only 2 chartable it passes 1 and stops at 2. With one variable the compare field
// equals the current one.
TEST(CompareFields, ChoosesCurrentAndCompareField) {
    const FieldCase cases[] = {
        {"0 starts at field 1 and moves to a chartable one", false, 0, 0, {3, 4}, 3, 3},
        {"beyond the fields starts at field 1", false, 9, 0, {1, 4}, 1, 1},
        {"the search wraps to field 1", false, 5, 0, {2}, 2, 2},
        {"nothing chartable keeps the field", false, 3, 0, {}, 3, 3},
        {"the last field searches its compare field from field 1", true, 5, 0, {2, 5}, 5, 2},
        {"a compare field chosen before is kept, chartable or not", true, 3, 1, {3, 4}, 3, 1},
        {"a compare field equal to the current one is searched", true, 3, 3, {3, 4}, 3, 4},
        {"one chartable field leaves the compare field on it", true, 3, 0, {3}, 3, 3},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The current field is settled first, because the compare field is searched from it and
        // must differ from it where possible.
        const int32_t current = ChooseCompareCurrentField(c.current, 5, ChartableAmong(c.chartable));
        EXPECT_EQ(current, c.currentAfter);
        EXPECT_EQ(ChooseCompareField(c.two, current, c.compare, 5, ChartableAmong(c.chartable)),
                  c.compareAfter);
    }
}

class CompareStats : public ::testing::Test {
protected:
    void SetUp() override {
        repository = testing::MakeRepository({{"Width"}, {"Height"}}, {{vb::Variant(1.0), vb::Variant(2.0)}});
    }
    // Sets the three inputs of the comparison for one range of one field; the caller uses range 3
    // for the first side and range 4 for the second.
    void SetRangeStats(int32_t field, int32_t selection, double n, double sd, double average) {
        jxrep::jxStatistics& stats =
            *repository->FieldAt(field)->Selections()->Item(vb::Variant(selection))->Statistics();
        stats.Item(jxrep::DST_NUMPOINTS)->setValue(vb::Variant(n));
        stats.Item(jxrep::DST_POPSD)->setValue(vb::Variant(sd));
        stats.Item(jxrep::DST_AVERAGE)->setValue(vb::Variant(average));
    }
    std::shared_ptr<jxrep::JxRepository> repository;
};

// In the first case the variances are 4 and 1 and the averages 2 apart, so both verdicts are
// Different and highlighted. A deviation of 0 on one side makes both verdicts N/A, even though the
// averages differ. Deviations of 1.0 and 1.1 with averages 0.1 apart count as Not Different.
TEST_F(CompareStats, VerdictsFollowTheTests) {
    struct Side {
        int32_t field;
        double n, sd, average;
    };
    struct Case {
        const char* name;
        Side first, second;
        const char* variation;
        const char* averages;
        bool highlightVariation, highlightAverages;
    };
    const Case cases[] = {
        {"different",
         {1, 10, 2, 10},
         {1, 10, 1, 12},
         "Variation is Different",
         "Averages Are Different",
         true,
         true},
        {"no spread", {1, 10, 0, 10}, {2, 10, 1, 12}, "Variation is N/A", "Averages Are N/A", false, false},
        {"similar",
         {1, 30, 1.0, 10},
         {1, 30, 1.1, 10.1},
         "Variation is Not Different",
         "Averages Are Not Different",
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRangeStats(c.first.field, 3, c.first.n, c.first.sd, c.first.average);
        SetRangeStats(c.second.field, 4, c.second.n, c.second.sd, c.second.average);
        CompareStatsValues panel;
        panel.HighlightAverages = panel.HighlightVariation = true;  // reset first
        FillCompareStats(*repository, c.first.field, c.second.field, panel);
        EXPECT_EQ(panel.VariationText, c.variation);
        EXPECT_EQ(panel.AveragesText, c.averages);
        EXPECT_EQ(panel.HighlightVariation, c.highlightVariation);
        EXPECT_EQ(panel.HighlightAverages, c.highlightAverages);
    }
}

// The exact comparisons hold because the panel's values are rounded to six decimals. The F value
// is 2² / 1² = 4, and the t value is 2 / sqrt((4 + 1) / 10) = 2.828427.
TEST_F(CompareStats, ValuesShowSixDecimals) {
    SetRangeStats(1, 3, 10, 2, 10);
    SetRangeStats(1, 4, 10, 1, 12);
    CompareStatsValues panel;
    FillCompareStats(*repository, 1, 1, panel);
    EXPECT_EQ(panel.tCalc, 2.828427);
    EXPECT_EQ(panel.tTable, 1.810368);
    EXPECT_EQ(panel.fCalc, 4.0);
    EXPECT_EQ(panel.fDiff, 1);

    // The same panel is filled again, so the zeros must replace the numbers left from the first
    // call.
    SetRangeStats(1, 3, 10, 0, 10);
    FillCompareStats(*repository, 1, 1, panel);
    for (double value : {panel.fDiff, panel.fCalc, panel.fTable, panel.tDiff, panel.tCalc, panel.tTable})
        EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace viewer
