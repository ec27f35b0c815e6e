/*
 * Reads texts with IsLocaleNumeric and LocaleNumber under a number locale that the test sets, and
 * expects the two to agree on which texts are numbers. The locale outlives the call that sets it,
 * so the tests put it back with nullopt when they end.
 */
#include <gtest/gtest.h>

#include "platform/vb/LocaleNumber.h"

namespace {

struct LocaleCase {
    const char* separator;
    const char* text;
    bool numeric;
    // Compared only when numeric is true; the rejected rows fill it with 0.
    double number;
};

class LocaleNumberTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    // Runs even when an ASSERT ends the body early, so one row's locale does not reach the next
    // test.
    void TearDown() override { vb::SetNumberLocaleForTesting(std::nullopt); }
};

TEST_P(LocaleNumberTest, ReadsTheLocalesForm) {
    const LocaleCase& c = GetParam();
    vb::SetNumberLocaleForTesting(vb::NumberLocale{c.separator, "", "-"});
    EXPECT_EQ(vb::IsLocaleNumeric(c.text), c.numeric) << c.text;
    const auto number = vb::LocaleNumber(c.text);
    ASSERT_EQ(number.has_value(), c.numeric) << c.text;
    if (number) {
        EXPECT_DOUBLE_EQ(*number, c.number) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocaleNumberTest,
    ::testing::Values(LocaleCase{".", "12.5", true, 12.5}, LocaleCase{".", " -100 ", true, -100},
                      LocaleCase{".", "+3", true, 3}, LocaleCase{".", ".5", true, 0.5},
                      LocaleCase{".", "12,5", false, 0}, LocaleCase{".", "abc", false, 0},
                      LocaleCase{".", "", false, 0}, LocaleCase{".", "-", false, 0},
                      LocaleCase{".", "1.2.3", false, 0}, LocaleCase{".", "1e5", false, 0},
                      LocaleCase{".", "5-", false, 0}, LocaleCase{".", "1 000", false, 0},
                      LocaleCase{",", "12,5", true, 12.5}, LocaleCase{",", "12.5", false, 0},
                      LocaleCase{",", "-0,25", true, -0.25}));

TEST(LocaleNumberSigns, TakesTheLocalesOwnSigns) {
    vb::SetNumberLocaleForTesting(vb::NumberLocale{",", "p", "m"});
    EXPECT_EQ(vb::LocaleNumber("m2,5"), -2.5);
    EXPECT_EQ(vb::LocaleNumber("p2"), 2.0);
    // The plain minus still works beside the locale's own m.
    EXPECT_EQ(vb::LocaleNumber("-2"), -2.0);
    vb::SetNumberLocaleForTesting(std::nullopt);
}

}  // namespace
