// Key lines, number forms and pictures of view files.
#include <gtest/gtest.h>

#include "engine/TemplateValues.h"
#include "platform/ini/IniLine.h"
#include "platform/vb/Error.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

// Checks the text forms used in view files, both written and read back. Keys and limits become
// lines with a fixed key column, pictures set the width and decimals of numbers, and the parsing
// functions turn lines, numbers and times into values. The functions are called directly, with no
// application opened.
TEST(TextFormsTest, KeyAndLimitLines) {
    EXPECT_EQ(ini::FormatIniLine("title", "  Daily  "), "   TITLE        = Daily\r\n");
    EXPECT_EQ(ini::FormatIniLine("UNITS", ""), "   UNITS        =\r\n");
    // The key column is 13 characters wide, so the 14th is cut off.
    EXPECT_EQ(ini::FormatIniLine("SHIFTDURATIONX", "8"), "   SHIFTDURATION= 8\r\n");
    EXPECT_EQ(jxaccess::FormatLimitLine("USL", "F", " 10.25"), "   USL          = F10.25\r\n");
    // The number is written just after flag F; with C or no flag it is dropped.
    EXPECT_EQ(jxaccess::FormatLimitLine("UCL", "C", "5"), "   UCL          = C\r\n");
    EXPECT_EQ(jxaccess::FormatLimitLine("LSL", "", "5"), "   LSL          = \r\n");
}

TEST(TextFormsTest, Pictures) {
    struct Case {
        int length, decimals;
        const char* field;
        const char* limit;
    };
    // The length includes the point: 6 with 2 decimals leaves 3 places before it. A limit gets one
    // decimal more than its field.
    for (const Case& c :
         {Case{6, 2, "ZZZ.ZZ", "ZZZ.ZZZ"}, Case{6, 0, "ZZZZZZ", "ZZZZZZ.Z"}, Case{5, 1, "ZZZ.Z", "ZZZ.ZZ"}}) {
        EXPECT_EQ(FieldPicture(c.length, c.decimals), c.field);
        EXPECT_EQ(LimitPicture(c.length, c.decimals), c.limit);
    }
    EXPECT_THROW(FieldPicture(2, 2), vb::Error);
}

TEST(TextFormsTest, NumbersInPictures) {
    struct Case {
        const char* picture;
        double number;
        const char* text;
    };
    // Halves round upwards, so 0.125 gives .13 but -0.125 gives -.12 and -2.5 gives -2.
    for (const Case& c :
         {Case{"ZZZ.ZZ", 0.125, "   .13"}, Case{"ZZZ.ZZ", -0.125, "  -.12"}, Case{"ZZZZ", -2.5, "  -2"},
          Case{"ZZZ.ZZ", 0.5, "   .50"}, Case{"ZZZ.ZZ", 7, "  7.00"}, Case{"ZZZ.ZZ", 10.25, " 10.25"},
          Case{"ZZZZZZ.Z", 12, "    12.0"}, Case{"ZZZ.Z", 999.9, "999.9"}}) {
        EXPECT_EQ(FormatToPicture(c.picture, c.number), c.text) << c.picture << " " << c.number;
    }
}

TEST(TextFormsTest, DecimalsAndTimes) {
    EXPECT_EQ(DecimalText(0.5), ".5");
    EXPECT_EQ(DecimalText(-0.25), "-.25");
    EXPECT_EQ(DecimalText(8), "8");
    EXPECT_EQ(DecimalText(1.5), "1.5");
    EXPECT_DOUBLE_EQ(NumberOf(DecimalText(1e20)), 1e20);
    // The whole day is dropped here, whereas TimeText below accepts 25 hours and returns more than
    // one day.
    EXPECT_EQ(TimeOfDayText(1 + 2.0 / 24), "02:00:00");
    EXPECT_DOUBLE_EQ(TimeText("06:30:00"), 6.5 / 24);
    EXPECT_DOUBLE_EQ(TimeText("25:00:00"), 25.0 / 24);
    EXPECT_DOUBLE_EQ(NumberOf("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(NumberOf("abc"), 0);
    EXPECT_DOUBLE_EQ(NumberOf(".5"), 0.5);
}

TEST(TextFormsTest, ViewFileLinesSplitIntoKeyAndValue) {
    struct Case {
        std::string line, key, value;
    };
    // The first equals sign splits the line, so the value keeps later ones. A heading becomes a
    // key with its brackets.
    for (const Case& c : std::vector<Case>{{"  [Field] ", "[FIELD]", ""},
                                           {"   calc  = V1=V2 ", "CALC", "V1=V2"},
                                           {"\tunits\t=\tmm\r\n", "UNITS", "mm"},
                                           {"no equals sign", "", ""},
                                           {"", "", ""}}) {
        const ini::IniLine parsed = ini::ParseIniLine(c.line);
        EXPECT_EQ(parsed.key, c.key) << c.line;
        EXPECT_EQ(parsed.value, c.value) << c.line;
    }
}

}  // namespace
}  // namespace jxselect
