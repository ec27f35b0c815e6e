/*
 * Checks the evaluator from typed formula to result text, against one fixed record. The
 * parameterised cases pass through the same steps: a new Evaluation over that record, normalising,
 * then evaluating, so no case affects another. Results are compared as text because the form
 * matters: a computed whole number ends in a point, as in "14.", and "-9999." differs from the
 * "-9999" given for an empty or unclosed formula. The tests after the cases call the normaliser,
 * the operators and the functions directly.
 */
#include "engine/formula/Evaluator.h"

#include <gtest/gtest.h>

#include "engine/formula/Functions.h"
#include "engine/formula/Normalize.h"
#include "engine/formula/tests/FakeApplication.h"
#include "platform/vb/Error.h"

namespace formula {
namespace {

using testing::Evaluation;
using testing::FakeApplication;
using testing::Fixed;

// V3 blank, V4 10, V5 2.5, V6 -4, V7 text, V8 and V9 with limits, V10 a fraction text, V11 and V12
// clock times.
class FormulaTest : public ::testing::Test {
protected:
    // Variable numbers follow from the order of the AddVariable calls, and the record's texts at
    // the end must keep that order. Adding a variable in the middle would shift the numbers in
    // nearly all cases below.
    FormulaTest() {
        for (int i = 3; i <= 6; ++i) app.AddVariable(testing::Numeric());
        app.AddVariable(testing::Text());
        VariableFacts limited = testing::Numeric();
        limited.USL = Fixed(12);
        limited.LSL = Fixed(0);
        limited.UCL = Fixed(9);
        limited.LCL = Fixed(1);
        limited.TGT = Fixed(5);
        app.AddVariable(limited);
        // Only the specification limits are fixed here; the control limits keep the default, so
        // control-limit functions have nothing to test this variable against.
        VariableFacts specOnly = testing::Numeric();
        specOnly.USL = Fixed(12);
        specOnly.LSL = Fixed(0);
        app.AddVariable(specOnly);
        app.AddVariable(testing::Text());
        app.AddVariable(testing::Numeric());
        app.AddVariable(testing::Numeric());
        // V8 is 11, above its control limit 9 but within its specification limit 12. V9 is 15,
        // above its specification limit 12.
        app.GetRecord(app.AddRecord({"", "10", "2.5", "-4", "ABC", "11", "15", "3 1/4", "23.30", "0.15"}));
    }

    // The formula is taken by value because both normalising and evaluating change the text.
    std::string Evaluate(std::string formula) {
        Evaluation e(app);
        NormalizeFormula(formula);
        return EvaluateFormula(e.context, formula);
    }

    FakeApplication app;
};

struct Case {
    const char* formula;
    const char* result;
};

class FormulaCases : public FormulaTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FormulaCases, GivesItsResultText) {
    EXPECT_EQ(Evaluate(GetParam().formula), GetParam().result) << GetParam().formula;
}

// Equal operators group from the left, powers too: "2^3^2" is (2^3)^2 = 64. Each step is written
// back as text with ten decimals, so "1/3*3" becomes .3333333333*3 = .9999999999 and not 1.
INSTANTIATE_TEST_SUITE_P(
    Operators, FormulaCases,
    ::testing::Values(Case{"2+3*4", "14."}, Case{"2*3^2", "18."}, Case{"2^3^2", "64."}, Case{"10-4-3", "3."},
                      Case{"(1+2)*3", "9."}, Case{"5--3", "8."}, Case{"-2*3", "-6."}, Case{"2^-1", ".5"},
                      Case{"1/3", ".3333333333"}, Case{"2/3", ".6666666667"}, Case{"6/0", "-9999."},
                      Case{"1 + 2 * 3", "7."}, Case{"1<2", "1."}, Case{"1<=1", "1."}, Case{"2<>2", "0."},
                      Case{"2>1", "1."}, Case{"2=2", "1."}, Case{"3>=4", "0."}, Case{"1+1=2", "1."},
                      Case{"0.1*3", ".3"}, Case{"-1/4", "-.25"}, Case{"1/3*3", ".9999999999"}));

// A missing value counts as 0 in a sum if the other side is present, and also as the right side of
// a subtraction, so 1-V3 is 1 but V3-1 is missing. Products, quotients, powers and comparisons
// with it are missing. A typed -9999 is treated in the same way.
INSTANTIATE_TEST_SUITE_P(MissingValues, FormulaCases,
                         ::testing::Values(Case{"3>=V3", "-9999."}, Case{"V3+1", "1."},
                                           Case{"V3*2", "-9999."}, Case{"1-V3", "1."}, Case{"V3-1", "-9999."},
                                           Case{"V3+V3", "-9999."}, Case{"V3^2", "-9999."},
                                           Case{"V3/2", "-9999."}, Case{"V3=V3", "-9999."},
                                           Case{"-9999+5", "5."}, Case{"V4/V3", "-9999."}));

// A lone reference holds no token to reduce and comes back as text. In arithmetic a number out of
// range is moved to the nearest variable: V99 reads V12, 0.15, and V0 reads the date, whose
// leading number is 2024. A reversed range names nothing and gives the missing value.
INSTANTIATE_TEST_SUITE_P(References, FormulaCases,
                         ::testing::Values(Case{"V3", "V3"}, Case{"-V3+1", "1."}, Case{"0-V4", "-10."},
                                           Case{"V4*V5", "25."}, Case{"V7+1", "1."}, Case{"V99+0", ".15"},
                                           Case{"v0*1", "2024."}, Case{"007", "007"}, Case{"", "-9999"},
                                           Case{"   ", "-9999"}, Case{"V6..V3", "-9999"}));

// Lists skip missing values: "@XBAR[V3..V5]" is (10+2.5)/2 = 6.25. @MOD takes the sign of the
// divisor, so -7 and 3 give -7+9 = 2. Roots and logarithms outside their domain return the
// argument itself. @SD divides by n - 1: the eight values have squared deviations of 32 in all,
// and the root of 32/7 is 2.1380899353.
INSTANTIATE_TEST_SUITE_P(
    ArithmeticAndLists, FormulaCases,
    ::testing::Values(Case{"@PI[]", "3.1415926"}, Case{"@NA[]", "-9999."}, Case{"@COUNT[]", "0."},
                      Case{"@SUM[]", "-9999."}, Case{"@SQRT[-4]", "-4."}, Case{"@SQRT[16]", "4."},
                      Case{"@LN[0]", "0."}, Case{"@LOG[100]", "2."}, Case{"@EXP[0]", "1."},
                      Case{"@INT[-2.5]", "-3."}, Case{"@MOD[7,0]", "-9999."}, Case{"@MOD[-7,3]", "2."},
                      Case{"@MOD[7,-3]", "-2."}, Case{"@ABS[-3]", "3."}, Case{"@SGN[-2]", "-1."},
                      Case{"@SGN[V3]", "-9999."}, Case{"@ATAN[1]*4", "3.1415926536"}, Case{"@COS[0]", "1."},
                      Case{"@SUM[V4..V6]", "8.5"}, Case{"@SUM[V3,,V4]", "10."}, Case{"@COUNT[V3..V6]", "3."},
                      Case{"@RANGE[5]", "-9999."}, Case{"@SD[5]", "-9999."}, Case{"@RANGE[5,9]", "4."},
                      Case{"@SD[2,4,4,4,5,5,7,9]", "2.1380899353"}, Case{"@MIN[V4,V5,V6]", "-4."},
                      Case{"@MAX[V3,V4]", "10."}, Case{"@AVG[V4,V5,V6]", "2.8333333333"},
                      Case{"@POP[V4,V6]", "3."}, Case{"@XBAR[V3..V5]", "6.25"}, Case{"@COUNT[V3,V4]", "1."},
                      Case{"@SUM[V4+1,V5*2]", "16."}));

// A variable without usable limits is left out of the count and the base. V9 is outside
// specification and V8 inside, which gives 50 percent, while @OCTRL% rests on V8 alone and gives
// 100. With nothing to count the percentage is 0, not missing. A limit function needs a reference:
// "@USL[8]" is missing.
INSTANTIATE_TEST_SUITE_P(LimitsAndOutOfLimits, FormulaCases,
                         ::testing::Values(Case{"@USL[V99]", "-9999."}, Case{"@USL[V8]", "12."},
                                           Case{"@UCL[V4]", "-9999."}, Case{"@TARGET[V8]", "5."},
                                           Case{"@LCL[V8]", "1."}, Case{"@LSL[V8]", "0."},
                                           Case{"@USL[8]", "-9999."}, Case{"@OSPEC[V8,V9]", "1."},
                                           Case{"@OSPEC%[V8,V9]", "50."}, Case{"@OCTRL[V8,V9]", "1."},
                                           Case{"@OCTRL%[V8,V9]", "100."},
                                           Case{"@COMPLYSL%[V8,V9,V3]", "50."}, Case{"@COMPLYCL%[V8]", "0."},
                                           Case{"@OSPEC%[V4]", "0."}, Case{"@OSPEC[V7]", "0."}));

// @IF takes its second argument only for exactly 1, so a condition of 2 selects the third. @CHOOSE
// counts from 0: index 2 of 10, 20, 30 is 30, and a missing index counts as 0. @CASE reads triples
// of low, high and result, both bounds included, so 5 falls in 5 to 9 and gives 200; an incomplete
// triple is not used. Here V99 is missing and is not moved to the last variable as in arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Conditionals, FormulaCases,
    ::testing::Values(Case{"@IF[1,10,20]", "10."}, Case{"@IF[2,10,20]", "20."}, Case{"@IF[0,10,20]", "20."},
                      Case{"@IF[-9999,10,20]", "-9999."}, Case{"@IF[1,10]", "-9999."},
                      Case{"@IF[V4>5,V5,V6]", "2.5"}, Case{"@IF[V3>5,1,2]", "-9999."},
                      Case{"@IF[1,V99,2]", "-9999."}, Case{"@CHOOSE[0,10,20,30]", "10."},
                      Case{"@CHOOSE[2,10,20,30]", "30."}, Case{"@CHOOSE[3,10,20,30]", "-9999."},
                      Case{"@CHOOSE[-1,10,20]", "-9999."}, Case{"@CHOOSE[-9999,10,20]", "10."},
                      Case{"@CHOOSE[2.5,10,20,30]", "30."}, Case{"@CHOOSE[1]", "-9999."},
                      Case{"@CASE[5,1,4,100,5,9,200]", "200."}, Case{"@CASE[4,1,4,100,5,9,200]", "100."},
                      Case{"@CASE[10,1,4,100,5,9,200]", "-9999."}, Case{"@CASE[V3,1,4,100]", "-9999."},
                      Case{"@CASE[5,1,4,100,5,9]", "-9999."}, Case{"@ISNA[V99]", "1."},
                      Case{"@ISNA[V3]", "1."}, Case{"@ISNA[V4]", "0."}, Case{"@ISNA[5]", "0."},
                      Case{"@ISNA[]", "1."}));

// The record is dated 2024-05-01 12:00, day 31+29+31+30+1 = 122 of a leap year. Clock times are
// written hours.minutes. From 23.30 to 0.15 passes midnight and is 45 minutes, or 2700 seconds;
// the other way round is 23 hours 15 minutes, or 83700. With one argument the difference is taken
// from the record's time: 12:00 to 23:30 is 41400.
INSTANTIATE_TEST_SUITE_P(
    DatesAndFractions, FormulaCases,
    ::testing::Values(Case{"@YEAR[]", "2024."}, Case{"@MONTH[]", "5."}, Case{"@DAY[]", "1."},
                      Case{"@HOUR[]", "12."}, Case{"@MINUTE[]", "0."}, Case{"@SECOND[]", "0."},
                      Case{"@DOW[]", "4."}, Case{"@JULIAN[]", "122."}, Case{"@FRACTION[V10]", "3.25"},
                      Case{"@FRACTION[V4]", "10."}, Case{"@FRACTION[V3]", "-9999."},
                      Case{"@FRACTION[10]", "-9999."}, Case{"@TIMEDIFF[V11,V12]", "2700."},
                      Case{"@TIMEDIFF[V12,V11]", "83700."}, Case{"@TIMEDIFF[V11,5]", "-9999."},
                      Case{"@TIMEDIFF[V11]", "41400."}, Case{"@TIMEDIFF[V3]", "-9999."}));

// Inner results are put into the outer arguments before the outer call is made: @MIN gives -4,
// times 2 is -8, and @ABS gives 8. A list in round brackets does not become two arguments of the
// call around it, so "@SUM[(1,2)]" gives the missing value.
INSTANTIATE_TEST_SUITE_P(NestedCalls, FormulaCases,
                         ::testing::Values(Case{"@ABS[@MIN[V6,-2]*2]", "8."},
                                           Case{"@SUM[@MAX[1,2],(3+4)*2]", "16."},
                                           Case{"@IF[@ISNA[V3],@SUM[V4,V5],0]", "12.5"},
                                           Case{"@SUM[@SUM[1,2],@SUM[3,@ABS[-4]]]", "10."},
                                           Case{"2*@ABS[V6]+1", "9."}, Case{"((((1+1))))", "2."},
                                           Case{"@SUM[(1,2)]", "-9999"}));

// A bracket without a partner makes the whole formula missing, even when only an inner call is
// unclosed. A surplus closing bracket after a number does no harm. An unknown name matches no
// token, so its text is returned upper-cased but not evaluated.
INSTANTIATE_TEST_SUITE_P(Malformed, FormulaCases,
                         ::testing::Values(Case{"(1+2", "-9999"}, Case{"@SUM[1,2", "-9999"},
                                           Case{"@ABS[", "-9999"}, Case{"2*(3+@SUM[1,2)", "-9999"},
                                           Case{"*5", "0."}, Case{"5*", "0."}, Case{"1++2", "3."},
                                           Case{"abc", "ABC"}, Case{"@NOSUCH[1]", "@NOSUCH[1]"},
                                           Case{"1+2)", "3."}, Case{"(((((", "-9999"}));

// A "-" after an operand is a subtraction and becomes "_"; at the start or after an operator,
// comma or opening bracket it stays a sign. In "@if[v3>-1,-2,3-1]" only the last one is changed.
TEST_F(FormulaTest, NormalisingMarksSubtractionButKeepsSigns) {
    struct {
        std::string in, out;
    } cases[] = {{"5 - -3", "5_-3"},
                 {"-2*3", "-2*3"},
                 {"2^-1", "2^-1"},
                 {"v3-v4", "V3_V4"},
                 {"@if[v3>-1,-2,3-1]", "@IF[V3>-1,-2,3_1]"},
                 {"(1)-(-2)", "(1)_(-2)"}};
    for (auto& c : cases) {
        std::string text = c.in;
        NormalizeFormula(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// The name must match exactly in upper case. Formulas meet this because normalising raises the
// letters, a step that this direct call leaves out.
TEST_F(FormulaTest, FunctionNamesAreCompared) {
    Evaluation e(app);
    EXPECT_EQ(EvaluateFunction(e.context, "@abs[", "-3"), "-9999.");
    EXPECT_EQ(EvaluateFunction(e.context, "@ABS[", "-3"), "3.");
}

// Entry 0 is the range operator. A reversed range gives an empty text, and an upper end past the
// last variable stops at V12.
TEST_F(FormulaTest, FunctionsReceiveRangesExpandedAndEmptyArgumentsMissing) {
    Evaluation e(app);
    EXPECT_EQ(ApplyOperator(e.context, 0, "V3", "V6"), "V3,V4,V5,V6");
    EXPECT_EQ(ApplyOperator(e.context, 0, "V6", "V3"), "");
    EXPECT_EQ(ApplyOperator(e.context, 0, "V11", "V40"), "V11,V12");
}

// The text is also an output: the formula is reduced in place, from 2*(1+V4) through 2*11 to 22,
// so a caller that needs the original must keep a copy.
TEST_F(FormulaTest, TheLastTextIsLeftInTheFormula) {
    Evaluation e(app);
    std::string text = "2*(1+V4)";
    EXPECT_EQ(EvaluateFormula(e.context, text), "22.");
    EXPECT_EQ(text, "22.");
}

// Both results exceed the largest double, about 1.8E308. Unlike a division by zero, which gives
// the missing value, this raises an error that the caller must handle.
TEST_F(FormulaTest, ArithmeticOverflowReachesTheCaller) {
    EXPECT_THROW(Evaluate("@EXP[1000]"), vb::Error);
    EXPECT_THROW(Evaluate("10^400"), vb::Error);
}

TEST_F(FormulaTest, AThousandArgumentsAreTheLimit) {
    // The text starts with one argument and the loop adds 999, which makes exactly 1000; the
    // closing bracket is added in the checks.
    std::string many = "@COUNT[1";
    for (int i = 1; i < 1000; ++i) many += ",1";
    EXPECT_EQ(Evaluate(many + "]"), "1000.");
    EXPECT_THROW(Evaluate(many + ",1]"), vb::Error);
}

}  // namespace
}  // namespace formula
