#pragma once
// The header and footer tokens of the statistics report ("%App_Name%", "%Total_N%", ...): their
// values for one report, and their replacement in a line.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxreport {

inline constexpr int kTokenCount = 27;
extern const std::array<const char*, kTokenCount> kTokenNames;

struct TokenTable {
    std::array<std::string, kTokenCount> values;
};

// fields: the report's field list; rangeRecords: the number of rows of record range 2.
TokenTable FillTokens(jxrep::JxRepository& rep, jxselect::JXselect& select,
                      const std::vector<int32_t>& fields, int32_t rangeRecords);

// Every "%name%" of the table in any case, in table order, then "~" as TAB.
std::string ReplaceTokens(const std::string& line, const TokenTable& tokens);

}  // namespace jxreport
