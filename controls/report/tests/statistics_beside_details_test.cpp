// A report across the top with details brings its stale statistics up to date while the detail
// rows are written: the same grid as when they were calculated first, and a failing calculation
// leaves the sheet as the report began it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/report/ReportInputs.h"
#include "controls/report/StatisticsReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/vb/Error.h"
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

TEST_F(StatisticsBesideDetailsTest, AFailingCalculationLeavesTheSheetAsTheReportBeganIt) {
    LongView();
    MarkStale();
    ShowReport(sheet, state, *rep, *select);  // a report the failing one clears
    ASSERT_GT(model.Rows(), kRecords);
    // A pooled variable that has lost its member list cannot be calculated.
    const int32_t pooled = AddVariable("Pooled", jxCalculated);
    rep->Fields()->Item(vb::Variant(pooled))->setCalculation("@POP[V3,V4]");
    rep->Fields()->Item(vb::Variant(pooled))->setPopVars(nullptr);
    MarkStale();
    EXPECT_THROW(ShowReport(sheet, state, *rep, *select), vb::Error);
    EXPECT_EQ(model.Rows(), 2);
    EXPECT_EQ(model.Cols(), 3);
    for (int r = 0; r < model.Rows(); ++r)
        for (int c = 0; c < model.Cols(); ++c) EXPECT_EQ(Text(r, c), "") << r << "," << c;
    EXPECT_EQ(state.TitleRowCount, 0);
    EXPECT_EQ(state.TableRowCount, 0);
}

}  // namespace
}  // namespace jxreport::testing
