/*
 * Builds the column list with its three starting columns and gives a column its own row list on
 * first read.
 */
#include "charts/prioritize/PrioritizeColumns.h"

#include "repository/StatDefinitions.h"

namespace jxcharts {

namespace {
// Blue is the high byte, red the low one.
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kWhiteLabel = 0xFFFFFF;
}  // namespace

const PrioritizeItemsPtr& PrioritizeColumn::PrioritizeItems() {
    if (!items_) items_ = std::make_shared<jxcharts::PrioritizeItems>();
    return items_;
}

PrioritizeColumns::PrioritizeColumns() {
    // The empty key lets all three in, as only non-empty keys must be unique.
    for (int32_t statistic : {jxrep::DST_CR, jxrep::DST_TZ, jxrep::DST_CPK})
        Add("", PCT_PARETO, statistic, PCA_RIGHT, kBlue, kWhiteLabel);
}

PrioritizeColumnPtr PrioritizeColumns::Add(const std::string& Key, int32_t ColumnType, int32_t Statistic,
                                           int32_t Alignment, int32_t BackColor, int32_t ForeColor) {
    auto column = std::make_shared<PrioritizeColumn>();
    column->setKey(Key);
    column->setColumnType(ColumnType);
    column->setStatistic(Statistic);
    column->setAlignment(Alignment);
    column->setBackColor(BackColor);
    column->setForeColor(ForeColor);
    // Qualified because this Add hides the inherited one; a duplicate key raises here and the new
    // column is dropped.
    KeyedRows::Add(column, Key);
    return column;
}

}  // namespace jxcharts
