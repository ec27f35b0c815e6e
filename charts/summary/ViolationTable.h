#pragma once
// The plain part of the rule summary: one row per field of a repository with the weight and
// name of the rule its record range 2 violates, the zone code of every record of the range and
// the highlight count, ordered by weight.
#include <cstdint>
#include <string>
#include <vector>

#include "repository/JxRepository.h"

namespace jxcharts {

inline constexpr const char* kSummaryNameCaption = "Variable Name";
inline constexpr const char* kSummarySymbolsCaption = "Summary of Rule Violations";
inline constexpr const char* kSummaryRuleCaption = "Rule";
// The record range the summary analyses.
inline constexpr int16_t kSummaryRange = 2;

struct ViolationRow {
    int32_t FieldIndex = 0;
    double Weight = 0;  // the null value: no violation
    std::string Icons;
    std::string RuleName;
    int16_t HighlightCount = 0;
};

// Every field of the repository in index order, statistics brought up to date first; zones
// against the limits of Selection. Errors of the repository pass on.
std::vector<ViolationRow> BuildViolationTable(jxrep::JxRepository& Repository, int16_t Selection);
// The number of rows with a violation.
int32_t ViolationCount(const std::vector<ViolationRow>& table);
// The shell sort by weight: SortOrder 0 the heaviest first, else the lightest; the rows without
// a violation end up last in both.
void SortByWeight(std::vector<ViolationRow>& table, int32_t SortOrder);
// The row's caption: "v", the index, " - " and the name with blanks for "_".
std::string SummaryCaption(int32_t fieldIndex, const std::string& fieldName);
// The record a press at x stands for in a symbol strip ending at right: the last record at the
// rightmost slot, one earlier for each slot further left.
int32_t SymbolIndexAt(int32_t RecordCount, int32_t right, int32_t x);

}  // namespace jxcharts
