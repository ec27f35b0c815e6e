#pragma once
// The Prioritize list's column sets: each ranking mode's statistic columns, which the Options menu's
// modes write and the Prioritize screen reads.
#include <cstdint>
#include <vector>

#include "viewer/shell/FrameState.h"

namespace viewer {

enum class PrioritizeMode { OutOfSpec, HatChart, MaxAvgMin, SixSigma, RuleViolations };

struct ModeColumn {
    int32_t statistic = 0;
    int32_t columnType = 0;
};

struct ColumnSet {
    std::vector<ModeColumn> columns;
    // Out of Spec. alone sets the ranked range, the labels and its column's colours.
    bool setsRangeAndColors = false;
};

const ColumnSet& ColumnSetOf(PrioritizeMode mode);
// Writes the mode's columns into the list; what the mode does not name keeps its value.
void ApplyColumnSet(PrioritizeStandIn& list, PrioritizeMode mode);

}  // namespace viewer
