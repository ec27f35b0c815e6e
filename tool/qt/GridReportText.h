#pragma once
// The report grid as the clipboard receives it.
#include <string>

namespace jxgrid {
class GridModel;
}

namespace jxtool::qt {

// Every shown row, fixed rows too, from column 0 to its last non-empty cell (hidden columns
// included) joined by TAB, a CR LF inside a cell made a blank, CR LF after every shown row.
std::string GridReportText(const jxgrid::GridModel& model);

}  // namespace jxtool::qt
