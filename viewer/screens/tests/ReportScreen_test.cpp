/*
 * Checks two rules of the report screen: which report opens for the key of the tab left behind,
 * and which statistics are brought up to date before it. The second test builds a small unbound
 * repository and plants a false value to tell a skipped calculation from a repeated one.
 */
#include <gtest/gtest.h>

#include "viewer/screens/ReportChoice.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

TEST(ReportChoice, TheTabLeftChoosesTheReport) {
    // Letter case does not matter, and a key without a report of its own, the empty one included,
    // gives Statistics.
    const std::pair<const char*, ReportKind> cases[] = {
        {"Relate", ReportKind::Relationship}, {"COMPARE", ReportKind::Comparison},
        {"summary", ReportKind::Summary},     {"Report", ReportKind::Statistics},
        {"Log", ReportKind::Statistics},      {"Prioritize", ReportKind::Statistics},
        {"", ReportKind::Statistics},
    };
    for (const auto& [key, kind] : cases) EXPECT_EQ(ReportKindForTab(key), kind) << key;
}

TEST(ReportChoice, OnlyStaleNumericStatisticsAreComputed) {
    auto repository =
        testing::MakeRepository({{"Date", jxrep::jxDateTime}, {"Width"}, {"Height"}},
                                {{testing::At(2024, 3, 5, 1), vb::Variant(1.0), vb::Variant(4.0)},
                                 {testing::At(2024, 3, 5, 2), vb::Variant(3.0), vb::Variant(6.0)}});
    // Computes field 3 for selection 2, which leaves Width (field 2) stale.
    repository->CalcStatistics(3, 2);
    // Height is up to date: a value changed behind its back shows that it is not computed again.
    jxrep::jxStatistics& height = *repository->FieldAt(3)->Selections()->Item(vb::Variant(2))->Statistics();
    height.Item(jxrep::DST_AVERAGE)->setValue(vb::Variant(99.0));
    RecalculateStaleWorkingStatistics(*repository);
    const auto average = [&](int32_t field) {
        return vb::CDbl(repository->FieldAt(field)
                            ->Selections()
                            ->Item(vb::Variant(2))
                            ->Statistics()
                            ->Item(jxrep::DST_AVERAGE)
                            ->Value());
    };
    // Width is averaged afresh: (1 + 3) / 2 = 2. A second pass over Height would give (4 + 6) / 2
    // = 5 instead of 99.
    EXPECT_EQ(average(2), 2.0);
    EXPECT_EQ(average(3), 99.0);
    EXPECT_FALSE(repository->FieldAt(2)->Selections()->Item(vb::Variant(2))->Statistics()->StatsInvalid());
    // Date is not numeric, so its statistics stay marked invalid.
    EXPECT_TRUE(repository->FieldAt(1)->Selections()->Item(vb::Variant(2))->Statistics()->StatsInvalid());
}

}  // namespace
}  // namespace viewer
