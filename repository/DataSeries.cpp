// The data-series members of the repository and the reading of a field's numbers that the
// statistics calculation shares.
#include <algorithm>
#include <cmath>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/CalculationSteps.h"
#include "repository/Errors.h"
#include "repository/basConstants.h"
#include "repository/stats/Dispersion.h"
#include "repository/stats/NormalTail.h"

namespace jxrep {
namespace {

constexpr const char* ApplicationTitle = "JxRep";
constexpr const char* PopulationSDFailure =
    "An error occurred while calculated Population Standard Deviation.";

// Shows the message, then on a new line the error's number and description. It throws nothing, so
// each caller returns NullValue itself afterwards.
void ReportPopulationSDFailure(const vb::Error& error) {
    ShowCalculationMessage(std::string(PopulationSDFailure) + "\r\n" + std::to_string(error.Number()) + ": " +
                               error.Description(),
                           ui::vbExclamation, ApplicationTitle);
}

// The factor under the root that PopulationSDFromSquares applies: with an AvgCount of 4 a
// deviation of 0.5 becomes 1. Other field types get 1, which leaves the deviation as it is.
double ValuesPerAverage(const jxDataField& field) {
    return field.FieldType() == jxAverage ? field.AvgCount() : 1;
}

// Tests for what lies outside 0 to 3, so unlike IsNumericFieldType it also accepts numbers that
// are no jxFieldTypes value, such as 8 or -1.
bool DataSeriesIsNumericKind(int32_t type) {
    return type < jxDateTime || type > jxLookup;
}

}  // namespace

// Reads the block row by row into two lists that run in parallel, a number and its numeric flag
// per cell. Reversed rows or columns give empty lists without touching a cell. `room` lets a
// caller that appends further numbers reserve for them at once; it never makes the reservation
// smaller than the block.
CellNumbers ReadCells(const JxRepository& repository, ColumnSpan columns, int32_t start, int32_t end,
                      size_t room) {
    CellNumbers cells;
    if (end < start || columns.last < columns.first) return cells;
    // The corners raise what a cell by cell reading would raise first.
    double ignored = 0;
    repository.NumericCell(start, columns.first, ignored);
    repository.NumericCell(start, columns.last, ignored);
    repository.NumericCell(end, columns.last, ignored);
    // Rows 2 to 5 of three columns make 4 * 3 = 12 cells. Both factors are widened before the
    // multiplication so that a large block does not overflow int32_t.
    const size_t count = static_cast<size_t>(end - start + 1) * static_cast<size_t>(columns.Width());
    cells.numbers.reserve(std::max(count, room));
    cells.numeric.reserve(count);
    repository.Grid().Numbers(start, end, columns.first, columns.last, cells.numbers, cells.numeric);
    return cells;
}

// Appends the numeric cells to `numbers` without clearing it, in row order. Cells without a number
// are left out, so positions in the result no longer tell the row.
void ReadNumbers(const JxRepository& repository, ColumnSpan columns, int32_t start, int32_t end,
                 std::vector<double>& numbers) {
    const CellNumbers cells = ReadCells(repository, columns, start, end);
    for (size_t i = 0; i < cells.numbers.size(); ++i)
        if (cells.numeric[i]) numbers.push_back(cells.numbers[i]);
}

// A vb::Error from the calculation ends here as a message and NullValue; the caller sees no
// exception.
double PopulationSDOf(std::span<const double> numbers, double average, const jxDataField& field) {
    try {
        return stats::GetPopulationSD(numbers, average, ValuesPerAverage(field));
    } catch (const vb::Error& error) {
        ReportPopulationSDFailure(error);
        return jxrep::NullValue;
    }
}

// The same statistic from running sums instead of a list. A missing average is answered first,
// since NullValue is an ordinary double and would otherwise enter the squares as if it were a
// mean.
double PopulationSDOf(const stats::RunningDeviation& deviation, double average, const jxDataField& field) {
    if (average == NullValue) return NullValue;
    return PopulationSDFromSquares(deviation.SquaresAbout(average), deviation.count, field);
}

// Squares of 8 over 3 numbers give sqrt(8 / 2) = 2, and 4 for an average field with an AvgCount of
// 4. Fewer than two numbers give NullValue, which also keeps the divisor above zero. A negative
// sum counts as 0, so the root is never taken of it.
double PopulationSDFromSquares(double squares, int64_t n, const jxDataField& field) {
    if (n <= 1) return jxrep::NullValue;
    // Divisor n - 1 although the statistic is called the population deviation: deliberate.
    double s = std::sqrt(std::max(squares, 0.0) / static_cast<double>(n - 1));
    double perAverage = ValuesPerAverage(field);
    // The root of a negative count would be NaN and spread silently, so it is reported as an
    // invalid procedure call instead.
    if (perAverage < 0) {
        ReportPopulationSDFailure(vb::Error(vb::err::InvalidProcedureCall));
        return jxrep::NullValue;
    }
    return perAverage == 1 ? s : s * std::sqrt(perAverage);
}

// Reorders the caller's numbers in place, so nothing may rely on their row order afterwards. For
// 7, 1, 5, 3 the element at index 2 is 5, the largest before it is 3, and the median is 4.
double MedianOf(std::span<double> numbers) {
    if (numbers.empty()) return jxrep::NullValue;
    size_t n = numbers.size();
    auto middle = numbers.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(numbers.begin(), middle, numbers.end());
    if (n % 2 == 1) return *middle;
    double upper = *middle;
    // nth_element leaves the front half no greater than the middle but unsorted, so its largest
    // has to be searched for.
    double lower = *std::max_element(numbers.begin(), middle);
    return (lower + upper) / 2;
}

// Length 6 with 2 decimals and one extra place asks for width 7 and 3 places; without decimals the
// width would be 8. The extra places do not widen the mask.
std::string StatisticsMask(const jxDataField& field, int16_t extraPlaces) {
    int16_t width = static_cast<int16_t>(field.Length() + (field.Decimals() > 0 ? 1 : 2));
    return basConstants::GetFormatString(width, static_cast<int16_t>(field.Decimals() + extraPlaces));
}

// Field indexes start at 1. Checking here gives callers the repository's own column error rather
// than whatever the collection raises.
jxDataFieldPtr JxRepository::FieldAt(int32_t FieldIndex) const {
    if (FieldIndex < 1 || FieldIndex > FieldCount())
        RaiseDataRecordsError(DataRecordsError::InvalidColumnIndex);
    return fields_->Item(vb::Variant(FieldIndex));
}

// Selections count from 1 to RangeCount, whatever the field. The cast drops const only to call
// Selections().
jxSelectionPtr JxRepository::SelectionAt(const jxDataField& field, int32_t SelectionIndex) const {
    if (SelectionIndex < 1 || SelectionIndex > RangeCount)
        RaiseDataRecordsError(DataRecordsError::InvalidSelectionIndex);
    return const_cast<jxDataField&>(field).Selections()->Item(vb::Variant(SelectionIndex));
}

std::pair<int32_t, int32_t> JxRepository::RangeBounds(int32_t SelectionIndex) const {
    jxTibSelectionPtr range = RecordRange(SelectionIndex);
    return {range->StartIndex(), range->EndIndex()};
}

// The outer catch covers the field lookup, the column span and the reading of cells;
// PopulationSDOf handles its own errors, so a failure is reported once. The field is looked up
// before the early return, so a wrong index is reported even when there are no rows.
double JxRepository::GetPopulationSD(int32_t FieldIndex, int32_t Start, int32_t End, double Average) {
    try {
        jxDataFieldPtr field = FieldAt(FieldIndex);
        ColumnSpan columns = ColumnsOf(*field, FieldIndex);
        // Start and End both 0 stand for no rows. Rows count from 1, so reading them would raise
        // an error instead of giving no value.
        if ((Start == 0 && End == 0) || Average == jxrep::NullValue) return jxrep::NullValue;
        std::vector<double> numbers;
        ReadNumbers(*this, columns, Start, End, numbers);
        return PopulationSDOf(numbers, Average, *field);
    } catch (const vb::Error& error) {
        ReportPopulationSDFailure(error);
        return jxrep::NullValue;
    }
}

// Takes the field's own column even for a pooled field, unlike GetPopulationSD, and turns an error
// into NullValue without a message.
double JxRepository::CalcMedian(int32_t FieldIndex, int32_t Start, int32_t End) const {
    try {
        std::vector<double> numbers;
        ReadNumbers(*this, {FieldIndex, FieldIndex}, Start, End, numbers);
        return MedianOf(numbers);
    } catch (const vb::Error&) {
        return jxrep::NullValue;
    }
}

// For date, text, popup and lookup fields both results keep what the caller had in them. Errors
// are not caught here and reach the caller.
void JxRepository::GetHighLowAvg(int32_t FieldIndex, int16_t Selection, double& dwHighAvg, double& dwLowAvg) {
    jxDataFieldPtr field = FieldAt(FieldIndex);
    if (!DataSeriesIsNumericKind(field->FieldType())) return;
    auto [start, end] = RangeBounds(Selection);
    const int32_t w = stats::HighLowWindowSize(start, end);
    // Its initial values are the answer when no window fits: for rows 5 to 8 and a window of 5, 8
    // - 5 + 1 = 4 lies before row 5 and no cell is read.
    stats::HighLowAvg result;
    // Only rows that some window covers are read: with no window nothing is.
    if (w > 0 && end - w + 1 >= start) {
        std::vector<double> rows;
        rows.reserve(static_cast<size_t>(end - start + 1));
        double number = 0;
        for (int32_t row = start; row <= end; ++row) {
            // Each row adds exactly one entry, a number or a gap, so that rows[0] is row `start`
            // and the windows stay aligned with the records.
            if (NumericCell(row, FieldIndex, number)) {
                rows.push_back(number);
                continue;
            }
            vb::Variant value = grid_.Value(row, FieldIndex);
            // A text that is no number raises 13, as converting it does.
            rows.push_back(value.IsEmpty() || vb::CStr(value).empty() ? stats::kGap : vb::CDbl(value));
        }
        result = stats::GetHighLowAvg(rows, start, end);
    }
    dwHighAvg = result.High;
    dwLowAvg = result.Low;
}

void JxRepository::InterpolateData(int32_t FieldIndex, vb::Variant& vData) {
    // Called for its error alone: a wrong index raises even when there are no records.
    FieldAt(FieldIndex);
    // Without records vData stays as the caller passed it.
    if (recordCount_ == 0) return;
    // Indexed by row number, with element 0 left a gap: 3 records make 4 elements.
    std::vector<double> column(static_cast<size_t>(recordCount_) + 1, stats::kGap);
    double number = 0;
    for (int32_t row = 1; row <= recordCount_; ++row)
        if (NumericCell(row, FieldIndex, number)) column[static_cast<size_t>(row)] = number;
    std::vector<double> filled = stats::InterpolateData(column);
    // Element 0 and every row still a gap after the interpolation stay empty Variants, so a script
    // can tell them from a 0.
    std::vector<vb::Variant> elements(filled.size());
    for (size_t i = 1; i < filled.size(); ++i)
        if (!stats::IsGap(filled[i])) elements[i] = vb::Variant(filled[i]);
    vData = vb::Variant::MakeArray(std::move(elements));
}

double JxRepository::GetTableZ(int16_t lpIndex) const {
    return stats::GetTableZ(lpIndex);
}

}  // namespace jxrep
