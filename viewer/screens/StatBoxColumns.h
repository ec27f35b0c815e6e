#pragma once
// The statistics box's three column sets: the Control (and Prioritize, Summary) screen's, the
// Relate screen's and the Compare screen's. Existing columns are reused, not rebuilt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/statbox/StatColumns.h"

namespace viewer {

// A column of a set; unset members keep what the column had.
struct StatColumnSpec {
    int16_t ColumnType = 0;
    int32_t Alignment = 0;
    std::string Caption;
    std::optional<int32_t> FieldIndex;
    std::optional<int16_t> Selection;
    std::optional<int32_t> CompareFieldIndex;
    std::optional<int16_t> CompareSelection;
};

std::vector<StatColumnSpec> StatBoxColumnSet(int32_t currentField);
std::vector<StatColumnSpec> RelateStatBoxColumnSet(int32_t currentField, int32_t compareField);
// `compare`: the repository's Compare, the single-variable mode.
std::vector<StatColumnSpec> CompareStatBoxColumnSet(int32_t currentField, int32_t compareField, bool compare);

// Adds columns (Add(addFieldIndex, 0, 0, "")) or removes the last ones until the count fits, then
// sets each column. `skipFailures`: a failing step is skipped, and adding stops after as many
// failed adds as columns are wanted.
void ApplyStatColumns(jxcharts::StatColumns& columns, const std::vector<StatColumnSpec>& set,
                      int32_t addFieldIndex, bool skipFailures);

}  // namespace viewer
