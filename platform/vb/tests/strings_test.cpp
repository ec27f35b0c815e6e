#include "platform/vb/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vb_test_util.h"

namespace vb {
namespace {

using vb::testing::ErrorOf;

// A call that gives a text, or raises the error number expected.
struct TextCase {
    const char* call;
    std::function<std::string()> run;
    const char* expected;
    int32_t error = 0;
};

void Check(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        std::string got;
        EXPECT_EQ(ErrorOf([&] { got = c.run(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(Strings, Substrings) {
    Check({
        {"Left abc 2", [] { return Left("abc", 2); }, "ab"},
        {"Left abc 5", [] { return Left("abc", 5); }, "abc"},
        {"Left abc 0", [] { return Left("abc", 0); }, ""},
        {"Left abc -1", [] { return Left("abc", -1); }, "", 5},
        {"Right abc 2", [] { return Right("abc", 2); }, "bc"},
        {"Right abc 9", [] { return Right("abc", 9); }, "abc"},
        {"Right abc -1", [] { return Right("abc", -1); }, "", 5},
        {"Mid abcdef 2 3", [] { return Mid("abcdef", 2, 3); }, "bcd"},
        {"Mid abcdef 4", [] { return Mid("abcdef", 4); }, "def"},
        {"Mid abcdef 5 9", [] { return Mid("abcdef", 5, 9); }, "ef"},
        {"Mid abc 5", [] { return Mid("abc", 5); }, ""},
        {"Mid abc 1 0", [] { return Mid("abc", 1, 0); }, ""},
        {"Mid abc 0", [] { return Mid("abc", 0); }, "", 5},
        {"Mid abc 1 -1", [] { return Mid("abc", 1, -1); }, "", 5},
    });
    EXPECT_EQ(Len("abc"), 3);
    EXPECT_EQ(Len(""), 0);
}

struct PositionCase {
    const char* call;
    std::function<int64_t()> run;
    int64_t expected;
    int32_t error = 0;
};

void Check(const std::vector<PositionCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        int64_t got = 0;
        EXPECT_EQ(ErrorOf([&] { got = c.run(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(Strings, InStrAndInStrRevCountFromOne) {
    Check({
        {"InStr abcabc c", [] { return InStr("abcabc", "c"); }, 3},
        {"InStr 4 abcabc c", [] { return InStr(4, "abcabc", "c"); }, 6},
        {"InStr 4 abcabc b", [] { return InStr(6, "abcabc", "b"); }, 0},
        {"InStr ABC b text", [] { return InStr(1, "ABC", "b", vbTextCompare); }, 2},
        {"InStr ABC b binary", [] { return InStr(1, "ABC", "b", vbBinaryCompare); }, 0},
        {"InStr 2 abc empty", [] { return InStr(2, "abc", ""); }, 2},
        {"InStr empty empty", [] { return InStr("", ""); }, 0},
        {"InStr 9 abc b", [] { return InStr(9, "abc", "b"); }, 0},
        {"InStr 0 a a", [] { return InStr(0, "a", "a"); }, 0, 5},
        {"InStr compare 2", [] { return InStr(1, "a", "a", 2); }, 0, 5},
        {"InStrRev abcabc c", [] { return InStrRev("abcabc", "c"); }, 6},
        {"InStrRev abcabc c 5", [] { return InStrRev("abcabc", "c", 5); }, 3},
        {"InStrRev abcabc bc 2", [] { return InStrRev("abcabc", "bc", 2); }, 0},
        {"InStrRev abcabc bc 3", [] { return InStrRev("abcabc", "bc", 3); }, 2},
        {"InStrRev aBC bc text", [] { return InStrRev("aBC", "bc", -1, vbTextCompare); }, 2},
        {"InStrRev abc empty", [] { return InStrRev("abc", ""); }, 3},
        {"InStrRev abc a 9", [] { return InStrRev("abc", "a", 9); }, 0},
        {"InStrRev abc a 0", [] { return InStrRev("abc", "a", 0); }, 0, 5},
        {"InStrRev abc a -2", [] { return InStrRev("abc", "a", -2); }, 0, 5},
    });
}

TEST(Strings, Replace) {
    Check({
        {"all", [] { return Replace("aXbXc", "X", "-"); }, "a-b-c"},
        {"text compare", [] { return Replace("aXbxc", "x", "--", 1, -1, vbTextCompare); }, "a--b--c"},
        {"from 3 drops the start", [] { return Replace("aXbXc", "X", "-", 3); }, "b-c"},
        {"count 1", [] { return Replace("aXbXc", "X", "-", 1, 1); }, "a-bXc"},
        {"count 0", [] { return Replace("aXbXc", "X", "-", 1, 0); }, "aXbXc"},
        {"empty find", [] { return Replace("abc", "", "-"); }, "abc"},
        {"longer with", [] { return Replace("aaa", "a", "aa"); }, "aaaaaa"},
        {"start beyond", [] { return Replace("abc", "b", "x", 9); }, ""},
        {"start 0", [] { return Replace("abc", "b", "", 0); }, "", 5},
        {"count -2", [] { return Replace("abc", "b", "x", 1, -2); }, "", 5},
    });
}

TEST(Strings, SplitAndJoin) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Split("a,b,,c", ","), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(Split("a b"), (Parts{"a", "b"}));
    EXPECT_EQ(Split("", ","), Parts{});
    EXPECT_EQ(Split("a,", ","), (Parts{"a", ""}));
    EXPECT_EQ(Split("a,b,c", ",", 2), (Parts{"a", "b,c"}));
    EXPECT_EQ(Split("a,b,c", ",", 0), Parts{});
    EXPECT_EQ(Split("aXbxc", "x", -1, vbTextCompare), (Parts{"a", "b", "c"}));
    EXPECT_EQ(Split("a::b", "::"), (Parts{"a", "b"}));
    EXPECT_EQ(Split("abc", ""), Parts{"abc"});
    EXPECT_EQ(ErrorOf([] { Split("a", ",", -2); }), 5);
    EXPECT_EQ(Join({"a", "b", "c"}, "-"), "a-b-c");
    EXPECT_EQ(Join({"a", "b"}), "a b");
    EXPECT_EQ(Join({}), "");
}

TEST(Strings, TrimCaseAndRepetition) {
    Check({
        {"Trim", [] { return Trim("  a b  "); }, "a b"},
        {"Trim keeps tabs", [] { return Trim("\ta\t "); }, "\ta\t"},
        {"LTrim", [] { return LTrim("  a "); }, "a "},
        {"RTrim", [] { return RTrim("  a "); }, "  a"},
        {"UCase folds the accented letters too", [] { return UCase("abz\xE4"); }, "ABZ\xC4"},
        {"LCase folds the accented letters too", [] { return LCase("ABZ\xC4"); }, "abz\xE4"},
        {"Space 3", [] { return Space(3); }, "   "},
        {"Space -1", [] { return Space(-1); }, "", 5},
        {"String 3 xyz", [] { return StringOf(3, "xyz"); }, "xxx"},
        {"String 3 321", [] { return StringOf(3, 321); }, "AAA"},
        {"String 2 empty", [] { return StringOf(2, ""); }, "", 5},
        {"String -1 a", [] { return StringOf(-1, "a"); }, "", 5},
        {"StrReverse", [] { return StrReverse("abc"); }, "cba"},
        {"Chr 65", [] { return Chr(65); }, "A"},
        {"Chr 256", [] { return Chr(256); }, "", 5},
        {"Chr -1", [] { return Chr(-1); }, "", 5},
    });
    EXPECT_EQ(Chr(0), std::string(1, '\0'));
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc("\xFF"), 255);
    EXPECT_EQ(ErrorOf([] { Asc(""); }), 5);
}

TEST(Strings, StrComp) {
    EXPECT_EQ(StrComp("a", "B"), 1);
    EXPECT_EQ(StrComp("a", "B", vbTextCompare), -1);
    EXPECT_EQ(StrComp("abc", "ABC", vbTextCompare), 0);
    EXPECT_EQ(StrComp("ab", "abc"), -1);
    EXPECT_EQ(StrComp("\xE9", "a"), 1);  // codes above 127 sort after ASCII
    EXPECT_EQ(StrComp("", ""), 0);
    EXPECT_EQ(ErrorOf([] { StrComp("a", "b", 3); }), 5);
}

TEST(Strings, LikePatterns) {
    struct Case {
        const char* text;
        const char* pattern;
        int compare;
        bool expected;
        int32_t error = 0;
    };
    const Case cases[] = {
        {"abc", "a*", vbBinaryCompare, true},
        {"abc", "a?c", vbBinaryCompare, true},
        {"a1c", "a#c", vbBinaryCompare, true},
        {"abc", "a#c", vbBinaryCompare, false},
        {"b", "[a-c]", vbBinaryCompare, true},
        {"d", "[a-c]", vbBinaryCompare, false},
        {"d", "[!a-c]", vbBinaryCompare, true},
        {"-", "[a-]", vbBinaryCompare, true},
        {"abc", "*c", vbBinaryCompare, true},
        {"abc", "*b", vbBinaryCompare, false},
        {"", "*", vbBinaryCompare, true},
        {"", "?", vbBinaryCompare, false},
        {"ABC", "abc", vbBinaryCompare, false},
        {"ABC", "abc", vbTextCompare, true},
        {"B", "[a-c]", vbTextCompare, true},
        {"a*b", "a[*]b", vbBinaryCompare, true},
        {"axb", "a[*]b", vbBinaryCompare, false},
        {"a?", "a[?]", vbBinaryCompare, true},
        {"ab", "a[]b", vbBinaryCompare, true},
        {"axxxbxxxc", "a*b*c", vbBinaryCompare, true},
        {"axxxbxxx", "a*b*c", vbBinaryCompare, false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c", vbBinaryCompare, false},
        {"a", "[z-a]", vbBinaryCompare, false, 93},
        {"a", "[a", vbBinaryCompare, false, 93},
        {"x", "a[", vbBinaryCompare, false, 93},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " Like " + c.pattern);
        bool got = false;
        EXPECT_EQ(ErrorOf([&] { got = Like(c.text, c.pattern, c.compare); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

}  // namespace
}  // namespace vb
