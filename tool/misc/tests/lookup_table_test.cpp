#include <gtest/gtest.h>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"
#include "tool/misc/LookupTable.h"

namespace {

using jxtool::NumLookup;
using jxtool::TxtLookup;
using vb::Variant;

constexpr const char* kGrades = "1, Low\r\n2|3|4,Medium\r\n5>10, High\r\nELSE,Other\r\n";

TEST(LookupTable, NumericKeysOfEveryKind) {
    jxtest::TempFolder temp;
    const std::string table = temp.Write("grades.tbl", kGrades).string();
    struct Case {
        Variant value;
        std::string result;
    } cases[] = {
        {Variant(1.0), "Low"},        {Variant(int32_t{3}), "Medium"},
        {Variant(5.0), "High"},       {Variant(std::string("10")), "High"},
        {Variant(10.5), "Other"},     {Variant(std::string("abc")), ""},
        {Variant(std::string()), ""}, {Variant::Null(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NumLookup(table, c.value), c.result) << vb::CStr(c.value);
}

TEST(LookupTable, BlanksTabsAndMixedKeys) {
    jxtest::TempFolder temp;
    struct Case {
        std::string lines;
        double value;
        std::string result;
    } cases[] = {
        {" 7 ,\tSeven\r\n", 7, "Seven"},
        {"ELSE,First\r\n7,Seven\r\n", 7, "First"},    // nothing after ELSE is reached
        {"1|5>9,Range\r\nELSE,Else\r\n", 1, "Else"},  // "|" and ">" together is a range, not a list
        {"a>b,Bad\r\nx|7,List\r\n", 7, "List"},       // a non-numeric range or list part never matches
        {"7\r\n,Empty\r\n7,Seven", 7, "Seven"},       // short lines and empty keys are skipped
    };
    for (const Case& c : cases) {
        const std::string table = temp.Write("t.tbl", c.lines).string();
        EXPECT_EQ(NumLookup(table, Variant(c.value)), c.result) << c.lines;
    }
}

TEST(LookupTable, SingleKeyThatIsNoNumberRaisesTypeMismatch) {
    jxtest::TempFolder temp;
    const std::string table = temp.Write("header.tbl", "Value,Result\r\n1,One\r\n").string();
    try {
        NumLookup(table, Variant(1.0));
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
    }
    EXPECT_EQ(TxtLookup(table, Variant(std::string("1"))), "One");
}

TEST(LookupTable, TextKeysIgnoreCaseAndBlanks) {
    jxtest::TempFolder temp;
    const std::string table =
        temp.Write("text.tbl", "ABC,Letters\r\nx | y ,List\r\nA>M,Early\r\n,Blank\r\nelse,Other\r\n")
            .string();
    struct Case {
        Variant value;
        std::string result;
    } cases[] = {
        {Variant(std::string(" abc ")), "Letters"},
        {Variant(std::string("Y")), "List"},
        {Variant(std::string("b")), "Early"},
        {Variant(std::string("M")), "Early"},
        {Variant(std::string("MA")), "Other"},
        {Variant(std::string("  ")), "Blank"},
        {Variant::Null(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TxtLookup(table, c.value), c.result);
}

TEST(LookupTable, MissingFileGivesEmptyText) {
    jxtest::TempFolder temp;
    const std::string missing = (temp / "none.tbl").string();
    EXPECT_EQ(NumLookup(missing, Variant(1.0)), "");
    EXPECT_EQ(TxtLookup(missing, Variant(std::string("A"))), "");
}

}  // namespace
