/*
 * Checks the chart event rules: which marker moves the compare screen accepts, the record text and
 * the arrow keys. Accepting a marker can also change range 2, so the marker tests depend on the
 * state of the ranges before a call.
 */
#include <gtest/gtest.h>

#include "viewer/screens/ChartEvents.h"

namespace viewer {
namespace {

class CompareMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Range 2 spans all 100 records; ranges 3 and 4 are its two halves.
        for (int i = 0; i < 4; ++i) ranges.Add(0, 0, {});
        Range(2).setStartIndex(1);
        Range(2).setEndIndex(100);
        Range(3).setStartIndex(1);
        Range(3).setEndIndex(50);
        Range(4).setStartIndex(51);
        Range(4).setEndIndex(100);
    }
    jxrep::jxTibSelection& Range(int32_t index) { return *ranges.Item(vb::Variant(index)); }
    jxrep::jxTibSelections ranges;
};

TEST_F(CompareMarkerTest, RulesOfTheTwoRanges) {
    struct Case {
        int chart;
        int16_t tib;
        int32_t to;
        bool sameField;
        bool accepted;
    };
    // When both charts show the same field the halves may not overlap: chart 1's marker 1 must
    // stay below 51 and chart 2's marker 0 above 50. With different fields 80 and 10 are accepted.
    const Case cases[] = {
        {1, 0, 100, false, false}, {1, 0, 99, false, true}, {1, 1, 51, true, false}, {1, 1, 50, true, true},
        {1, 1, 80, false, true},   {2, 0, 50, true, false}, {2, 0, 51, true, true},  {2, 0, 10, false, true},
        {2, 1, 1, false, false},   {2, 1, 2, false, true},
    };
    for (const Case& c : cases) {
        // An accepted marker may have moved range 2, so the bounds are set again.
        SetUp();
        EXPECT_EQ(AcceptCompareMarker(c.chart, c.tib, c.to, c.sameField, ranges), c.accepted)
            << "chart " << c.chart << " marker " << c.tib << " to " << c.to;
    }
}

// Chart 1's marker 0 sets the start of range 2, and chart 2's marker 1 its end.
TEST_F(CompareMarkerTest, AcceptedOuterMarkersMoveTheWorkingRange) {
    ASSERT_TRUE(AcceptCompareMarker(1, 0, 99, false, ranges));
    EXPECT_EQ(Range(2).StartIndex(), 99);
    ASSERT_TRUE(AcceptCompareMarker(2, 1, 70, false, ranges));
    EXPECT_EQ(Range(2).EndIndex(), 70);
    // A refused one and the inner markers leave it.
    ASSERT_FALSE(AcceptCompareMarker(1, 0, 100, false, ranges));
    ASSERT_TRUE(AcceptCompareMarker(1, 1, 40, true, ranges));
    EXPECT_EQ(Range(2).StartIndex(), 99);
    EXPECT_EQ(Range(2).EndIndex(), 70);
}

TEST(ChartEventsTest, RecordText) {
    EXPECT_EQ(RecordInfoText(17, 294), "Record 17 of 294");
}

TEST(ChartEventsTest, ArrowKeysStayWithinTheRecords) {
    struct Case {
        int16_t key;
        int32_t current;
        int32_t expected;
    };
    // Key 39 steps forward and 37 back. A result of 0 means no move: past record 294, before
    // record 1, or for another key.
    for (const Case& c : {Case{39, 294, 0}, Case{37, 1, 0}, Case{39, 5, 6}, Case{37, 5, 4}, Case{38, 5, 0}})
        EXPECT_EQ(ArrowKeyRecord(c.key, c.current, 294), c.expected) << c.key << " at " << c.current;
}

}  // namespace
}  // namespace viewer
