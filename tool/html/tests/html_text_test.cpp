#include <gtest/gtest.h>

#include "testing/TempFolder.h"
#include "tool/html/HtmlText.h"

namespace {

TEST(HtmlText, SentLineTurnsBackQuotesIntoQuotes) {
    EXPECT_EQ(jxtool::SentLine("<a href=`x.htm`>"), "<a href=\"x.htm\">\r\n");
    EXPECT_EQ(jxtool::SentLine(""), "\r\n");
}

TEST(HtmlText, ReplaceIgnoresCaseAndNeverRescansTheInsertedText) {
    struct Case {
        std::string text, from, to, result;
    } cases[] = {
        {"<b>%Title%</b>%TITLE%", "%TITLE%", "Line 1", "<b>Line 1</b>Line 1"},
        {"aXa", "a", "aa", "aaXaa"},
        {"abc", "", "z", "abc"},
        {"abcabc", "BC", "", "aa"},
        {"%t%%T%", "%t%", "%t%x", "%t%x%t%x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jxtool::ReplaceIgnoringCase(c.text, c.from, c.to), c.result) << c.text;
}

TEST(HtmlText, FileLinesEndAtCrOrCrLf) {
    jxtest::TempFolder temp;
    EXPECT_EQ(jxtool::FileLines(temp.Write("a.htm", "one\r\ntwo\rthree\nfour").string()),
              "one\r\ntwo\r\nthree\nfour\r\n");
    EXPECT_EQ(jxtool::FileLines(temp.Write("e.htm", "").string()), "");
    EXPECT_EQ(jxtool::FileLines(temp.Write("b.htm", "x\r\n\r\n").string()), "x\r\n\r\n");
    EXPECT_EQ(jxtool::FileLines((temp / "missing.htm").string()), "");
}

}  // namespace
