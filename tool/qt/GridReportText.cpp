/*
 * Turns the grid into tab-separated text, leaving out hidden rows and the empty cells at a row's
 * end.
 */
#include "tool/qt/GridReportText.h"

#include "platform/qt/grid/GridModel.h"
#include "platform/vb/Strings.h"

namespace jxtool::qt {

std::string GridReportText(const jxgrid::GridModel& model) {
    std::string text;
    for (int row = 0; row < model.Rows(); ++row) {
        if (model.RowHidden(row)) continue;
        // A row with no text ends at -1 and still gives an empty line.
        int last = model.Cols() - 1;
        while (last >= 0 && model.TextMatrix(row, last).empty()) --last;
        for (int col = 0; col <= last; ++col) {
            if (col > 0) text += '\t';
            text += vb::Replace(model.TextMatrix(row, col), "\r\n", " ");
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace jxtool::qt
