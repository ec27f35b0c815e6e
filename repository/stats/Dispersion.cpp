/*
 * Reduces data columns to measures of spread and fills their gaps. The deviation and the window
 * extremes report a missing result as kNoValue, the range averages as an empty optional. A gap is
 * a NaN and has to be tested for before arithmetic; GetPopulationSD makes no such test, so its
 * numbers must come without gaps. HighLowWindowSize fixes the window that GetHighLowAvg slides
 * down the rows.
 */
#include "repository/stats/Dispersion.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxrep::stats {

double GetPopulationSD(std::span<const double> numbers, double average, double valuesPerAverage) {
    if (average == kNoValue) return kNoValue;
    double squares = 0;
    for (double x : numbers) squares += (x - average) * (x - average);
    // Comes before the check of valuesPerAverage: a negative one with fewer than two numbers gives
    // no value, not the error.
    if (numbers.size() <= 1) return kNoValue;
    // Divisor n - 1 although the statistic is called the population deviation: deliberate.
    double s = std::sqrt(squares / static_cast<double>(numbers.size() - 1));
    if (valuesPerAverage < 0) throw vb::Error(vb::err::InvalidProcedureCall);
    return valuesPerAverage == 1 ? s : s * std::sqrt(valuesPerAverage);
}

std::optional<double> AvgMovingRange(std::span<const double> column) {
    RunningMovingRange range;
    range.Add(column);
    return range.Average();
}

std::optional<double> RunningMovingRange::Average() const {
    if (n == 0) return std::nullopt;
    return sum / n;
}

std::optional<double> AvgSubgroupRange(std::span<const double> cells, size_t width) {
    if (width == 0) return std::nullopt;
    double sum = 0;
    int32_t n = 0;
    // Cells after the last full row are ignored. A row with one number counts with range 0: width
    // 3 over {1, 4, gap, 2, gap, gap} gives ranges 3 and 0, average 1.5.
    for (size_t start = 0; start + width <= cells.size(); start += width) {
        std::optional<double> low, high;
        for (double x : cells.subspan(start, width)) {
            if (IsGap(x)) continue;
            low = low ? std::min(*low, x) : x;
            high = high ? std::max(*high, x) : x;
        }
        if (!low) continue;
        sum += *high - *low;
        ++n;
    }
    if (n == 0) return std::nullopt;
    return sum / n;
}

int32_t HighLowWindowSize(int32_t startRow, int32_t endRow) {
    int32_t w = vb::CInt(vb::Variant((static_cast<double>(endRow) - startRow + 1) * 0.2));
    // Rows 1 to 120 give 24; rows 1 to 45 give 9, raised to 10.
    w = std::clamp(w, 10, 100);
    // Compared with the end row number, not the number of rows: deliberate.
    if (endRow < w) w = endRow;
    return w;
}

HighLowAvg GetHighLowAvg(std::span<const double> rows, int32_t startRow, int32_t endRow) {
    const int32_t w = HighLowWindowSize(startRow, endRow);
    if (endRow >= startRow && rows.size() < static_cast<size_t>(endRow - startRow) + 1) {
        throw vb::Error(vb::err::SubscriptOutOfRange);
    }
    double high = kNoValue;
    double low = kNoMinimum;
    // Rows 5 to 12 have w = 10, so the last start would be row 3 and no window is read. Testing w
    // > 0 keeps an end row of zero or less out of the cast to size_t.
    for (int32_t i = startRow; w > 0 && i <= endRow - w + 1; ++i) {
        double sum = 0;
        int32_t count = 0;
        for (double x : rows.subspan(static_cast<size_t>(i - startRow), static_cast<size_t>(w))) {
            if (IsGap(x)) continue;
            sum += x;
            ++count;
        }
        if (count == 0) continue;
        double average = sum / count;
        if (average > high) high = average;
        if (average < low) low = average;
    }
    return {high, low == kNoMinimum ? kNoValue : low};
}

std::vector<double> InterpolateData(std::span<const double> column) {
    std::vector<double> data(column.begin(), column.end());
    std::optional<size_t> last;  // the most recent number
    for (size_t q = 0; q < data.size(); ++q) {
        if (IsGap(data[q])) continue;
        if (last && q > *last + 1) {
            // {2, gap, gap, 8} has the step 6 / 3 = 2 and becomes {2, 4, 6, 8}.
            double step = (data[q] - data[*last]) / static_cast<double>(q - *last);
            for (size_t k = *last + 1; k < q; ++k) data[k] = data[k - 1] + step;
        }
        last = q;
    }
    return data;
}

}  // namespace jxrep::stats
