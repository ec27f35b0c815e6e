#pragma once
// The plain part of the prioritize list's refresh: brings the variables' statistics up to date,
// takes one number per variable and shown column, ranks the variables by them, scales the
// columns and fills the cells of the rows to list. The window part around it drives the grid
// and the headers.
#include <cstdint>
#include <string>
#include <vector>

#include "charts/prioritize/PrioritizeColumns.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "repository/JxRepository.h"

namespace jxcharts {

inline constexpr const char* kRuleViolationsCaption = "Rule - (Violations)";
inline constexpr const char* kRuleSymbolsCaption = "Rule - (Symbols)";
// The records of a rule column's symbol strip, from the start of the record range.
inline constexpr int32_t kMaxSymbolRecords = 100;

struct RankingSettings {
    int16_t ColumnCount = 1;
    int16_t Selection = 2;
    int32_t SortOrder = 1;  // 1 the largest value first
    bool ShowNulls = false;
    bool PrefixFieldName = false;
};

// A grid row to list: the variable's caption and field index, and its item's position.
struct ListedRow {
    std::string Caption;
    int32_t FieldIndex = 0;
    int32_t Item = 0;
};

class PrioritizeRanking {
public:
    // The statistics pass, the record ranges, the values, the sort, the column scales and the
    // listing; ChartColors gets a default set when it has none. Errors pass to the caller.
    std::vector<ListedRow> Rank(const jxrep::JxRepositoryPtr& Repository, PrioritizeItems& Items,
                                PrioritizeColumns& Columns, const RankingSettings& settings,
                                jxrep::jxChartColorsPtr& ChartColors);

    // StatValues(item, column), both 1-based; 0 outside the last refresh's table.
    double StatValue(int32_t item, int32_t column) const;
    int32_t RowCount() const { return static_cast<int32_t>(rowItems_.size()); }
    // The item shown in grid row r (1-based).
    int32_t RowItem(int32_t r) const { return rowItems_.at(static_cast<size_t>(r - 1)); }

    // Rank the first n items and their values; errors come again from "Prioritize.SortValues".
    void SortValues(PrioritizeItems& Items, int32_t SortOrder, int16_t n);
    // MaxStat and StatSum of every column over the first n rows; "Prioritize.SetMaxStats".
    void SetMaxStats(PrioritizeColumns& Columns, int16_t n);

    // Tests and the window part prime the table through this.
    void SetStatValues(std::vector<std::vector<double>> values);

private:
    double CellValue(jxrep::JxRepository& repository, jxrep::jxDataField& field, PrioritizeColumn& column,
                     int16_t selection) const;
    void FillCell(jxrep::JxRepository& repository, jxrep::jxDataField& field, const PrioritizeColumn& column,
                  double value, int16_t selection, const jxrep::jxChartColors& colours,
                  PrioritizeSubItem& cell) const;

    // A row of StatValues; 9 outside the table.
    std::vector<double>& Values(int32_t item);

    std::vector<std::vector<double>> statValues_;  // [item - 1][column - 1]
    int16_t statColumnCount_ = 0;
    std::vector<int32_t> rowItems_;
};

// The caption of the header over a statistic column.
std::string StatisticCaption(jxrep::JxRepository& Repository, const PrioritizeColumn& Column);

}  // namespace jxcharts
