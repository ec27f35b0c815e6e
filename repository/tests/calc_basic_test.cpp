// The frame of CalcStatistics: argument checks, reset, counting statistics, the description of
// the variable, member lists of pooled fields, the median and the partial-result rule.
#include <gtest/gtest.h>

#include "repository/FieldColumns.h"
#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using CalcBasicTest = CalcTest;

TEST_F(CalcBasicTest, InvalidIndexesRaiseBeforeAnythingChanges) {
    AddField("X");
    Numbers(1, {1, 2, 3});
    // A good run first, so that the failing calls have results they could spoil.
    Calc();
    struct Case {
        int16_t field, selection;
        uint32_t number;
        const char* text;
    };
    // With a single field, 0 and 2 lie just outside the valid column indexes.
    for (const Case& c :
         {Case{0, 1, 0x80040002, "Invalid column index."}, Case{2, 1, 0x80040002, "Invalid column index."},
          Case{1, 0, 0x80040003, "Invalid selection index."},
          Case{1, 5, 0x80040003, "Invalid selection index."}}) {
        vb::Error error = RaisedBy([&] { Calc(c.field, c.selection); });
        // Error numbers with the top bit set are negative as signed integers, so both sides are
        // compared unsigned.
        EXPECT_EQ(static_cast<uint32_t>(error.Number()), c.number);
        EXPECT_EQ(error.Source(), "JxRep.JxDataRecords");
        EXPECT_EQ(error.Description(), c.text);
        EXPECT_EQ(Value(DST_NUMPOINTS), 3);
        EXPECT_EQ(Value(DST_AVERAGE), 2);
    }
}

TEST_F(CalcBasicTest, CountsSumsAndHighlightsAgainstTheFixedLimits) {
    auto field = AddField("X");
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 6);
    // The text "5" counts as a number, the blank text is skipped, and "abc" counts in N only: N =
    // 3, sum 5 + 7 = 12, average 12 / 3 = 4.
    Column(1, {vb::Variant("5"), vb::Variant(" "), vb::Variant("abc"), vb::Variant(7.0)});
    Calc();
    // The text cell counts in N, so it lowers the average without adding to the sum.
    EXPECT_EQ(Value(DST_NUMPOINTS), 3);
    EXPECT_EQ(Text(DST_NUMPOINTS), "3");
    EXPECT_EQ(Text(DST_LASTVALUE), "7");
    EXPECT_EQ(Text(DST_SUM), "12.00");
    EXPECT_EQ(Text(DST_AVERAGE), "4.000");
    EXPECT_EQ(Text(DST_MAXVALUE), "7.00");
    EXPECT_TRUE(Highlighted(DST_MAXVALUE));
    EXPECT_EQ(Reason(DST_MAXVALUE),
              "The value for Max is greater than the fixed Upper Specification Limit (USL)");
    EXPECT_FALSE(Highlighted(DST_MINVALUE));
    EXPECT_EQ(Value(DST_OBS_N_ABOVE_USL), 1);
    // Only the 7 is above 6, and the share is taken of N with its text cell: 1 of 3.
    EXPECT_NEAR(Value(DST_OBSPCT_ABOVE_USL), 100.0 / 3, 1e-12);
    EXPECT_NEAR(Value(DST_OBSPPM_ABOVE_USL), 1e6 / 3, 1e-6);
    EXPECT_EQ(Text(DST_OBSPCT), "33.333");
    EXPECT_EQ(Text(DST_OBSPPM), "333333");
    EXPECT_EQ(Text(DST_OBS_N_OSL), "1");
    EXPECT_EQ(Reason(DST_OBSPCT), "The value for OS% is greater than 0");
    EXPECT_EQ(Reason(DST_OBS_N_OSL), "The value for Osn is greater than 0");
    // No lower limit is fixed, so these are "n/a" and not zero.
    EXPECT_EQ(Text(DST_OBSPCT_BELOW_LSL), "n/a");
    EXPECT_EQ(Text(DST_OBSPPM_BELOW_LSL), "n/a");
    EXPECT_FALSE(Selection()->Statistics()->StatsInvalid());
}

TEST_F(CalcBasicTest, LimitCountsSeeOnlyFixedSides) {
    auto field = AddField("X");
    Fix(field, &jxChartLimits::setTGT, &jxChartLimits::setTGTType, 2);
    Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, 1.5);
    // Against target 2 and lower limit 1.5, the two 2s are on target, 9 is above it, and 1 is
    // below both.
    Numbers(1, {1, 2, 9, 2});
    Calc();
    EXPECT_EQ(Value(DST_OBS_N_ON_TGT), 2);
    EXPECT_EQ(Value(DST_OBS_N_ABOVE_TGT), 1);
    EXPECT_EQ(Value(DST_OBS_N_BELOW_TGT), 1);
    EXPECT_EQ(Value(DST_OBS_N_BELOW_LSL), 1);
    // With only the lower side fixed, the count outside the limits is the count below LSL.
    EXPECT_EQ(Value(DST_OBS_N_OSL), 1);
    EXPECT_EQ(Text(DST_OBS_N_ABOVE_USL), "n/a");
    EXPECT_EQ(Value(DST_OBSPCT_ON_TGT), 50);
    EXPECT_EQ(Text(DST_OBSPPM_ON_TGT), "500000");
    EXPECT_TRUE(Highlighted(DST_MINVALUE));
    EXPECT_EQ(Reason(DST_MINVALUE),
              "The value for Min is less than the fixed Lower Specification Limit (LSL)");
}

// A limit that is fixed but never crossed gives a real zero, unlike the "n/a" of a missing limit.
// The highlight needs a count greater than 0.
TEST_F(CalcBasicTest, ZeroCountsAreShownButNotHighlighted) {
    auto field = AddField("X");
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 100);
    Numbers(1, {1, 2});
    Calc();
    for (auto code : {DST_OBS_N_OSL, DST_OBSPCT, DST_OBSPPM, DST_OBS_N_ABOVE_USL})
        EXPECT_FALSE(Highlighted(code)) << code;
    EXPECT_EQ(Text(DST_OBSPCT), "0.000");
    EXPECT_EQ(Text(DST_OBSPPM), "0");
}

TEST_F(CalcBasicTest, AttributeReportTypesGivePercentagesOfTheSample) {
    struct Case {
        const char* reportType;
        const char* percent;
    };
    // With "A5" the cells are counts out of samples of 5: 1 + 3 = 4 of 2 * 5, so 40 percent. "A0"
    // has no sample to divide by. The 3 lies above the limit of 1, yet the count above USL is
    // "n/a" in all three cases.
    for (const Case& c : {Case{"A5", "40.000"}, Case{"A0", "n/a"}, Case{"", "n/a"}}) {
        SCOPED_TRACE(c.reportType);
        // Removes the field of the case before, so that the new one is field 1 again.
        Rep().Clear();
        auto field = AddField("X");
        field->setReportType(c.reportType);
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 1);
        Numbers(1, {1, 3});
        Calc();
        EXPECT_EQ(Text(DST_OBSPCT), c.percent);
        EXPECT_EQ(Text(DST_OBS_N_ABOVE_USL), "n/a");
    }
    EXPECT_EQ(Text(DST_MAXVALUE), "3.00");
}

// Two kinds of field get no statistics: a text field, and a numeric field whose five control,
// warning and target limits are all blank.
TEST_F(CalcBasicTest, FieldsWithoutStatisticsGetOnlyCountLastValueAndDescription) {
    auto text = AddField("Operator_Name", jxText, 10, 0);
    auto blankLimits = AddField("Y");
    for (auto set : {&jxChartLimits::setUCLType, &jxChartLimits::setUWLType, &jxChartLimits::setTGTType,
                     &jxChartLimits::setLWLType, &jxChartLimits::setLCLType})
        (blankLimits->Limits().get()->*set)(JXLT_BLANK);
    Column(1, {vb::Variant("ann"), vb::Variant(""), vb::Variant("bob")});
    Numbers(2, {1, 2, 3});
    for (int16_t f = 1; f <= 2; ++f) {
        Calc(f);
        // The empty text in column 1 is not counted, so the text field has two points.
        EXPECT_EQ(Text(DST_NUMPOINTS, f), f == 1 ? "2" : "3");
        EXPECT_EQ(Text(DST_LASTVALUE, f), f == 1 ? "bob" : "3");
        for (auto code : {DST_SUM, DST_AVERAGE, DST_POPSD, DST_MEDIAN, DST_CALCUCL, DST_CV, DST_RANGEAVG})
            EXPECT_EQ(Text(code, f), "n/a") << code;
    }
    // The underscore in the field name is shown as a space.
    EXPECT_EQ(Text(DST_VNAME, 1), "Operator Name");
    EXPECT_EQ(Text(DST_VTYPE, 1), "Text");
    EXPECT_EQ(Text(DST_VLENGTH, 1), "10");
}

TEST_F(CalcBasicTest, DescriptionShowsOnlyFixedLimits) {
    auto field = AddField("X");
    field->setUnits("mm");
    field->setLimitMethod(jxLimitsBasedOnHighAverage);
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 9.5);
    Numbers(1, {1});
    Calc();
    // The limit is kept as a double, while the limits that are not fixed show an empty text.
    EXPECT_EQ(Stat(DST_VUSL)->Value().get<double>(), 9.5);
    EXPECT_EQ(Text(DST_VUCL), "");
    EXPECT_EQ(Text(DST_VLSL), "");
    EXPECT_EQ(Text(DST_VUNITS), "mm");
    // The test never sets the report type or the centring, so these two lines check the defaults.
    EXPECT_EQ(Text(DST_VREPTYPE), "V");
    EXPECT_EQ(Text(DST_VLIMITSBASEDON), "High Average");
    EXPECT_EQ(Text(DST_VLIMITSCENTEREDON), "Fixed Target");
}

TEST_F(CalcBasicTest, RecordRanges) {
    AddField("X");
    Numbers(1, {4, 6});
    // Range 0 to 0 and a reversed range both count zero points, but they differ in the last value:
    // "n/a" for the first, an empty text for the second.
    SetRange(1, 0, 0);
    Calc();
    // The type matters as well as the text: the zero count is held as a 16-bit integer.
    EXPECT_TRUE(Stat(DST_NUMPOINTS)->FormattedValue().holds<int16_t>());
    EXPECT_EQ(Text(DST_NUMPOINTS), "0");
    EXPECT_EQ(Text(DST_LASTVALUE), "n/a");
    EXPECT_EQ(Text(DST_AVERAGE), "n/a");
    SetRange(1, 2, 1);
    Calc();
    EXPECT_EQ(Text(DST_NUMPOINTS), "0");
    EXPECT_EQ(Text(DST_LASTVALUE), "");
    SetRange(1, 2, 2);
    Calc();
    EXPECT_EQ(Text(DST_AVERAGE), "6.000");
}

TEST_F(CalcBasicTest, ExcludedAndAttributeChangeNoStatistic) {
    AddField("X");
    // The excluded flag and the highlight do not take the 2 out of the average: (2 + 4) / 2 = 3.
    Rep().SetValue(1, 1, Cell(vb::Variant(2.0), jxAttribute_Highlight, true));
    Rep().SetValue(2, 1, Cell(vb::Variant(4.0)));
    Calc();
    EXPECT_EQ(Value(DST_AVERAGE), 3);
}

TEST_F(CalcBasicTest, MemberListsAndCalculationTypes) {
    struct Case {
        const char* calculation;
        std::vector<std::string> members;
        jxCalculationType type;
    };
    // The type follows from the start of the text alone, in either case of letters, so
    // "@POPULATION" is still of the pooled type. Members need square brackets, and a range must
    // rise: V4..V2 gives none. Lists and ranges can be mixed, and members keep the order in which
    // they are written.
    const Case cases[] = {
        {"@POP[V2..V4]", {"V2", "V3", "V4"}, jxCalcTypePop},
        {"@XBAR[V1,V3]", {"V1", "V3"}, jxCalcTypeXBar},
        {"@pop[V2..V4]", {"V2", "V3", "V4"}, jxCalcTypePop},
        {"@POP[V4..V2]", {}, jxCalcTypePop},
        {"@XBAR(V1)", {}, jxCalcTypeXBar},
        {"@POPULATION", {}, jxCalcTypePop},
        {"@XBAR[V1..V3,V7]", {"V1", "V2", "V3", "V7"}, jxCalcTypeXBar},
        {"@POP[V7,V1..V2]", {"V7", "V1", "V2"}, jxCalcTypePop},
        {"V1+V2", {}, jxCalcTypeNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculation);
        // The parser is checked on its own first, then through the field that a calculation fills
        // in.
        EXPECT_EQ(ParsePopVars(c.calculation), c.members);
        Rep().Clear();
        auto field = AddField("C", jxCalculated);
        // C takes column 1, so V2 to V7 sit in the columns of the same number.
        for (int i = 2; i <= 7; ++i) AddField("V" + std::to_string(i));
        field->setCalculation(c.calculation);
        for (int32_t col = 1; col <= 7; ++col) Numbers(col, {1});
        try {
            Calc();
        } catch (const vb::Error&) {
            // A pooled field without members cannot locate its columns.
            EXPECT_TRUE(c.members.empty());
        }
        // Checked after a failed run too, so the type and the members must be stored before the
        // columns are looked up.
        EXPECT_EQ(field->CalculationType(), c.type);
        std::vector<std::string> stored;
        for (const vb::Variant& member : *field->PopVars()) stored.push_back(vb::CStr(member));
        EXPECT_EQ(stored, c.members);
    }
}

TEST_F(CalcBasicTest, AFailedCalculationKeepsItsStatisticsInvalid) {
    auto field = AddField("C", jxCalculated);
    // This gives the pooled type without any member, so the calculation fails on the way, when it
    // looks for its columns.
    field->setCalculation("@POPULATION");
    Numbers(1, {1, 2});
    EXPECT_EQ(RaisedBy([&] { Calc(); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_TRUE(Selection()->Statistics()->StatsInvalid());
    // What remains is the reset state, a count of 0 and "n/a", and nothing from a half-finished
    // run.
    EXPECT_EQ(Text(DST_NUMPOINTS), "0");
    EXPECT_EQ(Text(DST_VNAME), "n/a");
}

TEST_F(CalcBasicTest, PooledFieldsReadEveryColumnBetweenTheirMembers) {
    auto pooled = AddField("P", jxCalculated);
    for (int i = 2; i <= 4; ++i) AddField("V" + std::to_string(i));
    // The comma names only V2 and V4, yet column 3 between them is read too: 1 to 6 make N = 6 and
    // the average 21 / 6 = 3.5. The field's own 100s stay out.
    pooled->setCalculation("@POP[V2,V4]");
    Numbers(1, {100, 100});
    Numbers(2, {1, 2});
    Numbers(3, {3, 4});
    Numbers(4, {5, 6});
    Calc();
    EXPECT_EQ(Value(DST_NUMPOINTS), 6);
    EXPECT_EQ(Value(DST_AVERAGE), 3.5);
    // The median reads the field's own column only.
    EXPECT_EQ(Value(DST_MEDIAN), 100);
}

TEST_F(CalcBasicTest, Median) {
    struct Case {
        std::vector<vb::Variant> cells;
        double median;
    };
    // An odd count gives the middle number, an even count the mean of the two middle ones: 1, 2,
    // 3, 4 gives 2.5. The cells are out of order on purpose of the check, and a column without
    // numbers gives NullValue.
    const Case cases[] = {
        {{vb::Variant(7.0)}, 7},
        {{vb::Variant(3.0), vb::Variant(1.0)}, 2},
        {{vb::Variant(5.0), vb::Variant(1.0), vb::Variant(3.0)}, 3},
        {{vb::Variant(4.0), vb::Variant(1.0), vb::Variant(3.0), vb::Variant(2.0)}, 2.5},
        {{vb::Variant(9.0), vb::Variant(1.0), vb::Variant(5.0), vb::Variant(3.0), vb::Variant(7.0)}, 5},
        {{vb::Variant("x"), Blank, vb::Variant("")}, NullValue},
    };
    for (const Case& c : cases) {
        Rep().Clear();
        AddField("X");
        Column(1, c.cells);
        EXPECT_EQ(Rep().CalcMedian(1, 1, static_cast<int32_t>(c.cells.size())), c.median);
    }
    // Rows 0 to 0 and a range reaching past the last row return NullValue and raise no error.
    EXPECT_EQ(Rep().CalcMedian(1, 0, 0), NullValue);
    EXPECT_EQ(Rep().CalcMedian(1, 1, 99), NullValue);
}

// A second run has to start from cleared totals; otherwise the sum of 19 would grow to 38, and old
// highlight reasons could remain.
TEST_F(CalcBasicTest, RepeatedCallsGiveTheSameResults) {
    auto field = AddField("X");
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 4);
    Numbers(1, {1, 5, 2, 8, 3});
    Calc();
    // Holds copies of the texts, because the second run writes to the same selection's statistics.
    std::vector<std::string> first;
    for (const auto& s : *Selection()->Statistics())
        first.push_back(vb::CStr(s->FormattedValue()) + "|" + s->HighlightReason());
    Calc();
    size_t i = 0;
    for (const auto& s : *Selection()->Statistics())
        EXPECT_EQ(vb::CStr(s->FormattedValue()) + "|" + s->HighlightReason(), first[i++]);
}

}  // namespace
}  // namespace jxrep::testing
