/*
 * Covers the table of rule violations: how it is built from a repository, how it is sorted by
 * weight, and how a press on the symbol strip is turned into a record index. The sorting and press
 * tests use hand-made rows and numbers and need no repository. The repository tests prepare
 * limits, rules and a record range first, since BuildViolationTable reads them to make the icons,
 * weights and highlight counts.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/summary/ViolationTable.h"

namespace jxcharts {
namespace {

// The weight of a row whose field has no violated rule.
constexpr double kNone = jxrep::NullValue;

// Numbers the rows from 1 in input order, sorts them and returns those numbers, so the result
// shows where each row went. Unviolated rows are dropped from the result, which leaves their order
// among themselves unchecked.
std::vector<int32_t> Sorted(const std::vector<double>& weights, int32_t order) {
    std::vector<ViolationRow> table;
    for (size_t i = 0; i < weights.size(); ++i)
        table.push_back({static_cast<int32_t>(i + 1), weights[i], "", "", 0});
    SortByWeight(table, order);
    std::vector<int32_t> fields;
    for (const auto& row : table)
        if (row.Weight != kNone) fields.push_back(row.FieldIndex);
    return fields;
}

// Order 0 puts the heaviest first. Ties are pinned down because the sort is not stable. For 3, 5,
// 5, 1, 5 the pass at gap 2 turns rows 1 2 3 4 5 into 3 2 5 4 1, and the pass at gap 1 then swaps
// the last two, giving 3 2 5 1 4. A stable sort would give 2 3 5 1 4 and fail.
TEST(SummaryTableTest, SortByWeightIsTheShellSortOfEitherOrder) {
    const struct {
        std::vector<double> weights;
        int32_t order;
        std::vector<int32_t> fields;
    } cases[] = {
        {{3, 5, 5, 1, 5}, 0, {3, 2, 5, 1, 4}},         {{1, 1, 2, 2, 3, 3, 1}, 0, {5, 6, 4, 3, 1, 2, 7}},
        {{2, 7, 7, 1, 3, 7}, 0, {2, 3, 6, 5, 1, 4}},   {{2, kNone, 2, 4, kNone, 4}, 0, {4, 6, 1, 3}},
        {{2, kNone, 2, 4, kNone, 4}, 1, {1, 3, 4, 6}}, {{kNone, kNone, 1}, 1, {3}},
    };
    for (const auto& c : cases) EXPECT_EQ(Sorted(c.weights, c.order), c.fields);
}

// Reversing the order must not bring unviolated rows to the front, so the sort has to treat them
// apart from real weights.
TEST(SummaryTableTest, UnviolatedRowsSortLastInBothOrders) {
    for (int32_t order : {0, 1}) {
        std::vector<ViolationRow> table = {
            {1, kNone, "", "", 0}, {2, 3, "", "", 0}, {3, kNone, "", "", 0}, {4, 1, "", "", 0}};
        SortByWeight(table, order);
        EXPECT_NE(table[0].Weight, kNone);
        EXPECT_NE(table[1].Weight, kNone);
        EXPECT_EQ(ViolationCount(table), 2);
    }
}

// A symbol is 16 pixels wide and the last one ends at the right edge of 200. The index is 100 less
// the whole part of (199 - x) / 16: x = 183 gives 100 - 1 = 99, and x = 100 gives 100 - 6 = 94.
TEST(SummaryTableTest, PressesMapToRecordsFromTheRight) {
    const struct {
        int32_t x;
        int32_t index;
    } cases[] = {{199, 100}, {184, 100}, {183, 99}, {168, 99}, {167, 98}, {100, 94}};
    for (const auto& c : cases) EXPECT_EQ(SymbolIndexAt(100, 200, c.x), c.index) << c.x;
}

class SummaryRepositoryTest : public testing::ChartTest {};

TEST_F(SummaryRepositoryTest, TableHoldsWeightsCodesNamesAndHighlights) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Second_one", jxrep::jxNumeric, 8, 2);
    const std::optional<double> values[] = {11.0, 5.0, std::nullopt, -1.0};
    for (int32_t r = 1; r <= 4; ++r) {
        jxrep::DataValueType cell;
        // The third record keeps a cell without a value, to see what icon a gap gets.
        if (values[r - 1]) cell.Value = vb::Variant(*values[r - 1]);
        repository->SetValue(r, 1, cell);
    }
    for (const auto& field : *repository->Fields()) {
        auto& limits = *field->Limits();
        limits.setUSLType(jxrep::JXLT_FIXED), limits.setUSL(10);
        limits.setLSLType(jxrep::JXLT_FIXED), limits.setLSL(0);
        for (auto blank : {&jxrep::jxChartLimits::setUCLType, &jxrep::jxChartLimits::setUWLType,
                           &jxrep::jxChartLimits::setTGTType, &jxrep::jxChartLimits::setLWLType,
                           &jxrep::jxChartLimits::setLCLType})
            (limits.*blank)(jxrep::JXLT_BLANK);
        // Marks selections 1 to 4 as calculated, so building the table takes the rules set below
        // and does not recalculate.
        for (int s = 1; s <= 4; ++s)
            field->Selections()->ItemRef(vb::Variant(s)).Statistics()->setStatsInvalid(false);
    }
    auto rule = repository->Rules()->Add("r");
    rule->setWeight(3), rule->setName("Run"), rule->setMax(4), rule->setZone("Prev");
    auto field = repository->Fields()->Item(vb::Variant(1));
    field->Selections()->ItemRef(vb::Variant(2)).setRuleViolation(rule);
    field->Selections()->ItemRef(vb::Variant(3)).setRuleViolation(rule);
    // Gives selection 2 the records 1 to 4, which is why the row has four icons.
    SetTib(*repository, 2, 1, 4);

    auto table = BuildViolationTable(*repository, 2);
    // The second field has no rule but still gets a row, with kNone as weight and no icons.
    ASSERT_EQ(table.size(), 2u);
    // With limits 0 and 10 the values 11, 5, none and -1 give one icon each: above the upper
    // limit, inside, no value, below the lower limit.
    EXPECT_EQ(table[0].Icons, "101,105,0,109");
    EXPECT_EQ(table[0].RuleName, "Run");
    EXPECT_DOUBLE_EQ(table[0].Weight, 3);
    // The maximum of 4 plus one for the zone "Prev".
    EXPECT_EQ(table[0].HighlightCount, 5);
    EXPECT_EQ(table[1].Weight, kNone);
    EXPECT_EQ(table[1].Icons, "");
    // The highlight count comes from the control's own selection.
    EXPECT_EQ(BuildViolationTable(*repository, 1)[0].HighlightCount, 0);
    EXPECT_EQ(BuildViolationTable(*repository, 3)[0].HighlightCount, 5);
    EXPECT_EQ(SummaryCaption(12, "Second_one"), "v12 - Second one");
}

// A field whose statistics the repository cannot calculate is left out of the table, and its
// statistics stay stale; the other fields keep their rows.
TEST_F(SummaryRepositoryTest, AFieldWhoseStatisticsFailIsLeftOut) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("Near", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Far", jxrep::jxNumeric, 8, 2);
    for (int32_t r = 1; r <= 4; ++r)
        for (int32_t f = 1; f <= 2; ++f) {
            jxrep::DataValueType cell;
            // Record 3 of the second field holds 1e308. Its square is beyond the range of a
            // double, so the statistics of that field cannot be worked out, while the first field
            // has ordinary values 6 to 9.
            cell.Value = vb::Variant(f == 2 && r == 3 ? 1e308 : 5.0 + r);
            repository->SetValue(r, f, cell);
        }
    for (const auto& field : *repository->Fields()) {
        field->Limits()->setUSLType(jxrep::JXLT_FIXED);
        field->Limits()->setUSL(10);
    }
    SetTib(*repository, kSummaryRange, 1, 4);
    // Reads the flag afresh on each call, so it shows the state BuildViolationTable leaves behind.
    const auto stale = [&](int32_t field) {
        return repository->FieldAt(field)
            ->Selections()
            ->ItemRef(vb::Variant(kSummaryRange))
            .Statistics()
            ->StatsInvalid();
    };
    // Declared ahead of the macro because the assignment happens inside it and the rows are needed
    // afterwards.
    std::vector<ViolationRow> table;
    ASSERT_NO_THROW(table = BuildViolationTable(*repository, 2));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].FieldIndex, 1);
    EXPECT_FALSE(stale(1));
    EXPECT_TRUE(stale(2));
}

}  // namespace
}  // namespace jxcharts
