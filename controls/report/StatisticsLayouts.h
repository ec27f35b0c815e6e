#pragma once
// The column-heading row and body rows of the statistics report, in its two layouts.
#include <cstdint>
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

    void DownSide();
    void AcrossTop();

private:
    void StatisticCell(int row, int col, int32_t field, int32_t code);
    void FinishHeading(double heightFactor);
};

}  // namespace jxreport
