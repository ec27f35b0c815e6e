#pragma once
// What several steps of the statistics calculation share inside the library.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "repository/FieldColumns.h"
#include "repository/JxRepository.h"
#include "repository/stats/Dispersion.h"

namespace jxrep {

// Whether the calculation works out statistics of the field's numbers: a field of a numeric kind
// with a limit that is not blank.
bool HasNumberStatistics(jxDataField& field);

// The cells in rows start..end (rows outermost) of the columns, each read once: its number (0 for
// none) and whether it has one. Raises what the first cell outside the records or the grid would.
struct CellNumbers {
    std::vector<double> numbers;
    std::vector<uint8_t> numeric;
};
// `room`: how many cells the vectors have room for at least, for more to be added later.
CellNumbers ReadCells(const JxRepository& repository, ColumnSpan columns, int32_t start, int32_t end,
                      size_t room = 0);

// Whether a cell without a number counts as blank: empty, Null, or a text of spaces only.
bool IsBlankCell(const vb::Variant& value);

// Cells a step read, with where it read them.
struct ColumnCells {
    ColumnSpan columns;
    int32_t start = 0;
    int32_t end = 0;
    CellNumbers cells;
};
// The average range of the moving ranges of a field's own column in rows start..end, where a step
// has it without the cells (nothing: there is none).
struct KnownRange {
    int32_t start = 0;
    int32_t end = 0;
    std::optional<double> average;
};
// CalcRangeStats, on the `known` cells or the `range` known where they are the ones it reads.
void CalcRangeStatistics(JxRepository& repository, int16_t FieldIndex, int16_t SelectionIndex,
                         const ColumnCells* known, const KnownRange* range = nullptr);

// Appends the numbers of the numeric cells in rows start..end (rows outermost) of the columns;
// a row outside the grid raises 9.
void ReadNumbers(const JxRepository& repository, ColumnSpan columns, int32_t start, int32_t end,
                 std::vector<double>& numbers);

// The population deviation of numbers about average for the field (times sqrt(AvgCount) for a
// field of averages). A failure is shown in the deviation's message box and gives no value.
double PopulationSDOf(std::span<const double> numbers, double average, const jxDataField& field);
// The same for the numbers a running deviation was given.
double PopulationSDOf(const stats::RunningDeviation& deviation, double average, const jxDataField& field);
// The same from n numbers whose squared distances from the average add up to squares.
double PopulationSDFromSquares(double squares, int64_t n, const jxDataField& field);

// The median; reorders the numbers. The no-value mark for none.
double MedianOf(std::span<double> numbers);

// The record window and current deviation and average of a Low/High Variation or Low/High Average
// limit method.
struct MethodWindow {
    double sd = NullValue;
    double average = NullValue;
    int32_t first = 0;
    int32_t last = 0;
};
MethodWindow CalcMethodWindow(JxRepository& repository, int32_t fieldIndex, int32_t start, int32_t end,
                              jxLimitMethodConstants method);

// The number mask of a field's statistics: Decimals + extraPlaces places.
std::string StatisticsMask(const jxDataField& field, int16_t extraPlaces);

// A step's message box: shown at once, or, while CalcStatisticsOf runs the calculation on other
// threads, kept to be shown on the calling thread in its turn. Its answer is never used.
void ShowCalculationMessage(const std::string& prompt, int style, const std::string& title);

}  // namespace jxrep
