#include "platform/vb/CaseFold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vb/Strings.h"

namespace vb {
namespace {

// The letters of the single-byte page (Windows-1252) as ranges of lower-case codes with their
// capitals; every other byte has no other case.
struct LetterRange {
    int firstLower, lastLower, firstUpper;
};
const std::vector<LetterRange> kLetters = {
    {'a', 'z', 'A'},     // ASCII
    {0xE0, 0xF6, 0xC0},  // à to ö
    {0xF8, 0xFE, 0xD8},  // ø to þ (÷ and × are no letters)
    {0x9A, 0x9A, 0x8A},  // š
    {0x9C, 0x9C, 0x8C},  // œ
    {0x9E, 0x9E, 0x8E},  // ž
    {0xFF, 0xFF, 0x9F},  // ÿ
};

std::string Byte(int c) {
    return std::string(1, static_cast<char>(c));
}

TEST(CaseFoldTest, EveryByteFoldsToItsOtherCaseOrStays) {
    std::vector<int> upper(256), lower(256);
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = c;
    for (const LetterRange& r : kLetters) {
        for (int c = r.firstLower; c <= r.lastLower; ++c) {
            upper[c] = r.firstUpper + (c - r.firstLower);
            lower[r.firstUpper + (c - r.firstLower)] = c;
        }
    }
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(UCase(Byte(c)), Byte(upper[c]));
        EXPECT_EQ(LCase(Byte(c)), Byte(lower[c]));
        EXPECT_EQ(static_cast<unsigned char>(UpperChar(static_cast<char>(c))), upper[c]);
        EXPECT_EQ(static_cast<unsigned char>(LowerChar(static_cast<char>(c))), lower[c]);
    }
}

TEST(CaseFoldTest, AccentedTextsThroughTheStringFunctions) {
    const std::string greeting =
        "gr\xFC\xDF"
        "e \xE9t\xE9";  // grüße été, ß has no capital
    EXPECT_EQ(UCase(greeting),
              "GR\xDC\xDF"
              "E \xC9T\xC9");
    EXPECT_EQ(LCase("\xC9"
                    "COLE \x8A"
                    "KODA \x9F"),
              "\xE9"
              "cole \x9A"
              "koda \xFF");
    EXPECT_EQ(StrComp("\xE9"
                      "cole",
                      "\xC9"
                      "COLE",
                      vbTextCompare),
              0);
    EXPECT_NE(StrComp("\xE9"
                      "cole",
                      "\xC9"
                      "COLE",
                      vbBinaryCompare),
              0);
    EXPECT_EQ(InStr(1, "caf\xC9 noir", "\xE9", vbTextCompare), 4);
    EXPECT_TRUE(
        Like("\xE9"
             "cole",
             "\xC9*", vbTextCompare));
    EXPECT_FALSE(Like("\xF7", "\xD7", vbTextCompare));  // ÷ and × are not one letter
}

}  // namespace
}  // namespace vb
