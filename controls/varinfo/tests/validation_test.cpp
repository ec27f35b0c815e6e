/*
 * Checks the single validation functions without a form: the value range and number pictures that
 * follow from length and decimals, the checks of single box texts, the formula check and the file
 * text rules. A failing check must return false and show exactly one message box, which the
 * headless base class records for comparison. Passing checks must show none.
 */
#include <gtest/gtest.h>

#include <limits>

#include "controls/varinfo/ValidationFunctions.h"
#include "controls/varinfo/tests/MessageLog.h"

namespace jxvarinfo {
namespace {

using varinfotest::Message;
using varinfotest::Messages;

class ValidationFunctions : public varinfotest::HeadlessTest {};

// The length counts the decimal point and, for the minimum, the minus sign. Length 6 with 2
// decimals leaves 3 whole digits, 999.99, and with a sign 2, -99.99. Where no digit is left beside
// the sign, as with length 1, the minimum is 0.
TEST_F(ValidationFunctions, PossibleValuesOfLengthAndDecimals) {
    struct Case {
        int16_t length, decimals;
        double max, min;
    };
    for (const Case& c : {Case{6, 2, 999.99, -99.99}, Case{4, 0, 9999, -999}, Case{3, 2, 0.99, 0},
                          Case{1, 0, 9, 0}, Case{2, 0, 99, -9}}) {
        SCOPED_TRACE(testing::Message() << "L" << c.length << " D" << c.decimals);
        EXPECT_DOUBLE_EQ(Max_Possible(c.length, c.decimals), c.max);
        EXPECT_DOUBLE_EQ(Min_Possible(c.length, c.decimals), c.min);
    }
    // 400 digits are more than a double can hold, so the result stops at the largest finite value
    // and not at infinity.
    EXPECT_EQ(Max_Possible(400, 0), std::numeric_limits<double>::max());
    EXPECT_EQ(Min_Possible(400, 0), -std::numeric_limits<double>::max());
}

// Limits are shown with one decimal more than values, so 2 decimals become 3. Without decimals the
// value picture ends in 0 and not in #, which makes a zero show as a digit.
TEST_F(ValidationFunctions, NumberPictures) {
    EXPECT_EQ(ValueFormat(6, 2), "###.00");
    EXPECT_EQ(LimitFormat(6, 2), "###.000");
    EXPECT_EQ(ValueFormat(4, 0), "###0");
    EXPECT_EQ(LimitFormat(4, 0), "####.0");
    EXPECT_EQ(FormatWith(12.3, LimitFormat(6, 2)), "12.300");
    EXPECT_EQ(FormatWith(-10, ValueFormat(6, 2)), "-10.00");
}

TEST_F(ValidationFunctions, EachCheckShowsItsMessage) {
    struct Case {
        bool (*check)();
        Message message;
    };
    // Blank, non-numeric and out-of-range texts have separate messages where a check tells them
    // apart. A length of 70000 doesn't fit 16 bits and is reported like a word, and so is a
    // negative number of decimals.
    const Case cases[] = {
        {[] { return Check_Name(""); }, {"Name of Variable is Invalid", "Name Field must not be Blank"}},
        {[] { return Check_Name("a\"b"); },
         {"Name of Variable is Invalid", "Double Quotes Not Permmited in Field"}},
        {[] { return Check_Length(""); }, {"Length Field Invalid", "Length cannot be blank"}},
        {[] { return Check_Length("x"); },
         {"Length Field Invalid", "Field must only contain numeric characters"}},
        {[] { return Check_Length("70000"); },
         {"Length Field Invalid", "Field must only contain numeric characters"}},
        {[] { return Check_Length("0"); }, {"Length Field Invalid", "Field Must Greater Than Zero"}},
        {[] { return Check_Decimal("", "6"); }, {"Decimal Field Invalid", "Decimal cannot be blank."}},
        {[] { return Check_Decimal("x", "6"); }, {"Decimal Field Invalid", "Field Must Be Numeric"}},
        {[] { return Check_Decimal("-1", "6"); }, {"Decimal Field Invalid", "Field Must Be Numeric"}},
        {[] { return Check_Decimal("6", "6"); },
         {"Decimal Field Invalid", "Decimal Field Is Greater Than Permited by Length field"}},
        {[] { return Check_SamplingPlan("a"); },
         {"Invalid Sampling Plan", "Sampling Plan field must only contain numeric characters"}},
        {[] { return Check_SamplingPlan("-1"); },
         {"Invalid Sampling Plan", "Sampling Plan field must be greater than or equal to 0"}},
        {[] { return Check_XRef("x\"y"); }, {"Invalid Xref", "Xref Field cannot contain Double Quotes"}},
        {[] { return Check_AvgCount(""); },
         {"Number of Values to Average Field Invalid", "Number of Values to Average cannot be blank"}},
        {[] { return Check_AvgCount("x"); },
         {"Number of Values to Average Field Invalid",
          "Number of Values to Average Field must only contain numeric characters."}},
        {[] { return Check_AvgCount("1"); },
         {"Number of Values to Average Field Invalid",
          "Number of Values to Average Field Must be Greater than or Equal to 2"}},
    };
    for (const Case& c : cases) {
        // Messages pile up otherwise, and the comparison would also find those of earlier cases.
        ui::headless::Clear();
        SCOPED_TRACE(c.message.text);
        EXPECT_FALSE(c.check());
        EXPECT_EQ(Messages(), std::vector<Message>{c.message});
    }
}

TEST_F(ValidationFunctions, PassingChecksShowNothing) {
    EXPECT_TRUE(Check_Name("Weight"));
    EXPECT_TRUE(Check_Length("6"));
    // The largest number of decimals for length 6 is 5, because the point takes one place; 6 is
    // refused in the test above.
    EXPECT_TRUE(Check_Decimal("5", "6"));
    // A blank length gives nothing to compare with, so the decimals pass here and the length check
    // reports the blank.
    EXPECT_TRUE(Check_Decimal("3", ""));
    EXPECT_TRUE(Check_Decimal("0", "1"));
    // The sampling plan may stay blank, unlike the average count.
    EXPECT_TRUE(Check_SamplingPlan(""));
    EXPECT_TRUE(Check_SamplingPlan("5"));
    EXPECT_TRUE(Check_XRef("A-1"));
    EXPECT_TRUE(Check_AvgCount("2"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ValidationFunctions, FormulaCheck) {
    struct Case {
        const char* formula;
        bool passes;
        Message message;
    };
    // All formulas are checked against 2 variables, so V3 is refused while V0 passes. A bracket
    // left open and one closed too often have different messages. Positions count from 1: in "V1 #
    // 2" the # is the 4th character, in "@AVG[V##..V##]" the first # is the 7th.
    const Case cases[] = {
        {"V1+V2", true, {}},
        {"@INT[V1]  ", true, {}},
        {"V0", true, {}},
        {"V3",
         false,
         {"Invalid Variable Reference",
          "Calculation Field is using the following Invalid Variable Reference:\r\nV3"}},
        {"(V1", false, {"Missing Bracket", "Calculation Field has a missing Closing Circle Bracket"}},
        {"V1)", false, {"Invalid Nesting", "Calculation Field has Invalid Nested Circle Braces"}},
        {"[V1", false, {"Missing Bracket", "Calculation Field has a missing Closing Square Bracket"}},
        {"V1]", false, {"Invalid Nesting", "Calculation Field has Invalid Nested Square Braces"}},
        {"V1 # 2", false, {"Invalid Character Found", "Invalid Character '#' was found at position 4"}},
        {"@AVG[V##..V##]",
         false,
         {"Invalid Character Found", "Invalid Character '#' was found at position 7"}},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(Check_Calculation(c.formula, 2), c.passes);
        if (c.passes)
            EXPECT_TRUE(Messages().empty());
        else
            EXPECT_EQ(Messages(), std::vector<Message>{c.message});
    }
}

// With no variable count the check can't tell which references exist, so even V99 passes.
TEST_F(ValidationFunctions, FormulaWithoutVariableListSkipsReferences) {
    EXPECT_TRUE(Check_Calculation("V99", std::nullopt));
}

TEST_F(ValidationFunctions, FileTextsAndLiveAddresses) {
    // Backslash and colon aren't in this list because full paths need them.
    for (const char* bad : {"a*b", "a!b", "a/b", "a<b", "a>b", "a|b", "a\"b"})
        EXPECT_FALSE(Check_FileText(bad)) << bad;
    EXPECT_TRUE(Check_FileText("C:\\Data\\flow.io"));
    // The prefix is matched whatever its case, and the colon belongs to it: DDE alone is no live
    // address.
    for (const char* live : {"DDE:App|T!I", "opc:x", "DnA:y"}) EXPECT_TRUE(Is_LiveAddress(live)) << live;
    for (const char* plain : {"XYZ:a|b", "C:\\x", "DDE", ""}) EXPECT_FALSE(Is_LiveAddress(plain)) << plain;
}

}  // namespace
}  // namespace jxvarinfo
