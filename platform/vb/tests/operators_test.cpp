/*
 * Runs the Variant operators over tables of operands and checks the subtype of the result as well
 * as its value. Outcome turns a returned value or a thrown error into one text, so a single table
 * can expect "Integer 3", "Null" and "error 13". Check feeds it the binary operators, while the
 * unary operators and the side-by-side comparisons loop over tables of their own. IsTrue and the
 * sort order of CompareVariants are tested directly.
 */
#include "platform/vb/Operators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vb_test_util.h"

namespace vb {
namespace {

using vb::testing::Describe;
using vb::testing::ErrorOf;

const Variant kNull = Variant::Null();
// A default-built Variant is Empty: it acts as 0 beside a number and as "" beside a text.
const Variant kEmpty;

// The parameter type fixes the subtype, here Integer. The tables depend on it, since the operand
// subtypes decide the result's subtype.
Variant I(int16_t v) {
    return Variant(v);
}
Variant L(int32_t v) {
    return Variant(v);
}
Variant B(uint8_t v) {
    return Variant(v);
}
Variant S(float v) {
    return Variant(v);
}
// Counts in ten-thousandths: Cur(15000) is 1.5 and Cur(1) is 0.0001, the smallest step.
Variant Cur(int64_t scaled) {
    return Variant(Currency{scaled});
}
// Takes a day serial: 36526 is 2000-01-01, and a fraction is a part of a day.
Variant D(double serial) {
    return Variant(Date{serial});
}

using Binary = Variant (*)(const Variant&, const Variant&);

// expected is Describe() of the result ("Integer 3", "Null") or "error <n>".
struct BinaryCase {
    // Used only in the failure trace; op decides what runs.
    const char* name;
    Binary op;
    Variant a;
    Variant b;
    const char* expected;
};

// ErrorOf gives 0 when the call did not fail. Otherwise text was never assigned, and the error
// number is reported instead.
std::string Outcome(const std::function<Variant()>& call) {
    std::string text;
    int32_t error = ErrorOf([&] { text = Describe(call()); });
    return error ? "error " + std::to_string(error) : text;
}

void Check(const std::vector<BinaryCase>& cases) {
    for (const auto& c : cases) {
        // Names the operands of a failing row; EXPECT then lets the remaining rows run.
        SCOPED_TRACE(std::string(Describe(c.a)) + " " + c.name + " " + Describe(c.b));
        EXPECT_EQ(Outcome([&] { return c.op(c.a, c.b); }), c.expected);
    }
}

// A result too big for its subtype moves up: Byte 200 + 100 becomes Integer, 32767 + 1 Long, and
// 2147483647 + 1 Double. Currency, Date and Double have nowhere to go and give error 6. True
// counts as -1, so True + True is -2. Two texts are joined, but a text beside a number is
// converted, so "1" + 2 is 3.
TEST(Operators, AddWidensAndConcatenates) {
    Check({
        {"+", Add, I(1), I(2), "Integer 3"},
        {"+", Add, I(32767), I(1), "Long 32768"},
        {"+", Add, L(2147483647), I(1), "Double 2147483648"},
        {"+", Add, B(1), B(2), "Byte 3"},
        {"+", Add, B(200), B(100), "Integer 300"},
        {"+", Add, true, true, "Integer -2"},
        {"+", Add, B(1), true, "Integer 0"},
        {"+", Add, S(1.5f), I(1), "Single 2.5"},
        {"+", Add, S(1.5f), L(1), "Double 2.5"},
        {"+", Add, Cur(15000), 0.25, "Currency 1.75"},
        {"+", Add, 0.1, 0.2, "Double 0.3"},
        {"+", Add, "1", "2", "String 12"},
        {"+", Add, "1", I(2), "Double 3"},
        {"+", Add, I(2), " 1.5 ", "Double 3.5"},
        {"+", Add, "abc", I(2), "error 13"},
        {"+", Add, D(36526), I(1), "Date 36527"},
        {"+", Add, D(2958465), I(1), "error 6"},
        {"+", Add, kEmpty, kEmpty, "Integer 0"},
        {"+", Add, kEmpty, "x", "String x"},
        {"+", Add, "x", kEmpty, "String x"},
        {"+", Add, kEmpty, B(5), "Byte 5"},
        {"+", Add, kNull, I(1), "Null"},
        {"+", Add, "a", kNull, "Null"},
        {"+", Add, 1e308, 1e308, "error 6"},
        {"+", Add, Nothing(), I(1), "error 13"},
        {"+", Add, Cur(INT64_MAX), Cur(1), "error 6"},
    });
}

// Two texts are numbers here, unlike under +. Date less Date is a span in days, a Double, while
// Date less a number stays a Date. Currency products round halves to even at the fourth decimal:
// 0.0001 * 0.5 is half a step and gives 0, and 0.0003 * 0.5 is one and a half steps and gives
// 0.0002.
TEST(Operators, SubAndMul) {
    Check({
        {"-", Sub, D(36527.5), D(36526), "Double 1.5"},
        {"-", Sub, D(36527), I(1), "Date 36526"},
        {"-", Sub, I(-32768), I(1), "Long -32769"},
        {"-", Sub, B(1), B(2), "Integer -1"},
        {"-", Sub, "5", "3", "Double 2"},
        {"-", Sub, "a", "b", "error 13"},
        {"-", Sub, kNull, kNull, "Null"},
        {"*", Mul, I(200), I(200), "Long 40000"},
        {"*", Mul, L(100000), L(100000), "Double 10000000000"},
        {"*", Mul, Cur(15000), I(3), "Currency 4.5"},
        {"*", Mul, Cur(15000), 2.0, "Double 3"},
        {"*", Mul, Cur(15000), S(0.5f), "Currency 0.75"},
        {"*", Mul, Cur(1), Cur(5000), "Currency 0"},
        {"*", Mul, Cur(3), Cur(5000), "Currency 0.0002"},
        {"*", Mul, Cur(-3), Cur(5000), "Currency -0.0002"},
        {"*", Mul, D(2), I(3), "Double 6"},
        {"*", Mul, true, true, "Integer 1"},
        {"*", Mul, "2", "3", "Double 6"},
        {"*", Mul, 1e200, 1e200, "error 6"},
        {"*", Mul, kEmpty, I(5), "Integer 0"},
    });
}

TEST(Operators, DivisionFamily) {
    Check({
        {"/", Div, I(1), I(3), "Double 0.333333333333333"},
        {"/", Div, I(1), I(0), "error 11"},
        {"/", Div, I(1), kEmpty, "error 11"},
        {"/", Div, 0.0, 0.0, "error 6"},
        {"/", Div, S(1), I(4), "Single 0.25"},
        {"/", Div, L(1), S(2), "Double 0.5"},
        {"/", Div, Cur(10000), I(4), "Double 0.25"},
        {"/", Div, kNull, I(0), "Null"},
        {"/", Div, "9", "3", "Double 3"},
        {"\\", IntDiv, I(7), I(2), "Integer 3"},
        {"\\", IntDiv, 7.5, I(2), "Long 4"},
        {"\\", IntDiv, 6.5, I(2), "Long 3"},
        {"\\", IntDiv, I(-7), I(2), "Integer -3"},
        {"\\", IntDiv, I(-32768), I(-1), "Long 32768"},
        {"\\", IntDiv, B(7), B(2), "Byte 3"},
        {"\\", IntDiv, "7", I(2), "Long 3"},
        {"\\", IntDiv, I(5), I(0), "error 11"},
        {"\\", IntDiv, I(5), 0.4, "error 11"},
        {"\\", IntDiv, 3e9, I(2), "error 6"},
        {"\\", IntDiv, kNull, I(0), "Null"},
        {"Mod", Mod, I(-7), I(3), "Integer -1"},
        {"Mod", Mod, I(7), I(-3), "Integer 1"},
        {"Mod", Mod, 5.5, I(4), "Long 2"},
        {"Mod", Mod, L(-2147483647 - 1), I(-1), "Long 0"},
        {"Mod", Mod, I(5), I(0), "error 11"},
        {"Mod", Mod, I(5), kNull, "Null"},
        {"^", Pow, I(2), I(10), "Double 1024"},
        {"^", Pow, I(2), I(-1), "Double 0.5"},
        {"^", Pow, I(-8), I(3), "Double -512"},
        {"^", Pow, I(-8), 1.0 / 3, "error 5"},
        {"^", Pow, I(0), I(-1), "error 5"},
        {"^", Pow, I(0), I(0), "Double 1"},
        {"^", Pow, I(10), I(400), "error 6"},
        {"^", Pow, kNull, I(2), "Null"},
    });
}

TEST(Operators, ConcatCountsNullAsEmptyText) {
    Check({
        {"&", Concat, kNull, kNull, "Null"},
        {"&", Concat, kNull, "a", "String a"},
        {"&", Concat, "a", kNull, "String a"},
        {"&", Concat, I(1), I(2), "String 12"},
        {"&", Concat, 0.1 + 0.2, "", "String 0.3"},
        {"&", Concat, true, kEmpty, "String True"},
        {"&", Concat, kEmpty, kEmpty, "String "},
        {"&", Concat, Nothing(), "a", "error 13"},
    });
}

// The result is Null unless the known operand alone settles all bits. 0 settles And, and True,
// with all bits set, settles Or; 5 leaves bits open, so Null Or 5 is Null. Imp works as (Not a) Or
// b, so False on the left or True on the right settles it. Xor and Eqv need both operands.
TEST(Operators, LogicalWithNullFollowsThreeValuedRules) {
    Check({
        {"And", And, true, kNull, "Null"},
        {"And", And, false, kNull, "Boolean False"},
        {"And", And, kNull, I(0), "Integer 0"},
        {"And", And, kNull, kNull, "Null"},
        {"Or", Or, true, kNull, "Boolean True"},
        {"Or", Or, kNull, false, "Null"},
        {"Or", Or, kNull, I(5), "Null"},
        {"Xor", Xor, kNull, true, "Null"},
        {"Eqv", Eqv, kNull, true, "Null"},
        {"Imp", Imp, true, kNull, "Null"},
        {"Imp", Imp, false, kNull, "Boolean True"},
        {"Imp", Imp, kNull, true, "Boolean True"},
        {"Imp", Imp, kNull, false, "Null"},
    });
}

TEST(Operators, LogicalOnNumbersIsBitwise) {
    Check({
        {"And", And, true, false, "Boolean False"},
        {"Or", Or, false, true, "Boolean True"},
        {"Xor", Xor, true, true, "Boolean False"},
        {"Eqv", Eqv, false, false, "Boolean True"},
        {"Imp", Imp, true, false, "Boolean False"},
        {"And", And, I(12), I(10), "Integer 8"},
        {"Or", Or, B(12), I(3), "Integer 15"},
        {"Or", Or, B(12), B(3), "Byte 15"},
        {"And", And, true, I(1), "Integer 1"},
        {"Xor", Xor, L(5), I(1), "Long 4"},
        {"Eqv", Eqv, I(0), I(0), "Integer -1"},
        {"Imp", Imp, I(0), I(0), "Integer -1"},
        {"And", And, 3.7, I(1), "Long 0"},
        {"And", And, "6", I(3), "Long 2"},
        {"And", And, "x", I(3), "error 13"},
        {"Or", Or, 3e9, I(1), "error 6"},
    });
}

// Neg widens where the subtype cannot hold the result, as with Byte 5 to Integer -5. Not keeps a
// whole subtype, so Byte 0 becomes 255, and it rounds a Double first: 1.5 becomes 2, and Not 2 is
// -3.
TEST(Operators, UnaryOperators) {
    struct Case {
        const char* name;
        Variant (*op)(const Variant&);
        Variant a;
        const char* expected;
    };
    const Case cases[] = {
        {"-", Neg, I(-32768), "Long 32768"}, {"-", Neg, L(-2147483647 - 1), "Double 2147483648"},
        {"-", Neg, true, "Integer 1"},       {"-", Neg, B(5), "Integer -5"},
        {"-", Neg, kEmpty, "Integer 0"},     {"-", Neg, "3", "Double -3"},
        {"-", Neg, S(1.5f), "Single -1.5"},  {"-", Neg, Cur(15000), "Currency -1.5"},
        {"-", Neg, D(1), "Date -1"},         {"-", Neg, kNull, "Null"},
        {"-", Neg, "x", "error 13"},         {"Not", Not, true, "Boolean False"},
        {"Not", Not, I(0), "Integer -1"},    {"Not", Not, B(0), "Byte 255"},
        {"Not", Not, L(0), "Long -1"},       {"Not", Not, 1.5, "Long -3"},
        {"Not", Not, kEmpty, "Integer -1"},  {"Not", Not, kNull, "Null"},
        {"Not", Not, "abc", "error 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + Describe(c.a));
        EXPECT_EQ(Outcome([&] { return c.op(c.a); }), c.expected);
    }
}

// Two texts compare by character code, so "10" is below "9" and "B" below "a"; \xE9 must come
// after z, which a signed char comparison would reverse. A number against a numeric text compares
// by value, so 5 is below "10", and against other text the number is lower. Single 0.1 differs
// from Double 0.1 once widened.
TEST(Operators, Comparisons) {
    Check({
        {"=", Eq, I(1), 1.0, "Boolean True"},
        {"<", Lt, "abc", "abd", "Boolean True"},
        {"<", Lt, "a", "B", "Boolean False"},
        {"<", Lt, "\xE9", "z", "Boolean False"},
        {"=", Eq, I(5), "5", "Boolean True"},
        {"=", Eq, " 5.0 ", I(5), "Boolean True"},
        {"<", Lt, I(5), "10", "Boolean True"},
        {"<", Lt, "10", "9", "Boolean True"},
        {"<", Lt, I(5), "abc", "Boolean True"},
        {">", Gt, "abc", I(5), "Boolean True"},
        {"<", Lt, 1e300, "1e999", "Boolean True"},
        {"=", Eq, kNull, kNull, "Null"},
        {"<>", Ne, I(1), kNull, "Null"},
        {"=", Eq, kEmpty, I(0), "Boolean True"},
        {"=", Eq, kEmpty, "", "Boolean True"},
        {"<", Lt, kEmpty, "a", "Boolean True"},
        {"=", Eq, kEmpty, kEmpty, "Boolean True"},
        {"=", Eq, true, I(-1), "Boolean True"},
        {"=", Eq, Cur(15000), 1.5, "Boolean True"},
        {">", Gt, Cur(1), Cur(0), "Boolean True"},
        {"=", Eq, S(0.1f), 0.1, "Boolean False"},
        {"=", Eq, D(36526), "2000-01-01", "Boolean True"},
        {"<", Lt, D(36526), "2000-01-02", "Boolean True"},
        {">=", Ge, I(2), I(2), "Boolean True"},
        {"<=", Le, I(3), I(2), "Boolean False"},
        {"<>", Ne, "a", "A", "Boolean True"},
        {"=", Eq, Nothing(), I(1), "error 13"},
        {"=", Eq, Variant::MakeArray(std::vector<Variant>{}), I(1), "error 13"},
    });
}

// Where the two rules part: a number against a text. The rule for typed texts converts a numeric
// text; the rule for Variants (script code) never does, and the number is the smaller.
TEST(Operators, TypedAndVariantComparisonsSideBySide) {
    struct Row {
        Variant a, b;
        const char* typedLt;
        const char* variantLt;
        const char* typedEq;
        const char* variantEq;
    };
    // In the first row the typed rule reads "100" as 100, which is below 1000. The Variant rule
    // keeps it a text, and a text is never below a number, so the answer is False.
    const Row rows[] = {
        {"100", L(1000), "Boolean True", "Boolean False", "Boolean False", "Boolean False"},
        {I(5), "4", "Boolean False", "Boolean True", "Boolean False", "Boolean False"},
        {I(5), "5", "Boolean False", "Boolean True", "Boolean True", "Boolean False"},
        {" 5.0 ", I(5), "Boolean False", "Boolean False", "Boolean True", "Boolean False"},
        {D(36526), "2000-01-01", "Boolean False", "Boolean True", "Boolean True", "Boolean False"},
        {true, "-1", "Boolean False", "Boolean True", "Boolean True", "Boolean False"},
        {I(5), "abc", "Boolean True", "Boolean True", "Boolean False", "Boolean False"},
        {"abc", I(5), "Boolean False", "Boolean False", "Boolean False", "Boolean False"},
        {"10", "9", "Boolean True", "Boolean True", "Boolean False", "Boolean False"},
        {I(4), 4.0, "Boolean False", "Boolean False", "Boolean True", "Boolean True"},
        {kEmpty, I(0), "Boolean False", "Boolean False", "Boolean True", "Boolean True"},
        {kEmpty, "", "Boolean False", "Boolean False", "Boolean True", "Boolean True"},
        {kEmpty, "a", "Boolean True", "Boolean True", "Boolean False", "Boolean False"},
        {kNull, "a", "Null", "Null", "Null", "Null"},
        {I(1), kNull, "Null", "Null", "Null", "Null"},
        {Nothing(), "a", "error 13", "error 13", "error 13", "error 13"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(Describe(r.a) + " against " + Describe(r.b));
        EXPECT_EQ(Outcome([&] { return Lt(r.a, r.b); }), r.typedLt);
        EXPECT_EQ(Outcome([&] { return LtAsVariants(r.a, r.b); }), r.variantLt);
        EXPECT_EQ(Outcome([&] { return Eq(r.a, r.b); }), r.typedEq);
        EXPECT_EQ(Outcome([&] { return EqAsVariants(r.a, r.b); }), r.variantEq);
        // The other four follow from these two under each rule.
        const bool nullOrError = r.variantLt[0] != 'B';
        // Only texts starting with "Boolean" carry an answer to derive the others from.
        if (nullOrError) continue;
        const bool lt = std::string(r.variantLt) == "Boolean True";
        const bool eq = std::string(r.variantEq) == "Boolean True";
        EXPECT_EQ(CBool(NeAsVariants(r.a, r.b)), !eq);
        // For 5 against "4" the Variant rule has lt true and eq false, so Ne and Le hold while Gt
        // and Ge do not.
        EXPECT_EQ(CBool(LeAsVariants(r.a, r.b)), lt || eq);
        EXPECT_EQ(CBool(GtAsVariants(r.a, r.b)), !lt && !eq);
        EXPECT_EQ(CBool(GeAsVariants(r.a, r.b)), !lt);
    }
}

// Null counts as false instead of failing. 0.001 is true, so a fraction must not be rounded to a
// whole number before the test.
TEST(Operators, IsTrue) {
    EXPECT_FALSE(IsTrue(kNull));
    EXPECT_FALSE(IsTrue(kEmpty));
    EXPECT_TRUE(IsTrue("True"));
    EXPECT_FALSE(IsTrue("0"));
    EXPECT_TRUE(IsTrue(I(2)));
    EXPECT_TRUE(IsTrue(0.001));
    EXPECT_EQ(ErrorOf([] { IsTrue("abc"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { IsTrue(Nothing()); }), err::TypeMismatch);
}

// std::sort needs a consistent order, so kinds are ranked first: Null, Empty, numbers, texts,
// Nothing. Within the numbers the subtype does not count: Date 2 comes before Double 2.5, and Long
// 9 before Integer 10.
TEST(Operators, CompareVariantsIsATotalOrderForSorting) {
    // Mixed values where the operators would disagree with themselves ("10" < "9", 9 < "10", "9" = 9).
    std::vector<Variant> values = {"b",  I(10), kNull, "9", kEmpty,    "B",
                                   L(9), "10",  D(2),  2.5, Nothing(), "a"};
    // Strictly below 0, since std::sort requires that equal values are not less than each other.
    std::sort(values.begin(), values.end(),
              [](const Variant& x, const Variant& y) { return CompareVariants(x, y) < 0; });
    std::vector<std::string> order;
    for (const auto& v : values) order.push_back(Describe(v));
    // No two values tie, so the unstable sort has just one correct result.
    EXPECT_EQ(order, (std::vector<std::string>{"Null", "Empty", "Date 2", "Double 2.5", "Long 9",
                                               "Integer 10", "String 10", "String 9", "String B", "String a",
                                               "String b", "Nothing"}));

    // With true as the third argument case is ignored: "a" comes before "B" and "b" equals "B".
    // With false "b" comes after "B".
    EXPECT_EQ(CompareVariants("a", "B", true), -1);
    EXPECT_EQ(CompareVariants("b", "B", true), 0);
    EXPECT_EQ(CompareVariants("b", "B", false), 1);
    EXPECT_EQ(CompareVariants(Cur(1), Cur(2)), -1);
}

}  // namespace
}  // namespace vb
