// Splitting, unquoting and realigning transaction lines.
#include <gtest/gtest.h>

#include "logview/LogLine.h"

namespace jxlogview {
namespace {

std::string Pieces(int count, const std::string& prefix) {
    std::string line;
    for (int i = 1; i <= count; ++i) line += (i > 1 ? "," : "") + prefix + std::to_string(i);
    return line;
}

// The columns 1..C joined by "|".
std::string Columns(const std::string& line, int fields) {
    const std::vector<std::string> columns = RealignColumns(SplitLogLine(line), fields);
    std::string out;
    for (size_t k = 1; k < columns.size(); ++k) out += (k > 1 ? "|" : "") + columns[k];
    return out;
}

TEST(RealignColumns, LinesOfOtherShapesMeetTheTemplate) {
    struct Case {
        const char* name;
        std::string line;
        const char* columns;
    } cases[] = {
        {"12 pieces", Pieces(12, "p"), "p1|p2|p3|p4|p5|p6|p7|p8|||p9|p10|p11|p12"},
        {"16 pieces", Pieces(16, "p"), "p1|p2|p3|p4|p5|p6|p7|p8|p9|p10|p13|p14|p15|p16"},
        {"3 pieces", Pieces(3, "p"), "p1|p2|p3|||||||||||"},
        {"14 pieces", Pieces(14, "p"), "p1|p2|p3|p4|p5|p6|p7|p8|p9|p10|p11|p12|p13|p14"},
        {"5 pieces", Pieces(5, "p"), "p1||||||||||p2|p3|p4|p5"},
        {"empty line", "", "|||||||||||||"},
    };
    for (const Case& c : cases) EXPECT_EQ(Columns(c.line, 10), c.columns) << c.name;
}

TEST(RealignColumns, ElementCountIsFromBeforeRealignment) {
    EXPECT_EQ(SplitLogLine(Pieces(12, "p")).count, 12);
    EXPECT_EQ(SplitLogLine("").count, 1);
}

TEST(SplitLogLine, SeparatorsAndQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b\tc,d", {"a,b", "c,d"}},  {"\"a\"\t\"b,c\"", {"a", "b,c"}},
        {"\"a,b\",c", {"a,b", "c"}},    // mend: the comma stays in its value
        {"\"a\tb\",c", {"a\tb", "c"}},  // a TAB inside quotes makes no TAB line
        {"\"x\",\"y\"", {"x", "y"}},   {"1,\",\",2", {"1", ",", "2"}},
        {"\"\",\"", {"", ""}},         {"\"ab,c", {"\"ab", "c"}},
        {"a,,b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SplitLine split = SplitLogLine(c.line);
        split.pieces.erase(split.pieces.begin());
        EXPECT_EQ(split.pieces, c.pieces) << c.line;
    }
}

TEST(StripQuotes, OnePairThenSpaces) {
    struct Case {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"\"  ab  \"", "ab"}, {"\"\"", ""},       {"\"ab", "\"ab"},       {"\"", ""},
        {"  12 ", "12"},      {"\t1\t", "\t1\t"}, {"\"\"a\"\"", "\"a\""},
    };
    for (const Case& c : cases) EXPECT_EQ(StripQuotes(c.text), c.stripped) << c.text;
}

}  // namespace
}  // namespace jxlogview
