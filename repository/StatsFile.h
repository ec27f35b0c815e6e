#pragma once
// jxstats.sys: the machine-wide order, captions and flags of the statistic definitions. One
// block per statistic, in display order:
//   [STATISTIC] / ID=<code> / DESCRIPTION=.. / ABBREVIATION=.. / VISIBLE=TRUE|FALSE /
//   ENABLED=TRUE|FALSE / VALUETYPE=TEXT|NUMERIC / an empty line.
#include <string>
#include <string_view>

#include "repository/jxStatProps.h"

namespace jxrep {

// The file in the system folder.
std::string StatsFilePath();

// Applies the file to the definitions: the statistics it lists come first, in file order, with
// its settings. A missing or unreadable file changes nothing and reports nothing.
void ReadStatsFile(jxStatProps& props, std::string_view path);

// Replaces the file with every definition in display order; a failure leaves the old file and
// answers false.
bool WriteStatsFile(const jxStatProps& props, std::string_view path);

// One line of the file.
struct SysLine {
    enum Kind { Ignored, Section, KeyValue } kind = Ignored;
    std::string section;
    std::string key;
    std::string value;
};
SysLine SplitSysLine(std::string_view line);

}  // namespace jxrep
