/*
 * Checks the small rules of the Trieto screen: the field to start on, the cursor tip and the
 * change of interval kind.
 */
#include "viewer/screens/TrietoScreenRules.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(TrietoScreenRules, CurrentFieldAfterTheLockedFields) {
    struct Case {
        int32_t current, lockVar, fields, expected;
    };
    // With 2 locked of 6 fields, 0 and the out-of-range 9 both give 3, and 4 stays. Locking all 6
    // gives 6, not 7.
    const Case cases[] = {{0, 2, 6, 3}, {9, 2, 6, 3}, {0, 6, 6, 6}, {4, 2, 6, 4}, {0, 0, 6, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FieldAfterLockedFields(c.current, c.lockVar, c.fields), c.expected)
            << c.current << " " << c.lockVar << " " << c.fields;
}

TEST(TrietoScreenRules, CursorTipAndIntervalKind) {
    EXPECT_EQ(IntervalCursorTip("2024-03-05 10:00", 3, 20), "2024-03-05 10:00: Interval 3 of 20");
    // Kinds are compared without regard to case.
    EXPECT_FALSE(IntervalKindChanged("shiftly", "Shiftly"));
    EXPECT_TRUE(IntervalKindChanged("Daily", "Shiftly"));
    EXPECT_TRUE(IntervalKindChanged("Daily", ""));
}

}  // namespace
}  // namespace viewer
