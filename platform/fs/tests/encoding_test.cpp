/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16LE, first on strings in memory and
 * then through files on disk. Non-ASCII input is spelled as byte escapes, so the expectations do
 * not depend on the encoding of the source. Utf16LeToWindows1252 is given bare code units, while
 * DecodeFileText decides by the leading mark whether to convert at all.
 */
#include "platform/fs/Encoding.h"

#include <gtest/gtest.h>

#include "platform/fs/File.h"
#include "platform/fs/tests/Support.h"

namespace files {
namespace {

std::string AllBytes() {
    std::string bytes;
    // The counter is an int because a char cannot reach 256, so the loop would not end.
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(Windows1252, EveryByteSurvivesUtf8AndUtf16) {
    const std::string bytes = AllBytes();
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(bytes)), bytes);
    // The flag decides whether the mark FF FE is written in front; DecodeFileText needs it to
    // recognise UTF-16.
    EXPECT_EQ(Utf16LeToWindows1252(Windows1252ToUtf16Le(bytes, false)), bytes);
    EXPECT_EQ(DecodeFileText(Windows1252ToUtf16Le(bytes, true)), bytes);
}

struct CharCase {
    const char* ansi;
    const char* utf8;
};

TEST(Windows1252, MapsTheCodePageCharacters) {
    const CharCase cases[] = {
        {"A", "A"},
        {"\x80", "\xE2\x82\xAC"},  // €
        {"\x8A", "\xC5\xA0"},      // Š
        {"\x9F", "\xC5\xB8"},      // Ÿ
        {"\xE9", "\xC3\xA9"},      // é
        {"\xB0", "\xC2\xB0"},      // °
        {"\x93q\x94", "\xE2\x80\x9Cq\xE2\x80\x9D"},
    };
    for (const auto& [ansi, utf8] : cases) {
        EXPECT_EQ(Windows1252ToUtf8(ansi), utf8) << ansi;
        EXPECT_EQ(Utf8ToWindows1252(utf8), ansi) << utf8;
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeReplacements) {
    // The literal is split because a hex escape takes in every hex digit that follows, so the b
    // would become part of it.
    EXPECT_EQ(Utf8ToWindows1252("a\xE2\x82\xB9"
                                "b"),
              "a?b");                                          // ₹
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");     // an emoji: one character
    EXPECT_EQ(Utf8ToWindows1252("x\xC3"), "x?");               // cut sequence
    EXPECT_EQ(Utf8ToWindows1252("\xC0\xAF"), "??");            // overlong "/"
    EXPECT_EQ(Utf8ToWindows1252("\xED\xA0\x80", '_'), "___");  // an encoded surrogate
    EXPECT_EQ(Utf8ToWindows1252("\xC2\x80"), "?");             // U+0080 has no byte
}

TEST(Utf16Le, DecodesAfterTheMarkOnly) {
    // The length is given because the text holds zero bytes: two for the mark and six for the
    // units 0x0041, 0x00E9 and 0x20AC, the last becoming byte 0x80.
    EXPECT_EQ(DecodeFileText(std::string("\xFF\xFE"
                                         "A\0\xE9\0\xAC\x20",
                                         8)),
              "A\xE9\x80");
    EXPECT_EQ(DecodeFileText("\xFF\xFE"), "");
    EXPECT_EQ(DecodeFileText("plain \xE9"), "plain \xE9");
    EXPECT_EQ(DecodeFileText("\xFE\xFF"
                             "AB"),
              "\xFE\xFF"
              "AB");  // big-endian mark is no mark here
    // Half a mark is ordinary content.
    EXPECT_EQ(DecodeFileText("\xFF"), "\xFF");
}

TEST(Utf16Le, SurrogatePairsAndOddBytes) {
    // U+1F600 as a pair gives one '?'; a lone low surrogate gives one '?'; an odd last byte is dropped.
    EXPECT_EQ(Utf16LeToWindows1252(std::string("\x3D\xD8\x00\xDE"
                                               "a\0",
                                               6)),
              "?a");
    EXPECT_EQ(Utf16LeToWindows1252(std::string("\x00\xDC"
                                               "b\0"
                                               "c",
                                               5)),
              "?b");
    // A high surrogate with nothing after it also gives a single replacement.
    EXPECT_EQ(Utf16LeToWindows1252(std::string("\x3D\xD8", 2)), "?");
}

TEST(ReadText, Utf16FileReadsLikeTheAnsiFile) {
    fstest::TempFolder dir;
    const std::string text = "[GENERAL]\r\n   TITLE          = Caf\xE9 \x80 5\r\n";
    const std::string ansi = dir.Add("ansi.jxt", text);
    const std::string wide = dir.Add("wide.jxt", Windows1252ToUtf16Le(text, true));
    EXPECT_EQ(ReadText(ansi), text);
    EXPECT_EQ(ReadText(wide), text);
    EXPECT_EQ(ReadLines(wide), ReadLines(ansi));
}

}  // namespace
}  // namespace files
