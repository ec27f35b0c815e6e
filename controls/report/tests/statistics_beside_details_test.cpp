// A report across the top with details brings its stale statistics up to date while the detail
// rows are written: the same grid as when they were calculated first, and a variable whose
// calculation fails is left out as if it were not reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/report/ReportInputs.h"
#include "controls/report/StatisticsReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

class StatisticsBesideDetailsTest : public ReportFixture {
protected:
    // Enough records for the detail rows to be written on several threads, over both ranges.
    static constexpr int32_t kRecords = 9000;

    void LongView() {
        for (const char* name : {"Bore_Depth", "Width", "Height"}) AddVariable(name);
        StampRecords(kRecords);
        for (int32_t r = 1; r <= kRecords; ++r)
            for (int32_t f = 3; f <= 5; ++f)
                rep->SetValue(r, f, {vb::Variant(std::to_string((r * f) % 97) + ".25"), 0, false});
        SetRange2(1, kRecords);
        rep->TibSelections()->Item(vb::Variant(1))->setStartIndex(1);
        rep->TibSelections()->Item(vb::Variant(1))->setEndIndex(kRecords);
        select->setReportType(kReportAcrossTop);
        select->setReportIncludeDetails(true);
        select->setReportHeader("Line %App_Name%");
        select->setReportFooter("Total %Total_N%");
        for (int32_t code : {DST_NUMPOINTS, DST_AVERAGE, DST_MEDIAN, DST_MAXVALUE}) Select(code);
    }
    void MarkStale() {
        for (const auto& field : *rep->Fields())
            for (const auto& selection : *field->Selections()) selection->Statistics()->setStatsInvalid(true);
    }
    std::vector<int32_t> ReportFields() const { return {1, 2, 3, 4, 5}; }
};

TEST_F(StatisticsBesideDetailsTest, StaleStatisticsGiveTheGridTheyGiveWhenCalculatedFirst) {
    LongView();
    MarkStale();
    RefreshStatistics(*rep, ReportFields(), {1, 2});
    ShowReport(sheet, state, *rep, *select);
    const std::string calculatedFirst = DumpGrid(model);
    ASSERT_NE(calculatedFirst.find("[9000]"), std::string::npos) << "the count is shown";

    MarkStale();
    ShowReport(sheet, state, *rep, *select);
    for (int32_t field : ReportFields())
        for (int32_t selection : {1, 2}) EXPECT_FALSE(StatisticsOf(*rep, field, selection).StatsInvalid());
    EXPECT_EQ(DumpGrid(model), calculatedFirst);
}

TEST_F(StatisticsBesideDetailsTest, AVariableWhoseCalculationFailsLeavesItsColumnOut) {
    LongView();
    // Width's statistics overflow on one far outlier; the others are calculated and reported.
    rep->SetValue(kRecords / 2, 4, {vb::Variant("1e308"), 0, false});
    select->setReportNumericOnly(true);
    MarkStale();
    ASSERT_NO_THROW(ShowReport(sheet, state, *rep, *select));
    const std::string shown = DumpGrid(model);
    EXPECT_TRUE(StatisticsOf(*rep, 4, 2).StatsInvalid());
    EXPECT_FALSE(StatisticsOf(*rep, 5, 2).StatsInvalid());
    ASSERT_NE(shown.find("[9000]"), std::string::npos) << "the others' count is shown";

    // The report of the same view with Width not reported: the numeric-only option drops it.
    BlankLimits(4);
    MarkStale();
    ShowReport(sheet, state, *rep, *select);
    EXPECT_EQ(shown, DumpGrid(model));
}

}  // namespace
}  // namespace jxreport::testing
