#pragma once
// The statistics report of an executed view: variables down the side or across the top, the detail
// values of record range 2, the chosen statistics of selection 2, and the header and footer with
// their tokens.
#include "controls/report/ReportSheet.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxreport {

inline constexpr int kReportDownSide = 0;
inline constexpr int kReportAcrossTop = 1;

void ShowReport(ReportSheet& sheet, ReportState& state, jxrep::JxRepository& rep, jxselect::JXselect& select);

}  // namespace jxreport
