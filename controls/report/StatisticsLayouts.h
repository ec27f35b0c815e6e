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
    // The stored text of a variable's record (a field from 3 on, as the field list holds), into
    // `text`.
    void DetailText(int32_t row, int32_t field, std::string& text) const;
    void StatisticCell(int row, int col, int32_t field, int32_t code);
    void FinishHeading(double heightFactor);
};

}  // namespace jxreport
