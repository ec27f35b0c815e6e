/*
 * Covers the path from a repository to the relate screen's navigation list: fields are correlated
 * with a chosen field, ordered, and turned into entries with a key, a value and a colour. The
 * ordering and entry tests use handmade correlations, so they need no repository. The loading
 * tests use generated records whose statistics are calculated in the fixture before anything is
 * correlated.
 */
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "viewer/screens/RelateCorrelations.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

std::vector<int32_t> FieldNumbers(const std::vector<CorrelationField>& list) {
    std::vector<int32_t> numbers;
    for (const CorrelationField& entry : list) numbers.push_back(entry.FieldNumber);
    return numbers;
}

TEST(RelateOrder, SignificantFirstThenStrongestFirst) {
    // Highlighted fields come first whatever their strength, so 5 and 4 precede 6 at -0.9. Within
    // each group the sign is ignored: 0.9 goes before 0.8.
    const std::vector<CorrelationField> ordered =
        OrderCorrelations({{3, false, 0.8, 1}, {4, true, -0.6, 3}, {5, true, 0.7, 4}, {6, false, -0.9, 1.5}});
    EXPECT_EQ(FieldNumbers(ordered), (std::vector<int32_t>{5, 4, 6, 3}));

    struct Expected {
        const char* key;
        double base;
        int32_t color;
    };
    // The base value is the squared correlation in percent with the sign put back: -0.6 gives
    // 0.36, hence -36. Highlighted entries get the first colour, the others the second.
    const Expected expected[] = {
        {"v5", 49.0, 0xFFFF00}, {"v4", -36.0, 0xFFFF00}, {"v6", -81.0, 0xFFFFFF}, {"v3", 64.0, 0xFFFFFF}};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const RelateNavigationEntry entry = RelateNavigationEntryOf(ordered[i]);
        EXPECT_EQ(entry.Key, expected[i].key);
        EXPECT_EQ(entry.RelativeIndex, ordered[i].FieldNumber);
        EXPECT_DOUBLE_EQ(entry.BaseValue, expected[i].base);
        EXPECT_EQ(entry.BaseValueColor, expected[i].color);
    }
}

TEST(RelateOrder, SortKeepsTheShellSortsTieOrder) {
    // Equal strengths are never swapped with each other, but the gap-2 pass that brings the
    // strongest to the front moves field 1 behind field 2: the order is the sort's, not a stable one.
    const std::vector<CorrelationField> ordered =
        OrderCorrelations({{1, false, 0.5, 0}, {2, false, -0.5, 0}, {3, false, 0.9, 0}, {4, false, 0.5, 0}});
    // A stable sort would give 3, 1, 2, 4 instead.
    EXPECT_EQ(FieldNumbers(ordered), (std::vector<int32_t>{3, 2, 1, 4}));
}

TEST(RelateOrder, BaseValueRoundsToOneDecimal) {
    EXPECT_DOUBLE_EQ(RelateNavigationEntryOf({7, false, 0.9, 0}).BaseValue, 81.0);
    EXPECT_DOUBLE_EQ(RelateNavigationEntryOf({7, false, -0.5, 0}).BaseValue, -25.0);
    // 0.123 squared is 0.015129, or 1.5129 percent, which rounds to 1.5.
    EXPECT_DOUBLE_EQ(RelateNavigationEntryOf({7, false, 0.123, 0}).BaseValue, 1.5);
    EXPECT_DOUBLE_EQ(RelateNavigationEntryOf({7, false, 0, 0}).BaseValue, 0);
}

class RelateLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless log is shared between tests, and a later check expects it to be empty.
        ui::headless::Clear();
        std::vector<std::vector<vb::Variant>> rows;
        for (int i = 1; i <= 30; ++i) {
            const double x = i;
            // Follows rises with X and Against falls with it, each with a small ripple, so their
            // correlations come close to 1 and -1 without being exact.
            rows.push_back({vb::Variant(x), vb::Variant(2 * x + (i % 3)), vb::Variant(double((i * 7) % 5)),
                            vb::Variant(-x + (i % 2)), vb::Variant("t")});
        }
        repository = testing::MakeRepository(
            {{"X"}, {"Follows"}, {"Noise"}, {"Against"}, {"Label", jxrep::jxText}}, rows);
        for (int16_t f = 1; f <= 4; ++f) repository->CalcStatistics(f, 2);
    }
    std::shared_ptr<jxrep::JxRepository> repository;
};

TEST_F(RelateLoad, CorrelatesEveryOtherChartableField) {
    const auto chartable = [](int32_t field) { return field != 3; };
    // Field 1 is in the list but is not correlated with itself, and the predicate drops field 3,
    // which leaves 2 and 4.
    const std::vector<CorrelationField> list = LoadCorrelations(*repository, 1, {1, 2, 3, 4}, chartable);
    EXPECT_EQ(FieldNumbers(list), (std::vector<int32_t>{2, 4}));
    EXPECT_TRUE(list[0].Highlight);
    EXPECT_GT(list[0].R, 0.9);
    EXPECT_LT(list[1].R, -0.9);
}

TEST_F(RelateLoad, NoOtherNumericFieldGivesAnEmptyList) {
    const auto all = [](int32_t) { return true; };
    EXPECT_TRUE(LoadCorrelations(*repository, 1, {1}, all).empty());
    // Field 3 is offered here but refused by the predicate, so the result is as empty as with
    // field 1 alone, and neither call leaves an entry in the log.
    EXPECT_TRUE(LoadCorrelations(*repository, 1, {1, 3}, [](int32_t f) { return f == 1; }).empty());
    EXPECT_TRUE(ui::headless::Log().empty());
}

}  // namespace
}  // namespace viewer
