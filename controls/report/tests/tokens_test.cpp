/*
 * Checks the values put in place of %tokens% in headers and footers, and the filter text that can
 * be appended to a header. Most token tests set statistics by hand and read one value straight
 * from FillTokens, which totals over the field list it is given. A few go through ShowReport to
 * see the replaced text in the grid. The filter tests describe fields, view dates and filter rows
 * through the shared access and view objects and compare the complete text.
 */
#include <gtest/gtest.h>

#include "controls/report/FilterText.h"
#include "controls/report/ReportTokens.h"
#include "controls/report/StatisticsReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

class TokensTest : public ReportFixture {
protected:
    // Looks the value up by its position in kTokenNames, which runs parallel to the values. An
    // unknown name fails the test but returns an empty text, so the caller goes on.
    std::string Value(const char* name, const std::vector<int32_t>& fields, int32_t records = 0) {
        const TokenTable t = FillTokens(*rep, *select, fields, records);
        for (int i = 0; i < kTokenCount; ++i)
            if (std::string(kTokenNames[static_cast<size_t>(i)]) == name)
                return t.values[static_cast<size_t>(i)];
        ADD_FAILURE() << name;
        return {};
    }
    // Adds a variable with the given report type and n points and returns its field number. The
    // current field count goes into the name to keep names distinct.
    int32_t Counted(const std::string& reportType, double n) {
        const int32_t f = AddVariable("V" + std::to_string(rep->Fields()->Count()));
        rep->Fields()->Item(vb::Variant(f))->setReportType(reportType);
        SetStat(f, DST_NUMPOINTS, n);
        return f;
    }
};

TEST_F(TokensTest, NamesMatchInAnyCaseAndUnknownNamesStay) {
    select->setCurrentViewName("Shift A");
    const TokenTable t = FillTokens(*rep, *select, {}, 0);
    // The tilde turns into a tab while the spaces around it stay.
    EXPECT_EQ(ReplaceTokens("%app_name% ~ %View_Name% %Foo%", t), access->Filename() + " \t Shift A %Foo%");
    EXPECT_FALSE(access->Filename().empty());
}

TEST_F(TokensTest, ObservedTotalsAddTheCountedFields) {
    // The third field has no points, so its 5 and 9 must not enter the totals.
    const int32_t a = Counted("V", 10), b = Counted("V", 10), none = Counted("V", 0);
    SetStat(a, DST_OBSPPM, 10), SetStat(a, DST_OBSPCT, 1.25);
    SetStat(b, DST_OBSPPM, 20), SetStat(b, DST_OBSPCT, 0.5);
    SetStat(none, DST_OBSPPM, 5), SetStat(none, DST_OBSPCT, 9);
    // 1.25 + 0.5, shown with three decimals.
    EXPECT_EQ(Value("Total_Obser_PCT_OSL", {a, b, none}), "1.750");
    EXPECT_EQ(Value("Total_Obser_PPM_OSL", {a, b, none}), "30");
    // With no counted field the total is empty rather than zero.
    EXPECT_EQ(Value("Total_Obser_PCT_OSL", {none}), "");
}

TEST_F(TokensTest, AttributeFactorOnlyForObservedCountAndCapitalA) {
    const int32_t a5 = Counted("A5", 400), lower = Counted("a5", 400);
    for (int32_t f : {a5, lower}) SetStat(f, DST_OBSPPM, 2000), SetStat(f, DST_CALCPPM, 2000);
    // 400 points at 2000 per million are 0.8, times the 5 of "A5" gives 4. The calculated count
    // and the lower-case type take no factor, so 0.8 is rounded to 1.
    EXPECT_EQ(Value("Total_Obser_N_OSL", {a5}), "4");
    EXPECT_EQ(Value("Total_Calc_N_OSL", {a5}), "1");
    EXPECT_EQ(Value("Total_Obser_N_OSL", {lower}), "1");
}

TEST_F(TokensTest, PercentageOfFieldsWithin) {
    const int32_t a = Counted("V", 5), b = Counted("V", 5), c = Counted("V", 5);
    // Only c is flagged as highlighted, which counts as outside: 2 of 3 fields are within, 66.667
    // percent.
    SetStat(a, DST_CR, 0.5), SetStat(b, DST_CR, 0.6), SetStat(c, DST_CR, 0.9, "", true);
    EXPECT_EQ(Value("Total_PCT_In_Cr", {a, b, c}), "66.667");
    EXPECT_EQ(Value("Total_PCT_In_Cr", {a, b}), "100.000");
    EXPECT_EQ(Value("Total_PCT_In_Cr", {c}), "0.000");
    // Cr alone decides when Tz is not computed.
    EXPECT_EQ(Value("Total_PCT_In_CrTz", {a, c}), "50.000");
}

TEST_F(TokensTest, SumsFollowTheFieldsNumberWidths) {
    // A brings 2 decimals and B none; the larger number applies to sum and average, hence "30.00".
    const int32_t a = AddVariable("A", jxNumeric, 8, 2), b = AddVariable("B", jxNumeric, 5, 0);
    SetStat(a, DST_NUMPOINTS, 5), SetStat(a, DST_SUM, 10);
    SetStat(b, DST_NUMPOINTS, 5), SetStat(b, DST_SUM, 20);
    EXPECT_EQ(Value("Total_N", {a, b}), "10");
    EXPECT_EQ(Value("Total_Count", {a, b}), "2");
    EXPECT_EQ(Value("Total_Sum", {a, b}), "30.00");
    // The sum is divided by the number of fields, 30 / 2, not by the 10 points of Total_N.
    EXPECT_EQ(Value("Total_Average", {a, b}), "15.00");
}

TEST_F(TokensTest, ExpectedDefectsByReportType) {
    const int32_t a5 = Counted("A5", 200), a = Counted("A", 200), v = Counted("V", 400),
                  noObs = Counted("A", 200);
    SetStat(a5, DST_OBSPPM, 5000), SetStat(a, DST_OBSPPM, 5000), SetStat(v, DST_CALCPPM, 2500);
    SetStat(noObs, DST_CALCPPM, 5000);
    // 200 points at 5000 per million are 1 defect, times 5 for "A5". Plain "A" has no factor and
    // stays at 1.
    EXPECT_EQ(Value("Total_Defects", {a5}), "5");
    EXPECT_EQ(Value("Total_Defects", {a}), "1");
    // Type "V" uses the calculated rate: 400 points at 2500 per million are 1.
    EXPECT_EQ(Value("Total_Defects", {v}), "1");
    // An "A" field does not fall back on its calculated rate, which would have given 1 here too.
    EXPECT_EQ(Value("Total_Defects", {noObs}), "");
}

TEST_F(TokensTest, EmptyFieldListGivesEmptyTotalsButRecordsAndClock) {
    const TokenTable t = FillTokens(*rep, *select, {}, 0);
    // The indexes follow the order of kTokenNames, so inserting a name there moves these bounds.
    // Entry 19 is left out because it shows "0" even without fields.
    for (int i = 7; i < 25; ++i) {
        if (i == 19) continue;
        EXPECT_EQ(t.values[static_cast<size_t>(i)], "") << kTokenNames[static_cast<size_t>(i)];
    }
    EXPECT_EQ(t.values[19], "0");
    // These two depend on the clock, so only the lengths are checked.
    EXPECT_EQ(t.values[25].size(), 10u);
    EXPECT_EQ(t.values[26].size(), 8u);
}

TEST_F(TokensTest, DateTokensEmptyWithoutRecords) {
    select->setReportHeader("[%BegDate%|%EndTime%] %App_Title%");
    ShowReport(sheet, state, *rep, *select);
    // The tokens disappear, but the brackets and the bar around them stay.
    EXPECT_EQ(Text(0, 1), "[|] Line 1");
}

TEST_F(TokensTest, TitleHoldingItsOwnTokenDoesNotHang) {
    // The value contains the token it replaces, so replacement has to continue behind the inserted
    // text.
    access->setTitle("x %App_Title%");
    select->setReportHeader("%App_Title%");
    ShowReport(sheet, state, *rep, *select);
    EXPECT_EQ(Text(0, 1), "x %App_Title%");
}

class FilterTextTest : public ReportFixture {
protected:
    void SetUp() override {
        // Added in this order, the fields are numbered 1 to 4; the filter rows refer to them by
        // number, 3 being Shift and 4 Size.
        access->Fields()->Add("Date", "T", 8);
        access->Fields()->Add("Time", "T", 8);
        access->Fields()->Add("Shift", "T", 1);
        access->Fields()->Add("Size", "N", 6, 2);
        auto& view = jxselect::CurrentView();
        view.BegDateTimeText = "2004-01-01 00:00:00";
        view.EndDateTimeText = "2004-01-31 23:59:59";
        // Two rows on field 1 stand for the date range. Their values x and y never reach the text,
        // which takes its dates from the view set above.
        access->Filter()->Add(0, "(", 1, ">=", "x", "");
        access->Filter()->Add(1, "", 1, "<=", "y", ")");
    }
};

TEST_F(FilterTextTest, DateRangeLineThenOneLinePerFilterRow) {
    // The leading 0 becomes "AND" in the text.
    access->Filter()->Add(0, "", 3, "=", "A", "");
    EXPECT_EQ(ReportFilterText(*select),
              "WHERE [Date] BETWEEN '2004-01-01 00:00:00' AND '2004-01-31 23:59:59'\r\nAND   [Shift] = 'A' ");
}

TEST_F(FilterTextTest, BracketsOrAndApostrophesAsGiven) {
    // A 2 gives "OR", while the 7 in the next row gives no connecting word, just two blanks.
    access->Filter()->Add(2, "(", 4, ">", "O'Brien", ")");
    access->Filter()->Add(7, "", 3, "<>", "B", "");
    EXPECT_EQ(ReportFilterText(*select),
              "WHERE [Date] BETWEEN '2004-01-01 00:00:00' AND '2004-01-31 23:59:59'\r\n"
              "OR ( [Size] > 'O'Brien' )\r\n  [Shift] <> 'B' ");
}

TEST_F(FilterTextTest, WithoutFilterRowsOnlyTheRange) {
    EXPECT_EQ(ReportFilterText(*select),
              "WHERE [Date] BETWEEN '2004-01-01 00:00:00' AND '2004-01-31 23:59:59'");
}

TEST_F(FilterTextTest, AppendedToAnEmptyHeader) {
    access->Filter()->Add(0, "", 3, "=", "A", "");
    select->setReportIncludeFilter(true);
    ShowReport(sheet, state, *rep, *select);
    // The empty header still takes row 0, and the filter lines follow it.
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_EQ(Text(1, 1), "WHERE [Date] BETWEEN '2004-01-01 00:00:00' AND '2004-01-31 23:59:59'");
    EXPECT_EQ(Text(2, 1), "AND   [Shift] = 'A' ");
    // Three header lines and a blank make 4 rows; a filler row brings the heading to the odd row
    // 5.
    EXPECT_EQ(state.TitleRowCount, 5);
}

}  // namespace
}  // namespace jxreport::testing
