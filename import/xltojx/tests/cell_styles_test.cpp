/*
 * Checks how number formats, given by code or by built-in index, are told apart as date or number
 * formats.
 */
#include <gtest/gtest.h>

#include "platform/xlsx/CellStyles.h"

namespace {

// The hard cases hold date letters that do not count: quoted in "day ", escaped in 0\d, or inside
// brackets as in [Red].
TEST(CellStyles, DateFormatsAreToldFromNumberFormats) {
    const struct {
        const char* code;
        bool date;
    } cases[] = {
        {"yyyy-mm-dd", true}, {"h:mm AM/PM", true},         {"[h]:mm:ss", true},
        {"mmm-yy", true},     {"dd/mm/yyyy;@", true},       {"General", false},
        {"0.00", false},      {"#,##0;[Red]-#,##0", false}, {"0.0E+00", false},
        {"\"day \"0", false}, {"[Red][<=100]0", false},     {"[$-409]0.00", false},
        {"0\\d", false},      {"_(* #,##0_)", false},       {"@", false},
    };
    for (const auto& c : cases) EXPECT_EQ(xlsx::IsDateFormatCode(c.code), c.date) << c.code;
    EXPECT_TRUE(xlsx::IsBuiltInDateFormat(14));
    EXPECT_TRUE(xlsx::IsBuiltInDateFormat(22));
    EXPECT_FALSE(xlsx::IsBuiltInDateFormat(2));
    // One flag per style: 14 is a date by its index, 164 by its code "yyyy".
    EXPECT_EQ(xlsx::DateStyles({0, 14, 164, 165}, {{164, "yyyy"}, {165, "0.000"}}),
              (std::vector<bool>{false, true, true, false}));
}

}  // namespace
