#pragma once
// The plain part of the Trieto list: reads the analysed records of a repository into the
// Pareto list, and writes the list as the rows of the breakdown grid (texts and bars).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/trieto/Pareto.h"
#include "repository/JxRepository.h"

namespace jxcharts {

inline constexpr const char* kFrequencyCaption = "Frequency";
inline constexpr const char* kMeanCycleCaption = "MCTBE ";
inline constexpr const char* kMeanRepairCaption = "MRTBE ";
inline constexpr const char* kCombinedTotals = "        Combined Totals ";
inline constexpr const char* kBlankValue = "<<< Blank >>>";
inline constexpr const char* kShareFormat = "##0.0";
inline constexpr int kBreakdownColumns = 5;

// Which fields the breakdown reads (1-based indexes, 0 none).
struct TrietoFields {
    int32_t DataFieldIndex = 0;
    int32_t AttrUnits = 0;
    int32_t AttrWeight = 0;
    int32_t AttrDowntime = 0;
    bool ShowPercents = false;
};

struct TrietoTimes {
    double ElapsedMinutes = 0;
    double DowntimeMinutes = 0;
};

// False when a refresh must leave the grid as it is: no repository, no field, or an index
// beyond the fields.
bool CanBreakDown(jxrep::JxRepository* Repository, const TrietoFields& fields);

// Clears the list and fills it from record range 2, sorted by frequency, largest first; answers
// the elapsed and down times of the range. Errors of the repository and list pass on.
TrietoTimes ReadBreakdown(jxrep::JxRepository& Repository, const TrietoFields& fields, Pareto& list);

// The key under which a record's value is counted: a numeric field's text right-aligned in its
// Length, a date-time's value as text, any other field's text as is.
std::string BreakdownKey(jxrep::JxRepository& Repository, int32_t row, int32_t fieldIndex);

struct BreakdownCell {
    std::string Text;
    std::optional<double> BarPercent;  // none: no bar
};
using BreakdownRow = std::array<BreakdownCell, kBreakdownColumns>;

// Row 0 the header, row 1 the totals, then one row per entry of the list in its order.
std::vector<BreakdownRow> BreakdownRows(jxrep::JxRepository& Repository, const TrietoFields& fields,
                                        const Pareto& list, const TrietoTimes& times);

// Rows of cell texts as the clipboard takes them: each row's cells up to its last non-blank
// one, trimmed and on one line, joined by TAB; every row ends with CR LF.
std::string ReportText(const std::vector<std::vector<std::string>>& rows);

}  // namespace jxcharts
