#pragma once
// Options > Report Stats: the statistics of every variable of the open application as a CSV file.
#include <cstdint>
#include <string>

#include "viewer/shell/ViewerState.h"

namespace jxrep {
class JxRepository;
}

namespace viewer {

// "JXV5012.CSV" for version 5.0.12.
std::string DefaultStatisticsReportName(const ProgramVersion& version);
// The whole report at the moment `now`: statistics of record range 1, computed first where they
// are marked invalid. A field holding a comma or a double quote is quoted, so columns stay put.
std::string StatisticsReportText(jxrep::JxRepository& repository, const ProgramVersion& version, double now);
// Asks for the file, writes the report over it whole and says where it went.
void SaveStatisticsReport(const ViewerState& viewer, uint64_t owner);

}  // namespace viewer
