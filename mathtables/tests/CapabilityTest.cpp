/*
 * Checks the capability functions against hand-worked cases, largely as tables of limits, spread
 * and mean with the expected result. An empty optional in a table means that the function must
 * return no value. The ratio runs under both vanishing-tolerance rules on the same inputs, which
 * shows where the two part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "mathtables/Capability.h"

namespace {

using jxmath::SpecLimits;
using jxmath::VanishingTolerance;

constexpr auto kZero = VanishingTolerance::kZeroWithinSmallest;
constexpr auto kNoValue = VanishingTolerance::kNoValueOnFailure;

// The two rules differ only where the tolerance vanishes or the division fails.
TEST(CapabilityRatio, EachRuleAtTheEdges) {
    struct Case {
        const char* name;
        SpecLimits limits;
        double sd, mean;
        std::optional<double> zeroRule, noValueRule;
    };
    // With both limits the expected ratio is 6 sd over their distance, 3 / 6 = 0.5. With one limit
    // it is 3 sd over the distance from the limit to the target, 1.5 / 3 = 0.5, or without a
    // target to the mean, 1.5 / 2 = 0.75.
    const Case cases[] = {
        {"both limits", {.usl = 10, .lsl = 4}, 0.5, 7, 0.5, 0.5},
        {"upper against the target", {.usl = 10, .tgt = 7}, 0.5, 8, 0.5, 0.5},
        {"upper against the mean", {.usl = 10}, 0.5, 8, 0.75, 0.75},
        {"lower limit, made absolute", {.lsl = 4}, 0.5, 3, 1.5, 1.5},
        {"no specification limit", {.tgt = 7}, 0.5, 7, std::nullopt, std::nullopt},
        {"limits equal", {.usl = 5, .lsl = 5}, 0.5, 5, 0, std::nullopt},
        {"tolerance within the smallest", {.usl = 5.00005, .lsl = 5}, 0.5, 5, 0, 0.5 * 6 / 0.00005},
        {"mean on the one limit", {.usl = 10}, 0.5, 10, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        auto zero = jxmath::CapabilityRatio(c.sd, c.mean, c.limits, kZero);
        auto noValue = jxmath::CapabilityRatio(c.sd, c.mean, c.limits, kNoValue);
        // Ends the test on a mismatch, so the expected value below is read only when there is one.
        ASSERT_EQ(zero.has_value(), c.zeroRule.has_value()) << c.name;
        ASSERT_EQ(noValue.has_value(), c.noValueRule.has_value()) << c.name;
        if (zero) {
            // The tolerance scales with the expected value, so an expected 0 must be met exactly.
            EXPECT_NEAR(*zero, *c.zeroRule, 1e-9 * std::fabs(*c.zeroRule)) << c.name;
        }
        if (noValue) {
            EXPECT_NEAR(*noValue, *c.noValueRule, 1e-9 * std::fabs(*c.noValueRule)) << c.name;
        }
    }
    const SpecLimits narrow{.usl = 0.001, .lsl = 0};
    // 6 x 1e306 / 0.001 is beyond the range of a double: one rule hands back infinity, the other
    // no value.
    EXPECT_TRUE(std::isinf(*jxmath::CapabilityRatio(1e306, 0, narrow, kZero)));
    EXPECT_FALSE(jxmath::CapabilityRatio(1e306, 0, narrow, kNoValue));
}

TEST(CapabilityIndex, SmallerSideNotMadeAbsolute) {
    struct Case {
        SpecLimits limits;
        double sd, mean;
        std::optional<double> cpk;
    };
    // In the first row 2.7 is the distance from 7.3 to the nearer limit and 1.5 is 3 sd. A mean of
    // 11 above the limit 10 gives a negative index. In the last row the distances over 3 sd leave
    // the range of a double.
    const Case cases[] = {
        {{.usl = 10, .lsl = 4}, 0.5, 7.3, 2.7 / 1.5},
        {{.usl = 10}, 0.5, 11, -1 / 1.5},
        {{.lsl = 4}, 0.5, 5, 1 / 1.5},
        {{.usl = 10, .lsl = 4}, 0.0001, 7, std::nullopt},
        {{.tgt = 7}, 0.5, 7, std::nullopt},
        {{.usl = 1.7e308, .lsl = 0}, 0.001, -1.7e308, std::nullopt},
    };
    for (const Case& c : cases) {
        auto cpk = jxmath::CapabilityIndex(c.sd, c.mean, c.limits);
        ASSERT_EQ(cpk.has_value(), c.cpk.has_value()) << c.mean;
        if (cpk) {
            EXPECT_NEAR(*cpk, *c.cpk, 1e-12) << c.mean;
        }
    }
}

TEST(TargetZone, HalfWidthsAndTheLowerBoundWins) {
    // Both limits lie 3 from the target, so either one alone gives the same half-width as the
    // pair; without a target, or with nothing but a target, there is none.
    EXPECT_NEAR(*jxmath::TargetZoneHalfWidth({.usl = 10, .tgt = 7, .lsl = 4}), 0.252, 1e-12);
    EXPECT_NEAR(*jxmath::TargetZoneHalfWidth({.usl = 10, .tgt = 7}), 0.252, 1e-12);
    EXPECT_NEAR(*jxmath::TargetZoneHalfWidth({.tgt = 7, .lsl = 4}), 0.252, 1e-12);
    EXPECT_FALSE(jxmath::TargetZoneHalfWidth({.tgt = 7}));
    EXPECT_FALSE(jxmath::TargetZoneHalfWidth({.usl = 10, .lsl = 4}));
    EXPECT_EQ(jxmath::Zone(7.3, 6.8, 7.2), 1);
    EXPECT_EQ(jxmath::Zone(7, 6.8, 7.2), 0);
    EXPECT_EQ(jxmath::Zone(6.7, 6.8, 7.2), -1);
    EXPECT_EQ(jxmath::Zone(7, 7.5, 6.5), -1);  // both hold
    // (7.5 - 7) / 0.5 = 1, while an sd of 0.0001 gives 0 instead of the quotient 5000.
    EXPECT_EQ(jxmath::TargetZ(0.5, 7.5, 7), 1);
    EXPECT_EQ(jxmath::TargetZ(0.0001, 7.5, 7), 0);
}

}  // namespace
