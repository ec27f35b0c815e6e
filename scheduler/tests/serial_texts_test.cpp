#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "scheduler/SerialTexts.h"

namespace {

// Serials around second, midnight and sign boundaries, each asked twice so that the second answer
// comes from what the first one remembered.
std::vector<double> EdgeSerials() {
    const double second = 1.0 / 86400;
    const double monday = vb::DateSerial(2024, 3, 4);
    return {0.0,
            -0.0,
            0.375,
            monday + vb::TimeSerial(14, 7, 9),
            monday + vb::TimeSerial(14, 7, 9) + 0.49 * second,
            monday + vb::TimeSerial(14, 7, 9) + 0.5 * second,
            monday + vb::TimeSerial(14, 7, 9) + 0.51 * second,
            monday + 1 - 0.4 * second,
            monday + 1 - 0.6 * second,
            std::nextafter(monday + 0.5, 0.0),
            -1.25,
            -0.5 - 0.5 * second,
            vb::DateSerial(1899, 12, 30) - 3.75,
            vb::DateSerial(9999, 12, 31) + 0.999};
}

TEST(SerialTexts, SameTextsAsFormat) {
    for (int pass = 0; pass < 2; ++pass) {
        for (double serial : EdgeSerials()) {
            SCOPED_TRACE(serial);
            const vb::Variant date = vb::Variant::FromDate(serial);
            EXPECT_EQ(sched::TimeText(serial), vb::Format(date, "hh:mm:ss"));
            EXPECT_EQ(sched::DateText(serial), vb::Format(date, "yyyy-mm-dd"));
        }
    }
}

TEST(SerialTexts, ManyDistinctSerialsStayRight) {
    // More serials than are remembered at once: each text is still that serial's.
    const double start = vb::DateSerial(2024, 1, 1);
    for (int i = 0; i < 20000; i += 7) {
        const double serial = start + i / 86400.0 * 37;
        ASSERT_EQ(sched::TimeText(serial), vb::Format(vb::Variant::FromDate(serial), "hh:mm:ss")) << i;
    }
}

TEST(SerialTexts, OutOfRangeSerialStillRaises) {
    EXPECT_ANY_THROW(sched::TimeText(std::numeric_limits<double>::infinity()));
    EXPECT_ANY_THROW(sched::DateText(1e12));
}

}  // namespace
