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
    "1.",
    "-.5",
    "+.",
    "-0.0",
    " -0.0 ",
    "1 2",
    "+-1",
    "1-",
    "1..",
    "..1",
    "\t-3.25 \t",
    "000000000000000",
    "0000000000000000",
    "123456789012345.",
    ".123456789012345",
    "1234567890123456.",
    "12345678.9012345",
    "12345678.90123456",
    "-999999999999999",
    // Sixteen digits above 2^53: their integer rounds before the division does.
    "96.48064786969077",
    "91128735.31840813",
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

// Every text of up to five bytes over digits, their neighbours in the character table, signs,
// points, blanks and bytes beyond the first half of the table, and longer ones on either side of
// the eight bytes a cell holds in place.
std::vector<std::string> ShortTexts() {
    const std::string alphabet = {'0', '7', '9', '/', ':', '.', '-', '+', ' ', 'e', '\0', '\xb5'};
    std::vector<std::string> texts = {""};
    for (size_t begin = 0, length = 1; length <= 5; ++length) {
        const size_t end = texts.size();
        for (size_t i = begin; i < end; ++i)
            for (char c : alphabet) texts.push_back(texts[i] + c);
        begin = end;
    }
    std::mt19937 random(8);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const size_t length = 6 + random() % 4;
        for (size_t k = 0; k < length; ++k)
            text +=
                random() % 8 ? static_cast<char>('0' + random() % 10) : alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

TEST_F(CellReadingTest, BlockReadingOfShortTextsIsTheFormerReading) {
    AddField("X");
    ExpectBlockReadingAsFormer(Rep(), ShortTexts());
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

// Blocks of several columns, not all of the grid's, read run after run: each cell as it reads on
// its own, first read and then as kept.
TEST_F(CellReadingTest, BlockReadingOfColumnSpansIsTheCellByCellReading) {
    constexpr int32_t kColumns = 5, kRows = 7;
    for (int32_t c = 1; c <= kColumns; ++c) AddField("C" + std::to_string(c));
    for (int32_t row = 1; row <= kRows; ++row)
        for (int32_t column = 1; column <= kColumns; ++column) {
            switch ((row * kColumns + column) % 5) {
                case 0: Rep().SetNumber(row, column, row + column / 10.0); break;
                case 1: Rep().SetText(row, column, std::to_string(row * 100 + column)); break;
                case 2: Rep().SetText(row, column, "no " + std::to_string(column)); break;
                case 3: Rep().SetText(row, column, " 123456789.25 "); break;
                default: break;  // left empty
            }
        }
    struct Block {
        int32_t first, last, start, end;
    };
    for (const Block& b : {Block{1, 1, 1, kRows}, Block{2, 4, 1, kRows}, Block{1, kColumns, 2, 6},
                           Block{kColumns, kColumns, 3, 3}, Block{3, 4, 5, kRows}}) {
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(std::to_string(b.first) + ".." + std::to_string(b.last) + " rows " +
                         std::to_string(b.start) + ".." + std::to_string(b.end) + " pass " +
                         std::to_string(pass));
            const CellNumbers cells = ReadCells(Rep(), {b.first, b.last}, b.start, b.end);
            std::vector<std::string> expected;
            for (int32_t row = b.start; row <= b.end; ++row)
                for (int32_t column = b.first; column <= b.last; ++column) {
                    double number = 0;
                    const bool numeric = Rep().NumericCell(row, column, number);
                    expected.push_back(Describe(numeric ? std::optional<double>(number) : std::nullopt));
                }
            std::vector<std::string> actual;
            for (size_t i = 0; i < cells.numbers.size(); ++i) {
                actual.push_back(
                    Describe(cells.numeric[i] ? std::optional<double>(cells.numbers[i]) : std::nullopt));
                if (!cells.numeric[i]) {
                    EXPECT_EQ(cells.numbers[i], 0) << "cell " << i;
                }
            }
            EXPECT_EQ(actual, expected);
        }
    }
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
