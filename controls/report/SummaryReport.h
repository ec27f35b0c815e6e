#pragma once
// The summary of rule violations: one row per variable whose record range breaks a rule, the
// most heavily weighted rules first, with an empty column for actions and comments.
#include "controls/report/ReportSheet.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxreport {

void ShowSummaryReport(ReportSheet& sheet, ReportState& state, jxrep::JxRepository& rep,
                       jxselect::JXselect& select);

}  // namespace jxreport
