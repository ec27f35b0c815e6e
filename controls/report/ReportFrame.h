#pragma once
// The grid preparation and finish of the summary, comparison and relationship reports, and the
// title, heading and footer rows they lay out alike.
#include <string>
#include <vector>

#include "controls/report/ReportSheet.h"

namespace jxreport {

// Cells, formatting and hidden rows of the last report gone, drawing off, two rows, the near-white
// back colour and the grey alternate rows, texts spilling.
void ClearSheet(ReportSheet& sheet, int fixedRows, int frozenRows, int frozenCols);
// Cleared, drawing off, two fixed rows, the near-white and grey colours, two rows.
void PrepareGrid(ReportSheet& sheet, ReportState& state, int32_t kind);
// Fixed rows down to the heading row; the last column stretched for the summary only.
void FinishGrid(ReportSheet& sheet, const ReportState& state);

// Rows 0 to lines - 1 for the title, a blank row, and a hidden filler when the heading row would
// land on an even index. Returns the heading row, which is then the last row.
int ReserveTitleBlock(jxgrid::GridModel& grid, int lines);
// The captions of the heading row, centred and boxed.
void WriteHeading(jxgrid::GridModel& grid, int row, const std::vector<std::string>& captions);
// Line i into row first + i of column col, left-centre.
void WriteLines(jxgrid::GridModel& grid, const std::vector<std::string>& lines, int first, int col);
// A blank row, then one row per line in column col, all of them near-white.
void AppendFooter(jxgrid::GridModel& grid, const std::vector<std::string>& lines, int col);

}  // namespace jxreport
