/*
 * Checks the free functions that define a column: the number range and picture that follow from a
 * field's length and decimals, the codes for type and limit letters, the reading of a value as a
 * number, and the expanding, sorting and shortening of variable lists. The tests share no state,
 * and results come back as return values except for the range, which is written to two reference
 * arguments.
 */
#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "select/ColumnFormats.h"
#include "select/VariableLists.h"

namespace jxselect {
namespace {

TEST(ColumnDefinitionTest, FieldRange) {
    struct Case {
        int16_t length, decimals;
        double minimum, maximum;
    };
    // The point and the decimals take their characters first, and a minus sign costs one more
    // digit. Length 6 with 2 decimals leaves three whole digits, so 999.99, but -99.99; length 3
    // with 2 decimals has no room for a sign, so the minimum is 0.
    for (const Case& c : {Case{6, 2, -99.99, 999.99}, Case{4, 0, -999, 9999}, Case{3, 2, 0, 0.99},
                          Case{8, 0, -9999999, 99999999}}) {
        // Starts at a value that no case expects, so an argument left unwritten fails.
        double minimum = 1, maximum = 1;
        SetFieldRange(c.length, c.decimals, minimum, maximum);
        EXPECT_DOUBLE_EQ(minimum, c.minimum) << c.length << "," << c.decimals;
        EXPECT_DOUBLE_EQ(maximum, c.maximum) << c.length << "," << c.decimals;
    }
    double minimum = 0, maximum = 0;
    // Two decimals and their point need three characters, so a length of 2 is refused.
    EXPECT_THROW(SetFieldRange(2, 2, minimum, maximum), vb::Error);
}

TEST(ColumnDefinitionTest, ColumnFormat) {
    struct Case {
        int32_t type;
        int16_t length, decimals;
        const char* format;
    };
    // The picture is as wide as the field: length 8 with 2 decimals gives the eight characters
    // "####0.00". Types 1, 0 and 8 get no picture.
    for (const Case& c : {Case{4, 5, 0, "####0"}, Case{4, 1, 0, "0"}, Case{5, 8, 2, "####0.00"},
                          Case{7, 3, 2, ".00"}, Case{1, 10, 0, ""}, Case{0, 8, 0, ""}, Case{8, 8, 0, ""}})
        EXPECT_EQ(GetColumnFormat(c.type, c.length, c.decimals), c.format) << c.type << "," << c.length;
}

TEST(ColumnDefinitionTest, TypeAndLimitCodes) {
    EXPECT_EQ(GetFieldTypeCode("n"), 4);
    EXPECT_EQ(GetFieldTypeCode("L"), 3);
    EXPECT_EQ(GetFieldTypeCode("D"), 0);
    EXPECT_EQ(GetLimitTypeCode("f"), 2);
    EXPECT_EQ(GetLimitTypeCode("B"), 0);
    // An unknown letter gives the same code as "B", so the result cannot tell them apart.
    EXPECT_EQ(GetLimitTypeCode("X"), 0);
}

TEST(ColumnDefinitionTest, DoubleValue) {
    EXPECT_DOUBLE_EQ(GetDoubleValue(vb::Variant("12.5")), 12.5);
    // Text that is no number, empty text, Null and an unset value all read as 0 without an error.
    for (const vb::Variant& v : {vb::Variant("abc"), vb::Variant(""), vb::Variant::Null(), vb::Variant()})
        EXPECT_DOUBLE_EQ(GetDoubleValue(v), 0);
}

TEST(ColumnDefinitionTest, VariableLists) {
    using List = std::vector<std::string>;
    // Ranges are expanded where they stand, and the order written is kept.
    EXPECT_EQ(ExpandVariableList("@POP[V1..V3,V7]"), (List{"V1", "V2", "V3", "V7"}));
    EXPECT_EQ(ExpandVariableList("@xbar[V7,V2..V3]"), (List{"V7", "V2", "V3"}));
    // Text before the function makes it no variable list, and the result is empty, whereas a range
    // without an end throws.
    EXPECT_EQ(ExpandVariableList("2*@POP[V1]"), List{});
    EXPECT_THROW(ExpandVariableList("@POP[V1..]"), vb::Error);
    EXPECT_EQ(SortVariableList({"V5", "V3", "V5x", "V1"}), (List{"V1", "V3", "V5", "V5x"}));

    struct Case {
        const char* text;
        const char* name;
    };
    // Names are sorted by number, with V9 before V10, and runs of three or more become a range;
    // the pair V4,V5 stays as it is.
    for (const Case& c : {Case{"@POP[V7,V1..V3]", "@POP[V1..V3,V7]"}, Case{"@XBAR[V4,V5]", "@XBAR[V4,V5]"},
                          Case{"@POP[V5,V3,V4,V9,V10,V11]", "@POP[V3..V5,V9..V11]"}, Case{"V3+V4", "V3+V4"}})
        EXPECT_EQ(BuildVariableListName(c.text), c.name) << c.text;
}

}  // namespace
}  // namespace jxselect
