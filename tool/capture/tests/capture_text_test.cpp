/*
 * Checks the capture rules with tables of inputs and expected results, from single helpers up to
 * whole fields. Spans are checked apart from values, since an empty value doesn't tell a field
 * outside the text from one whose characters were all cleaned away. The tables print the text or
 * value of a failed row, which tells it from the others.
 */
#include <gtest/gtest.h>

#include "tool/capture/CaptureText.h"

namespace {

using jxtool::CaptureFieldRules;

TEST(CaptureText, ControlCodesInStringsSent) {
    struct Case {
        // The strings carry their own length, which the case "A$" needs: its result ends in code 0
        // and would be cut short as a plain literal.
        std::string text, sent;
    } cases[] = {
        {"P$0D$0A", "P\r\n"}, {"$0d", "\r"},   {"$PRINT", "$PRINT"},
        {"$G0", "$G0"},       {"$$0D", "$\r"}, {"A$", std::string("A\0", 2)},
        {"x$1", "x\x01"},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::ExpandControlCodes(c.text), c.sent) << c.text;
    EXPECT_EQ(jxtool::HexToCode("1f"), 31);
    EXPECT_EQ(jxtool::HexToCode(""), 0);
    EXPECT_EQ(jxtool::HexToCode("1g"), -1);
}

TEST(CaptureText, AnchorsIgnoreCaseAndNeverOverlap) {
    EXPECT_EQ(jxtool::FindTextPosition("xABxxabx", "ab", 2), 6);
    EXPECT_EQ(jxtool::FindTextPosition("ababab", "ab", 3), 5);
    EXPECT_EQ(jxtool::FindTextPosition("ababab", "ab", 4), 0);
    // The search goes on behind the first "aa", so the second is at 3; an overlapping search would
    // say 2.
    EXPECT_EQ(jxtool::FindTextPosition("aaaa", "aa", 2), 3);
    EXPECT_EQ(jxtool::FindTextPosition("ab", "ab", 0), 0);
}

TEST(CaptureText, FieldsAreCutCleanedAndClipped) {
    auto field = [](std::string type, std::string anchor, int32_t start, int32_t length) {
        CaptureFieldRules f;
        f.FieldType = std::move(type);
        f.FindText = std::move(anchor);
        f.Start = start;
        f.Length = length;
        return f;
    };
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    struct Case {
        CaptureFieldRules field;
        std::string text, value;
    } cases[] = {
        {field("N", "ST,", 3, 8), "ST,+0012.50kg", "12.5"},
        {field("N", "mm", -6, 6), "12.5mm", "12.5"},
        {field("T", "", 50, 5), twenty, ""},
        {field("T", "", 15, 10), twenty, "OPQRST"},
        {field("T", "", 0, 5), twenty, ""},
        {field("T", "zz", 1, 5), twenty, ""},
        {field("T", "", 1, 6), "a\tb\r\xE9z", "abz"},
    };
    // In the first case "ST," begins at 1, so Start 3 means position 4; the eight characters are
    // "+0012.50", the plus is dropped and the number is written as 12.5.
    for (const Case& c : cases) EXPECT_EQ(jxtool::ExtractFieldValue(c.field, c.text), c.value) << c.text;
}

TEST(CaptureText, FieldSpansAreThePositionsTheValuesComeFrom) {
    auto field = [](std::string anchor, int32_t start, int32_t length) {
        CaptureFieldRules f;
        f.FindText = std::move(anchor);
        f.Start = start;
        f.Length = length;
        return f;
    };
    using Span = std::optional<jxtool::FieldSpan>;
    struct Case {
        CaptureFieldRules field;
        std::string text;
        Span span;
    } cases[] = {
        {field("mm", -6, 6), "12.5mm", jxtool::FieldSpan{1, 4}},
        {field("", 15, 10), "ABCDEFGHIJKLMNOPQRST", jxtool::FieldSpan{15, 6}},
        {field("", 21, 2), "ABCDEFGHIJKLMNOPQRST", std::nullopt},
        {field("ab", 0, 2), "xABxxabx", jxtool::FieldSpan{2, 2}},
        {field("mm", -9, 3), "12.5mm", std::nullopt},
        {field("", 0, 3), "12.5mm", std::nullopt},
    };
    // "ab" with Start 0 begins at the anchor itself. With "mm" at 5 and Start -9, begin is -4 and
    // the length 3 - 5 = -2, so nothing is left.
    for (const Case& c : cases) EXPECT_EQ(jxtool::FindFieldSpan(c.field, c.text), c.span) << c.text;
}

TEST(CaptureText, NumericCleaning) {
    struct Case {
        const char* raw;
        const char* value;
    } cases[] = {{"1.2.3", "123"}, {"5-3", "53"},       {"-5", "-5"},      {"--5", "5"}, {"-", ""},
                 {".", ""},        {"12 345", "12345"}, {"007.50", "7.5"}, {"kg", ""}};
    // "1.2.3" loses both points and "12 345" its blank, while "kg" keeps no character at all.
    for (const Case& c : cases) EXPECT_EQ(jxtool::CleanNumeric(c.raw), c.value) << c.raw;
}

TEST(CaptureText, ChecksKeepTheLastFailedMessage) {
    CaptureFieldRules f;
    f.Name = "Weight";
    struct Case {
        double min, max;
        bool required;
        std::string value, message;
    } cases[] = {
        {0, 0, false, "99", ""},
        {0.5, 10, false, "0.25", "Value for 'Weight' received is below Minimum (.5)\r\n"},
        {-0.25, 10, false, "11", "Value for 'Weight' received is above Maximum (10)\r\n"},
        {5, 0, false, "3", "Value for 'Weight' received is above Maximum (0)\r\n"},
        {5, 0, true, "", "Value for 'Weight' is Required\r\n"},
        {-0.25, 1, false, "-1", "Value for 'Weight' received is below Minimum (-.25)\r\n"},
    };
    for (const Case& c : cases) {
        // f is reused, so each row sets all three rules; FieldType stays "N" throughout, without
        // which the limits would not be checked.
        f.MinValue = c.min;
        f.MaxValue = c.max;
        f.Required = c.required;
        EXPECT_EQ(jxtool::ValidateFieldValue(f, c.value), c.message) << c.value;
    }
    EXPECT_EQ(jxtool::CountChar("a.b.c", '.'), 2);
}

}  // namespace
