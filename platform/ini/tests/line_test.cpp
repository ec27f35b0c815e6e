// The one line parser and formatter of INI-style files, and the section reader built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini/IniLine.h"
#include "platform/ini/SectionKeys.h"

namespace {

// Rows are raw lines as they may stand in a file, each with the exact key and value the parser
// must return. Comparing both fields in every row also pins that a line without "=" which is no
// header leaves both empty, so readers can skip it by testing the key alone.
TEST(IniLineParse, EdgesEveryStoredFileReliesOn) {
    struct Case {
        const char* line;
        ini::KeyCase keyCase;
        const char* key;
        const char* value;
    };
    const ini::KeyCase U = ini::KeyCase::Upper;
    for (const Case& c : std::vector<Case>{
             {"  [Field] ", U, "[FIELD]", ""},
             {"[General] trailing", U, "[GENERAL] TRAILING", ""},  // text after "]" stays in the header
             {"   calc  = V1=V2 ", U, "CALC", "V1=V2"},            // later "=" belong to the value
             {"\tunits\t=\tmm\r\n", U, "UNITS", "mm"},             // TAB, CR and LF read as blanks
             {"Top=Mixed Case", U, "TOP", "Mixed Case"},           // keys upper-cased, values kept
             {"EMPTY=", U, "EMPTY", ""},
             {"; comment = x", U, "; COMMENT", "x"},  // a comment with "=" is a key line
             {"; comment", U, "", ""},
             {"no equals sign", U, "", ""},
             {"=starts with equals", U, "", "starts with equals"},
             {"   ", U, "", ""},
             {"", U, "", ""},
             {"Tag1 = 42", ini::KeyCase::AsWritten, "Tag1", "42"},
             {"[DDE:Excel|Sheet1]", ini::KeyCase::AsWritten, "[DDE:Excel|Sheet1]", ""},
         }) {
        const ini::IniLine parsed = ini::ParseIniLine(c.line, c.keyCase);
        // The raw line goes into the failure message, since the rows share these two checks and
        // the line number alone would not tell them apart.
        EXPECT_EQ(parsed.key, c.key) << c.line;
        EXPECT_EQ(parsed.value, c.value) << c.line;
    }
}

// The column arithmetic is checked through exact text. With an indent of 3 and "=" in column 17,
// 17 - 1 - 3 = 13 characters remain for the key, so the 14 of SHIFTDURATIONX lose their last one,
// while the 12 of TWELVECHARSX are padded with one blank.
TEST(IniLineFormat, KeyColumnsCaseAndCutting) {
    // Five blanks, the three letters of "Key" and ten more blanks fill 18 columns, which puts "="
    // in column 19.
    const ini::KeyLayout wide{5, 19, false, false};
    const ini::KeyLayout upperUncut{3, 17, true, false};
    struct Case {
        const char* key;
        const char* value;
        ini::KeyLayout layout;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{
             {"timecol", "  2 ", {}, "   TIMECOL      = 2\r\n"},
             {"EMPTY", "   ", {}, "   EMPTY        =\r\n"},
             {"SHIFTDURATIONX", "8", {}, "   SHIFTDURATION= 8\r\n"},  // cut to keep "=" in column 17
             {"TWELVECHARSX", "1", {}, "   TWELVECHARSX = 1\r\n"},
             {"KeepSelected", "True", ini::kKeysAsWritten, "   KeepSelected = True\r\n"},
             {"AVeryLongKeyName", "1", ini::kKeysAsWritten, "   AVeryLongKeyN= 1\r\n"},
             {"Name", "x", {3, 17, false, false}, "   Name         = x\r\n"},
             {"ThirteenChars", "x", {3, 17, false, false}, "   ThirteenChars= x\r\n"},
             {"FourteenCharsX", "x", {3, 17, false, false}, "   FourteenCharsX= x\r\n"},  // "=" moves right
             {"Key", "", wide, "     Key          =\r\n"},
             {"mixed", "v", upperUncut, "   MIXED        = v\r\n"},
             {"Key", "v", {-2, 0, false, false}, "Key= v\r\n"},  // no room asked for: "=" follows the key
         }) {
        EXPECT_EQ(ini::FormatIniLine(c.key, c.value, c.layout), c.line) << c.key;
    }
}

// The keys are upper case and at most 12 characters long, so neither the case change nor the cut
// of the default layout can alter them. The value loses only its outer blanks, and its own "="
// survives because parsing splits at the first one.
TEST(IniLineFormat, WrittenLinesReadBack) {
    for (const char* key : {"TEMPLATE", "X", "TWELVECHARSX"}) {
        const ini::IniLine parsed = ini::ParseIniLine(ini::FormatIniLine(key, "  a = b  "));
        EXPECT_EQ(parsed.key, key);
        EXPECT_EQ(parsed.value, "a = b");
    }
}

// Template is set twice in the first matching section, so "b.jxt" must replace "a.jxt". The second
// [JXMOVE] adds to the same result rather than starting afresh.
TEST(SectionKeys, OnlyCompleteLinesOfTheExactSectionLaterLinesWinning) {
    const std::string text =
        "KEY=before any section\r\n"
        "[jxmove]\r\n"
        "Template = a.jxt\r\n"
        "template = b.jxt\r\n"
        "[JXMOVE] extra\r\n"
        "View = not this section\r\n"
        "[JXREORG]\r\n"
        "Template = c.jxt\r\n"
        "[JXMOVE]\r\n"
        "Archive = z.jxt\r\n"
        "Action = 2";  // no CR LF: no line
    // The name is asked for in a third letter case, so it matches both [jxmove] and [JXMOVE];
    // "[JXMOVE] extra" is a different header and ends the section.
    const ini::SectionKeys keys = ini::SectionKeysOf(text, "[JXMove]");
    EXPECT_EQ(keys, (ini::SectionKeys{{"TEMPLATE", "b.jxt"}, {"ARCHIVE", "z.jxt"}}));
    EXPECT_TRUE(ini::SectionKeysOf(text, "[ABSENT]").empty());
}

}  // namespace
