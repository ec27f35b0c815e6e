// The statistics over a field's cells read in one block against the same statistics worked out
// from the cells read one at a time, in the same order: every result bit for bit (the deviation
// of a range that follows appended rows to within rounding), over generated
// columns of numbers, number texts, blanks, other texts and no-value marks, for single and pooled
// fields and for several record ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using ColumnBlockTest = CalcTest;

constexpr double USL = 60, LSL = 15;

// The cells of rows start..end of columns first..last, one at a time, rows outermost.
struct CellByCell {
    std::vector<double> numbers;
    std::vector<double> withGaps;  // every cell, NaN where no number
    double nonBlank = 0;
    std::string lastText;
};
CellByCell ReadCellByCell(JxRepository& rep, int32_t first, int32_t last, int32_t start, int32_t end) {
    CellByCell read;
    for (int32_t row = start; row <= end; ++row) {
        for (int32_t column = first; column <= last; ++column) {
            double number = 0;
            const bool numeric = rep.NumericCell(row, column, number);
            read.withGaps.push_back(numeric ? number : std::nan(""));
            const vb::Variant value = rep.Grid().Value(row, column);
            if (numeric) {
                read.numbers.push_back(number);
            } else if (value.IsEmpty() || value.IsNull() || vb::Trim(vb::CStr(value)).empty()) {
                continue;
            }
            ++read.nonBlank;
            read.lastText = vb::CStr(value);
        }
    }
    return read;
}

// The statistics the calculation gives, worked out plainly from the cell by cell reading.
struct CalcColumnBlockExpected {
    double numPoints, sum, average, maximum, minimum, deviation, median, aboveUSL, belowLSL;
    std::optional<double> rangeAverage;
};
CalcColumnBlockExpected ExpectedOf(const CellByCell& own, const CellByCell& pooled, size_t width,
                                   bool subgroups) {
    const std::vector<double>& x = pooled.numbers;
    CalcColumnBlockExpected e{};
    e.numPoints = pooled.nonBlank;
    for (double v : x) e.sum += v;
    e.average = e.sum / pooled.nonBlank;
    e.maximum = *std::max_element(x.begin(), x.end());
    e.minimum = *std::min_element(x.begin(), x.end());
    double squares = 0;
    for (double v : x) squares += (v - e.average) * (v - e.average);
    e.deviation = std::sqrt(squares / static_cast<double>(x.size() - 1));
    std::vector<double> sorted = own.numbers;
    std::sort(sorted.begin(), sorted.end());
    const size_t k = sorted.size() / 2;
    e.median = sorted.size() % 2 == 1 ? sorted[k] : (sorted[k - 1] + sorted[k]) / 2;
    for (double v : x) {
        e.aboveUSL += v > USL;
        e.belowLSL += v < LSL;
    }
    double ranges = 0;
    int32_t count = 0;
    if (subgroups) {
        for (size_t row = 0; row + width <= pooled.withGaps.size(); row += width) {
            std::optional<double> low, high;
            for (size_t i = row; i < row + width; ++i) {
                const double v = pooled.withGaps[i];
                if (std::isnan(v)) continue;
                low = low ? std::min(*low, v) : v;
                high = high ? std::max(*high, v) : v;
            }
            if (!low) continue;
            ranges += *high - *low;
            ++count;
        }
    } else {
        std::optional<double> previous;
        for (double v : own.withGaps) {
            if (std::isnan(v)) continue;
            if (previous) {
                ranges += std::abs(v - *previous);
                ++count;
            }
            previous = v;
        }
    }
    if (count > 0) e.rangeAverage = ranges / count;
    return e;
}

uint64_t Bits(double x) {
    return std::bit_cast<uint64_t>(x);
}

TEST_F(ColumnBlockTest, StatisticsOfTheBlockReadingAreThoseOfTheCellByCellReading) {
    struct Case {
        const char* name;
        const char* calculation;  // empty for a field of its own column
        Mix mix;
        int32_t rows, start, end;
    };
    const Case cases[] = {
        {"numbers only", "", {0, 0, 0, 0, 0}, 3000, 1, 3000},
        {"number texts only", "", {100, 0, 0, 0, 0}, 2500, 1, 2500},
        {"mixed, whole", "", {30, 10, 5, 5, 2}, 3000, 1, 3000},
        {"many numbers", "", {20, 0, 0, 0, 0}, 9000, 1, 9000},
        {"many mixed", "", {30, 5, 2, 2, 1}, 9001, 2, 9001},
        {"mixed, inner range", "", {30, 10, 5, 5, 2}, 3000, 250, 1777},
        {"mixed, two rows", "", {30, 10, 5, 5, 2}, 400, 199, 200},
        {"mostly blank", "", {5, 80, 5, 5, 0}, 2000, 1, 2000},
        {"pooled moving ranges", "@POP[V2..V4]", {30, 10, 5, 5, 2}, 1500, 1, 1500},
        {"subgroups", "@XBAR[V2..V4]", {30, 10, 5, 5, 2}, 1500, 1, 1500},
        {"subgroups, inner range", "@XBAR[V2,V4]", {20, 20, 5, 5, 0}, 1500, 100, 1100},
    };
    unsigned seed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rep().Clear();
        const bool pooled = *c.calculation != 0;
        auto field = AddField("X", pooled ? jxCalculated : jxNumeric, 8, 2);
        for (int i = 2; i <= 4; ++i) AddField("V" + std::to_string(i));
        if (pooled) field->setCalculation(c.calculation);
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, USL);
        Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, LSL);
        std::mt19937 random(++seed);
        for (int32_t column = 1; column <= 4; ++column) FillColumn(Rep(), column, c.rows, c.mix, random);
        SetRange(1, c.start, c.end);
        // Twice: the second reading finds the texts' numbers already read.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            Calc(1, 1);
            const int32_t first = pooled ? 2 : 1, last = pooled ? 4 : 1;
            const CellByCell own = ReadCellByCell(Rep(), 1, 1, c.start, c.end);
            const CellByCell all = ReadCellByCell(Rep(), first, last, c.start, c.end);
            const bool subgroups = std::string(c.calculation).starts_with("@XBAR");
            const CalcColumnBlockExpected e = ExpectedOf(own, all, subgroups ? 3 : 1, subgroups);
            EXPECT_EQ(Value(DST_NUMPOINTS), e.numPoints);
            EXPECT_EQ(Bits(Value(DST_SUM)), Bits(e.sum));
            EXPECT_EQ(Bits(Value(DST_AVERAGE)), Bits(e.average));
            EXPECT_EQ(Bits(Value(DST_MAXVALUE)), Bits(e.maximum));
            EXPECT_EQ(Bits(Value(DST_MINVALUE)), Bits(e.minimum));
            // A plain field's range to the last row takes its deviation number by number, so that
            // appended rows go on from it: the pass about the average agrees to within rounding.
            if (!pooled && c.end == c.rows)
                EXPECT_NEAR(Value(DST_POPSD), e.deviation, 1e-12 * e.deviation);
            else
                EXPECT_EQ(Bits(Value(DST_POPSD)), Bits(e.deviation));
            EXPECT_EQ(Bits(Value(DST_MEDIAN)), Bits(e.median));
            EXPECT_EQ(Value(DST_OBS_N_ABOVE_USL), e.aboveUSL);
            EXPECT_EQ(Value(DST_OBS_N_BELOW_LSL), e.belowLSL);
            ASSERT_TRUE(e.rangeAverage.has_value());
            EXPECT_EQ(Bits(Value(DST_RANGEAVG)), Bits(*e.rangeAverage));
            EXPECT_EQ(vb::CStr(Stat(DST_LASTVALUE)->Value()), all.lastText);
        }
    }
}

}  // namespace
}  // namespace jxrep::testing
