#pragma once
// The Summary screen's zone symbols count back from the application's last record; the recent
// chart ends where range 2 ends, so a symbol maps to the chart point that many places before its
// last one.
#include <cstdint>

namespace viewer {

// The chart cursor position for symbol Index; the chart ignores one outside its points.
int32_t SummarySymbolCursor(int32_t chartRecords, int32_t Index, int32_t applicationRecords);

}  // namespace viewer
