/*
 * Checks the text helpers behind captions, token replacement and number formatting with small
 * literal inputs and no report fixture. The cases concentrate on the edges: empty or overlapping
 * search texts, captions longer than asked for, 16-bit overflow and embedded NULs.
 */
#include <gtest/gtest.h>

#include "controls/report/ReportText.h"
#include "platform/vb/Error.h"

namespace jxreport {
namespace {

TEST(UcaseReplaceTest, ReplacesWithoutRegardToCase) {
    struct Case {
        std::string in, from, to, out;
    };
    // In the last case, removing the middle "AB" of "AABB" joins a new "AB", which stays because
    // the search does not go back.
    for (const Case& c : {
             Case{"Total %app_name%", "%App_Name%", "Line 3", "Total Line 3"},
             Case{"no token here", "%App_Name%", "x", "no token here"},
             Case{"aXbxc", "X", "-", "a-b-c"},
             // The search goes on behind the inserted text, so these end.
             Case{"x %App_Title%", "%App_Title%", "x %App_Title%", "x x %App_Title%"},
             Case{"abc", "", "z", "abc"},
             Case{"AABB", "AB", "", "AB"},
         })
        EXPECT_EQ(UcaseReplace(c.in, c.from, c.to), c.out) << c.in;
}

TEST(ReportTextTest, CountsNonOverlappingOccurrences) {
    EXPECT_EQ(CountText("a_b_c", "_"), 2);
    // After a match the count resumes behind it; overlapping matches would give 3.
    EXPECT_EQ(CountText("aaaa", "aa"), 2);
    EXPECT_EQ(CountText("abc", "_"), 0);
    EXPECT_EQ(CountText("A_a", "a"), 1);
}

TEST(ReportTextTest, PadsCaptionsToTheLineCount) {
    EXPECT_EQ(PadCaptionLines("Std_Dev", 3), "Std\r\nDev\r\n");
    // The line count is a minimum: two lines stay two when one is asked for.
    EXPECT_EQ(PadCaptionLines("Std_Dev", 1), "Std\r\nDev");
    EXPECT_EQ(PadCaptionLines("Bore_Depth", 3), "Bore\r\nDepth\r\n");
}

TEST(ReportTextTest, NumberWidthsKeepRunningMaxima) {
    int16_t width = 0, decimals = 0;
    // Width 8 with 2 decimals leaves 5 places before the point (8 - 2 - 1). The second call must
    // not lower the 2 decimals to 0.
    UpdateNumberWidths(8, 2, width, decimals);
    UpdateNumberWidths(5, 0, width, decimals);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(decimals, 2);
    try {
        UpdateNumberWidths(-32768, 1, width, decimals);
        FAIL() << "no overflow";
    } catch (const vb::Error& e) {
        // 6 is VB's overflow error: taking anything from -32768 leaves the 16-bit range.
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST(ReportTextTest, CutsAtTheFirstNul) {
    // The explicit length keeps the NUL and the tail in the input; a string built from the bare
    // literal would already end at the NUL.
    EXPECT_EQ(CutAtNul(std::string("As Of: x          \0tail", 24)), "As Of: x          ");
    EXPECT_EQ(CutAtNul("plain"), "plain");
}

}  // namespace
}  // namespace jxreport
