#include "tool/misc/Fraction.h"

#include <gtest/gtest.h>

namespace {

TEST(Fraction, WholeFractionalAndMixedNumbers) {
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {"3/4", 0.75},
        {"1 1/2", 1.5},
        {"-1 1/2", -1.5},
        {"-3/4", -0.75},
        {"2.25", 2.25},
        {"-2.25", -2.25},
        {"1 2", 1},
        {"1 -1/2", 0.5},
        {" 5 ", 5},
        // The sign of a negative whole part stays when no fraction follows.
        {"-1 2", -1},
        {"-1 x", -1},
    };
    for (const Case& c : cases) {
        vb::Variant result = jxtool::Fraction(vb::Variant(c.text));
        ASSERT_TRUE(result.holds<double>()) << c.text;
        EXPECT_DOUBLE_EQ(result.get<double>(), c.value) << c.text;
    }
}

TEST(Fraction, NoNumberGivesNull) {
    for (const char* text : {"", "   ", "abc", "1/0", "1 x/2", "1 2/", "/"})
        EXPECT_TRUE(jxtool::Fraction(vb::Variant(std::string(text))).IsNull()) << text;
    EXPECT_TRUE(jxtool::Fraction(vb::Variant::Null()).IsNull());
}

}  // namespace
