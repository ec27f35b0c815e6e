#pragma once
// The column-heading row and body rows of the statistics report, in its two layouts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/report/ReportInputs.h"
#include "controls/report/ReportSheet.h"

namespace jxreport {

struct StatisticsLayout {
    ReportSheet& sheet;
    ReportState& state;
    jxrep::JxRepository& rep;
    jxselect::JXselect& select;
    RowCursor& cursor;
    int leadCols = 1;
    std::vector<int32_t> fields;
    std::vector<ReportStatistic> statistics;
    int32_t rangeRecords = 0;
    // Brings the statistics of `fields` up to date; a layout runs it once, before it writes the
    // first statistic and, across the top, while it writes the detail rows. The layout then leaves
    // out of `fields`, and of the sheet, each variable whose statistics of range 2 are still stale.
    std::function<void()> refreshStatistics;

    void DownSide();
    void AcrossTop();
    // Neither layout: the statistics alone, for the header and footer.
    void StatisticsAlone();

private:
    void RefreshStatistics();
    // The positions from `first` on of the variables whose statistics could not be calculated,
    // last first, taken out of `fields`.
    std::vector<size_t> LeaveOutFailed(size_t first);
    void StatisticCell(int row, int col, int32_t field, int32_t code);
    void FinishHeading(double heightFactor);
    void AcrossHeading(bool details);
};

}  // namespace jxreport
