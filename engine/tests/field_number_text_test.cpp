// A numeric field's text worked out with one formatting must be the text and the fit that the
// separate formatting and fit check give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/NumberText.h"
#include "engine/TextConventions.h"

using namespace jxaccess;

namespace {

TEST(FieldNumberFormat, MatchesFormattingAndFitCheckedApart) {
    const char* masks[] = {"ZZZ.ZZ", "ZZZZ", "Z.Z", "ZZZZZZZ.ZZZZ", "ZZ", ""};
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
            EXPECT_EQ(std::memcmp(&stored, &read, sizeof stored), 0) << mask << " " << value;
            const bool blank = text.shown.find_first_not_of(' ') == std::string::npos;
            // The fit only counts for a value that is shown.
            if (!blank) {
                EXPECT_EQ(text.fits, FitsMask(mask, value)) << mask << " " << value;
            }
        }
    }
}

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

}  // namespace
