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
    int captionLines = 3;
    int32_t rangeRecords = 0;
    // Brings the statistics of `fields` up to date; a layout runs it once, before it writes the
    // first statistic and, across the top, while it writes the detail rows.
    std::function<void()> refreshStatistics;

    void DownSide();
    void AcrossTop();

private:
    void RefreshStatistics();
    void StatisticCell(int row, int col, int32_t field, int32_t code);
    void FinishHeading(double heightFactor);
};

}  // namespace jxreport
