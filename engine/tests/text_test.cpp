#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/DateText.h"
#include "engine/NumberText.h"
#include "engine/RecordText.h"
#include "engine/TextConventions.h"
#include "engine/tests/EngineTestSupport.h"
#include "platform/vb/DateTime.h"

using namespace jxaccess;

TEST(FormatFixed, RoundsHalfUpAndAlignsInTheMask) {
    struct Case {
        const char* mask;
        double value;
        const char* want;
    };
    const Case cases[] = {
        {"ZZZZ.ZZ", 3.14159, "   3.14"},
        {"ZZZZ.ZZ", 3, "   3.00"},
        {"ZZZZ.ZZ", -0.5, "   -.50"},
        {"ZZZZ.ZZ", 0, "   0.00"},
        {"ZZZ", 12.5, " 13"},
        {"ZZZZ.ZZ", 2.125, "   2.13"},
        {"ZZZZ.ZZ", -2.125, "  -2.12"},
        {"ZZZZ.ZZ", 1.005, "   1.00"},
        {"ZZZZ.ZZ", 0.05, "    .05"},
        {"ZZ.ZZZ", 12.3456, "12.346"},
        {"ZZZ", -0.4, "  0"},
        // Wider than the mask: still the mask's width, the last characters kept.
        {"ZZZ", 12345, "345"},
        {"ZZ.Z", 123.45, "23.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.mask, c.value), c.want) << c.mask << " " << c.value;
    EXPECT_FALSE(FitsMask("ZZZ", 12345));
    EXPECT_TRUE(FitsMask("ZZZ", -99));
}

TEST(FormatFixedOrBlank, BlanksOnlyTheMissingValue) {
    EXPECT_EQ(FormatFixedOrBlank("ZZZZ.ZZ", -9999), "       ");
    EXPECT_EQ(FormatFixedOrBlank("ZZZZZ.ZZ", -9999.5), "-9999.50");
    EXPECT_EQ(FormatFixedOrBlank("ZZZZ", 12), "  12");
}

TEST(PlainNumber, WritesTemplateNumbers) {
    EXPECT_EQ(PlainNumber(5), "5");
    EXPECT_EQ(PlainNumber(0.5), ".5");
    EXPECT_EQ(PlainNumber(-0.25), "-.25");
    EXPECT_EQ(PlainNumber(0), "0");
    EXPECT_EQ(PlainNumber(-32768), "-32768");
    EXPECT_EQ(PlainNumber(12.75), "12.75");
}

TEST(BuildMask, PlacesThePointAndRefusesImpossibleOnes) {
    EXPECT_EQ(BuildMask(6, 2), "ZZZ.ZZ");
    EXPECT_EQ(BuildMask(5, 4), ".ZZZZ");
    EXPECT_EQ(BuildMask(4, 0), "ZZZZ");
    EXPECT_EQ(LimitMask("ZZZ.ZZ", 2), "ZZZ.ZZZ");
    EXPECT_EQ(LimitMask("ZZZZ", 0), "ZZZZ.Z");
    EXPECT_EQ(enginetest::ErrorOf([] { BuildMask(4, 4); }), 5);
    EXPECT_EQ(enginetest::ErrorOf([] { BuildMask(-1, 0); }), 5);
}

TEST(AddCentury, TwoDigitYears) {
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {{"24-05-01", "2024-05-01"}, {"50-01-01", "1950-01-01"},
                          {"49-12-31", "2049-12-31"}, {"99-12-31", "1999-12-31"},
                          {"00-01-01", "2000-01-01"}, {"24-05-0112:00:00", "2024-05-0112:00:00"},
                          {"ab-01-01", "20ab-01-01"}, {"        ", "          "}};
    for (const auto& c : cases) EXPECT_EQ(AddCentury(c.text), c.want) << c.text;
}

TEST(AddCentury, ComparingOrdersAsTheCenturyForms) {
    const char* texts[] = {
        "24-05-01",         "50-01-01", "49-12-31", "99-12-31", "00-01-01", "24-05-0112:00:00",
        "24-05-0111:59:59", "ab-01-01", "        ", "  -05-01", "5",        "",
        "\xff\xff-01-01",   "49",       "50",       "5 -01-01", " 9-01-01", "-9-01-01",
        "9x-01-01",         "24"};
    auto sign = [](int n) { return (n > 0) - (n < 0); };
    for (const char* a : texts)
        for (const char* b : texts)
            EXPECT_EQ(sign(CompareWithCentury(a, b)), sign(AddCentury(a).compare(AddCentury(b))))
                << '"' << a << "\" vs \"" << b << '"';
}

TEST(AddCentury, ComparingEveryTwoDigitYearOrdersAsTheCenturyForms) {
    std::vector<std::string> texts;
    for (int year = 0; year < 100; ++year)
        for (const char* rest : {"-01-01", "-12-31"})
            texts.push_back(std::string(1, static_cast<char>('0' + year / 10)) +
                            static_cast<char>('0' + year % 10) + rest);
    auto sign = [](int n) { return (n > 0) - (n < 0); };
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            ASSERT_EQ(sign(CompareWithCentury(a, b)), sign(AddCentury(a).compare(AddCentury(b))))
                << a << " vs " << b;
}

TEST(DateKeys, RoundTripToTheSecond) {
    const double noon = vb::DateSerial(2024, 5, 1) + 0.5;
    EXPECT_EQ(GetDateTimeKey(noon), "2024-05-0112:00:00");
    EXPECT_DOUBLE_EQ(DateTimeKeyToDate("2024-05-0112:00:00"), noon);
    const double late = vb::DateSerial(1999, 12, 31) + (23 * 3600 + 59 * 60 + 59.6) / 86400;
    EXPECT_EQ(GetDateTimeKey(late), "2000-01-0100:00:00");
    EXPECT_EQ(DateTimeText(noon), "2024-05-01 12:00:00");
    // Parts out of range carry over.
    EXPECT_DOUBLE_EQ(DateTimeKeyToDate("2024-13-0100:00:00"), vb::DateSerial(2025, 1, 1));
}

TEST(ParseTimeText, ColonForms) {
    struct Case {
        const char* text;
        double seconds;
    };
    const Case cases[] = {{"24:00:00", 86400},
                          {"08:00:00", 28800},
                          {"00:30:00", 1800},
                          {"1:30:00", 5400},
                          {"30:00", 1800},
                          {"45", 45},
                          {"", 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseTimeText(c.text) * 86400, c.seconds) << c.text;
}

TEST(InvertText, ReversesTheOrder) {
    EXPECT_EQ(InvertText(" 0"), std::string("\xDF\xCF"));
    EXPECT_LT(InvertText("B"), InvertText("A"));
}

TEST(TextToNumber, LeadingNumberOnly) {
    EXPECT_DOUBLE_EQ(TextToNumber("1,5"), 1);
    EXPECT_DOUBLE_EQ(TextToNumber("12.50 kg"), 12.5);
    EXPECT_DOUBLE_EQ(TextToNumber("   "), 0);
    EXPECT_DOUBLE_EQ(TextToNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(TextToNumber("1 234"), 1234);
    EXPECT_DOUBLE_EQ(TextToNumber("abc"), 0);
}

// The quick reader of field numbers gives what the general reader gives: every text of up to six
// characters made of blanks, signs, points, digits and a letter, and some long ones.
TEST(FieldNumber, AgreesWithTheGeneralReader) {
    const std::string alphabet = " -+.059e";
    std::vector<std::string> texts = {
        "123456789012345",    "1234567890123456",        "-1234567.891", "  0012.50", "99999999.99",
        std::string(64, '7'), std::string(70, ' ') + "1"};
    std::vector<std::string> shorter = {""};
    for (int length = 1; length <= 6; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : shorter)
            for (char c : alphabet) longer.push_back(text + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
        shorter = std::move(longer);
    }
    // The value, or none when reading fails (an exponent can overflow).
    auto read = [](auto reader) -> std::optional<double> {
        try {
            return reader();
        } catch (const vb::Error&) {
            return std::nullopt;
        }
    };
    int mismatches = 0;
    for (const std::string& text : texts) {
        const std::optional<double> general = read([&] { return TextToNumber(text); });
        const bool blank = text.find_first_not_of(' ') == std::string::npos;
        if (read([&] { return FieldNumber(text); }) != general ||
            read([&] { return FieldNumberOr(text, -1); }) != (blank ? std::optional<double>(-1) : general)) {
            ADD_FAILURE() << "[" << text << "]";
            if (++mismatches == 10) break;
        }
    }
}

// The day's number is worked out once for a run of records of one day: records of other days in
// between, before and after give their own.
TEST(StampDate, EachRecordGivesItsOwnDayAndTime) {
    const jxaccess::FieldLayoutEntry date{"T", 2, 8, "", ""}, time{"T", 11, 8, "", ""};
    struct Case {
        const char* bytes;
        double stamp;
    };
    const Case cases[] = {
        {" 24-03-01 10:00:00", vb::DateSerial(2024, 3, 1) + 10 / 24.0},
        {" 24-03-01 12:00:00", vb::DateSerial(2024, 3, 1) + 12 / 24.0},
        {" 99-12-31 00:00:30", vb::DateSerial(1999, 12, 31) + 30 / 86400.0},
        {" 24-03-01 00:00:00", vb::DateSerial(2024, 3, 1)},
        {" 24-03-02 06:00:00", vb::DateSerial(2024, 3, 2) + 0.25},
        {" 00-01-01 00:00:00", vb::DateSerial(2000, 1, 1)},
        {" 24-03-02 18:00:00", vb::DateSerial(2024, 3, 2) + 0.75},
    };
    for (const Case& c : cases) {
        const std::string_view text(c.bytes);
        const jxaccess::RecordBytes record(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        EXPECT_DOUBLE_EQ(jxaccess::StampDate(record, date, time), c.stamp) << c.bytes;
    }
}

TEST(ParseIniLine, KeysSectionsAndValues) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"title = Line 3 = east", "TITLE", "Line 3 = east"},
        {"  [general]  ", "[GENERAL]", ""},
        {"\tTITLE\t=\tA\tB\t", "TITLE", "A B"},
        {"KEY=", "KEY", ""},
        {"no equals sign", "", ""},
        {"   ", "", ""},
    };
    for (const auto& c : cases) {
        const ini::IniLine parsed = ini::ParseIniLine(c.line);
        EXPECT_EQ(parsed.key, c.key) << c.line;
        EXPECT_EQ(parsed.value, c.value) << c.line;
    }
}

// Only the last name is cut: a folder named like a member would otherwise lead to another
// application, whose files an open for creation would empty.
TEST(CutExtension, FirstExtensionOfTheListInTheLastNameWins) {
    const auto cut = [](const char* name) { return CutExtension(name, {".JXT", ".JXD", ".JXI", ".JXA"}); };
    EXPECT_EQ(cut("/apps/line1.Jxd"), "/apps/line1");
    EXPECT_EQ(cut("/apps/OLD.JXT.SAVE/line1.jxd"), "/apps/OLD.JXT.SAVE/line1");
    EXPECT_EQ(cut("C:\\OLD.JXT\\line1"), "C:\\OLD.JXT\\line1");
    EXPECT_EQ(cut("/apps/line1.jxt.old"), "/apps/line1");
    EXPECT_EQ(cut("/apps/line1.jxa.jxi"), "/apps/line1.jxa");
    EXPECT_EQ(cut("/apps/line1"), "/apps/line1");
}
