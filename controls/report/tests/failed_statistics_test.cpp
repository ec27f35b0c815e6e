// A variable whose statistics cannot be calculated (a stored 1e308 overflows them) is left out of
// the report, in each layout, with no message of the report's own: the sheet is the one the report
// gives when that variable is not reported at all, and the other variables are reported.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/report/ComparisonReport.h"
#include "controls/report/RelationshipReport.h"
#include "controls/report/ReportInputs.h"
#include "controls/report/StatisticsReport.h"
#include "controls/report/SummaryReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/vb/Error.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

class FailedStatisticsTest : public ReportFixture {
protected:
    static constexpr int32_t kRecords = 12, kOutlier = 7;
    static constexpr int32_t kDiameter = 3, kLength = 4, kHardness = 5;

    // The view below in a new repository with its date and time fields, no statistic reported yet.
    void FreshOutlierView() {
        rep = std::make_shared<JxRepository>();
        rep->Fields()->Add("Date", jxDateTime, 8);
        rep->Fields()->Add("Time", jxDateTime, 8);
        select->ReportStatistics()->Clear();
        OutlierView();
    }
    // Diameter, Length and Hardness over records 1..12, Length's record 7 holding 1e308; both
    // ranges every record, every statistic stale.
    void OutlierView() {
        for (const char* name : {"Diameter", "Length", "Hardness"}) AddVariable(name);
        StampRecords(kRecords);
        for (int32_t r = 1; r <= kRecords; ++r) {
            rep->SetValue(r, kDiameter, {vb::Variant("25.0" + std::to_string(r % 10)), 0, false});
            rep->SetValue(r, kLength,
                          {vb::Variant(r == kOutlier ? "1e308" : "120." + std::to_string(r)), 0, false});
            rep->SetValue(r, kHardness, {vb::Variant(std::to_string(50 + r)), 0, false});
        }
        SetRanges(1, 1);
        select->setReportNumericOnly(true);
        select->setReportHeader("Line %App_Name%");
        select->setReportFooter("Variables %Total_Count%, points %Total_N%");
        for (int32_t code : {DST_NUMPOINTS, DST_AVERAGE, DST_MAXVALUE}) Select(code);
        MarkStale();
    }
    // Range 1 from record first1 on and range 2 from first2 on, both to the last record.
    void SetRanges(int32_t first1, int32_t first2) {
        for (auto [range, first] : {std::pair{1, first1}, std::pair{2, first2}}) {
            RangeOf(*rep, range).setStartIndex(first);
            RangeOf(*rep, range).setEndIndex(kRecords);
        }
    }
    void MarkStale() {
        for (const auto& field : *rep->Fields())
            for (const auto& selection : *field->Selections()) selection->Statistics()->setStatsInvalid(true);
    }
    bool Stale(int32_t field, int32_t selection) {
        return StatisticsOf(*rep, field, selection).StatsInvalid();
    }
    std::string Sheet() const { return model.RangeText({0, 0, model.Rows() - 1, model.Cols() - 1}); }
};

TEST_F(FailedStatisticsTest, TheOutlierOverflowsLengthsStatistics) {
    OutlierView();
    EXPECT_THROW(rep->CalcStatistics(kLength, 2), vb::Error);
    EXPECT_TRUE(Stale(kLength, 2));
}

TEST_F(FailedStatisticsTest, EachLayoutLeavesTheVariableOutAsIfItWereNotReported) {
    struct Case {
        const char* name;
        int type;
        bool details;
    };
    const Case cases[] = {
        {"down the side", kReportDownSide, false},
        {"down the side with details", kReportDownSide, true},
        {"across the top", kReportAcrossTop, false},
        {"across the top with details", kReportAcrossTop, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshOutlierView();
        select->setReportType(c.type);
        select->setReportIncludeDetails(c.details);
        ui::headless::Clear();

        ASSERT_NO_THROW(ShowReport(sheet, state, *rep, *select));
        const std::string shown = DumpGrid(model), texts = Sheet();
        EXPECT_TRUE(ui::headless::Log().empty()) << "the open has named the variable";
        EXPECT_EQ(texts.find("Length"), std::string::npos) << texts;
        EXPECT_NE(texts.find("Hardness"), std::string::npos) << texts;
        EXPECT_NE(texts.find("Variables 2, points 24"), std::string::npos) << texts;
        EXPECT_FALSE(Stale(kDiameter, 2));
        EXPECT_FALSE(Stale(kHardness, 1));
        EXPECT_TRUE(Stale(kLength, 2));

        // The same view with Length not reported: without limits, the numeric-only option drops it.
        BlankLimits(kLength);
        MarkStale();
        ShowReport(sheet, state, *rep, *select);
        EXPECT_EQ(shown, DumpGrid(model));
    }
}

TEST_F(FailedStatisticsTest, ARangeOneFailureAloneKeepsTheVariableItsRangeTwoStatistics) {
    OutlierView();
    SetRanges(1, kOutlier + 1);
    MarkStale();
    ShowReport(sheet, state, *rep, *select);
    EXPECT_TRUE(Stale(kLength, 1));
    EXPECT_FALSE(Stale(kLength, 2));
    const int lengthRow = state.TitleRowCount + 2;
    EXPECT_EQ(Text(lengthRow, 0), "V4 - Length");
    EXPECT_EQ(Text(lengthRow, 1), std::to_string(kRecords - kOutlier));
    EXPECT_NE(Sheet().find("Variables 3, points 15"), std::string::npos) << Sheet();
}

// The reports against a variable read other selections too: the relationship report ranges 1 and 2,
// the comparison report ranges 3 and 4.
TEST_F(FailedStatisticsTest, TheRelationshipAndComparisonReportsLeaveTheVariableOut) {
    std::vector<RelationshipResult> results;
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"relationship", [&] { ShowRelationshipReport(sheet, state, results, *rep, *select); }},
        {"comparison across",
         [&] { ShowComparisonReport(sheet, state, *rep, *select, kDiameter, 3, kDiameter, 4); }},
        {"comparison against",
         [&] { ShowComparisonReport(sheet, state, *rep, *select, kDiameter, 3, kHardness, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshOutlierView();
        for (int32_t range : {3, 4}) {
            RangeOf(*rep, range).setStartIndex(1);
            RangeOf(*rep, range).setEndIndex(kRecords);
        }
        rep->setCurrentField(kDiameter);
        ui::headless::Clear();

        ASSERT_NO_THROW(c.show());
        const std::string shown = DumpGrid(model), texts = Sheet();
        EXPECT_TRUE(ui::headless::Log().empty()) << "the open has named the variable";
        EXPECT_EQ(texts.find("Length"), std::string::npos) << texts;
        EXPECT_NE(texts.find("V5 - Hardness"), std::string::npos) << texts;

        // The same view with Length not reported: without limits it is not listed.
        BlankLimits(kLength);
        MarkStale();
        c.show();
        EXPECT_EQ(shown, DumpGrid(model));
    }
}

// Length charted on range 2, which ends before its outlier, is the variable the relationship
// report is against: its range 1 is not reported and cannot make the report fail.
TEST_F(FailedStatisticsTest, TheRelationshipReportIsMadeAgainstAVariableWhoseRangeOneFails) {
    OutlierView();
    SetRanges(1, 1);
    RangeOf(*rep, 2).setEndIndex(kOutlier - 1);
    MarkStale();
    rep->setCurrentField(kLength);
    std::vector<RelationshipResult> results;
    ASSERT_NO_THROW(ShowRelationshipReport(sheet, state, results, *rep, *select));
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_TRUE(Stale(kLength, 1));
    EXPECT_FALSE(Stale(kLength, 2));
    const std::string texts = Sheet();
    EXPECT_NE(texts.find("Relationship Report Against V4 - Length"), std::string::npos) << texts;
    EXPECT_NE(texts.find("V3 - Diameter"), std::string::npos) << texts;
    EXPECT_NE(texts.find("V5 - Hardness"), std::string::npos) << texts;
}

TEST_F(FailedStatisticsTest, TheSummaryReportLeavesTheVariableOut) {
    OutlierView();
    rep->CalcStatistics(kDiameter, 2);
    rep->CalcStatistics(kHardness, 2);
    for (int32_t field : {kDiameter, kLength, kHardness}) {
        auto rule = std::make_shared<jxRule>();
        rule->setWeight(1);
        rule->setName("Run of 7");
        FieldAt(*rep, field).Selections()->Item(vb::Variant(2))->setRuleViolation(rule);
    }
    ASSERT_NO_THROW(ShowSummaryReport(sheet, state, *rep, *select));
    const std::string texts = Sheet();
    EXPECT_NE(texts.find("V3 - Diameter"), std::string::npos) << texts;
    EXPECT_NE(texts.find("V5 - Hardness"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Length"), std::string::npos) << texts;
    EXPECT_TRUE(ui::headless::Log().empty());
}

}  // namespace
}  // namespace jxreport::testing
