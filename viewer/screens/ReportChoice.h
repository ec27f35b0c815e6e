#pragma once
// Which report the Report screen builds: the one that fits the screen the user came from.
#include <string_view>

namespace jxrep {
class JxRepository;
}

namespace viewer {

enum class ReportKind { Relationship, Comparison, Summary, Statistics };

// By the key of the tab left, ignoring case; any other key gives the statistics report.
ReportKind ReportKindForTab(std::string_view tabKey);

// Brings range 2's statistics of the numeric fields up to date before a report reads them; fields
// whose statistics are still valid are not computed again, and a field whose calculation fails is
// left stale.
void RecalculateStaleWorkingStatistics(jxrep::JxRepository& repository);

}  // namespace viewer
