#pragma once
// The (three) statistic columns of the prioritize list: which statistic each shows and how,
// and the scale values the refresh finds for its bars and percent labels.
#include <memory>
#include <string>

#include "charts/prioritize/KeyedRows.h"
#include "charts/prioritize/PrioritizeEnums.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"

namespace jxcharts {

// clang-format off
#define JX_PRIORITIZE_COLUMN_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(int32_t, ForeColor, 0, ) \
    X(int32_t, BackColor, 0, ) \
    X(int32_t, Alignment, 0, ) \
    X(int32_t, Statistic, 0, ) \
    X(int32_t, ColumnType, 0, ) \
    X(double, MaxStat, 0, ) \
    X(double, StatSum, 0, ) \
    X(int32_t, LabelType, 0, )
// clang-format on

class PrioritizeColumn : public com::Dispatchable<PrioritizeColumn> {
public:
    using Self = PrioritizeColumn;
    JX_PROPERTIES(JX_PRIORITIZE_COLUMN_PROPERTIES)
    // A row list of the column's own, made at the first read; nothing in the list uses it.
    const PrioritizeItemsPtr& PrioritizeItems();
    void setPrioritizeItems(PrioritizeItemsPtr value) { items_ = std::move(value); }
    static const com::PropertyTable<Self>& Properties();
    static const com::MemberTable<Self>& Members();

private:
    JX_PROPERTY_FIELDS(JX_PRIORITIZE_COLUMN_PROPERTIES)
    PrioritizeItemsPtr items_;
};
using PrioritizeColumnPtr = std::shared_ptr<PrioritizeColumn>;

class PrioritizeColumns : public com::Dispatchable<PrioritizeColumns>, public KeyedRows<PrioritizeColumn> {
public:
    static constexpr int32_t kColumnCount = 3;
    // Columns for the statistics 21, 22 and 23, as blue Pareto bars with white labels.
    PrioritizeColumns();
    PrioritizeColumnPtr Add(const std::string& Key, int32_t ColumnType, int32_t Statistic, int32_t Alignment,
                            int32_t BackColor, int32_t ForeColor);
    static const com::MemberTable<PrioritizeColumns>& Members();
};
using PrioritizeColumnsPtr = std::shared_ptr<PrioritizeColumns>;

}  // namespace jxcharts
