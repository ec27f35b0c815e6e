/*
 * Checks how cell values and statistics become display text. Masks are derived from a field's
 * length and decimals, or read from the settings store for dates and times, and are then applied
 * either directly through FormatStatValue or through a repository cell. The cell tests follow one
 * path: add a field, set its case rule or mask, store a value at row 1, column 1, and read it back
 * with GetFormattedData. The field has to come first, since a grid without fields refuses to grow.
 * A further test holds the shortcut IsWrittenInPicture against vb::Format, so that a text skipping
 * Format is one that Format would return unchanged.
 */
#include "repository/Formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "repository/basConstants.h"
#include "repository/basRegistry.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

// The length counts the point as well as the digits. Length 6 with 2 decimals leaves 6 - 2 - 1 = 3
// places before the point, giving "##0.00"; length 3 with 2 leaves none, giving ".00". Without
// decimals no place goes to the point, so length 5 gives five places. Combinations that cannot
// fit, such as 3 with 3, and negative or zero lengths give an empty mask.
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
    // 0.125 and 2.5 are exact halves in binary, so rounding to even would give 0.12 and 2 and fail
    // here. 1.0005 has no exact binary form but must still round up like a half. 1234.5 under
    // "##0.00" shows that a number wider than the mask keeps its leading digits, and 0.256 under
    // ".00" that no zero is written before the point.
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

// The names are looked up by a zero-based index. Field types and limit methods give an empty name
// past their ends, while target methods have no invalid index: 1 is the calculated target and the
// other values tried, -1 among them, fall back to the fixed one.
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

// -9E+99 is the number a repository reports as its NullValue. It has to be recognised before the
// mask is applied, since even an empty mask must yield "n/a" and not the digits of the number.
TEST(FormatStatValueTest, TheNoValueMarkIsNotApplicable) {
    for (const char* mask : {"0.000", "0", "", "##0.00"}) EXPECT_EQ(FormatStatValue(-9E+99, mask), "n/a");
    EXPECT_EQ(FormatStatValue(0.5, "0.000"), "0.500");
    // Only the exact mark is missing; its neighbour is a number.
    EXPECT_NE(FormatStatValue(std::nextafter(-9E+99, 0.0), "0"), "n/a");
    // These compare doubles exactly, so the rounded result must be the very double that the
    // literal 2.35 gives, not one a last bit away. The negative case rounds away from zero, from
    // -1234.5 to -1235.
    EXPECT_EQ(RoundToDecimals(2.345, 2), 2.35);
    EXPECT_EQ(RoundToDecimals(-1234.5, 0), -1235);
}

using FormattedDataTest = RepositoryTest;

// Only the exact text "N" keeps the stored case. An empty rule and a lower-case "n" both fold to
// capitals, so folding is the default for text, popup and lookup fields alike.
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
    // The literals are split because a hex escape takes in as many hex digits as follow it:
    // without the break, the letter e after \xDF would become part of the escape.
    const std::string text =
        "gr\xFC\xDF"
        "e \xE9t\xE9 \x9A\xFF";  // grüße été šÿ, as stored
    // Folding goes byte by byte through the single-byte code page: \xFC becomes \xDC, \x9A becomes
    // \x8A and \xFF becomes \x9F, so a fixed offset between small and capital letters would not
    // do. \xDF has no single-byte capital and stays. Under "N" the bytes come back untouched.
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
    // With an empty mask the number is written in its general form: 0.1 + 0.2 is not exactly 0.3
    // as a double, yet the trailing noise must not show. An empty cell stays an empty text and
    // does not become 0. In the date masks MM depends on its place: after YYYY it is the month,
    // 03, and after HH the minutes, 08.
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

// Number texts of a cell: a text the picture already writes comes back as it is, every other
// text as Format writes it, whether Format leaves it alone or not.
TEST_F(FormattedDataTest, NumberTextsComeBackAsFormatWritesThem) {
    struct Case {
        const char* mask;
        const char* cell;
        const char* text;
    };
    // A text that reads as a number is parsed and written anew, so "012.35" loses its zero,
    // "-0.00" its sign and " 12.35" its blank, and "12.345" rounds to "12.35". Texts that are no
    // number, here "abc" and the empty one, pass through. "#,##0.00" is a mask the shortcut
    // refuses, so its thousands separator shows that Format was used.
    const Case cases[] = {
        {"##0.00", "12.35", "12.35"},
        {"##0.00", "0.50", "0.50"},
        {"##0.00", "-0.50", "-0.50"},
        {"##0.00", "1234.50", "1234.50"},
        {"##0.00", "12.3", "12.30"},
        {"##0.00", "12.345", "12.35"},
        {"##0.00", "012.35", "12.35"},
        {"##0.00", ".5", "0.50"},
        {"##0.00", "-0.00", "0.00"},
        {"##0.00", " 12.35", "12.35"},
        {"##0.00", "", ""},
        {"##0.00", "abc", "abc"},
        {".00", ".26", ".26"},
        {".00", "0.26", ".26"},
        {"####0", "17", "17"},
        {"####0", "017", "17"},
        {"####0", "17.0", "17"},
        {"0.0", "2.25", "2.3"},
        {"#,##0.00", "1234.50", "1,234.50"},
    };
    for (const Case& c : cases) {
        JxRepository repository;
        auto field = repository.Fields()->Add("V", jxNumeric, 8, 2);
        field->setFormatString(c.mask);
        repository.SetValue(1, 1, Cell(vb::Variant(std::string(c.cell))));
        EXPECT_EQ(repository.GetFormattedData(1, 1), c.text) << c.mask << " " << c.cell;
    }
}

// The texts taken as they are must be exactly those that Format gives back unchanged: over the
// texts Format writes for a spread of numbers, and over texts it does not write.
TEST(WrittenInPictureTest, AgreesWithFormat) {
    // The mask shapes the shortcut may handle: at most one required digit before the point, and
    // zeros after it.
    const char* pictures[] = {"##0.00", "0.00", ".00", "#.00", "####0", "0", ".0", "###0.000", "0.0000000"};
    // Near misses written by hand: leading zeros, signed zeros, stray blanks, exponents, a comma
    // for the point, bare signs and points, and numbers of 15 and 16 digits, about where a double
    // stops holding each decimal digit.
    std::vector<std::string> texts = {"007.50",
                                      "-0.00",
                                      "-0",
                                      "-.00",
                                      "1.5",
                                      "1,50",
                                      " 1.50",
                                      "1e5",
                                      "+1.50",
                                      "1.50 ",
                                      "-",
                                      ".",
                                      "",
                                      "1234567890123456.00",
                                      "123456789012345",
                                      "1234567890123456",
                                      "0.000000000000001",
                                      "5.",
                                      "-5.",
                                      "0."};
    // Each number is written with both signs in each picture, and the resulting texts are later
    // tried against all the pictures. So a text that is right for "0.00" is also judged under
    // "####0", where Format would change it.
    for (double x : {0.0, 0.004, 0.005, 0.5, 0.999, 1.0, 9.995, 12.345, 1e6 + 0.125, 123456789012.34,
                     9999999999999.99, 1e15, 1e17, 2.5e-7, 1.0 / 3.0})
        for (double sign : {1.0, -1.0})
            for (const char* picture : pictures) texts.push_back(vb::Format(vb::Variant(sign * x), picture));
    // A spread of values with every kind of last digit, halves among them.
    for (int i = 0; i < 2000; ++i)
        for (const char* picture : pictures)
            texts.push_back(vb::Format(vb::Variant((i * 7919 % 20011 - 10005) / 1000.0), picture));
    // Counts the texts the shortcut accepted. Without this count a function that always answered
    // false would pass, since the check inside the loop runs only for accepted texts.
    size_t taken = 0;
    for (const char* picture : pictures)
        for (const std::string& text : texts) {
            const bool unchanged = vb::Format(vb::Variant(text), picture) == text;
            // The check goes one way on purpose. Refusing a text that Format would leave alone
            // just means that Format does the work, but accepting one it would change would show a
            // wrong text.
            if (IsWrittenInPicture(text, picture)) {
                ++taken;
                EXPECT_TRUE(unchanged) << picture << " \"" << text << "\"";
            }
        }
    EXPECT_GT(taken, 0u);
    // Pictures outside the handled shapes must be refused whatever the text, even "00.00", under
    // which "12.00" would come back unchanged.
    for (const char* other : {"", "#", "#.", "00.00", "0.#0", "#,##0.00", "0%", "0.00E+00", "yyyy-mm-dd"})
        EXPECT_FALSE(IsWrittenInPicture("12.00", other)) << other;
}

// Unlike GetValue, which answers a position outside the grid with an empty record, formatting
// raises an error. The grid has two rows and two columns, so 0 and 3 lie just outside on either
// side.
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
        // Left unset, the value is not written to the store at all, which differs from writing an
        // empty text.
        std::optional<registry::Value> date, time;
        // Null stands for the text of 254 letters, which the check below builds itself.
        const char* dateFormat;
        const char* timeFormat;
    };
    // The default is used when the value is missing, empty, not a string, or too long. The length
    // limit lies between 254 characters, still accepted for the date, and 255, refused for the
    // time. Each value falls back on its own: a refused time leaves the date format in use.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "YYYY-MM-DD", "HH:MM:SS"},
        {registry::Value::String("DD.MM.YYYY"), registry::Value::String("HH:MM"), "DD.MM.YYYY", "HH:MM"},
        {registry::Value::String(""), std::nullopt, "YYYY-MM-DD", "HH:MM:SS"},
        {registry::Value::String(std::string(254, 'D')), registry::Value::String(std::string(255, 'H')),
         nullptr, "HH:MM:SS"},
        {registry::Value::DWord(12), std::nullopt, "YYYY-MM-DD", "HH:MM:SS"},
    };
    for (const Case& c : cases) {
        // The store outlasts a round of the loop, so the key is removed first; otherwise a case
        // with unset values would read those of the case before. The key is created again only if
        // there is something to write, which lets the first case cover a missing key.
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
    // The last case left a number under DateFormat, so the store still reads as the default. Had
    // the setter written through, the next line would give "MM/DD/YYYY".
    repository.setDateFormat("MM/DD/YYYY");
    EXPECT_EQ(ReadDateFormat(), "YYYY-MM-DD");
}

TEST_F(FormattedDataTest, AnUnreadableStoreGivesTheDefaults) {
    // The path leads into a folder the test does not create, so there is no store to open. Reading
    // must then fall back to the defaults instead of raising an error.
    registry::UseStoreFile((Folder() / "missing-folder" / "no-store.txt").string());
    EXPECT_EQ(ReadDateFormat(), "YYYY-MM-DD");
    EXPECT_EQ(ReadTimeFormat(), "HH:MM:SS");
}

// Cells under the stamp masks: dates, numbers and texts of dates or numbers as their moment, other
// texts as they are.
TEST_F(FormattedDataTest, StampMasksWriteTheMomentOfEveryKindOfCell) {
    // A moment is a count of days with the time as its fraction: 38051 for 2004-03-05, plus about
    // 0.297 for 07:08:09.
    const double stamp = vb::DateSerial(2004, 3, 5) + vb::TimeSerial(7, 8, 9);
    struct Case {
        const char* mask;
        vb::Variant value;
        const char* text;
    };
    // Below zero the fraction still counts forward from midnight: -1.25 is one day before
    // 1899-12-30, at 06:00. A time is rounded to whole seconds before the date is taken: 0.999995
    // of a day is 86399.57 seconds, which rounds to 86400, so the date mask shows the next day and
    // the time mask 00:00:00. If the two masks rounded differently, date and time of one stamp
    // would disagree.
    const Case cases[] = {
        {"YYYY-MM-DD", vb::Variant::FromDate(stamp), "2004-03-05"},
        {"HH:MM:SS", vb::Variant::FromDate(stamp), "07:08:09"},
        {"yyyy-mm-dd", vb::Variant(stamp), "2004-03-05"},
        {"hh:mm:ss", vb::Variant(stamp), "07:08:09"},
        {"YYYY-MM-DD", vb::Variant::FromDate(-1.25), "1899-12-29"},
        {"HH:MM:SS", vb::Variant::FromDate(-1.25), "06:00:00"},
        {"YYYY-MM-DD", vb::Variant::FromDate(vb::DateSerial(2004, 3, 5) + 0.999995), "2004-03-06"},
        {"HH:MM:SS", vb::Variant::FromDate(vb::DateSerial(2004, 3, 5) + 0.999995), "00:00:00"},
        {"YYYY-MM-DD", vb::Variant(int32_t{38051}), "2004-03-05"},
        {"YYYY-MM-DD", vb::Variant(std::string("38051.25")), "2004-03-05"},
        {"HH:MM:SS", vb::Variant(std::string("2004-03-05 07:08:09")), "07:08:09"},
        {"HH:MM:SS", vb::Variant(std::string("late")), "late"},
        {"YYYY-MM-DD", vb::Variant(), ""},
    };
    for (const Case& c : cases) {
        JxRepository repository;
        repository.Fields()->Add("D", jxDateTime, 10)->setFormatString(c.mask);
        repository.SetValue(1, 1, Cell(c.value));
        EXPECT_EQ(repository.GetFormattedData(1, 1), c.text) << c.mask << " " << c.text;
    }
}

}  // namespace
}  // namespace jxrep::testing
