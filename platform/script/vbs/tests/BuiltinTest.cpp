// Built-in functions called as the language reference's examples call them: with their optional
// arguments left out (or skipped with an empty place), given, and with Null.
#include <gtest/gtest.h>

#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace vbs {
namespace {

// One call and the text it must produce; errors are compared by number, not by message.
struct BuiltinCase {
    const char* expression;
    const char* expected;  // CStr of the value, "Null", or "error <n>"
};

// A new engine per expression keeps variables from leaking between cases. The expression is
// assigned to `r` by one call and read back by another, and an error in either becomes part of the
// outcome.
std::string Outcome(const std::string& expression) {
    VBScriptEngine engine;
    try {
        // SearchString has a small p at positions 3 and 6 and a capital P at 9 and 12; the InStr
        // cases depend on these places.
        engine.AddCode(
            "SearchString = \"XXpXXpXXPXXP\"\n"
            "d = DateSerial(2001, 1, 7)\n"  // a Sunday
            "r = " +
            expression + "\n");
        vb::Variant r = engine.Eval("r");
        // Null is spelled out before CStr, so it cannot be confused with an empty string.
        return r.IsNull() ? "Null" : vb::CStr(r);
    } catch (const script::ScriptError& e) {
        return "error " + std::to_string(e.Number());
    }
}

// EXPECT_EQ goes on after a mismatch, and the expression is printed to tell which case failed.
void Check(const std::vector<BuiltinCase>& cases) {
    for (const BuiltinCase& c : cases) EXPECT_EQ(Outcome(c.expression), c.expected) << c.expression;
}

// Positions count from 1, so a start of 3 drops "VB". A start past the end gives an empty string
// and a length that is too large is cut, but a start of 0 or a negative length is error 5. Null as
// the text gives Null, while Null as the start is error 94.
TEST(BuiltinTest, MidWithoutLengthRunsToTheEnd) {
    Check({
        {"Mid(\"VBScript\", 3)", "Script"},
        {"Mid(\"abc\", 5)", ""},
        {"Mid(\"abc\", 4)", ""},
        {"Mid(\"abc\", 1)", "abc"},
        {"Mid(\"VB Script is fun!\", 4, 6)", "Script"},
        {"Mid(\"abc\", 2, 0)", ""},
        {"Mid(\"abc\", 2, 9)", "bc"},
        {"Mid(Null, 2)", "Null"},
        {"Mid(\"abc\", 0)", "error 5"},
        {"Mid(\"abc\", 1, -1)", "error 5"},
        {"Mid(\"abc\", Null)", "error 94"},
    });
}

// A count above the length returns the whole text, and a negative one is error 5. The 6 characters
// from the right of "Hello World" include the space.
TEST(BuiltinTest, LeftAndRightAtTheirBounds) {
    Check({
        {"Left(\"VBSCript\", 3)", "VBS"},
        {"Left(\"abc\", 0)", ""},
        {"Left(\"abc\", 20)", "abc"},
        {"Left(Null, 2)", "Null"},
        {"Left(\"abc\", -1)", "error 5"},
        {"Right(\"Hello World\", 1)", "d"},
        {"Right(\"Hello World\", 6)", " World"},
        {"Right(\"Hello World\", 20)", "Hello World"},
        {"Right(\"abc\", 0)", ""},
        {"Right(Null, 1)", "Null"},
        {"Right(\"abc\", -1)", "error 5"},
    });
}

// With three or more arguments the first is the start, so Null there is error 94, whereas a Null
// text gives Null. Comparison is binary by default: "P" is found at 9, but a text comparison from
// 4 already stops at the small p at 6. InStrRev searches backwards yet still counts from the left,
// so a start of 8 misses the P at 9 and 12. An empty search string is found at the start position.
TEST(BuiltinTest, InStrAndInStrRevWithTheirOptionalArguments) {
    Check({
        {"InStr(4, SearchString, \"P\", 1)", "6"},
        {"InStr(1, SearchString, \"P\", 0)", "9"},
        {"InStr(SearchString, \"P\")", "9"},
        {"InStr(1, SearchString, \"W\")", "0"},
        {"InStr(7, SearchString, \"p\")", "0"},
        {"InStr(\"abc\", \"\")", "1"},
        {"InStr(2, \"abc\", \"\")", "2"},
        {"InStr(\"\", \"a\")", "0"},
        {"InStr(Null, \"a\")", "Null"},
        {"InStr(1, \"a\", Null)", "Null"},
        {"InStr(Null, \"abc\", \"a\")", "error 94"},
        {"InStr(0, \"abc\", \"a\")", "error 5"},
        {"InStrRev(SearchString, \"P\", 10, 0)", "9"},
        {"InStrRev(SearchString, \"P\", -1, 1)", "12"},
        {"InStrRev(SearchString, \"P\", 8)", "0"},
        {"InStrRev(SearchString, \"P\")", "12"},
        {"InStrRev(SearchString, \"p\", , 1)", "12"},
        {"InStrRev(\"abc\", \"\")", "3"},
        {"InStrRev(\"\", \"a\")", "0"},
        {"InStrRev(Null, \"a\")", "Null"},
        {"InStrRev(\"abc\", \"a\", 0)", "error 5"},
    });
}

// The result begins at the start position: a start of 3 drops the leading "XX", and a start past
// the end leaves nothing. A count of 2 turns "aaaa" into "bbaa", -1 replaces without limit, and 0
// changes nothing. Unlike Mid, a Null text is error 94.
TEST(BuiltinTest, ReplaceWithItsOptionalArguments) {
    Check({
        {"Replace(\"XXpXXPXXp\", \"p\", \"Y\")", "XXYXXPXXY"},
        {"Replace(\"XXpXXPXXp\", \"p\", \"Y\", 3, -1, 1)", "YXXYXXY"},
        {"Replace(\"XXpXXPXXp\", \"p\", \"Y\", 3)", "YXXPXXY"},
        {"Replace(\"aaaa\", \"a\", \"b\", 1, 2)", "bbaa"},
        {"Replace(\"aaaa\", \"a\", \"b\", , 3)", "bbba"},
        {"Replace(\"aAaA\", \"a\", \"b\", , , vbTextCompare)", "bbbb"},
        {"Replace(\"abc\", \"\", \"x\")", "abc"},
        {"Replace(\"abc\", \"b\", \"\")", "ac"},
        {"Replace(\"abc\", \"a\", \"x\", 5)", ""},
        {"Replace(\"abc\", \"a\", \"x\", 1, 0)", "abc"},
        {"Replace(\"\", \"a\", \"x\")", ""},
        {"Replace(Null, \"a\", \"x\")", "error 94"},
        {"Replace(\"abc\", \"a\", \"x\", 0)", "error 5"},
    });
}

// A limit of 2 leaves the rest unsplit in the last piece, "b,c". Splitting an empty text gives no
// elements, hence UBound -1, while an empty delimiter gives one element with the whole text, hence
// 0. The default delimiter is a space for both functions.
TEST(BuiltinTest, SplitAndJoinWithTheirOptionalArguments) {
    Check({
        {"Join(Split(\"VBScriptXisXfun!\", \"x\", -1, 1), \"|\")", "VBScript|is|fun!"},
        {"Join(Split(\"VBScriptXisXfun!\", \"x\"), \"|\")", "VBScriptXisXfun!"},
        {"Join(Split(\"a b c\"), \"|\")", "a|b|c"},
        {"Join(Split(\"a,b,c\", \",\", 2), \"|\")", "a|b,c"},
        {"Join(Split(\"aXbxc\", \"x\", , vbTextCompare), \"|\")", "a|b|c"},
        {"UBound(Split(\"\"))", "-1"},
        {"UBound(Split(\"abc\", \"\"))", "0"},
        {"Join(Array(\"a\", \"b\"))", "a b"},
        {"Split(Null)", "error 94"},
    });
}

TEST(BuiltinTest, StrCompStrReverseAndLenB) {
    // In a binary comparison "A" (65) sorts before "a" (97), which gives -1, and 1 with the
    // operands swapped. LenB counts two bytes per character, so "abc" gives 6. Null passes through
    // StrComp and LenB but is error 94 in StrReverse.
    Check({
        {"StrComp(\"ABCD\", \"abcd\", 1)", "0"},
        {"StrComp(\"ABCD\", \"abcd\", 0)", "-1"},
        {"StrComp(\"abcd\", \"ABCD\")", "1"},
        {"StrComp(\"a\", \"a\")", "0"},
        {"StrComp(Null, \"a\")", "Null"},
        {"StrComp(\"a\", Null, 1)", "Null"},
        {"StrReverse(\"VBScript\")", "tpircSBV"},
        {"StrReverse(\"\")", ""},
        {"StrReverse(Null)", "error 94"},
        {"LenB(\"abc\")", "6"},
        {"LenB(\"\")", "0"},
        {"LenB(Null)", "Null"},
    });
}

// Ties go to the even neighbour: 2.5 becomes 2 and 0.125 becomes 0.12. The value 0.125 is exact in
// binary, so it is a true tie.
TEST(BuiltinTest, RoundWithAndWithoutDecimals) {
    Check({
        {"Round(3.14159, 2)", "3.14"},
        {"Round(3.14159)", "3"},
        {"Round(2.5)", "2"},
        {"Round(-2.5)", "-2"},
        {"Round(0.125, 2)", "0.12"},
        {"Round(7)", "7"},
        {"IsNull(Round(Null))", "True"},
        {"Round(1.5, -1)", "error 5"},
    });
}

// Ties go away from zero here, unlike in Round: 1234.5 without decimals gives 1235. A digit count
// of -1 or a skipped one means two decimals. The optional flags control the leading zero,
// parentheses for negative numbers and grouping. A date without a time part is written without
// one.
TEST(BuiltinTest, FormatFunctionsWithTheirOptionalArguments) {
    Check({
        {"FormatNumber(1 / Cos(1.3), 4)", "3.7383"},
        {"FormatNumber(1234.5678)", "1,234.57"},
        {"FormatNumber(1234.5678, -1)", "1,234.57"},
        {"FormatNumber(0.5, , vbFalse)", ".50"},
        {"FormatNumber(0.5, 1, vbTrue)", "0.5"},
        {"FormatNumber(-1234.5, , , vbTrue)", "(1,234.50)"},
        {"FormatNumber(-1234.5, , , vbFalse)", "-1,234.50"},
        {"FormatNumber(1234.5, 0, , , vbFalse)", "1235"},
        {"FormatNumber(1234.5, 2, vbUseDefault, vbUseDefault, vbTrue)", "1,234.50"},
        {"FormatPercent(2 / 32)", "6.25%"},
        {"FormatPercent(0.5, 0)", "50%"},
        {"FormatPercent(-0.5, , , vbTrue)", "(50.00%)"},
        {"FormatCurrency(1000)", "$1,000.00"},
        {"FormatCurrency(1000, 0, , , vbFalse)", "$1000"},
        {"FormatDateTime(DateSerial(2001, 1, 5))", "2001-01-05"},
        {"FormatDateTime(DateSerial(2001, 1, 5) + TimeSerial(13, 4, 5))", "2001-01-05 13:04:05"},
        {"FormatDateTime(TimeSerial(13, 4, 5), vbShortTime)", "13:04"},
        {"FormatDateTime(DateSerial(2001, 1, 5), vbLongDate)", "Friday, January 5, 2001"},
    });
}

// `d` is Sunday, January 7, 2001. The "ww" difference counts week starts passed: from Saturday to
// `d` that is 1 with Sunday weeks and 0 with Monday weeks, whereas "w" counts whole spans of 7
// days, 14 days giving 2. January 1, 2001 was a Monday, so `d` is in week 2 with Sunday weeks and
// still in week 1 with Monday weeks. Adding a month to January 31 stops at the last day of
// February.
TEST(BuiltinTest, DateFunctionsWithTheirOptionalFirstDays) {
    Check({
        {"DateAdd(\"m\", 1, \"31-Jan-1995\")", "1995-02-28"},
        {"DateDiff(\"d\", d, DateSerial(2001, 1, 17))", "10"},
        {"DateDiff(\"ww\", DateSerial(2001, 1, 6), d)", "1"},
        {"DateDiff(\"ww\", DateSerial(2001, 1, 6), d, vbMonday)", "0"},
        {"DateDiff(\"ww\", DateSerial(2001, 1, 6), DateSerial(2001, 1, 8), vbMonday)", "1"},
        {"DateDiff(\"ww\", DateSerial(2001, 1, 6), d, vbUseSystemDayOfWeek)", "1"},
        {"DateDiff(\"ww\", DateSerial(2001, 1, 6), d, , vbFirstFourDays)", "1"},
        {"DateDiff(\"w\", DateSerial(2001, 1, 1), DateSerial(2001, 1, 15))", "2"},
        {"DateDiff(\"h\", d, d + 0.5)", "12"},
        {"DatePart(\"q\", DateSerial(2001, 5, 5))", "2"},
        {"DatePart(\"w\", d)", "1"},
        {"DatePart(\"w\", d, vbMonday)", "7"},
        {"DatePart(\"ww\", DateSerial(2001, 1, 6))", "1"},
        {"DatePart(\"ww\", d)", "2"},
        {"DatePart(\"ww\", d, vbMonday)", "1"},
        {"DatePart(\"ww\", d, , vbFirstFullWeek)", "1"},
        {"DatePart(\"ww\", DateSerial(2005, 1, 1), vbMonday, vbFirstFourDays)", "53"},
        {"DatePart(\"ww\", DateSerial(2005, 1, 3), vbMonday, vbFirstFourDays)", "1"},
        {"DatePart(\"y\", DateSerial(2001, 2, 1))", "32"},
        {"IsNull(DatePart(\"d\", Null))", "True"},
        {"DatePart(\"ww\", d, 8)", "error 5"},
        {"Weekday(d)", "1"},
        {"Weekday(d, vbMonday)", "7"},
        {"Weekday(d, vbUseSystemDayOfWeek)", "1"},
        {"WeekdayName(1)", "Sunday"},
        {"WeekdayName(1, True)", "Sun"},
        {"WeekdayName(1, , vbMonday)", "Monday"},
        {"MonthName(12)", "December"},
        {"MonthName(12, True)", "Dec"},
    });
}

// Filter compares binary by default, so "a" misses the capital in "Apple" and keeps just "pear".
// Leaving the third argument empty acts like True. Asking a one-dimensional array for its second
// dimension is error 9.
TEST(BuiltinTest, ArrayBoundsAndFilterWithTheirOptionalArguments) {
    Check({
        {"UBound(Array(1, 2, 3))", "2"},
        {"LBound(Array(1, 2, 3))", "0"},
        {"UBound(Array(1, 2, 3), 1)", "2"},
        {"UBound(Array(1, 2, 3), 2)", "error 9"},
        {"Join(Filter(Array(\"Apple\", \"pear\"), \"a\"), \"|\")", "pear"},
        {"Join(Filter(Array(\"Apple\", \"pear\"), \"a\", True, vbTextCompare), \"|\")", "Apple|pear"},
        {"Join(Filter(Array(\"Apple\", \"pear\"), \"a\", , vbTextCompare), \"|\")", "Apple|pear"},
    });
}

}  // namespace
}  // namespace vbs
