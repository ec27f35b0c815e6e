#pragma once
// The application's default view: the whole data file (or its last History records), no filter,
// no summary, one result column per variable, the standard report header and every statistic.
namespace jxselect {

// Resets the current view to the open application's default view.
void SetDefaults();
// Refills ReportStatistics from the statistic definitions of a new repository.
void LoadReportStatistics();

}  // namespace jxselect
