/*
 * Checks two rules for the prioritize columns: when the statistics in use allow a hat chart, and
 * how the visible statistics replace the chosen ones while the rule statistic is hidden. The
 * second test runs its three steps on one column collection, so each step starts from what the
 * previous one left.
 */
#include "viewer/screens/PrioritizeColumnRules.h"

#include <gtest/gtest.h>

#include "charts/prioritize/PrioritizeColumns.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

void SetStatistics(jxcharts::PrioritizeColumns& columns, std::vector<int32_t> statistics) {
    // Column keys start at 1, so statistics[0] goes to column 1.
    for (std::size_t i = 0; i < statistics.size(); ++i)
        columns.Item(vb::Variant(int32_t(i) + 1))->setStatistic(statistics[i]);
}

TEST(PrioritizeColumnRules, HatChartColumnsNeedCrAndTzInUse) {
    struct Case {
        std::vector<int32_t> statistics;
        int32_t count;
        bool hat;
    };
    // Statistics 21 and 22 must both occur, in either order, within the first count columns. With
    // {21, 11, 22} and a count of 2, the 22 lies beyond the count and the answer is false.
    const Case cases[] = {
        {{22, 11, 21}, 3, true},  {{21, 7, 15}, 3, false}, {{21, 22, 23}, 1, false},
        {{21, 11, 22}, 2, false}, {{21, 22, 23}, 3, true},
    };
    for (const Case& c : cases) {
        jxcharts::PrioritizeColumns columns;
        SetStatistics(columns, c.statistics);
        EXPECT_EQ(HasHatChartColumns(columns, c.count), c.hat) << c.statistics[0] << "," << c.count;
    }
}

TEST(PrioritizeColumnRules, HiddenRuleStatisticLetsVisibleStatisticsFillTheColumns) {
    auto repository = testing::MakeRepository({{"Width"}}, {});
    // Hiding everything first leaves exactly the two statistics shown below, whatever the defaults
    // are.
    for (const jxrep::jxStatPropPtr& definition : *repository->StatProps()) definition->setVisible(false);
    repository->StatProps()->Item(jxrep::DST_MAXVALUE)->setVisible(true);
    repository->StatProps()->Item(jxrep::DST_AVERAGE)->setVisible(true);
    jxcharts::PrioritizeColumns columns;
    SetStatistics(columns, {17, 17, 37});
    columns.Item(vb::Variant(1))->setColumnType(jxcharts::PCT_SUMMARY);
    ApplyStatisticChoice(columns, 3, *repository);
    // Columns are filled in the order of the definitions, not in the order in which they were made
    // visible.
    std::vector<int32_t> expected;
    for (const jxrep::jxStatPropPtr& definition : *repository->StatProps())
        if (definition->Visible()) expected.push_back(definition->StatType());
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(columns.Item(vb::Variant(1))->Statistic(), expected[0]);
    EXPECT_EQ(columns.Item(vb::Variant(1))->ColumnType(), jxcharts::PCT_PARETO);
    EXPECT_EQ(columns.Item(vb::Variant(2))->Statistic(), expected[1]);
    // Two visible statistics fill two columns, so the third keeps its 37.
    EXPECT_EQ(columns.Item(vb::Variant(3))->Statistic(), 37);

    // With the rule statistic shown the column sets stay as they are.
    repository->StatProps()->Item(jxrep::DST_RULE)->setVisible(true);
    SetStatistics(columns, {17, 17, 37});
    ApplyStatisticChoice(columns, 3, *repository);
    EXPECT_EQ(columns.Item(vb::Variant(1))->Statistic(), 17);

    // A repository that has no rule definition at all counts it as hidden.
    auto bare = testing::MakeRepository({{"Width"}}, {});
    bare->setStatProps(std::make_shared<jxrep::jxStatProps>());
    ApplyStatisticChoice(columns, 3, *bare);
    // The empty collection offers no visible statistic to hand out, so column 1 keeps the 17 set
    // before.
    EXPECT_EQ(columns.Item(vb::Variant(1))->Statistic(), 17);
}

}  // namespace
}  // namespace viewer
