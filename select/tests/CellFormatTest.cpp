/*
 * Checks the display pictures of numeric cells along two paths: from a number, where vb::Format is
 * the reference, and straight from the digits of a stored decimal text, where the number path is
 * the reference. The digit path may decline a text by returning no value, and the caller then goes
 * through the number. One list of fixed and generated texts feeds both digit tests, the second of
 * which compares the copying overload with the one that returns a view.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/RecordText.h"
#include "platform/vb/Format.h"
#include "select/CellFormat.h"

namespace jxselect {
namespace {

// The prepared pictures write what Format writes.
TEST(CellFormatTest, WritesWhatFormatWrites) {
    // Ties such as 0.5, 1.5 and 2.5 and near ties such as 1.005 and 2.675, which binary cannot
    // hold exactly, show a rounding that differs from Format's. The values of 1e-7 and -0.0049
    // round to zero at two decimals, where the sign matters.
    const std::vector<double> values = {0,    0.5,   -0.5,     1.005,  2.675,   9.5,     -12.345, 999.994,
                                        1e-7, -1e-7, 123456.7, 0.125,  -0.0049, 42,      7.25,    1e14 + 0.25,
                                        -3.5, 0.995, 10.4,     100.01, -99.99,  12.5e-3, 1.5,     2.5};
    for (const char* pattern :
         {"####0", "0", "##0.00", ".00", "####0.000", "0.0", "#", "0.00;(0.00)", "#,##0.00"}) {
        // One prepared picture serves all the values, so anything left over from an earlier value
        // would show in a later one.
        const CellFormat format(pattern);
        for (double v : values)
            EXPECT_EQ(format.Apply(vb::Variant(v)), vb::Format(vb::Variant(v), pattern))
                << pattern << " " << v;
    }
    // A value that is no number passes through the picture unchanged.
    EXPECT_EQ(CellFormat("##0.00").Apply(vb::Variant("text")), "text");
}

std::vector<std::string> DecimalTexts() {
    // Covers signs, leading zeros, a point with no digits on one side, zeros with a minus sign,
    // lengths around fourteen digits, and texts that are no plain decimal, such as an exponent, a
    // comma or a second point.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "0.00",
                                      "-0.00",
                                      ".5",
                                      "-.5",
                                      "5.",
                                      "007.50",
                                      "-007.5",
                                      "12.345",
                                      "12.3",
                                      "-12.3",
                                      "999.99",
                                      "1000",
                                      "+5",
                                      "1e3",
                                      "1,5",
                                      "1.2.3",
                                      "-",
                                      ".",
                                      "&H10",
                                      "12 3",
                                      "0.001",
                                      "-0.001",
                                      "99999999999999",
                                      "123456789012.34",
                                      "1234567890123.4",
                                      "12345678901234.5",
                                      "000000000000000000012.5",
                                      "0.50",
                                      "-0.50",
                                      "-0.05",
                                      "12345678901234",
                                      "1234567890123.4",
                                      "123456789012.345",
                                      "12345678901234.0",
                                      "10.00",
                                      "010.00"};
    // The fixed seed, with remainders in place of library distributions, gives the same texts on
    // every platform, so a failure can be repeated.
    std::mt19937 random(2711);
    for (int i = 0; i < 20000; ++i) {
        std::string t = random() % 4 == 0 ? "-" : "";
        t += std::to_string(random() % 100000000);
        const int decimals = static_cast<int>(random() % 5);
        // A text with decimals needs its point; one without gets a point half the time, which adds
        // forms such as "42." to the plain whole numbers.
        if (decimals > 0 || random() % 2 == 0) t += '.';
        for (int d = 0; d < decimals; ++d) t += static_cast<char>('0' + random() % 10);
        texts.push_back(std::move(t));
    }
    return texts;
}

// Written from a plain decimal's digits, the picture is the one of the number the engine reads
// the text as; texts that are not that plain are left to the number.
TEST(CellFormatTest, DecimalTextsGiveWhatTheirNumbersGive) {
    const std::vector<std::string> texts = DecimalTexts();
    // Counts the texts really compared. A digit path that declined everything would otherwise
    // pass, since declined texts are skipped; the nine pictures and 20038 texts make about 180000
    // pairs.
    int written = 0;
    for (const char* pattern :
         {"####0", "0", "##0.00", ".00", "####0.000", "0.0", "#", "#,##0.00", "###0.0000"}) {
        const CellFormat format(pattern);
        for (const std::string& text : texts) {
            const std::optional<std::string> shown = format.ApplyToDecimal(text);
            if (!shown) continue;
            ++written;
            // The reference reads the text with the engine's own FieldNumber, so both paths start
            // from the same stored characters.
            ASSERT_EQ(*shown, format.Apply(vb::Variant(jxaccess::FieldNumber(text))))
                << pattern << " " << text;
        }
    }
    EXPECT_GT(written, 20000);
    // Missing decimals are filled with zeros, which needs no rounding.
    EXPECT_EQ(CellFormat("##0.00").ApplyToDecimal("12.5"), "12.50");
    EXPECT_EQ(CellFormat("##0.00").ApplyToDecimal("12.345"), std::nullopt);  // rounded by the number
    // The picture with thousands separators declines even a text whose decimals would fit.
    EXPECT_EQ(CellFormat("#,##0.00").ApplyToDecimal("12.5"), std::nullopt);
}

// A text already written as the picture is given back itself, any other in the scratch text; both
// are the picture written from the digits.
TEST(CellFormatTest, DecimalTextsAlreadyShownAreTheirOwnPicture) {
    const std::vector<std::string> texts = DecimalTexts();
    for (const char* pattern :
         {"####0", "0", "##0.00", ".00", "####0.000", "0.0", "#", "#,##0.00", "###0.0000", "#.00"}) {
        const CellFormat format(pattern);
        // Shared by all the texts of a picture, so a view into it is compared before the next call
        // can overwrite it.
        std::string scratch;
        for (const std::string& text : texts) {
            const std::optional<std::string> written = format.ApplyToDecimal(text);
            const std::optional<std::string_view> shown = format.ApplyToDecimal(text, scratch);
            // Both overloads must decline the same texts, or a caller would get a different result
            // by choosing the other one.
            ASSERT_EQ(shown.has_value(), written.has_value()) << pattern << " " << text;
            if (!shown) continue;
            ASSERT_EQ(*shown, *written) << pattern << " " << text;
            if (*written == text) {
                // Comparing addresses proves that nothing was copied, which equal characters would
                // not. The returned view then lives no longer than the text it was given.
                EXPECT_EQ(shown->data(), text.data()) << pattern << " " << text;
            }
        }
    }
}

}  // namespace
}  // namespace jxselect
