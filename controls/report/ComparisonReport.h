#pragma once
// The comparison of two record ranges: every chartable variable's report statistics side by side
// with their difference, and t and F tests of the averages and variations. Equal fields compare
// each variable's own two selections (Across); different ones the primary variable against each
// variable (Against).
#include <cstdint>
#include <string>

#include "controls/report/ReportSheet.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxreport {

void ShowComparisonReport(ReportSheet& sheet, ReportState& state, jxrep::JxRepository& rep,
                          jxselect::JXselect& select, int32_t PrimaryField, int32_t PrimarySelection,
                          int32_t SecondaryField, int32_t SecondarySelection);

// Second value minus first, with one decimal more than Field1 has; "n/a" for the rule statistic,
// a value missing or not a number.
std::string DeltaText(jxrep::JxRepository& rep, int32_t Field1, int32_t Selection1, int32_t Field2,
                      int32_t Selection2, int32_t StatCode);
// The difference in percent of the first value, one decimal; a first value of 0 gives "0.0".
std::string DeltaPercentText(jxrep::JxRepository& rep, int32_t Field1, int32_t Selection1, int32_t Field2,
                             int32_t Selection2, int32_t StatCode);

}  // namespace jxreport
