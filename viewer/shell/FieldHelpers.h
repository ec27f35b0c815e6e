#pragma once
// Tests and texts of a repository's fields by their index. A field index outside the fields raises
// the collection's error, except in GetColumnWidth.
#include <cstdint>
#include <functional>
#include <string>

namespace jxrep {
class JxRepository;
}

namespace viewer {

struct ViewerState;

bool IsNumericField(jxrep::JxRepository& repository, int32_t index);
// Numeric with at least one limit that is not blank.
bool IsChartable(jxrep::JxRepository& repository, int32_t index);
// Of the open application: chartable, and not left out at the last refresh for failed statistics.
bool IsChartable(const ViewerState& viewer, int32_t index);
// The field's name in `rows` header lines separated by "_", a date-time field's format appended.
std::string GetFieldHeader(jxrep::JxRepository& repository, int16_t index, int16_t rows);

// The width of a text in the window's font and scale.
using TextMeasure = std::function<double(const std::string& text)>;
// The width a log-sheet column needs for its caption lines (split at CR LF) and the last 201 records.
double GetColumnWidth(jxrep::JxRepository& repository, const TextMeasure& measure, const std::string& caption,
                      int32_t index);

}  // namespace viewer
