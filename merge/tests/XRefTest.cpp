/*
 * Exercises the functions that read, split and join items made of two numbers around a V, such as
 * "12V3". Table-driven cases fix the number read from each side, the items that get rewritten and
 * the pieces a comma-separated text falls into. Splitting and joining are checked as a round trip
 * for texts that are not empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "merge/XRef.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

// Gives 0 when the call returns normally; an exception other than vb::Error passes on to the test.
int ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& error) {
        return error.Number();
    }
    return 0;
}

TEST(XRefTest, ItemsReadTheirNumbers) {
    struct Case {
        std::string item;
        int source, variable;
        std::string rewritten;
    };
    for (const Case& c : {Case{"P12V3", 12, 3, "12V3"}, Case{"12V3", 12, 3, "12V3"}, Case{"0C7", 0, 7, "0C7"},
                          Case{"2V5", 2, 5, "2V5"}, Case{"0V0", 0, 0, "0V0"}, Case{"T2", 0, 0, "T2"},
                          Case{"V9", 0, 9, "V9"}, Case{"x", 0, 0, "x"}}) {
        // XRefSourceNo may rewrite its argument, so it works on a copy: "P12V3" becomes "12V3",
        // and the variable number must read 3 from both forms.
        std::string item = c.item;
        EXPECT_EQ(XRefSourceNo(item), c.source) << c.item;
        EXPECT_EQ(item, c.rewritten) << c.item;
        EXPECT_EQ(XRefVariableNo(item), c.variable) << c.item;
        EXPECT_EQ(XRefVariableNo(c.item), c.variable) << c.item;
    }
}

// The bound is that of a signed 16-bit number: 32767 is read on either side of the V, while 40000
// raises error 6.
TEST(XRefTest, NumbersBeyondSixteenBitsOverflow) {
    std::string item = "40000V1";
    EXPECT_EQ(ErrorOf([&] { XRefSourceNo(item); }), 6);
    EXPECT_EQ(ErrorOf([] { XRefVariableNo("1V40000"); }), 6);
    std::string largest = "32767V32767";
    EXPECT_EQ(XRefSourceNo(largest), 32767);
    EXPECT_EQ(XRefVariableNo(largest), 32767);
}

TEST(XRefTest, SplitCountsAndKeepsEmptyPieces) {
    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    for (const Case& c : {Case{"", {}}, Case{",1V2", {"", "1V2"}}, Case{"1V3,2V4", {"1V3", "2V4"}},
                          Case{"0V0", {"0V0"}}, Case{"1V1,,", {"1V1", "", ""}}}) {
        const CountedList list = SplitXRef(c.text);
        EXPECT_EQ(list.count, static_cast<int16_t>(c.items.size())) << c.text;
        // Item(0) holds the count as text and the pieces start at 1: "1V1,," gives "3", then "1V1"
        // and two empty pieces.
        EXPECT_EQ(list.Item(0), std::to_string(c.items.size())) << c.text;
        for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(list.Item(static_cast<int>(i + 1)), c.items[i]);
        if (!c.text.empty()) {
            EXPECT_EQ(JoinXRef(list), c.text);
        }
    }
}

}  // namespace
}  // namespace jxmerge
