/*
 * Checks the capability ratio, Cpk, the target zone and the deviation from target over
 * combinations of fixed limits, report types and missing inputs. One table drives all four
 * functions, so each row shows how they differ on the same input. The last tests separate two ways
 * of handling overflow: GetTz shows a message and returns, GetTargetDev throws.
 */
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "repository/stats/Capability.h"

namespace {

using namespace jxrep::stats;

const FixedLimits kFull{.USL = 10, .TGT = 7, .LSL = 4};

struct Case {
    const char* name;
    FixedLimits limits;
    const char* reportType;
    double s, a;
    double cr, cpk, tz, targetDev;
};

TEST(Capability, WorkedExamples) {
    // In the first row Cr is 6 * 0.5 / (10 - 4) = 0.5 and Cpk is the nearer distance 10 - 7.3 =
    // 2.7 over 3 * 0.5, which is 1.8. With USL alone, twice the distance to the average takes the
    // place of the width: 3 / (2 * 2) = 0.75.
    const Case cases[] = {
        {"capable, above the zone", kFull, "V", 0.5, 7.3, 0.5, 1.8, 1, 7.3 - 7},
        {"not capable keeps z", kFull, "V", 1, 7.5, 1, 2.5 / 3, 0.5, 0.5},
        {"capable, inside the zone", kFull, "V", 0.5, 7.2, 0.5, 2.8 / 1.5, 0, 7.2 - 7},
        {"capable, below the zone", kFull, "V", 0.5, 6.7, 0.5, 2.7 / 1.5, -1, 6.7 - 7},
        {"only USL", {.USL = 10}, "V", 0.5, 8, 0.75, 2 / 1.5, kNoValue, kNoValue},
        {"only LSL", {.LSL = 4}, "V", 0.5, 5, 1.5, 1 / 1.5, kNoValue, kNoValue},
        {"LSL and TGT", {.TGT = 7, .LSL = 4}, "V", 0.5, 7, 0.5, 3 / 1.5, 0, 0},
        {"USL and TGT zone", {.USL = 10, .TGT = 7}, "V", 0.25, 7.3, 0.25, 2.7 / 0.75, 1, 7.3 - 7},
        {"USL equals LSL", {.USL = 5, .LSL = 5}, "V", 0.5, 5, kNoValue, 0, kNoValue, kNoValue},
        {"attribute report", kFull, "A3", 0.5, 7.3, kNoValue, kNoValue, kNoValue, 7.3 - 7},
        {"plain A", kFull, "A", 0.5, 7.3, kNoValue, kNoValue, kNoValue, 7.3 - 7},
        {"no spread", {.TGT = 7}, "V", 0.0001, 7.5, kNoValue, kNoValue, 0, 0.5},
        {"s without value", kFull, "V", kNoValue, 7, kNoValue, kNoValue, kNoValue, 0},
        {"a without value", kFull, "V", 0.5, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue},
        {"no limits", {}, "V", 0.5, 7, kNoValue, kNoValue, kNoValue, kNoValue},
    };
    for (const Case& c : cases) {
        // Doubles near -9E+99 lie far more than 1e-12 apart, so the tolerance still demands the
        // exact no-value mark.
        EXPECT_NEAR(GetCr(c.s, c.a, c.limits, c.reportType), c.cr, 1e-12) << c.name;
        EXPECT_NEAR(GetCpk(c.s, c.a, c.limits, c.reportType), c.cpk, 1e-12) << c.name;
        EXPECT_NEAR(GetTz(c.s, c.a, c.limits, c.reportType), c.tz, 1e-12) << c.name;
        EXPECT_NEAR(GetTargetDev(c.a, c.limits), c.targetDev, 1e-12) << c.name;
    }
}

TEST(GetTz, VtTypeReadsTheWarningLimits) {
    struct Vt {
        FixedLimits limits;
        double a;
        double tz;
    };
    // In the last row 7.5 lies between the warning limits, which alone would give 0; the target
    // zone gives 1.
    const Vt cases[] = {
        {{.UWL = 8, .LWL = 6}, 8.5, 1},
        {{.UWL = 8, .LWL = 6}, 5, -1},
        {{.UWL = 8, .LWL = 6}, 7, 0},
        {{.UWL = 8}, 8.5, kNoValue},
        // A capable process with a target then reads the target zones instead.
        {{.USL = 10, .UWL = 8, .TGT = 7, .LWL = 6, .LSL = 4}, 7.5, 1},
    };
    for (const Vt& c : cases) EXPECT_EQ(GetTz(0.5, c.a, c.limits, "VT"), c.tz) << c.a;
}

TEST(GetTz, OverflowIsShownAndTheValueSoFarReturned) {
    // The message log is shared state: it is emptied before the call, and emptied again at the end
    // with quiet mode off for later tests.
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    // The distance from target is 3.4e308, beyond the largest double of about 1.8e308.
    double tz = GetTz(1e-3, 1.7e308, {.TGT = -1.7e308}, "V");
    EXPECT_EQ(tz, kNoValue);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "GetTz");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "6\r\nOverflow");
    ui::headless::SetQuiet(false);
    ui::headless::Clear();
}

TEST(GetTargetDev, OverflowReachesTheCaller) {
    EXPECT_ANY_THROW(GetTargetDev(1.7e308, {.TGT = -1.7e308}));
}

}  // namespace
