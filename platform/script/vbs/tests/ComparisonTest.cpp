// Comparison operators in scripts, where every value is a Variant: a number and a text never convert,
// the number is the smaller; Empty is 0 against a number and "" against a text; Null gives Null.
#include <gtest/gtest.h>

#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace vbs {
namespace {

// Runs script text that compares two operands with all six operators and folds the outcomes into
// one six-letter string. AllSix writes the expression, ResultOf puts the Show function in front of
// it, runs it in a new engine and reads back r. The table of operand pairs goes through twice,
// once held in variables and once as literals, so both forms must agree. Two further tests check
// Select Case matching and an object's default value.
struct ComparisonCase {
    const char* left;
    const char* right;
    const char* expected;  // =, <>, <, >, <=, >= as T, F or N (Null)
};

// IsNull has to be asked first: If takes a Null condition as false, so a Null result would
// otherwise show as "F".
constexpr const char* kShow =
    "Function Show(x)\n"
    " If IsNull(x) Then\n  Show = \"N\"\n ElseIf x Then\n  Show = \"T\"\n Else\n  Show = \"F\"\n End If\n"
    "End Function\n";

// The order of the six calls fixes the meaning of each letter in `expected`.
std::string AllSix(const std::string& a, const std::string& b) {
    return "Show(" + a + " = " + b + ") & Show(" + a + " <> " + b + ") & Show(" + a + " < " + b +
           ") & Show(" + a + " > " + b + ") & Show(" + a + " <= " + b + ") & Show(" + a + " >= " + b + ")";
}

std::string ResultOf(const std::string& code) {
    VBScriptEngine engine;
    engine.AddCode(std::string(kShow) + code);
    return vb::CStr(engine.Eval("r"));
}

// Example: "100" against 1000 gives FTFTFT, since the text is the greater whatever its digits say.
const ComparisonCase kCases[] = {
    {"5", "4", "FTFTFT"},         {"\"100\"", "1000", "FTFTFT"}, {"1000", "\"100\"", "FTTFTF"},
    {"5", "\"4\"", "FTTFTF"},     {"5", "\"5\"", "FTTFTF"},      {"1.5", "\"1.5\"", "FTTFTF"},
    {"\"abc\"", "5", "FTFTFT"},   {"\"10\"", "\"9\"", "FTTFTF"}, {"\"a\"", "\"b\"", "FTTFTF"},
    {"\"a\"", "\"A\"", "FTFTFT"}, {"4", "4.0", "TFFFTT"},        {"Empty", "0", "TFFFTT"},
    {"Empty", "-1", "FTFTFT"},    {"Empty", "\"\"", "TFFFTT"},   {"Empty", "\"a\"", "FTTFTF"},
    {"Empty", "Empty", "TFFFTT"}, {"Null", "1", "NNNNNN"},       {"\"x\"", "Null", "NNNNNN"},
    {"Null", "Null", "NNNNNN"},   {"Empty", "Null", "NNNNNN"},
};

class ComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTest, OfVariablesFollowsTheVariantRule) {
    const ComparisonCase& c = GetParam();
    std::string code = std::string("a = ") + c.left + "\nb = " + c.right + "\nr = " + AllSix("a", "b") + "\n";
    EXPECT_EQ(ResultOf(code), c.expected) << code;
}

TEST_P(ComparisonTest, OfLiteralsAgreesWithVariables) {
    const ComparisonCase& c = GetParam();
    std::string code = "r = " + AllSix(c.left, c.right) + "\n";
    EXPECT_EQ(ResultOf(code), c.expected) << code;
}

INSTANTIATE_TEST_SUITE_P(Variants, ComparisonTest, ::testing::ValuesIn(kCases));

// The case of the other type stands first in both programs, so a match that converted would leave
// the wrong word in r.
TEST(SelectAndObjectComparisonTest, SelectCaseMatchesAsEqualsDoes) {
    EXPECT_EQ(
        ResultOf(
            "v = \"5\"\nSelect Case v\n Case 5\n  r = \"number\"\n Case \"5\"\n  r = \"text\"\nEnd Select\n"),
        "text");
    EXPECT_EQ(
        ResultOf(
            "v = 5\nSelect Case v\n Case \"5\"\n  r = \"text\"\n Case 5\n  r = \"number\"\nEnd Select\n"),
        "number");
}

TEST(SelectAndObjectComparisonTest, AnObjectComparesByItsDefaultValue) {
    EXPECT_EQ(
        ResultOf("Class D\n Public Default Property Get Value()\n  Value = 7\n End Property\nEnd Class\n"
                 "Set o = New D\nr = Show(o = 7) & Show(o < \"7\")\n"),
        "TT");
}

}  // namespace
}  // namespace vbs
