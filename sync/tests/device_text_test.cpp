/*
 * Table-driven checks of the small text helpers that take paths, names and stamps apart and build
 * the lines written to device files, followed by the splitter that keeps only finished lines.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sync/DeviceText.h"

namespace jxsync {
namespace {

struct HelperCase {
    // Shown when a case fails, because the lambda itself cannot be printed.
    const char* call;
    std::function<std::string()> run;
    std::string expected;
};

TEST(DeviceText, HelpersGiveTheirDocumentedResults) {
    // Some results are easy to get wrong. FileBaseName cuts at the last dot of the last path part
    // and gives empty text, not the name, when that part has none: C:\a.d\abc gives "".
    // LastFolderName splits at backslashes only. FormatKeyLine pads the name to 13 characters, so
    // TITLE gets 8 blanks, while a name of 14 is neither cut nor padded. ErrorLine repeats the
    // description on both sides of the dash.
    const HelperCase cases[] = {
        {"FileBaseName of a name with two dots", [] { return FileBaseName("C:\\a\\b.c.JXT"); }, "b.c"},
        {"FileBaseName without a dot", [] { return FileBaseName("abc"); }, ""},
        {"FileBaseName without a dot after a folder", [] { return FileBaseName("C:\\a.d\\abc"); }, ""},
        {"FileBaseName after a slash", [] { return FileBaseName("/home/u/Line1.jxt"); }, "Line1"},
        {"PathOfFile", [] { return PathOfFile("C:\\a\\b.JXT"); }, "C:\\a\\"},
        {"PathOfFile without a folder", [] { return PathOfFile("b.JXT"); }, ""},
        {"PathOfFile after a slash", [] { return PathOfFile("/home/u/b.jxt"); }, "/home/u/"},
        {"LastFolderName of a file", [] { return LastFolderName("\\T\\X\\X.JXT"); }, "X"},
        {"LastFolderName of a folder with a separator", [] { return LastFolderName("\\A\\B\\"); }, "B"},
        {"LastFolderName of a folder", [] { return LastFolderName("\\A\\B"); }, "B"},
        {"LastFolderName keeps slashes", [] { return LastFolderName("\\A\\B/C"); }, "B/C"},
        {"FormatStampDateTime", [] { return FormatStampDateTime("20040315140509"); }, "2004-03-15 14:05:09"},
        {"StripNameChars", [] { return StripNameChars("a*b\\c/d?e>f<g:h|i\"j'k"); }, "abcdefghijk"},
        {"FormatKeyLine", [] { return FormatKeyLine("TITLE", "Line 3"); }, "  TITLE        = Line 3"},
        {"FormatKeyLine of an empty value", [] { return FormatKeyLine("VALUE", ""); }, "  VALUE        = "},
        {"FormatKeyLine of 13 characters", [] { return FormatKeyLine("ABCDEFGHIJKLM", "1"); },
         "  ABCDEFGHIJKLM= 1"},
        {"FormatKeyLine of 14 characters", [] { return FormatKeyLine("ABCDEFGHIJKLMN", "1"); },
         "  ABCDEFGHIJKLMN= 1"},
        {"ErrorLine", [] { return ErrorLine("File Read Error", "Bad"); }, "File Read Error\r\n\tBad - Bad"},
    };
    for (const HelperCase& c : cases) EXPECT_EQ(c.run(), c.expected) << c.call;
}

TEST(DeviceText, CompleteLinesDropsTextAfterTheLastCrLf) {
    // The empty line in the middle is kept as an entry, while "cut" has no line end and may be the
    // remains of a broken transfer, so it is dropped.
    EXPECT_EQ(CompleteLines("a\r\n\r\nb\r\ncut"), (std::vector<std::string>{"a", "", "b"}));
    // A bare line feed does not end a line, so this text holds no complete line at all.
    EXPECT_TRUE(CompleteLines("a\nb\n").empty());
    EXPECT_TRUE(CompleteLines("").empty());
}

}  // namespace
}  // namespace jxsync
