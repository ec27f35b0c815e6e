#include <gtest/gtest.h>

#include "controls/report/ComparisonReport.h"
#include "controls/report/GridOutput.h"
#include "controls/report/RelationshipReport.h"
#include "controls/report/SummaryReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

class SummaryReportTest : public ReportFixture {
protected:
    void Violate(int32_t field, int16_t weight, const std::string& name) {
        auto rule = std::make_shared<jxRule>();
        rule->setWeight(weight);
        rule->setName(name);
        rep->Fields()->Item(vb::Variant(field))->Selections()->Item(vb::Variant(2))->setRuleViolation(rule);
    }
    void Variables(int count) {
        for (const auto& selection : *rep->Fields()->Item(vb::Variant(1))->Selections())
            selection->Statistics()->setStatsInvalid(false);
        for (const auto& selection : *rep->Fields()->Item(vb::Variant(2))->Selections())
            selection->Statistics()->setStatsInvalid(false);
        for (int i = 0; i < count; ++i) AddVariable("Var_" + std::to_string(i + 3));
    }
};

TEST_F(SummaryReportTest, HeadingRowIsFiveWithAndWithoutAView) {
    Variables(1);
    for (const std::string view : {"", "Shift A"}) {
        select->setCurrentViewName(view);
        ShowSummaryReport(sheet, state, *rep, *select);
        EXPECT_EQ(state.ReportKind, 3);
        EXPECT_EQ(state.TitleRowCount, 5) << view;
        EXPECT_EQ(state.TableRowCount, 1);
        EXPECT_EQ(model.Rows(), 6);
        EXPECT_EQ(model.RowHidden(4), view.empty());
        EXPECT_EQ(model.FixedRows(), 6);
        EXPECT_TRUE(sheet.extendLastCol);
        EXPECT_EQ(Text(0, 0), "Summary of Rule Violations");
        EXPECT_EQ(Text(1, 0), "Line 1");
        EXPECT_EQ(Text(view.empty() ? 2 : 3, 0), "As Of: ");
        EXPECT_EQ(Text(5, 2), "Actions/Comments");
    }
    EXPECT_EQ(Text(2, 0), " [Shift A]");
}

TEST_F(SummaryReportTest, HeaviestRulesFirstWithTheStampCutInOutput) {
    Variables(3);
    AddRow(1, {"1", "2", "3"});
    SetRange2(1, 1);
    Violate(3, 1, "Run of 7");
    Violate(4, 5, "Beyond limits");
    Violate(5, 3, "Trend");
    ShowSummaryReport(sheet, state, *rep, *select);
    EXPECT_EQ(Text(6, 0), "V4 - Var 4");
    EXPECT_EQ(Text(6, 1), "Beyond limits");
    EXPECT_EQ(Text(7, 1), "Trend");
    EXPECT_EQ(Text(8, 1), "Run of 7");
    EXPECT_EQ(state.TableRowCount, 4);
    EXPECT_EQ(model.Format(8, 2).border.bottom, 1);
    const std::string stamp = "As Of: " + rep->GetFormattedData(1, 1) + " " + rep->GetFormattedData(1, 2);
    EXPECT_EQ(Text(2, 0), stamp + std::string(10, ' ') + '\0');  // the grid keeps the text as written
    EXPECT_EQ(CsvLine(model, 2), "\"" + stamp + "\"");
    EXPECT_EQ(CopyText(model).find('\0'), std::string::npos);
    EXPECT_EQ(GenerateHTML(sheet, state).find('\0'), std::string::npos);
}

TEST_F(SummaryReportTest, WithoutDataFieldsTitleAndHeadingOnly) {
    rep = std::make_shared<JxRepository>();
    ShowSummaryReport(sheet, state, *rep, *select);
    EXPECT_EQ(model.Rows(), 6);
    EXPECT_EQ(state.TableRowCount, 1);
}

class ComparisonReportTest : public ReportFixture {
protected:
    void Sets(int32_t field, double avg3, double avg4, double sd3, double sd4) {
        for (auto [selection, avg, sd] : {std::tuple{3, avg3, sd3}, std::tuple{4, avg4, sd4}}) {
            SetStat(field, DST_AVERAGE, avg, "", false, selection);
            SetStat(field, DST_POPSD, sd, "", false, selection);
            SetStat(field, DST_NUMPOINTS, 30, "30", false, selection);
            rep->Fields()
                ->Item(vb::Variant(field))
                ->Selections()
                ->Item(vb::Variant(selection))
                ->Statistics()
                ->setStatsInvalid(false);
        }
    }
};

TEST_F(ComparisonReportTest, AcrossRowPlanWithRecords) {
    const int32_t a = AddVariable("Bore_Depth"), b = AddVariable("Width");
    Select(DST_NUMPOINTS);
    Select(DST_AVERAGE);
    AddRow(1, {"1", "2"});
    AddRow(2, {"1", "2"});
    SetRange2(1, 2);
    for (int32_t range : {3, 4}) {
        rep->TibSelections()->Item(vb::Variant(range))->setStartIndex(1);
        rep->TibSelections()->Item(vb::Variant(range))->setEndIndex(2);
    }
    Sets(a, 10, 20, 1, 1);
    Sets(b, 10, 10, 1, 1);
    ShowComparisonReport(sheet, state, *rep, *select, a, 3, a, 4);
    EXPECT_EQ(state.ReportKind, 2);
    ASSERT_EQ(model.Rows(), 13);
    EXPECT_EQ(state.TitleRowCount, 5);
    EXPECT_EQ(state.TableRowCount, 5);
    EXPECT_EQ(model.FixedRows(), 6);
    EXPECT_FALSE(sheet.extendLastCol);
    EXPECT_EQ(Text(0, 0), "Comparison Report Across All Variables");
    EXPECT_EQ(Text(2, 0).substr(0, 15), "Before Range: \t");
    EXPECT_EQ(Text(3, 0).back(), '\0');
    EXPECT_EQ(Text(5, 2), "Before");
    EXPECT_EQ(Text(6, 0), "V3 - Bore Depth");
    EXPECT_EQ(Text(7, 1), "Avg");
    EXPECT_EQ(Text(7, 4), "10.000");
    EXPECT_EQ(Text(7, 5), "100.0");
    EXPECT_EQ(model.Format(6, 6).backColor, kHighlight);
    EXPECT_EQ(model.CellDataText(6, 7), " Averages are Statistically Different ");
    EXPECT_EQ(model.Format(6, 8).backColor, 0u);
    EXPECT_EQ(model.Format(8, 6).backColor, 0u);
    EXPECT_EQ(model.Format(9, 0).border.bottom, 1);
    EXPECT_EQ(Text(11, 0), "Highlighted t indicates Averages are Statistically Different");
    EXPECT_EQ(Text(12, 0), "Highlighted F indicates Variation is Statistically Different");
}

TEST_F(ComparisonReportTest, AgainstWithoutRecordsAddsAnEmptyTitleLine) {
    const int32_t a = AddVariable("A"), b = AddVariable("B");
    for (int32_t f : {a, b})
        for (int32_t selection : {3, 4}) SetStat(f, DST_NUMPOINTS, 0, "0", false, selection);
    ShowComparisonReport(sheet, state, *rep, *select, a, 3, b, 4);
    EXPECT_EQ(Text(0, 0), "Comparison Report Against V3 - A");
    EXPECT_EQ(Text(2, 0), "");
    EXPECT_TRUE(model.RowHidden(4));
    EXPECT_EQ(state.TitleRowCount, 5);
    EXPECT_EQ(Text(5, 2), "Left");
    EXPECT_EQ(Text(6, 6), "0.000000");
}

TEST_F(ComparisonReportTest, DeltaTexts) {
    const int32_t a = AddVariable("A", jxNumeric, 8, 2);
    SetStat(a, DST_AVERAGE, 10, "", false, 3);
    SetStat(a, DST_AVERAGE, 12.5, "", false, 4);
    EXPECT_EQ(DeltaText(*rep, a, 3, a, 4, DST_AVERAGE), "2.500");
    EXPECT_EQ(DeltaPercentText(*rep, a, 3, a, 4, DST_AVERAGE), "25.0");
    EXPECT_EQ(DeltaText(*rep, a, 3, a, 4, DST_RULE), "n/a");
    SetStat(a, DST_AVERAGE, 0, "", false, 3);
    EXPECT_EQ(DeltaPercentText(*rep, a, 3, a, 4, DST_AVERAGE), "0.0");
    SetStat(a, DST_AVERAGE, rep->NullValue(), "", false, 3);
    EXPECT_EQ(DeltaText(*rep, a, 3, a, 4, DST_AVERAGE), "n/a");
    EXPECT_EQ(DeltaPercentText(*rep, a, 3, a, 4, DST_AVERAGE), "n/a");
}

class RelationshipReportTest : public ReportFixture {
protected:
    void Data(const std::vector<double>& y) {
        primary = AddVariable("X_Pos");
        related = AddVariable("Y");
        for (size_t i = 0; i < y.size(); ++i) {
            const int32_t row = static_cast<int32_t>(i) + 1;
            AddRow(row, {std::to_string(row), std::to_string(y[i])});
        }
        SetRange2(1, static_cast<int32_t>(y.size()));
        for (const auto& selection : *rep->Fields()->Item(vb::Variant(related))->Selections())
            selection->Statistics()->setStatsInvalid(true);
        rep->setCurrentField(primary);
    }
    int32_t primary = 0, related = 0;
    std::vector<RelationshipResult> results;
};

TEST_F(RelationshipReportTest, SignificantCorrelationHighlighted) {
    Data({2, 4, 5, 4, 5});
    select->setCurrentViewName("Shift A");
    ShowRelationshipReport(sheet, state, results, *rep, *select);
    EXPECT_EQ(state.ReportKind, 4);
    EXPECT_EQ(Text(0, 0), "Relationship Report Against V3 - X Pos");
    EXPECT_EQ(Text(2, 0), " [Shift A]");
    EXPECT_EQ(Text(3, 0).substr(0, 6), "From: ");
    EXPECT_EQ(state.TitleRowCount, 5);
    EXPECT_FALSE(model.RowHidden(4));
    ASSERT_EQ(state.TableRowCount, 2);
    EXPECT_EQ(Text(6, 0), "V4 - Y");
    EXPECT_EQ(Text(6, 1), "+60.0 %");
    EXPECT_EQ(Text(6, 2), "2.12");
    EXPECT_EQ(model.Format(6, 1).backColor, kHighlight);
    EXPECT_EQ(model.Format(6, 0).backColor, 0u);
    EXPECT_EQ(Text(8, 0), "Results Highlighted are 95% Significant");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Significant);
}

TEST_F(RelationshipReportTest, PerfectCorrelationWithoutAView) {
    Data({2, 4, 6, 8, 10});
    ShowRelationshipReport(sheet, state, results, *rep, *select);
    EXPECT_TRUE(model.RowHidden(4));
    EXPECT_EQ(state.TitleRowCount, 5);
    EXPECT_EQ(Text(6, 1), "+100.0 %");
    EXPECT_EQ(Text(6, 2), "2.00");
}

TEST_F(RelationshipReportTest, FailedBuildLabelsTheRemainingVariables) {
    Data({2, 4, 5, 4, 5});
    const int32_t third = AddVariable("Z");
    const auto built = BuildRelationshipResults(*rep, primary, {related, 99, third});
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0].RelatedField, related);
    EXPECT_TRUE(built[0].Computed);
    EXPECT_EQ(built[1].RelatedField, 99);
    EXPECT_FALSE(built[1].Computed);
    EXPECT_EQ(built[2].RelatedField, third);
    EXPECT_FALSE(built[2].Significant);
}

}  // namespace
}  // namespace jxreport::testing

namespace jxreport::testing {
namespace {

class RelationshipOrderTest : public ReportFixture {};

TEST_F(RelationshipOrderTest, SignificantFirstThenStrongestFirst) {
    const int32_t x = AddVariable("X");
    const std::vector<std::vector<std::string>> columns = {
        {"1", "3", "2", "3", "2", "3"},     // weak
        {"12", "10", "9", "7", "6", "4"},   // strong negative
        {"3", "1", "2", "2", "1", "3"},     // none
        {"2", "4", "6", "8", "10", "12"}};  // perfect
    std::vector<int32_t> related;
    for (size_t c = 0; c < columns.size(); ++c) related.push_back(AddVariable("Y" + std::to_string(c)));
    for (int32_t r = 1; r <= 6; ++r) {
        std::vector<std::string> values{std::to_string(r)};
        for (const auto& column : columns) values.push_back(column[static_cast<size_t>(r - 1)]);
        AddRow(r, values);
    }
    SetRange2(1, 6);
    for (const auto& field : *rep->Fields())
        for (const auto& selection : *field->Selections()) selection->Statistics()->setStatsInvalid(true);
    for (int32_t f = x; f <= rep->Fields()->Count(); ++f) rep->CalcStatistics(static_cast<int16_t>(f), 2);
    const auto results = BuildRelationshipResults(*rep, x, related);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].RelatedField, related[3]);
    EXPECT_EQ(results[1].RelatedField, related[1]);
    EXPECT_TRUE(results[0].Significant && results[1].Significant);
    EXPECT_FALSE(results[2].Significant || results[3].Significant);
    EXPECT_GE(std::abs(results[2].RValue), std::abs(results[3].RValue));
    EXPECT_EQ(results[2].RelatedField, related[0]);
}

}  // namespace
}  // namespace jxreport::testing
