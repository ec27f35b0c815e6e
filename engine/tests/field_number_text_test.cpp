// A numeric field's text worked out with one formatting must be the text and the fit that the
// separate formatting and fit check give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "engine/NumberText.h"
#include "engine/RecordText.h"
#include "engine/TextConventions.h"

using namespace jxaccess;

namespace {

// The one call must agree with FormatFixedOrBlank on the text and with FitsMask on the fit, for
// each mask with each value. No expected text is written down, so the test shows that the two
// routes agree, not which rounding is right.
TEST(FieldNumberFormat, MatchesFormattingAndFitCheckedApart) {
    const char* masks[] = {"ZZZ.ZZ", "ZZZZ", "Z.Z", "ZZZZZZZ.ZZZZ", "ZZ", ""};
    // Rounding is hardest where the double is not quite the decimal it is written as. 1.005 and
    // 2.675 are held slightly below the half: rounding the exact double to two decimals gives
    // 2.67, rounding its decimal digits gives 2.68, and both routes must choose alike.
    const double values[] = {0,
                             -0.0,
                             5,
                             -5,
                             -9999,
                             -9999.0000000000004,
                             -9999.5,
                             0.005,
                             -0.005,
                             0.0049999,
                             999.995,
                             999.994999,
                             99.99,
                             -99.99,
                             1234.5,
                             12345.678,
                             1e15,
                             -1e15,
                             1e20,
                             1e-20,
                             -1e-20,
                             0.1 + 0.2,
                             2.675,
                             1.005,
                             123456789012345.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (const char* mask : masks) {
        for (double value : values) {
            const FieldNumberText text = FormatFieldNumber(mask, value);
            EXPECT_EQ(text.shown, FormatFixedOrBlank(mask, value)) << mask << " " << value;
            const double stored = StoredNumber(text.shown), read = TextToNumber(text.shown);
            // The bytes are compared because 0.0 == -0.0 is true: a minus sign lost from a zero
            // would pass an ordinary comparison.
            EXPECT_EQ(std::memcmp(&stored, &read, sizeof stored), 0) << mask << " " << value;
            // An empty text counts as blank too, since find_first_not_of gives npos for it as well
            // as for a row of spaces.
            const bool blank = text.shown.find_first_not_of(' ') == std::string::npos;
            // The fit only counts for a value that is shown.
            if (!blank) {
                EXPECT_EQ(text.fits, FitsMask(mask, value)) << mask << " " << value;
            }
        }
    }
}

// StoredNumber must match TextToNumber even on text that is no proper number, such as 1.2.3 or
// --5. 123456789012345678 is above 2^53, where doubles no longer hold every whole number, so both
// readings must also round to the same double.
TEST(FieldNumberFormat, StoredNumbersReadAsTheGeneralReadingDoes) {
    const char* texts[] = {"  5.00",
                           ".5",
                           "-.25",
                           "-0.00",
                           "-.00",
                           "0",
                           "   0.",
                           "1.2.3",
                           "12e3",
                           "-",
                           ".",
                           "-.",
                           "00012.50",
                           "99999999999999999999.99",
                           "--5",
                           "5-",
                           " 1 2",
                           "0.1000000000000000055511",
                           "123456789012345678",
                           "4.35",
                           "-9999.00"};
    for (const char* text : texts) {
        const double stored = StoredNumber(text), read = TextToNumber(text);
        EXPECT_EQ(std::memcmp(&stored, &read, sizeof stored), 0) << text;
    }
}

// Exactly one spelling of a number is taken: as many decimals as the mask has, no zero before the
// point of a fraction (.50, not 0.50), no minus on a zero, no padding. The text may be no longer
// than the mask, so 1234.00 with its 7 characters fails in ZZZ.ZZ. Of the whole numbers, one with
// 15 digits is taken and one with 16 is not. -9999 is refused with or without decimals, while
// -9999.01 is taken.
TEST(FieldNumberFormat, TextsStoredAsTheyAre) {
    struct Case {
        const char* text;
        const char* mask;
        bool stored;
    };
    const Case cases[] = {
        {"5.00", "ZZZ.ZZ", true},
        {"-5.00", "ZZZ.ZZ", true},
        {".50", "ZZZ.ZZ", true},
        {"-.05", "ZZZ.ZZ", true},
        {"0.00", "ZZZ.ZZ", true},
        {"999.99", "ZZZ.ZZ", true},
        {"-9999.01", "ZZZZZ.ZZ", true},
        {"12", "ZZZZ", true},
        {"0", "ZZZZ", true},
        {"-12", "ZZZZ", true},
        {"0.50", "ZZZ.ZZ", false},
        {"-0.00", "ZZZ.ZZ", false},
        {".00", "ZZZ.ZZ", false},
        {"-0", "ZZZZ", false},
        {"5.0", "ZZZ.ZZ", false},
        {"5.000", "ZZZ.ZZ", false},
        {"5", "ZZZ.ZZ", false},
        {"5.", "ZZZZ", false},
        {"1234.00", "ZZZ.ZZ", false},
        {"007", "ZZZZ", false},
        {" 5.00", "ZZZ.ZZ", false},
        {"+5.00", "ZZZ.ZZ", false},
        {"5e2", "ZZZZ", false},
        {"1,5", "ZZZZ", false},
        {"", "ZZZZ", false},
        {"-", "ZZZZ", false},
        {"-.", "Z.Z", false},
        {"-9999", "ZZZZZ", false},
        {"-9999.00", "ZZZZZZZ.ZZ", false},
        {"5", "", false},
        {"1234567890123456", "ZZZZZZZZZZZZZZZZ", false},
        {"123456789012345", "ZZZZZZZZZZZZZZZ", true},
        {"1.00000000000000", "Z.ZZZZZZZZZZZZZZ", true},
        {".000000000000001", "Z.ZZZZZZZZZZZZZZZ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFieldNumberText(c.text, c.mask), c.stored) << c.text << " " << c.mask;
}

// A text taken as stored must be the text FormatFieldNumber writes for the number it reads as, and
// its quick reading the number stored with it.
TEST(FieldNumberFormat, StoredTextsAreTheFormattedOnes) {
    const char* masks[] = {"ZZZZ.ZZ", "ZZZZ", "Z.Z", "ZZZZZZZ.ZZZZ", "ZZZZZZZZZZZZZZZZ", "ZZ.ZZZZZZZZZZZZZ"};
    const char* wholes[] = {
        "", "0", "1", "9", "10", "99", "999", "9999", "12345", "1234567", "999999999999999"};
    const char* fractions[] = {"",   "0",   "5",    "05",   "50",   "99",
                               "95", "005", "0049", "4999", "0000", "12345678901234"};
    size_t stored = 0;
    // Without a point the digits run together, so 12345 and 05 give 1234505; with a point and no
    // digits the text is a lone point or "-.". Most such combinations are no stored text and are
    // skipped below.
    for (const char* mask : masks)
        for (const char* sign : {"", "-"})
            for (const char* whole : wholes)
                for (const char* fraction : fractions)
                    for (const char* point : {"", "."}) {
                        const std::string text = std::string(sign) + whole + point + fraction;
                        if (!IsFieldNumberText(text, mask)) continue;
                        ++stored;
                        // Pads on the left to the width of the mask: 99 in ZZZZ becomes two spaces
                        // and 99. The count is unsigned, so it relies on the check above having
                        // refused a text longer than its mask; a longer one would wrap round to a
                        // huge count.
                        const std::string shown = std::string(std::strlen(mask) - text.size(), ' ') + text;
                        const FieldNumberText written = FormatFieldNumber(mask, TextToNumber(text));
                        EXPECT_EQ(written.shown, shown) << mask << " " << text;
                        EXPECT_TRUE(written.fits) << mask << " " << text;
                        // From here this name is the number read from the padded text and hides
                        // the counter outside the loops, which has already been raised.
                        const double stored = StoredNumber(shown), quick = FieldNumber(text);
                        EXPECT_EQ(std::memcmp(&stored, &quick, sizeof stored), 0) << mask << " " << text;
                        const std::optional<double> checked = FieldNumberTextValue(text, mask);
                        // Must stop the test rather than go on, because the next line dereferences
                        // the optional.
                        ASSERT_TRUE(checked.has_value()) << mask << " " << text;
                        EXPECT_EQ(std::memcmp(&stored, &*checked, sizeof stored), 0) << mask << " " << text;
                    }
    // If the check refused every text, the loops would compare nothing and still pass; this makes
    // that fail.
    EXPECT_GT(stored, 0u);
}

// A value formatted into its field gives a text taken as stored, whenever it has few enough digits.
TEST(FieldNumberFormat, FormattedTextsAreStored) {
    const char* masks[] = {"ZZZZ.ZZ", "ZZZZ", "ZZZZZZZ.ZZZZ"};
    for (const char* mask : masks)
        for (int i = -20000; i <= 20000; i += 7) {
            // The last term adds thousandths so that the masks have something to round. The
            // remainder takes the sign of i, so it moves the value away from zero: i = -20000
            // gives -200 - 0.002 = -200.002.
            const double value = i / 100.0 + 0.001 * (i % 3);
            const FieldNumberText written = FormatFieldNumber(mask, value);
            // For a blank text the search gives npos, and substr would throw on it; the smaller of
            // the two positions is then the size, which yields an empty text.
            const std::string text =
                written.shown.substr(std::min(written.shown.find_first_not_of(' '), written.shown.size()));
            // A blank field or a value too wide for its mask has no text that could be taken as
            // stored.
            if (text.empty() || !written.fits) continue;
            EXPECT_TRUE(IsFieldNumberText(text, mask)) << mask << " " << value << " " << text;
        }
}

}  // namespace
