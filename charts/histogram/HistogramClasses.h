#pragma once
// The frequency classes of a histogram: the chart's value scale cut into 15 to 30 classes, and the
// values of one field (and, in double mode, of a second one) over their record ranges counted into
// them. Pure over the repository, so that the counts can be checked without drawing.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "repository/JxRepository.h"

namespace jxcharts {

inline constexpr std::string_view kHistogramSource = "JxCharts.Histogram";

// Arrays run 0..BarCount + 1: class t lies above BarEdges[t] up to BarEdges[t + 1]; the
// frequencies at 0 and BarCount + 1 stay 0. Empty before the first classing.
struct HistogramClasses {
    int16_t BarCount = 0;
    std::vector<double> BarEdges;
    std::vector<double> PrimaryFrequencies;
    std::vector<double> SecondaryFrequencies;
    int32_t MaxFrequency = 0;

    bool Classed() const { return !BarEdges.empty(); }
    // The values the primary bars counted.
    double PrimaryTotal() const;
};

// A field and the selection whose record range supplies its values; field 0 is none.
struct ClassedField {
    int32_t field = 0;
    int16_t selection = 2;
};

// A tenth of the rows (times the population variables), kept within 15..30.
int16_t ClassCountFor(int32_t recordCount, int32_t popVarCount);
// The first column through the last column the field's values come from.
void ValueColumns(const jxrep::jxDataField& field, int32_t fieldIndex, int32_t& first, int32_t& last);
// Calls visit(x) for every numeric cell (a number, or a text that reads as one) of rows first..last
// and columns firstColumn..lastColumn, row by row; cells outside the grid are empty.
template <class Visit>
void ForEachNumber(const jxrep::JxRepository& repository, int32_t firstRow, int32_t lastRow,
                   int32_t firstColumn, int32_t lastColumn, int32_t columnCount, Visit&& visit) {
    const int32_t first = std::max(firstRow, 1), rows = std::min(lastRow, repository.RecordCount());
    const int32_t from = std::max(firstColumn, 1), columns = std::min(lastColumn, columnCount);
    if (rows < first || columns < from) return;
    // A single column is read again at every refresh: the grid keeps it.
    if (from == columns) repository.Grid().KeepNumbers(from);
    std::vector<double> numbers;
    std::vector<uint8_t> numeric;
    repository.Grid().Numbers(first, rows, from, columns, numbers, numeric);
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numeric[i]) visit(numbers[i]);
}

// A value on an inner edge falls in the lower class; class 1 takes everything at or below the
// lowest edge, the top class everything above its lower edge.
int16_t ClassOf(const std::vector<double>& edges, int16_t barCount, double x);

// Classes the primary field's values (and the secondary field's, on the primary's edges) over
// ScaleMin..ScaleMax. Answers false, leaving classes as they were, when the repository holds no
// records or the primary record range is not set.
bool ClassValues(jxrep::JxRepository& repository, ClassedField primary, ClassedField secondary,
                 double scaleMin, double scaleMax, HistogramClasses& classes);

// Classes values that the caller chose into barCount classes over ScaleMin..ScaleMax by the same
// edges and rule; the secondary frequencies are all 0.
void ClassGivenValues(const std::vector<double>& values, int16_t barCount, double scaleMin, double scaleMax,
                      HistogramClasses& classes);

}  // namespace jxcharts
