#pragma once
// Tests and texts of the open application's repository fields (TheViewerState().repository). A field index
// outside the fields raises the collection's error, except in GetColumnWidth.
#include <cstdint>
#include <functional>
#include <string>

namespace viewer {

bool IsNumericField(int32_t index);
// Numeric with at least one limit that is not blank.
bool IsChartable(int32_t index);
// The field's name in `rows` header lines separated by "_", a date-time field's format appended.
std::string GetFieldHeader(int16_t index, int16_t rows);

// The width of a text in the window's font and scale.
using TextMeasure = std::function<double(const std::string& text)>;
// The width a log-sheet column needs for its caption lines (split at CR LF) and the last 201 records.
double GetColumnWidth(const TextMeasure& measure, const std::string& caption, int32_t index);

}  // namespace viewer
