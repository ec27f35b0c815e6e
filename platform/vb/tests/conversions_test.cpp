/*
 * Checks the conversions between script values and numbers, text, booleans and dates, together
 * with the type names and numbers scripts see. Most tests are tables of an input with its expected
 * result or error number, run through ErrorOf, which yields 0 when nothing is raised. Strict
 * conversions need the whole text to be a number, while Val takes what it can from the front.
 * Number parsing is also compared bit by bit with the standard library's reading.
 */
#include "platform/vb/Conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/vb/DateTime.h"
#include "vb_test_util.h"

namespace vb {
namespace {

using vb::testing::ErrorOf;

const Variant kNull = Variant::Null();

// These short makers pin the stored type: a bare literal such as 3 would become a Long, so Integer
// and Byte inputs need the parameter's narrower type.
Variant I(int16_t v) {
    return Variant(v);
}
Variant L(int32_t v) {
    return Variant(v);
}
Variant B(uint8_t v) {
    return Variant(v);
}
// Takes the scaled integer, not the amount: Cur(25000) is 2.5.
Variant Cur(int64_t scaled) {
    return Variant(Currency{scaled});
}

// A conversion result or the error number it raises.
struct IntCase {
    Variant input;
    // Wider than the results of CInt, CByte and CLng, so one table type serves all three.
    int64_t expected;
    // 0 means the conversion must succeed; with another number, `expected` is not looked at.
    int32_t error = 0;
};

// Runs one integer conversion over a table. The result is compared only where success is expected,
// since a raising call never assigns `got`.
template <class Convert>
void CheckIntegers(const std::vector<IntCase>& cases, Convert convert) {
    for (const auto& c : cases) {
        SCOPED_TRACE(vb::testing::Describe(c.input));
        int64_t got = 0;
        EXPECT_EQ(ErrorOf([&] { got = convert(c.input); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// A half goes to the even neighbour before the range is checked. So 2147483647.5 becomes
// 2147483648 and overflows, while -2147483648.5 becomes -2147483648 and still fits. Currency
// follows the same rule: Cur(-25000) is -2.5 and gives -2, but Cur(-25001) is just past the half
// and gives -3. Hex text of four digits is read as a signed 16-bit number, so &HFFFF is -1, while
// &H10000 is 65536. Empty converts to 0, but an empty string is a type mismatch.
TEST(Conversions, CLngRoundsHalfToEvenAndRaises) {
    CheckIntegers(
        {
            {2.5, 2},
            {3.5, 4},
            {-2.5, -2},
            {-3.5, -4},
            {0.5, 0},
            {1.5, 2},
            {"  12  ", 12},
            {"2.5", 2},
            {"&HFF", 255},
            {"&HFFFF", -1},
            {"&H10000", 65536},
            {"1e3", 1000},
            {true, -1},
            {false, 0},
            {Variant(), 0},
            {Cur(25000), 2},
            {Cur(35000), 4},
            {Cur(-25000), -2},
            {Cur(-25001), -3},
            {Variant(Date{1.5}), 2},
            {B(255), 255},
            {2147483647.4, 2147483647},
            {2147483647.5, 0, err::Overflow},
            {-2147483648.5, -2147483648LL},
            {-2147483648.6, 0, err::Overflow},
            {std::nan(""), 0, err::Overflow},
            {"1e999", 0, err::Overflow},
            {Cur(std::numeric_limits<int64_t>::max()), 0, err::Overflow},
            {"abc", 0, err::TypeMismatch},
            {"", 0, err::TypeMismatch},
            {"1,000", 0, err::TypeMismatch},
            {"12abc", 0, err::TypeMismatch},
            {kNull, 0, err::InvalidUseOfNull},
            {Nothing(), 0, err::TypeMismatch},
            {Variant::Missing(), 0, err::TypeMismatch},
            {Variant::MakeArray({Variant(1.0)}), 0, err::TypeMismatch},
        },
        [](const Variant& v) { return CLng(v); });
}

TEST(Conversions, CIntAndCByteRanges) {
    CheckIntegers(
        {
            {32767.49, 32767},
            {32767.5, 0, err::Overflow},
            {-32768.5, -32768},
            {-32768.6, 0, err::Overflow},
            {L(40000), 0, err::Overflow},
            {"-32768", -32768},
        },
        [](const Variant& v) { return CInt(v); });
    CheckIntegers(
        {
            {254.5, 254},
            {255.5, 0, err::Overflow},
            {-0.5, 0},
            {I(-1), 0, err::Overflow},
            {true, 0, err::Overflow},
            {"200", 200},
        },
        [](const Variant& v) { return CByte(v); });
}

struct DoubleCase {
    Variant input;
    double expected;
    int32_t error = 0;
};

// The point is the decimal sign and a comma is refused. D works as an exponent letter like E, and
// &O17 is octal for 15. Forms that C's own number readers accept, such as "inf", "nan" and "0x10",
// must be refused here. A result too small for a Double becomes 0, while one too large raises
// Overflow, even when the digits before the exponent are tiny.
TEST(Conversions, CDblReadsTextWithoutLocale) {
    const DoubleCase cases[] = {
        {" 1.5 ", 1.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"+3", 3},
        {"1D2", 100},
        {"1.5E-3", 0.0015},
        {"&O17", 15},
        {"&h1f", 31},
        {"1e-400", 0},
        {Cur(12345), 1.2345},
        {I(-7), -7},
        {1.5, 1.5},
        {"1.5e", 0, err::TypeMismatch},
        {"e5", 0, err::TypeMismatch},
        {"-", 0, err::TypeMismatch},
        {".", 0, err::TypeMismatch},
        {"inf", 0, err::TypeMismatch},
        {"nan", 0, err::TypeMismatch},
        {"0x10", 0, err::TypeMismatch},
        {"1 2", 0, err::TypeMismatch},
        {"1,5", 0, err::TypeMismatch},
        {"&H", 0, err::TypeMismatch},
        {"&HG", 0, err::TypeMismatch},
        {"&H123456789", 0, err::Overflow},
        {"1e309", 0, err::Overflow},
        {"0.00000000001e320", 0, err::Overflow},
        {kNull, 0, err::InvalidUseOfNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vb::testing::Describe(c.input));
        double got = 0;
        EXPECT_EQ(ErrorOf([&] { got = CDbl(c.input); }), c.error);
        if (c.error == 0) {
            // Compared exactly, without a tolerance: an error in the last bit of the Double fails
            // the test.
            EXPECT_EQ(got, c.expected);
        }
    }
}

// Short texts take a quicker reading than long ones; both must give the correctly rounded Double.
TEST(Conversions, ParseNumberIsCorrectlyRoundedForShortAndLongTexts) {
    // The reference reading: from_chars gives the Double nearest to the text.
    const auto exact = [](const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    // The texts cover leading and trailing zeros, a missing whole or fraction part, and lengths
    // around the 15 to 17 digits a Double can carry. 9007199254740993 is 2^53 + 1, which no Double
    // can hold; it lies halfway between two neighbours and must go to the even one,
    // 9007199254740992.
    const std::vector<std::string> texts = {"0",
                                            "7",
                                            "0.1",
                                            "0.3",
                                            ".5",
                                            "5.",
                                            "000123.450",
                                            "900",
                                            "50",
                                            "1000.00",
                                            "99999.999",
                                            "0.000000000000001",
                                            "123456789012345",
                                            "1234567890123456",
                                            "12345678.9012345",
                                            "1234567890.123456",
                                            "9007199254740993",
                                            "0.1234567890123456789",
                                            "3.14159265358979"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<double> number = ParseNumber(text);
        // Stops the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(std::bit_cast<uint64_t>(*number), std::bit_cast<uint64_t>(exact(text)));
        const std::optional<double> negative = ParseNumber("-" + text);
        ASSERT_TRUE(negative.has_value());
        // Comparing bits tells -0.0 from 0.0, which == treats as equal. So "-0" must come out as
        // negative zero.
        EXPECT_EQ(std::bit_cast<uint64_t>(*negative), std::bit_cast<uint64_t>(-exact(text)));
    }
    // Every split of many digit strings into whole and fraction digits.
    std::mt19937_64 random(53);
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so each run
    // tests the same texts.
    for (int round = 0; round < 2000; ++round) {
        // The modulus keeps the number below 10^18, that is to at most 18 digits; the next line
        // cuts it to a random length of at least one digit.
        std::string digits = std::to_string(random() % 1000000000000000000ULL);
        digits.resize(1 + random() % digits.size());
        // Both ends are included: the digits 123 give ".123", "1.23", "12.3" and "123.".
        for (size_t point = 0; point <= digits.size(); ++point) {
            const std::string text = digits.substr(0, point) + "." + digits.substr(point);
            SCOPED_TRACE(text);
            EXPECT_EQ(std::bit_cast<uint64_t>(ParseNumber(text).value()),
                      std::bit_cast<uint64_t>(exact(text)));
        }
    }
}

TEST(Conversions, CSngAndCCur) {
    EXPECT_EQ(CSng("0.1"), 0.1f);
    // The largest Single is about 3.4E+38.
    EXPECT_EQ(ErrorOf([] { CSng(1e39); }), err::Overflow);
    EXPECT_EQ(CCur(1.5).scaled, 15000);
    EXPECT_EQ(CCur("0.1").scaled, 1000);
    EXPECT_EQ(CCur(1.23455).scaled, 12346);  // the written half, to even
    EXPECT_EQ(CCur(1.23445).scaled, 12344);
    // Scaled this is -0.5, which rounds to the even 0.
    EXPECT_EQ(CCur(-0.00005).scaled, 0);
    EXPECT_EQ(CCur(I(-3)).scaled, -30000);
    // Scaled by 10,000 this would be 1E+19, beyond the 64-bit limit of about 9.22E+18.
    EXPECT_EQ(ErrorOf([] { CCur(1e15); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CCur(kNull); }), err::InvalidUseOfNull);
}

// Text may be True or False in any case, or a number. A number is true when it is not zero, and
// nothing is rounded first: 0.25 is true, and so is Cur(1), which is 0.0001. Empty is False, but
// an empty string is a type mismatch.
TEST(Conversions, CBool) {
    struct Case {
        Variant input;
        bool expected;
        int32_t error = 0;
    };
    const Case cases[] = {
        {"True", true},
        {"false", false},
        {"TRUE", true},
        {"0", false},
        {"-1", true},
        {" 2.5 ", true},
        {0.0, false},
        {0.25, true},
        {Cur(1), true},
        {Variant(), false},
        {"yes", false, err::TypeMismatch},
        {"", false, err::TypeMismatch},
        {kNull, false, err::InvalidUseOfNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vb::testing::Describe(c.input));
        bool got = false;
        EXPECT_EQ(ErrorOf([&] { got = CBool(c.input); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(Conversions, CStrWritesTheLanguagesNumberForms) {
    struct Case {
        Variant input;
        const char* expected;
    };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},
        {-9E+99, "-9E+99"},
        {1E+15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {100.0, "100"},
        {-1234.5678, "-1234.5678"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e-300, "1E-300"},
        {-9999.0, "-9999"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.677722E+07"},  // more digits than a Single shows
        {1e10f, "1E+10"},
        {I(-32768), "-32768"},
        {L(2147483647), "2147483647"},
        {B(255), "255"},
        {Cur(-5000), "-0.5"},
        {Cur(123456789), "12345.6789"},
        {Cur(70000), "7"},
        {Cur(std::numeric_limits<int64_t>::min()), "-922337203685477.5808"},
        {true, "True"},
        {false, "False"},
        {Variant(), ""},
        {"text", "text"},
        {Variant(Variant::Bytes{'a', 'b'}), "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CStr(c.input), c.expected);
    }
    // A Date takes its text from DateToString, so the two must agree on the form.
    EXPECT_EQ(CStr(Variant(Date{36526.5})), DateToString(36526.5));
    EXPECT_EQ(ErrorOf([] { CStr(kNull); }), err::InvalidUseOfNull);
    EXPECT_EQ(ErrorOf([] { CStr(Nothing()); }), err::TypeMismatch);
}

// Reading stops at the first character that cannot continue the number, and no number at all gives
// 0. Blanks are skipped even between digits, so "1 2 3" is 123. An exponent without digits is
// dropped: "1e+" is 1. A comma ends the number, and "0x1A" stops after its 0.
TEST(Conversions, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"  12.5abc", 12.5}, {"&H1F", 31}, {"&HFFFF", -1},   {"&hffffffff", -1}, {"&H1fzz", 31},
        {"&O17", 15},        {"&17", 0},   {"&H", 0},        {"1 2 3", 123},     {"", 0},
        {"abc", 0},          {"-5", -5},   {"  -  4", -4},   {"+5", 5},          {"1e3x", 1000},
        {"1e", 1},           {"1e+", 1},   {"12.5.6", 12.5}, {".5", 0.5},        {"1,5", 1},
        {"1D2", 100},        {"\t7\n", 7}, {"-", 0},         {"2.5E-1", 0.25},   {"0x1A", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Val(c.text), c.expected);
    }
    // Leniency ends at the range: a number too large still raises.
    EXPECT_EQ(ErrorOf([] { Val("1e999"); }), err::Overflow);
}

// A number that is not negative gets a blank where the minus would stand, and negative zero counts
// as not negative.
TEST(Conversions, StrLeavesRoomForTheSign) {
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Str(0.5), " 0.5");
    EXPECT_EQ(Str(-0.0), " 0");
    EXPECT_EQ(Str(-9E+99), "-9E+99");
}

// IsNumeric must agree with the two helpers: where it says no, one gives 0 and the other Null.
// Text whose number is too large, such as "1e999", is not numeric, and neither is a Date, although
// it is stored as a Double.
TEST(Conversions, IsNumericAndTheNumberHelpers) {
    struct Case {
        Variant input;
        bool numeric;
        double orZero;
    };
    const Case cases[] = {
        {Variant(), true, 0},  // numeric, yet both helpers treat it as missing
        {kNull, false, 0},
        {"12", true, 12},
        {" 1e5 ", true, 1e5},
        {"&H10", true, 16},
        {"", false, 0},
        {"abc", false, 0},
        {"1,000", false, 0},
        {"1e999", false, 0},
        {Variant(Date{36526}), false, 0},
        {true, true, -1},
        {Cur(25000), true, 2.5},
        {I(3), true, 3},
        {Nothing(), false, 0},
        {Variant::Missing(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vb::testing::Describe(c.input));
        EXPECT_EQ(IsNumeric(c.input), c.numeric);
        EXPECT_EQ(NumberOrZero(c.input), c.orZero);
        Variant orNull = NumberOrNull(c.input);
        // Empty is the exception: IsNumeric accepts it, yet NumberOrNull must return Null.
        if (c.numeric && !c.input.IsEmpty()) {
            // The helper returns a Double whatever type came in, so True becomes -1.0. Without
            // this check, get<double>() would throw on another type.
            ASSERT_TRUE(orNull.holds<double>());
            EXPECT_EQ(orNull.get<double>(), c.orZero);
        } else {
            EXPECT_TRUE(orNull.IsNull());
        }
    }
}

// Numbers, and text that holds a number, are taken as serials; other text is read as a date. 36526
// is 2000-01-01. The value 3e6 overflows because the last date, 9999-12-31, is 2958465.
TEST(Conversions, CDate) {
    EXPECT_EQ(CDate(Variant(Date{36526.25})), 36526.25);
    EXPECT_EQ(CDate(36526.5), 36526.5);
    EXPECT_EQ(CDate("36526"), 36526);
    EXPECT_EQ(CDate("2000-01-01"), 36526);
    EXPECT_EQ(CDate(Variant()), 0);
    EXPECT_EQ(ErrorOf([] { CDate("no date"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { CDate(3e6); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CDate(kNull); }), err::InvalidUseOfNull);
}

TEST(Conversions, TypeNameAndVarType) {
    // An object supplies its own type name, while its type number remains 9.
    struct Ok : Object {
        std::string TypeName() const override { return "Field"; }
    };
    struct Case {
        Variant input;
        const char* name;
        int varType;
    };
    // Nothing has the type number of an object but its own name. Arrays combine 0x2000 with the
    // element type: 0x200C is 0x2000 + 12 and 0x2011 is 0x2000 + 17.
    const Case cases[] = {
        {Variant(), "Empty", 0},
        {kNull, "Null", 1},
        {I(1), "Integer", 2},
        {L(1), "Long", 3},
        {1.0f, "Single", 4},
        {1.0, "Double", 5},
        {Cur(1), "Currency", 6},
        {Variant(Date{1}), "Date", 7},
        {"", "String", 8},
        {Nothing(), "Nothing", 9},
        {Variant(ObjectPtr(std::make_shared<Ok>())), "Field", 9},
        {Variant::Missing(), "Error", 10},
        {true, "Boolean", 11},
        {B(1), "Byte", 17},
        {Variant::MakeArray({Variant(1.0)}), "Variant()", 0x200C},
        {Variant(Variant::Bytes{1}), "Byte()", 0x2011},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TypeName(c.input), c.name);
        EXPECT_EQ(VarTypeOf(c.input), c.varType);
    }
}

}  // namespace
}  // namespace vb
