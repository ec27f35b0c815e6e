/*
 * Builds a small hourly interval repository from four records and checks the statistics table
 * derived from one interval record. The first test leaves out the units field and the second
 * charts it; both compare which rows are visible as well as their texts. Expected totals and
 * deviations are read from the interval repository itself, so the tests check which column and
 * statistic feed a row, not the arithmetic behind them.
 */
#include "viewer/screens/IntervalStatsRows.h"

#include <gtest/gtest.h>

#include "viewer/screens/IntervalRepository.h"
#include "viewer/screens/tests/SmallRepository.h"

namespace viewer {
namespace {

class IntervalStatsRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Grouped by hour, the records fall into 10, 11 and 12 o'clock, giving frequencies of 2, 1
        // and 1. Scrap_Units is field 3, so Intervals(3) selects it, while Intervals(0) builds
        // without units.
        main =
            testing::MakeRepository({{"Date", jxrep::jxDateTime}, {"Cause", jxrep::jxText}, {"Scrap_Units"}},
                                    {{testing::At(2024, 3, 5, 10, 20), vb::Variant("A"), vb::Variant(2.0)},
                                     {testing::At(2024, 3, 5, 10, 40), vb::Variant("A"), vb::Variant(4.0)},
                                     {testing::At(2024, 3, 5, 11, 10), vb::Variant("A"), vb::Variant(9.0)},
                                     {testing::At(2024, 3, 5, 12, 5), vb::Variant("B"), vb::Variant(1.0)}});
    }
    std::shared_ptr<jxrep::JxRepository> Intervals(int32_t units) {
        IntervalRequest request;
        request.Kind = IntervalKind::Hourly;
        request.Value = vb::Variant("");
        request.DataFieldIndex = 2;
        request.AttrUnits = units;
        ui::Progress progress;
        return BuildIntervalRepository(*main, request, progress);
    }
    static std::vector<int32_t> VisibleRows(const IntervalStatsTable& rows) {
        std::vector<int32_t> visible;
        for (int32_t i = 0; i < kIntervalStatsRows; ++i)
            if (!rows[i].Hidden) visible.push_back(i);
        return visible;
    }
    std::shared_ptr<jxrep::JxRepository> main;
};

TEST_F(IntervalStatsRowsTest, WithoutUnitsOrWeight) {
    auto intervals = Intervals(0);
    const IntervalStatsTable rows =
        IntervalStatsRowsOf(*intervals, 1, kFrequencyColumn, "Shiftly", "Good Parts");
    EXPECT_EQ(VisibleRows(rows), (std::vector<int32_t>{1, 2, 6, 7, 11}));
    EXPECT_EQ(rows[1].Label, "Interval Duration >>");
    EXPECT_EQ(rows[1].Value, "Shiftly");
    EXPECT_EQ(rows[1].ValueData, "*");
    EXPECT_EQ(rows[2].Label, "Frequency");
    EXPECT_EQ(rows[2].LabelData, "Frequency");
    EXPECT_EQ(rows[2].Value, "2");
    EXPECT_EQ(rows[3].Label, "");
    EXPECT_EQ(rows[8].Value, "");
    // Rows 5, 17 and 18 have labels although they are missing from the visible list above, so a
    // hidden row is still filled in.
    EXPECT_EQ(rows[5].Label, "Production - Good Parts");
    EXPECT_TRUE(rows[6].Heading);
    EXPECT_EQ(rows[6].Label, "Combined Totals");
    EXPECT_EQ(rows[6].Value, "Combined Totals");
    EXPECT_TRUE(rows[10].Heading);
    EXPECT_EQ(rows[7].Label, "Total Frequency");
    EXPECT_EQ(rows[7].Value, testing::StatisticText(*intervals, kFrequencyColumn, jxrep::DST_SUM));
    EXPECT_EQ(rows[11].Label, intervals->StatProps()->Item(jxrep::DST_POPSD)->Description());
    EXPECT_EQ(rows[17].Label, "Total Production");
    EXPECT_EQ(rows[18].Label, "Total Scheduled Downtime");
}

TEST_F(IntervalStatsRowsTest, UnitsChartedAndAnotherRecord) {
    auto intervals = Intervals(3);
    const IntervalStatsTable first = IntervalStatsRowsOf(*intervals, 1, kUnitsColumn, "Daily", "");
    EXPECT_EQ(VisibleRows(first), (std::vector<int32_t>{1, 2, 3, 6, 7, 8, 11}));
    EXPECT_EQ(first[3].Label, "Scrap Units");
    EXPECT_EQ(first[3].Value, intervals->GetFormattedData(1, kUnitsColumn));
    EXPECT_EQ(first[8].Label, "Total Scrap Units");
    EXPECT_EQ(first[2].Value, "2");
    const auto popsd = [&](int32_t column) {
        return testing::StatisticText(*intervals, column, jxrep::DST_POPSD);
    };
    EXPECT_EQ(first[11].Value, popsd(kUnitsColumn));
    // The two deviations must differ here, or the row 11 check could pass while the table read the
    // frequency column instead of the units.
    EXPECT_NE(popsd(kUnitsColumn), popsd(kFrequencyColumn));

    // Interval 3 is the 12 o'clock hour with a single record, so its frequency is 1 where interval
    // 1 showed 2.
    const IntervalStatsTable third = IntervalStatsRowsOf(*intervals, 3, kUnitsColumn, "Daily", "");
    EXPECT_EQ(third[2].Value, "1");
    EXPECT_EQ(third[3].Value, intervals->GetFormattedData(3, kUnitsColumn));
    EXPECT_NE(third[3].Value, first[3].Value);
}

}  // namespace
}  // namespace viewer
