#include "repository/Formatting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vb/DateTime.h"
#include "repository/basConstants.h"
#include "repository/basRegistry.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

TEST(FormatStringTest, MasksFollowLengthAndDecimals) {
    struct Case {
        int16_t length, decimals;
        const char* mask;
    };
    const Case cases[] = {
        {6, 2, "##0.00"}, {8, 3, "###0.000"}, {4, 2, "0.00"}, {3, 2, ".00"}, {2, 1, ".0"}, {5, 0, "####0"},
        {1, 0, "0"},      {0, 0, ""},         {3, 3, ""},     {5, -1, ""},   {-2, 0, ""},  {2, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(basConstants::GetFormatString(c.length, c.decimals), c.mask)
            << c.length << "," << c.decimals;
}

// The masks applied to values: at least one digit before the point, exactly Decimals after it,
// halves rounded away from zero.
TEST(FormatStringTest, MasksFormatValuesRoundingHalvesAwayFromZero) {
    struct Case {
        int16_t length, decimals;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {6, 2, 3.14159, "3.14"}, {6, 2, 0.125, "0.13"}, {6, 2, -0.125, "-0.13"}, {6, 2, 1234.5, "1234.50"},
        {5, 0, 2.5, "3"},        {5, 0, -2.5, "-3"},    {5, 0, 0.4, "0"},        {8, 3, 1.0005, "1.001"},
        {4, 2, 0.5, "0.50"},     {3, 2, 0.256, ".26"},  {1, 0, 7.5, "8"},
    };
    for (const Case& c : cases) {
        std::string mask = basConstants::GetFormatString(c.length, c.decimals);
        EXPECT_EQ(FormatStatValue(c.value, mask), c.text) << mask << " " << c.value;
    }
}

TEST(FormatStringTest, TypeAndMethodNames) {
    const char* types[] = {"DateTime", "Text",    "Popup", "Lookup",
                           "Numeric",  "Average", "Range", "Calculated"};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(basConstants::GetFieldTypeName(i), types[i]);
    EXPECT_EQ(basConstants::GetFieldTypeName(-1), "");
    EXPECT_EQ(basConstants::GetFieldTypeName(8), "");
    const char* methods[] = {"Population",     "MR Estimate", "Low Variation",
                             "High Variation", "Low Average", "High Average"};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(basConstants::GetLimitMethodName(i), methods[i]);
    EXPECT_EQ(basConstants::GetLimitMethodName(6), "");
    EXPECT_EQ(basConstants::GetTargetMethodName(1), "Calc. Target");
    for (int32_t other : {0, 2, 7, -1}) EXPECT_EQ(basConstants::GetTargetMethodName(other), "Fixed Target");
}

TEST(FormatStatValueTest, TheNoValueMarkIsNotApplicable) {
    for (const char* mask : {"0.000", "0", "", "##0.00"}) EXPECT_EQ(FormatStatValue(-9E+99, mask), "n/a");
    EXPECT_EQ(FormatStatValue(0.5, "0.000"), "0.500");
    // Only the exact mark is missing; its neighbour is a number.
    EXPECT_NE(FormatStatValue(std::nextafter(-9E+99, 0.0), "0"), "n/a");
    EXPECT_EQ(RoundToDecimals(2.345, 2), 2.35);
    EXPECT_EQ(RoundToDecimals(-1234.5, 0), -1235);
}

using FormattedDataTest = RepositoryTest;

TEST_F(FormattedDataTest, TextFieldsFollowTheirCaseRule) {
    struct Case {
        jxFieldTypes type;
        const char* upperCase;
        const char* text;
    };
    const Case cases[] = {
        {jxText, "N", "abc"},  {jxText, "Y", "ABC"}, {jxText, "", "ABC"},    {jxText, "n", "ABC"},
        {jxPopup, "N", "abc"}, {jxPopup, "", "ABC"}, {jxLookup, "N", "abc"}, {jxLookup, "Y", "ABC"},
    };
    for (const Case& c : cases) {
        JxRepository repository;
        auto field = repository.Fields()->Add("T", c.type, 10);
        field->setUpperCase(c.upperCase);
        repository.SetValue(1, 1, Cell("abc"));
        EXPECT_EQ(repository.GetFormattedData(1, 1), c.text) << c.type << " " << c.upperCase;
    }
}

TEST_F(FormattedDataTest, UpperCaseFoldsTheAccentedLettersOfTheSingleByteText) {
    const std::string text =
        "gr\xFC\xDF"
        "e \xE9t\xE9 \x9A\xFF";  // grüße été šÿ, as stored
    for (const auto& [upperCase, shown] : {std::pair<const char*, std::string>{"Y",
                                                                               "GR\xDC\xDF"
                                                                               "E \xC9T\xC9 \x8A\x9F"},
                                           {"N", text}}) {
        JxRepository repository;
        repository.Fields()->Add("T", jxText, 20)->setUpperCase(upperCase);
        repository.SetValue(1, 1, Cell(text));
        EXPECT_EQ(repository.GetFormattedData(1, 1), shown) << upperCase;
    }
}

TEST_F(FormattedDataTest, OtherFieldsUseTheirMask) {
    struct Case {
        jxFieldTypes type;
        const char* mask;
        vb::Variant value;
        const char* text;
    };
    const Case cases[] = {
        {jxNumeric, "##0.00", vb::Variant(3.14159), "3.14"},
        {jxNumeric, "", vb::Variant(3.14159), "3.14159"},
        {jxNumeric, "", vb::Variant(), ""},
        {jxAverage, "0.0", vb::Variant(2.25), "2.3"},
        {jxCalculated, "", vb::Variant(0.1 + 0.2), "0.3"},
        {jxDateTime, "YYYY-MM-DD", vb::Variant::FromDate(vb::DateSerial(2004, 3, 5)), "2004-03-05"},
        {jxDateTime, "HH:MM:SS", vb::Variant::FromDate(vb::TimeSerial(7, 8, 9)), "07:08:09"},
    };
    for (const Case& c : cases) {
        JxRepository repository;
        auto field = repository.Fields()->Add("V", c.type, 8, 2);
        field->setFormatString(c.mask);
        repository.SetValue(1, 1, Cell(c.value));
        EXPECT_EQ(repository.GetFormattedData(1, 1), c.text) << c.mask;
    }
}

TEST_F(FormattedDataTest, ACellOutsideTheGridIsRefused) {
    auto repository = WithNumericFields(2);
    repository->SetValue(2, 1, Cell(1.0));
    struct Case {
        int32_t row, column;
    };
    for (Case c : {Case{0, 1}, Case{3, 1}, Case{1, 0}, Case{1, 3}}) {
        EXPECT_EQ(RaisedBy([&] { repository->GetFormattedData(c.row, c.column); }).Number(),
                  vb::err::SubscriptOutOfRange);
    }
}

TEST_F(FormattedDataTest, DateAndTimeMasksComeFromTheSettingsStore) {
    struct Case {
        std::optional<registry::Value> date, time;
        const char* dateFormat;
        const char* timeFormat;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "YYYY-MM-DD", "HH:MM:SS"},
        {registry::Value::String("DD.MM.YYYY"), registry::Value::String("HH:MM"), "DD.MM.YYYY", "HH:MM"},
        {registry::Value::String(""), std::nullopt, "YYYY-MM-DD", "HH:MM:SS"},
        {registry::Value::String(std::string(254, 'D')), registry::Value::String(std::string(255, 'H')),
         nullptr, "HH:MM:SS"},
        {registry::Value::DWord(12), std::nullopt, "YYYY-MM-DD", "HH:MM:SS"},
    };
    for (const Case& c : cases) {
        registry::DeleteKey(OptionsKey);
        if (c.date || c.time) {
            registry::Key key = registry::CreateKey(OptionsKey);
            if (c.date) key.SetValue("DateFormat", *c.date);
            if (c.time) key.SetValue("TimeFormat", *c.time);
        }
        JxRepository repository;
        EXPECT_EQ(repository.DateFormat(), c.dateFormat ? c.dateFormat : std::string(254, 'D'));
        EXPECT_EQ(repository.TimeFormat(), c.timeFormat);
    }
    // Only read: writing the property leaves the store alone.
    JxRepository repository;
    repository.setDateFormat("MM/DD/YYYY");
    EXPECT_EQ(ReadDateFormat(), "YYYY-MM-DD");
}

TEST_F(FormattedDataTest, AnUnreadableStoreGivesTheDefaults) {
    registry::UseStoreFile((Folder() / "missing-folder" / "no-store.txt").string());
    EXPECT_EQ(ReadDateFormat(), "YYYY-MM-DD");
    EXPECT_EQ(ReadTimeFormat(), "HH:MM:SS");
}

}  // namespace
}  // namespace jxrep::testing
