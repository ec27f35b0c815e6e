#pragma once
// Writes the interval statistics rows into the Trieto screen's grid beside the interval chart.
#include "viewer/screens/IntervalStatsRows.h"

namespace jxgrid {
class Grid;
}

namespace viewer::qt {

// Clears and refills the grid: 19 rows (the fixed row 0 hidden) by 2 columns, labels left and
// values right, the heading rows merged on the fixed cells' colour, columns fitted, the last one
// stretched, and cell (1, 1) selected.
void ShowIntervalStatsRows(jxgrid::Grid& grid, const IntervalStatsTable& rows);

}  // namespace viewer::qt
