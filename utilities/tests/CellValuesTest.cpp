#include <gtest/gtest.h>

#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"
#include "utilities/CellValues.h"

namespace jxutil::testing {
namespace {

// The general readings every cell conversion must agree with.
std::optional<double> GeneralNumber(const std::string& text) {
    if (!vb::IsNumeric(vb::Variant(text))) return std::nullopt;
    return jxaccess::TextToNumber(text);
}

std::optional<std::string> GeneralDateTime(const std::string& text) {
    const vb::Variant value{text};
    if (!vb::IsDate(value)) return std::nullopt;
    return vb::Format(vb::Variant::FromDate(vb::CDate(value)), "yyyy-mm-dd hh:mm:ss");
}

TEST(CellValuesTest, NumbersReadAsTheGeneralReadingReadsThem) {
    const std::string texts[] = {"0",
                                 "-0",
                                 "10.25",
                                 "-10.25",
                                 "007",
                                 "1.",
                                 ".5",
                                 "-.5",
                                 "1.2.3",
                                 "12a",
                                 "",
                                 " 12",
                                 "12 ",
                                 "1e5",
                                 "-",
                                 "--1",
                                 "&H1F",
                                 "99999.99",
                                 "123456789012345",
                                 "1234567890123456",
                                 "0.000000000000001",
                                 "1,5",
                                 "+3",
                                 "3.14159265358979",
                                 "1" + std::string(400, '0')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<double> expected = GeneralNumber(text);
        const std::optional<double> actual = CellNumber(text);
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*actual, *expected);
        }
    }
}

TEST(CellValuesTest, DatesAndTimesReadAsTheGeneralReadingReadsThem) {
    const char* texts[] = {"2020-01-01", "2004-03-01", "2020-02-29", "2019-02-29",  "1900-02-29",
                           "2000-02-29", "2020-13-01", "2020-00-10", "2020-04-31",  "2020-12-31",
                           "1000-01-01", "9999-12-31", "0999-01-01", "1899-12-30",  "2020-1-01",
                           "2020/01/01", "00:00:00",   "23:59:59",   "24:00:00",    "12:60:00",
                           "12:00:60",   "8:15:00",    "08:15",      "08:15:00 PM", "2020-01-01 08:15:00",
                           "",           "abc",        "2020-01-0x", "0a:00:00"};
    for (const std::string text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CellDateTime(text), GeneralDateTime(text));
    }
}

}  // namespace
}  // namespace jxutil::testing
