#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/tests/vb_test_util.h"

namespace vb {
namespace {

using testing::Describe;
using testing::ErrorOf;

struct FormatCase {
    Variant value;
    const char* pattern;
    const char* expected;
};

void ExpectFormats(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected)
            << Describe(c.value) << " with \"" << c.pattern << "\"";
    }
}

// 2001-01-05 13:04:05, a Friday.
const double kStamp = DateSerial(2001, 1, 5) + TimeSerial(13, 4, 5);
const Variant kStampDate = Variant::FromDate(kStamp);

TEST(FormatNumberPatternTest, RoundsHalfAwayFromZero) {
    ExpectFormats({
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {-0.005, "0.00", "-0.01"},
        {0.005, "0.00", "0.01"},
        // Rounding works on the 15 digits the value shows, not on its binary neighbour.
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {0.285, "0%", "29%"},
        {999.5, "#,##0", "1,000"},
        {9.96, "0.0E+00", "1.0E+01"},
    });
}

TEST(FormatNumberPatternTest, PatternsOfTheSystem) {
    ExpectFormats({
        {7, "0", "7"},
        {-7.4, "0", "-7"},
        {0, "0.00", "0.00"},
        {3.14159, "0.00", "3.14"},
        {1234567.891, "#,##0", "1,234,568"},
        {0, "#,##0", "0"},
        {-1234, "#,##0", "-1,234"},
        {12, "#,##0.00", "12.00"},
        {0.25, "#0.0", "0.3"},
        {12.34, "#0.0", "12.3"},
        {5, "##0.0", "5.0"},
        {1234.56, "##0.0", "1234.6"},
        {3.14159265, "0.000000", "3.141593"},
        {1e-7, "0.000000", "0.000000"},
        {12345, "0.0E+00", "1.2E+04"},
        {0.00123, "0.0E+00", "1.2E-03"},
        {0, "0.0E+00", "0.0E+00"},
        {-12345, "0.0E+00", "-1.2E+04"},
        {12345, "0.00E-00", "1.23E04"},
        {0.00123, "0.00E-00", "1.23E-03"},
        {123, "0.0e+0", "1.2e+2"},
        {0.256, "0%", "26%"},
        {0.2567, "0.0%", "25.7%"},
        {-0.005, "0.0%", "-0.5%"},
        // Beyond 15 significant digits a Double shows zeros, as CStr does.
        {1.2345678901234567e20, "0", "123456789012346000000"},
        {1e20, "#,##0", "100,000,000,000,000,000,000"},
    });
}

TEST(FormatNumberPatternTest, OptionalDigitsLiteralsAndScaling) {
    ExpectFormats({
        {0, "#", ""},
        {5.5, "#", "6"},
        {2, "#.##", "2."},
        {0.5, "#.##", ".5"},
        {2.5, "0.0#", "2.5"},
        {2.567, "0.0#", "2.57"},
        {12.5, ".00", "12.50"},
        {5, "0 \"kg\"", "5 kg"},
        {5, "$0.00", "$5.00"},
        {5, "\\#0", "#5"},
        {1234, "(000) 000", "(001) 234"},
        {1234567, "#,##0,", "1,235"},
        {1234567, "0,.0", "1234.6"},
        {1234567, "0,,", "1"},
    });
}

TEST(FormatNumberPatternTest, ZeroAfterRoundingHasNoSign) {
    ExpectFormats({
        {-0.001, "0.00", "0.00"},
        {-0.04, "#0.0", "0.0"},
        {-0.4, "0", "0"},
    });
}

TEST(FormatNumberPatternTest, SectionsForNegativeZeroAndNull) {
    ExpectFormats({
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0)", "0"},
        {0, "0;(0);\"zero\"", "zero"},
        {-5, "0;;\"zero\"", "-5"},
        {-5, "0.0;-0.0\" low\"", "-5.0 low"},
        {Variant::Null(), "0;0;0;\"null\"", "null"},
        {Variant::Null(), "0", ""},
        {15, "0\";\"0", "1;5"},
    });
}

TEST(FormatNamedTest, NumberAndTruthFormats) {
    ExpectFormats({
        {1234.5, "General Number", "1234.5"},
        {1234.5, "Fixed", "1234.50"},
        {-1234.5, "Standard", "-1,234.50"},
        {0.1234, "Percent", "12.34%"},
        {1234.5, "Scientific", "1.23E+03"},
        {true, "Yes/No", "Yes"},
        {0, "Yes/No", "No"},
        {-3, "On/Off", "On"},
        {false, "True/False", "False"},
        {2.5, "fixed", "2.50"},
    });
}

TEST(FormatDatePatternTest, PatternsOfTheSystem) {
    ExpectFormats({
        {kStampDate, "yyyy-mm-dd", "2001-01-05"},
        {kStampDate, "hh:mm:ss", "13:04:05"},
        {kStampDate, "yyyy-mm-dd hh:mm:ss", "2001-01-05 13:04:05"},
        {kStampDate, "yy-mm-dd", "01-01-05"},
        {kStampDate, "mm/dd/yy", "01/05/01"},
        {kStampDate, "mm/dd/yyyy", "01/05/2001"},
        {kStampDate, "dd-mmm-yyyy", "05-Jan-2001"},
        {kStampDate, "mmmm", "January"},
        {kStampDate, "hh:mm AMPM", "01:04 PM"},
        {Variant::FromDate(DateSerial(2024, 3, 4) + TimeSerial(14, 5, 9)), "dd-mmm-yyyy  hh:mm:ss AMPM",
         "04-Mar-2024  02:05:09 PM"},
        {kStampDate, "YYYY-MM-DD", "2001-01-05"},
        {kStampDate, "HH:MM:SS", "13:04:05"},
        {kStampDate, "HH:mm:ss", "13:04:05"},
        {kStampDate, "HH:MM:SSa/p", "01:04:05p"},
        {kStampDate, "HH:MM:SSA/P", "01:04:05P"},
        {kStampDate, "MM-DD-YYYY", "01-05-2001"},
        {kStampDate, "YYYY_MM_DD", "2001_01_05"},
        {kStampDate, "YYYY/MM/DD HH:MM:SS", "2001/01/05 13:04:05"},
    });
}

TEST(FormatDatePatternTest, EveryField) {
    ExpectFormats({
        {kStampDate, "m/d/yyyy", "1/5/2001"},
        {kStampDate, "dddd, mmmm d", "Friday, January 5"},
        {kStampDate, "ddd", "Fri"},
        {kStampDate, "mmm", "Jan"},
        {kStampDate, "q", "1"},
        {kStampDate, "y", "5"},
        {kStampDate, "w", "6"},
        {kStampDate, "ww", "1"},
        {kStampDate, "h:n:s", "13:4:5"},
        {kStampDate, "hh:nn", "13:04"},
        {kStampDate, "h:mm AM/PM", "1:04 PM"},
        {kStampDate, "h:mm am/pm", "1:04 pm"},
        {kStampDate, "hh \"h\" nn", "13 h 04"},
        {kStampDate, "mm", "01"},  // a month: no hour before it
        {Variant::FromDate(0), "h AM/PM", "12 AM"},
        {Variant::FromDate(0.5), "h AM/PM", "12 PM"},
        {Variant::FromDate(-1.25), "yyyy-mm-dd hh:mm", "1899-12-29 06:00"},
    });
}

TEST(FormatDatePatternTest, NumbersAndTextsAsDates) {
    ExpectFormats({
        {36896, "yyyy-mm-dd", "2001-01-05"},
        {"2001-01-05 13:04:05", "dd-mmm-yyyy", "05-Jan-2001"},
        {"01/05/01", "yyyy-mm-dd", "2001-01-05"},
        {Variant::FromDate(36896.5), "0.00", "36896.50"},
    });
    EXPECT_EQ(ErrorOf([] { Format(1e10, "yyyy"); }), err::Overflow);
}

// The same picture with its separators quoted: read token by token, the long way.
std::string QuotedSeparators(std::string_view picture) {
    std::string quoted;
    for (const char c : picture) {
        if (c == '-' || c == ':')
            quoted.append("\"").append(1, c).append("\"");
        else
            quoted += c;
    }
    return quoted;
}

// The text Format writes, or the error it raises.
std::string Outcome(const Variant& value, std::string_view picture) {
    try {
        return Format(value, picture);
    } catch (const Error& e) {
        return "error " + std::to_string(e.Number());
    }
}

// The stamp pictures are written from the date parts without reading the picture: the texts must be
// those the picture read token by token writes, for every kind of value.
TEST(FormatDatePatternTest, StampPicturesAgreeWithTheLongWay) {
    const char* pictures[] = {"yyyy-mm-dd", "YYYY-MM-DD", "Yyyy-mM-dD", "hh:mm:ss", "HH:MM:SS", "hH:Mm:sS"};
    std::vector<double> serials = {0,
                                   -1,
                                   -1.25,
                                   -0.5,
                                   0.5,
                                   1.0 / 86400,
                                   0.99999,
                                   0.999994,
                                   0.9999942,
                                   -0.999994,
                                   -1.9999942,
                                   -657434,
                                   -657434.5,
                                   -36522,
                                   1,
                                   59.5,
                                   60,
                                   61,
                                   2958465.99999,
                                   2958465.999994,
                                   2958466,
                                   3e6,
                                   123456789.75,
                                   -123456789.25,
                                   38354.0416666667,
                                   38353.9583333333,
                                   999999999.5,
                                   -999999999.5,
                                   1e9,
                                   -1e9,
                                   1e300,
                                   std::nan(""),
                                   INFINITY,
                                   -INFINITY};
    // Whole seconds over a few days, and their halves, as stamps and shifted stamps fall.
    const double day = DateSerial(2005, 1, 2);
    for (int second = -2 * 86400; second <= 2 * 86400; second += 631) {
        serials.push_back(day + second / 86400.0);
        serials.push_back(day + (second + 0.5) / 86400.0);
        serials.push_back(-day + second / 86400.0);
    }
    std::vector<Variant> values = {Variant(),
                                   Variant::Null(),
                                   Variant("abc"),
                                   Variant(""),
                                   Variant("38354.75"),
                                   Variant("2004-03-05 07:08:09"),
                                   Variant("07:08"),
                                   Variant(true),
                                   Variant(int16_t{-3}),
                                   Variant(int32_t{40000})};
    for (const char* picture : pictures) {
        const std::string longWay = QuotedSeparators(picture);
        for (const Variant& value : values)
            EXPECT_EQ(Outcome(value, picture), Outcome(value, longWay))
                << Describe(value) << " with " << picture;
        for (const double serial : serials)
            for (const Variant& value : {Variant(serial), Variant::FromDate(serial)})
                EXPECT_EQ(Outcome(value, picture), Outcome(value, longWay))
                    << TypeName(value) << " " << serial << " with " << picture;
    }
    // The named forms write these pictures token by token too.
    for (const double serial : {0.0, -1.25, 38354.0416666667, 0.9999942, 2958465.5, -657434.0})
        for (const auto& [picture, named] :
             {std::pair{"yyyy-mm-dd", vbShortDate}, std::pair{"hh:mm:ss", vbLongTime}})
            EXPECT_EQ(Format(Variant::FromDate(serial), picture),
                      FormatDateTime(Variant::FromDate(serial), named))
                << serial << " with " << picture;
    ExpectFormats({
        {Variant::FromDate(DateSerial(2004, 3, 5) + 0.999995), "yyyy-mm-dd", "2004-03-06"},
        {Variant::FromDate(DateSerial(2004, 3, 5) + 0.999995), "hh:mm:ss", "00:00:00"},
        {Variant::FromDate(-1.25), "yyyy-mm-dd", "1899-12-29"},
        {Variant::FromDate(-1.25), "hh:mm:ss", "06:00:00"},
        {Variant::FromDate(3e6), "yyyy-mm-dd", "10113-09-19"},
        {Variant::Null(), "yyyy-mm-dd", ""},
        {"abc", "hh:mm:ss", "abc"},
    });
    // Not stamp pictures, though close: written as the picture reads.
    ExpectFormats({
        {kStampDate, "yyyy-mm-dd ", "2001-01-05 "},
        {kStampDate, "yyyy-mm-d", "2001-01-5"},
        {kStampDate, "hh:mm", "13:04"},
        {kStampDate, "hh:nn:ss", "13:04:05"},
        {kStampDate, "yyyy/mm/dd", "2001/01/05"},
    });
}

TEST(FormatNamedTest, DateFormats) {
    ExpectFormats({
        {kStampDate, "Short Date", "2001-01-05"},
        {kStampDate, "Long Date", "Friday, January 5, 2001"},
        {kStampDate, "Short Time", "13:04"},
        {kStampDate, "Long Time", "13:04:05"},
        {kStampDate, "General Date", "2001-01-05 13:04:05"},
    });
}

TEST(FormatTest, TextsAndEmptyPattern) {
    ExpectFormats({
        {"abc", "0.00", "abc"},
        {"12.5", "0.00", "12.50"},
        {"", "0", ""},
        {Variant(), "0", ""},
        {2.5, "", "2.5"},
        {kStampDate, "", "2001-01-05 13:04:05"},
        {"007", "", "007"},
        {true, "", "True"},
        {Variant::Null(), "", ""},
    });
}

TEST(FormatNumberTest, DefaultsAndOptions) {
    EXPECT_EQ(FormatNumber(1234.567), "1,234.57");
    EXPECT_EQ(FormatNumber(1234.567, 0), "1,235");
    EXPECT_EQ(FormatNumber(-1234.5, 1), "-1,234.5");
    EXPECT_EQ(FormatNumber(-1234.5, 1, vbUseDefault, vbTrue), "(1,234.5)");
    EXPECT_EQ(FormatNumber(0.5, 2, vbFalse), ".50");
    EXPECT_EQ(FormatNumber(1234.5, 2, vbTrue, vbFalse, vbFalse), "1234.50");
    EXPECT_EQ(FormatNumber(-0.001), "0.00");
    EXPECT_EQ(FormatNumber(2.345, 2), "2.35");
    EXPECT_EQ(FormatNumber("12.5"), "12.50");
    EXPECT_EQ(ErrorOf([] { FormatNumber("abc"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { FormatNumber(Variant::Null()); }), err::InvalidUseOfNull);
    EXPECT_EQ(ErrorOf([] { FormatNumber(1, -2); }), err::InvalidProcedureCall);
}

TEST(FormatNumberTest, PercentAndCurrency) {
    EXPECT_EQ(FormatPercent(0.1234), "12.34%");
    EXPECT_EQ(FormatPercent(0.5, 0), "50%");
    EXPECT_EQ(FormatPercent(-0.015, 1), "-1.5%");
    EXPECT_EQ(FormatPercent(12.5, 0), "1,250%");
    EXPECT_EQ(FormatCurrency(1234.5), "$1,234.50");
    EXPECT_EQ(FormatCurrency(-1234.5), "-$1,234.50");
    EXPECT_EQ(FormatCurrency(-1, 2, vbUseDefault, vbTrue), "($1.00)");
}

TEST(FormatDateTimeTest, NamedForms) {
    EXPECT_EQ(FormatDateTime(kStampDate), "2001-01-05 13:04:05");
    EXPECT_EQ(FormatDateTime(kStampDate, vbLongDate), "Friday, January 5, 2001");
    EXPECT_EQ(FormatDateTime(kStampDate, vbShortDate), "2001-01-05");
    EXPECT_EQ(FormatDateTime(kStampDate, vbLongTime), "13:04:05");
    EXPECT_EQ(FormatDateTime(kStampDate, vbShortTime), "13:04");
    EXPECT_EQ(FormatDateTime("2001-01-05", vbGeneralDate), "2001-01-05");
    EXPECT_EQ(FormatDateTime(Variant::FromDate(0.75), vbGeneralDate), "18:00:00");
    EXPECT_EQ(ErrorOf([] { FormatDateTime(kStampDate, 5); }), err::InvalidProcedureCall);
}

}  // namespace
}  // namespace vb
