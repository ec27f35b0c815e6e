/*
 * Checks CalculateTZ and CalculateCR on fields whose limits are set by hand, without a file. Each
 * case builds a Field, applies its limits and compares both results for a given spread and mean.
 */
#include "engine/Capability.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/NumberText.h"

using namespace jxaccess;

namespace {

// The statistics file's own edges: a ratio of 0 keeps the z value, one that cannot be computed
// goes on to the zones, and a vanishing tolerance gives a ratio of 0.
TEST(FieldCapability, TargetValueAndZones) {
    struct Case {
        const char* what;
        const char* reportType;
        std::function<void(Field&)> limits;
        double sd, mean;
        double tz, cr;
    };
    // Sets each limit together with its flag "F", which marks it as fixed. Limits a case does not
    // name stay as a new Field has them.
    auto fix = [](Field& f, std::initializer_list<std::pair<const char*, double>> limits) {
        for (auto [name, value] : limits) {
            const std::string n = name;
            if (n == "USL") f.setUSLflag("F"), f.setUSL(value);
            if (n == "LSL") f.setLSLflag("F"), f.setLSL(value);
            if (n == "TGT") f.setTGTflag("F"), f.setTGT(value);
            if (n == "UWL") f.setUWLflag("F"), f.setUWL(value);
            if (n == "LWL") f.setLWLflag("F"), f.setLWL(value);
        }
    };
    // In the first case the ratio is 6 * 1 / (10 - 4) = 1 and z is (7.5 - 7) / 1 = 0.5. In the
    // second the ratio is 0.5, so the zone result 1 replaces the z value 0.6. With equal limits
    // the ratio is 0 and z stays (6 - 5) / 0.5 = 2.
    const Case cases[] = {
        {"not capable: z", "V",
         [&](Field& f) {
             fix(f, {{"USL", 10}, {"TGT", 7}, {"LSL", 4}});
         },
         1, 7.5, 0.5, 1},
        {"capable, above the zone", "V",
         [&](Field& f) {
             fix(f, {{"USL", 10}, {"TGT", 7}, {"LSL", 4}});
         },
         0.5, 7.3, 1, 0.5},
        {"no spread: a ratio of 0 keeps z", "V",
         [&](Field& f) {
             fix(f, {{"USL", 10}, {"TGT", 7}, {"LSL", 4}});
         },
         0, 7.3, 0, 0},
        {"limits equal: ratio 0", "V",
         [&](Field& f) {
             fix(f, {{"USL", 5}, {"TGT", 5}, {"LSL", 5}});
         },
         0.5, 6, 2, 0},
        {"VT reads the warning limits", "VT",
         [&](Field& f) {
             fix(f, {{"UWL", 8}, {"LWL", 6}});
         },
         0.5, 8.5, 1, kMissingValue},
        {"attribute with a target: no ratio goes on to the zones", "A3",
         [&](Field& f) {
             fix(f, {{"USL", 10}, {"TGT", 7}});
         },
         0.5, 7.3, 1, kMissingValue},
    };
    for (const Case& c : cases) {
        // A new Field for each case keeps limits of the one before from leaking in.
        Field f;
        f.setReportType(c.reportType);
        c.limits(f);
        EXPECT_DOUBLE_EQ(CalculateTZ(c.sd, c.mean, f), c.tz) << c.what;
        EXPECT_DOUBLE_EQ(CalculateCR(c.sd, c.mean, f), c.cr) << c.what;
    }
}

}  // namespace
