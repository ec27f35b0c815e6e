// Reading cell numbers for the statistics: the block reading of stored texts against the reading
// of one text at a time by the general number reader, and statistics over texts against the same
// statistics over the numbers those texts read as.
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/CalculationSteps.h"
#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using CellReadingTest = CalcTest;

// The reading the statistics made of a text before the block reading: the general reader, with a
// text too large for a double taken as no number.
std::optional<double> FormerReading(const std::string& text) {
    try {
        return vb::ParseNumber(text);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

std::string Describe(const std::optional<double>& number) {
    if (!number) return "no number";
    return std::to_string(*number) + " bits " + std::to_string(std::bit_cast<uint64_t>(*number));
}

const std::vector<std::string> EdgeTexts = {
    "",
    " ",
    "-0",
    "+0",
    "0",
    " 12.50 ",
    "\t7\t",
    "1e3",
    "1D3",
    "-2.5e-3",
    "+5",
    ".5",
    "5.",
    ".",
    "-",
    "+",
    "1.2.3",
    "- 1",
    "abc",
    "12abc",
    "1,234",
    "&H10",
    "&HFFFF",
    "0.1",
    "0.3",
    "-123.456",
    "123456789012345",
    "1234567890123456",
    "12345678901234567890",
    "9007199254740993",
    "99999999999999.9",
    "0.000000000000001",
    "0.0000000000000001",
    "00000000000000012.5",
    "1e400",
    "1e-400",
    std::string(400, '9'),
    "1" + std::string(400, '0') + ".5",
    "0." + std::string(400, '0') + "1",
};

// Random plain decimals of up to 17 digits with signs, points and blanks, and some of them broken.
std::vector<std::string> RandomTexts() {
    std::mt19937 random(41);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        if (random() % 4 == 0) text += random() % 2 ? " " : "\t";
        if (random() % 3 == 0) text += random() % 2 ? "-" : "+";
        const int digits = 1 + static_cast<int>(random() % 17);
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 25 == 0) text += "x";
        if (random() % 4 == 0) text += " ";
        texts.push_back(text);
    }
    return texts;
}

void ExpectBlockReadingAsFormer(JxRepository& repository, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) repository.SetText(static_cast<int32_t>(i) + 1, 1, texts[i]);
    const auto rows = static_cast<int32_t>(texts.size());
    // Twice: the second reading takes the numbers the first one kept.
    for (int pass = 0; pass < 2; ++pass) {
        const CellNumbers cells = ReadCells(repository, {1, 1}, 1, rows);
        ASSERT_EQ(cells.numbers.size(), texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::optional<double> expected = FormerReading(texts[i]);
            const std::optional<double> actual =
                cells.numeric[i] ? std::optional<double>(cells.numbers[i]) : std::nullopt;
            ASSERT_EQ(Describe(actual), Describe(expected)) << "text \"" << texts[i] << "\", pass " << pass;
        }
    }
}

TEST_F(CellReadingTest, BlockReadingOfEdgeTextsIsTheFormerReading) {
    AddField("X");
    ExpectBlockReadingAsFormer(Rep(), EdgeTexts);
}

TEST_F(CellReadingTest, BlockReadingOfRandomDecimalsIsTheFormerReading) {
    AddField("X");
    ExpectBlockReadingAsFormer(Rep(), RandomTexts());
}

TEST_F(CellReadingTest, BlockReadingRaisesForRowsOutsideTheRecords) {
    AddField("X");
    Rep().SetText(3, 1, "1");
    struct Case {
        int32_t start, end;
    };
    for (const Case& c : {Case{1, 4}, Case{0, 3}, Case{4, 4}}) {
        SCOPED_TRACE(c.start);
        EXPECT_THROW(ReadCells(Rep(), {1, 1}, c.start, c.end), vb::Error);
    }
    EXPECT_TRUE(ReadCells(Rep(), {1, 1}, 3, 2).numbers.empty());
}

// Every statistic's value and shown text, doubles by their bits.
std::vector<std::string> StatisticsOf(JxRepository& repository, int16_t field, int16_t selection) {
    std::vector<std::string> shown;
    auto text = [](const vb::Variant& value) {
        if (value.holds<double>())
            return "double " + std::to_string(std::bit_cast<uint64_t>(value.get<double>()));
        return vb::TypeName(value) + " " + (value.IsNull() ? std::string("Null") : vb::CStr(value));
    };
    auto statistics =
        repository.Fields()->Item(vb::Variant(field))->Selections()->Item(vb::Variant(selection));
    for (const jxStatisticPtr& statistic : *statistics->Statistics()) {
        // A text and its number show apart; the two fields differ in name and number only.
        const jxDataStatTypeConstants code = statistic->StatType();
        if (code == DST_LASTVALUE || code == DST_VNAME || code == DST_VNO) continue;
        shown.push_back(std::to_string(statistic->StatType()) + ": " + text(statistic->Value()) + " / " +
                        text(statistic->FormattedValue()) + (statistic->Highlighted() ? " highlighted" : ""));
    }
    return shown;
}

TEST_F(CellReadingTest, StatisticsOfTextsEqualThoseOfTheNumbersTheyReadAs) {
    std::vector<std::string> texts = EdgeTexts;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i)
        texts.push_back(std::to_string(10 + static_cast<int>(random() % 500) / 100.0).substr(0, 5));
    auto asTexts = AddField("Texts", jxNumeric, 10, 3);
    auto asNumbers = AddField("Numbers", jxNumeric, 10, 3);
    for (const auto& field : {asTexts, asNumbers}) {
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 14);
        Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, 10.5);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto row = static_cast<int32_t>(i) + 1;
        Rep().SetText(row, 1, texts[i]);
        if (std::optional<double> number = FormerReading(texts[i]))
            Rep().SetNumber(row, 2, *number);
        else
            Rep().SetText(row, 2, texts[i]);
    }
    const auto rows = static_cast<int32_t>(texts.size());
    struct Range {
        int32_t start, end;
    };
    for (const Range& range : {Range{1, rows}, Range{3, 40}, Range{40, rows}}) {
        SCOPED_TRACE(range.start);
        SetRange(2, range.start, range.end);
        Calc(1, 2);
        Calc(2, 2);
        EXPECT_EQ(StatisticsOf(Rep(), 1, 2), StatisticsOf(Rep(), 2, 2));
        double rangeAverage = 0;
        Rep().AvgRange(1, range.start, range.end, rangeAverage);
        EXPECT_EQ(std::bit_cast<uint64_t>(Value(DST_RANGEAVG, 1, 2)), std::bit_cast<uint64_t>(rangeAverage));
    }
}

}  // namespace
}  // namespace jxrep::testing
