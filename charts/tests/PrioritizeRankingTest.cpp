/*
 * Runs PrioritizeRanking against a small repository whose statistics are written by hand, so the
 * expected order, shares and labels can be worked out on paper. Rank reads the statistics of each
 * item's field, reorders the item list itself, fills the cells and returns the rows to be listed.
 * A test therefore sets statistics, column and settings first, calls Rank, and then reads items_,
 * columns_ and ranking_ for the results. Two further tests feed SortValues and SetMaxStats
 * directly.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/prioritize/PrioritizeEnums.h"
#include "charts/prioritize/Ranking.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/StatDefinitions.h"

namespace jxcharts {
namespace {

class PrioritizeRankingTest : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        repository_ = std::make_shared<jxrep::JxRepository>();
        for (const char* name : {"f1", "f2", "Bore_depth", "f4", "f5", "f6"})
            repository_->Fields()->Add(name, jxrep::jxNumeric, 8, 2);
        // Odd records hold 11 and even ones 5, so against the upper limit of 10 set below the
        // records alternate between outside and inside.
        for (int32_t r = 1; r <= 250; ++r) {
            for (int32_t f = 1; f <= 6; ++f) {
                jxrep::DataValueType cell;
                cell.Value = vb::Variant(r % 2 ? 11.0 : 5.0);
                repository_->SetValue(r, f, cell);
            }
        }
        for (int32_t f = 1; f <= 6; ++f) {
            auto field = Field(f);
            // Marks the statistics as up to date, so that the values a test writes are not
            // replaced by a calculation from the records.
            Selection(f).Statistics()->setStatsInvalid(false);
            auto& limits = *field->Limits();
            limits.setUSLType(jxrep::JXLT_FIXED);
            limits.setUSL(10);
            // Blanks five of the other limits through their setters, so that they take no part
            // beside the fixed USL.
            for (auto blank : {&jxrep::jxChartLimits::setUCLType, &jxrep::jxChartLimits::setUWLType,
                               &jxrep::jxChartLimits::setTGTType, &jxrep::jxChartLimits::setLWLType,
                               &jxrep::jxChartLimits::setLCLType})
                (limits.*blank)(jxrep::JXLT_BLANK);
        }
        // The items point at fields 3 to 6, so an item's position and its field index differ and a
        // mix-up of the two would show. Empty keys may repeat.
        for (int32_t f : {3, 4, 5, 6}) items_.Add("")->setDataFieldIndex(f);
        column_ = columns_.Item(vb::Variant(1));
    }
    jxrep::jxDataFieldPtr Field(int32_t f) { return repository_->Fields()->Item(vb::Variant(f)); }
    // Selection 2 is where SetStatistic and Violate put the input that Rank is expected to pick
    // up.
    jxrep::jxSelection& Selection(int32_t f) { return Field(f)->Selections()->ItemRef(vb::Variant(2)); }
    void SetStatistic(int32_t f, int32_t code, const vb::Variant& value, const std::string& text = "") {
        auto statistic = Selection(f).Statistics()->Item(code);
        statistic->setValue(value);
        statistic->setFormattedValue(vb::Variant(text));
    }
    std::vector<int32_t> ItemFields() const {
        std::vector<int32_t> fields;
        for (const auto& item : items_) fields.push_back(item->DataFieldIndex());
        return fields;
    }
    std::vector<ListedRow> Rank() {
        return ranking_.Rank(repository_, items_, columns_, settings_, colours_);
    }
    // Both positions are 1-based. Rank reorders items_, so after it item 1 is the top-ranked row
    // and no longer the first one added.
    PrioritizeSubItem& Cell(int32_t item, int32_t k = 1) {
        return *items_.Item(vb::Variant(item))->SubItems()->Item(vb::Variant(k));
    }
    // Gives one field a violated rule. The rule is returned, but a test can also reach it again
    // through the selection and change it between two rankings.
    jxrep::jxRulePtr Violate(int32_t f) {
        auto rule = repository_->Rules()->Add("R3");
        rule->setName("R3");
        rule->setColor(0x0000FF);
        rule->setWeight(4);
        rule->setMax(7);
        rule->setZone("prev");
        Selection(f).setRuleViolation(rule);
        return rule;
    }

    jxrep::JxRepositoryPtr repository_;
    PrioritizeItems items_;
    PrioritizeColumns columns_;
    PrioritizeColumnPtr column_;
    RankingSettings settings_;
    // Starts as an empty pointer; Rank is expected to fill it in.
    jxrep::jxChartColorsPtr colours_;
    PrioritizeRanking ranking_;
};

// Magnitudes are 3.2, 2.5 and 0.3, which add up to 6.0, so the labels are 3.2 / 6 = 53.3, 2.5 / 6
// = 41.7 and 0.3 / 6 = 5.0 percent. The null of field 5 adds nothing to the sum, goes last in the
// item list and gets no listed row.
TEST_F(PrioritizeRankingTest, RanksTargetDeviationsByMagnitudeAndLabelsTheirShares) {
    const double values[] = {-3.2, 2.5, jxrep::NullValue, 0.3};
    for (int32_t f = 3; f <= 6; ++f) SetStatistic(f, jxrep::DST_TARGETDEV, vb::Variant(values[f - 3]));
    column_->setStatistic(jxrep::DST_TARGETDEV);
    column_->setLabelType(PLT_PERCENT);
    settings_.PrefixFieldName = true;
    const auto rows = Rank();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Caption, "v3 - Bore depth");
    EXPECT_EQ(rows[1].Caption, "v4 - f4");
    EXPECT_EQ(rows[2].Caption, "v6 - f6");
    EXPECT_EQ(ranking_.RowCount(), 3);
    EXPECT_EQ(ItemFields(), (std::vector<int32_t>{3, 4, 6, 5}));
    EXPECT_DOUBLE_EQ(column_->MaxStat(), 3.2);
    EXPECT_DOUBLE_EQ(column_->StatSum(), 6.0);
    EXPECT_EQ(Cell(1).Text(), "53.3");
    EXPECT_EQ(Cell(2).Text(), "41.7");
    EXPECT_EQ(Cell(3).Text(), "5.0");
    // The cell keeps the magnitude, not the signed deviation of -3.2.
    EXPECT_DOUBLE_EQ(vb::CDbl(Cell(1).Value()), 3.2);
    EXPECT_EQ(Cell(1).BarColor(), 0xFF0000);
    EXPECT_EQ(Cell(1).TextColor(), 0xFFFFFF);
    EXPECT_EQ(ranking_.RowItem(3), 3);
    ASSERT_TRUE(colours_);
}

TEST_F(PrioritizeRankingTest, SortOrderZeroPutsTheSmallestAndNullsFirst) {
    const double values[] = {1, 3, jxrep::NullValue, 2};
    // The text "x" is given to the null value too, which shows below that a null drops its label
    // even when a formatted text exists.
    for (int32_t f = 3; f <= 6; ++f) SetStatistic(f, jxrep::DST_AVERAGE, vb::Variant(values[f - 3]), "x");
    column_->setStatistic(jxrep::DST_AVERAGE);
    settings_.SortOrder = 0;
    // With nulls shown the fourth row is listed as well, and its cell holds 0.
    settings_.ShowNulls = true;
    const auto rows = Rank();
    EXPECT_EQ(ItemFields(), (std::vector<int32_t>{5, 3, 6, 4}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Cell(1).Text(), "");  // a null value gets no label
    EXPECT_EQ(Cell(2).Text(), "x");
    EXPECT_EQ(vb::CLng(Cell(1).Value()), 0);
}

// Order 1 puts the largest first; the second and third values decide where the earlier ones tie.
// Equal rows need not keep their input order: in the first case B and C both hold 2, 0, 0, yet C
// comes out ahead of B.
TEST_F(PrioritizeRankingTest, SortComparesThreeKeysAndNeverSwapsEqualPairs) {
    const struct {
        std::vector<std::vector<double>> values;
        int32_t order;
        std::string ranked;
    } cases[] = {
        {{{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 1, "CBAD"},
        {{{1, 0, 0}, {1, 5, 0}, {1, 5, 7}, {0, 9, 9}}, 1, "CBAD"},
        {{{1, 0, 0}, {1, 5, 0}, {1, 5, 7}, {0, 9, 9}}, 0, "DABC"},
        {{{4, 0, 0}}, 0, "A"},
    };
    for (const auto& c : cases) {
        PrioritizeItems items;
        const char* keys[] = {"A", "B", "C", "D"};
        for (size_t i = 0; i < c.values.size(); ++i) items.Add(keys[i]);
        PrioritizeRanking ranking;
        // The value table and the item list are parallel: row i of the values belongs to item i +
        // 1, so both need the same length as the count passed to SortValues.
        ranking.SetStatValues(c.values);
        ranking.SortValues(items, c.order, static_cast<int16_t>(c.values.size()));
        std::string ranked;
        for (const auto& item : items) ranked += item->Key();
        EXPECT_EQ(ranked, c.ranked);
    }
}

TEST_F(PrioritizeRankingTest, ViolatedRulesGiveWeightsColoursAndSymbols) {
    Violate(4);
    column_->setStatistic(jxrep::DST_RULE);
    auto symbols = columns_.Item(vb::Variant(2));
    symbols->setStatistic(jxrep::DST_RULE);
    symbols->setColumnType(PCT_SUMMARY);
    settings_.ColumnCount = 2;
    const auto rows = Rank();
    // Fields 3, 5 and 6 have no violated rule, so they are left out of the listed rows.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].FieldIndex, 4);
    EXPECT_EQ(Cell(1).Text(), "R3");
    EXPECT_EQ(Cell(1).BarColor(), 0x0000FF);
    // The text colour is the complement of the rule's colour: 0xFFFFFF less 0x0000FF is 0xFFFF00.
    EXPECT_EQ(Cell(1).TextColor(), 0xFFFF00);
    EXPECT_DOUBLE_EQ(vb::CDbl(Cell(1).Value()), 4);
    // The rule's maximum is 7, and the zone "prev" adds one more record, giving 8. With "NEXT"
    // further down the count is the plain 7.
    EXPECT_EQ(Cell(1, 2).HighlightCount(), 8);
    const std::string icons = Cell(1, 2).Icons();
    // One icon per record, capped at 100 although the repository holds 250 records. Counting
    // commas and adding one gives the number of icons.
    EXPECT_EQ(std::count(icons.begin(), icons.end(), ',') + 1, 100);
    EXPECT_EQ(icons.substr(0, 12), "101,105,101,");
    EXPECT_EQ(StatisticCaption(*repository_, *column_), kRuleViolationsCaption);
    EXPECT_EQ(StatisticCaption(*repository_, *symbols), kRuleSymbolsCaption);
    Selection(4).RuleViolation()->setZone("NEXT");
    Rank();
    EXPECT_EQ(Cell(1, 2).HighlightCount(), 7);
}

TEST_F(PrioritizeRankingTest, SummaryColumnsOfOtherStatisticsTurnIntoPareto) {
    for (int32_t f = 3; f <= 6; ++f) SetStatistic(f, jxrep::DST_CR, vb::Variant(f * 1.0), "v");
    column_->setColumnType(PCT_SUMMARY);
    Rank();
    // Rank changes the column itself: the summary type stays only with the rule statistic, and
    // here it is written back as a Pareto column.
    EXPECT_EQ(column_->ColumnType(), PCT_PARETO);
    EXPECT_EQ(ItemFields(), (std::vector<int32_t>{6, 5, 4, 3}));
    EXPECT_EQ(StatisticCaption(*repository_, *column_),
              repository_->StatProps()->Item(jxrep::DST_CR)->Abbreviation());
}

TEST_F(PrioritizeRankingTest, ErrorsOfTheSortAndScalesNameTheirSource) {
    ranking_.SetStatValues({{1, 2, 3}});
    PrioritizeItems items;
    items.Add("only");
    try {
        // The count of 2 goes past the single row of values and the single item, so the sort must
        // fail, and the error has to carry the name of the failing routine.
        ranking_.SortValues(items, 1, 2);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "Prioritize.SortValues");
    }
    try {
        // Five is more than the one row of three values set above and more than the three columns.
        ranking_.SetMaxStats(columns_, 5);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "Prioritize.SetMaxStats");
    }
}

}  // namespace
}  // namespace jxcharts
