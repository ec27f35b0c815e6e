/*
 * Creates the data sets of a control chart, keeps them in a keyed collection and publishes both
 * types to scripts. Ownership is shared, so a data set that is removed lives on while someone
 * still holds it, for example as the active one. The script members call the same functions as C++
 * callers, so the rules of Add and Item hold for both.
 */
#include "charts/control_chart/ChartDataSets.h"

namespace jxcharts {

ChartDataSetPtr ChartDataSets::Add(const std::string& Key, int32_t DataFieldIndex, int32_t LineColor,
                                   int32_t PointColor) {
    auto dataSet = std::make_shared<ChartDataSet>();
    dataSet->key_ = Key;
    dataSet->dataFieldIndex_ = DataFieldIndex;
    dataSet->lineColor_ = LineColor;
    dataSet->pointColor_ = PointColor;
    // Taken before the insertion, so the first data set gets 1.
    dataSet->index_ = Count() + 1;
    // If the key is refused here, the new data set belongs to no one else and is freed as the
    // error leaves the function.
    items_.Add(dataSet, Key);
    return dataSet;
}

// Compares identity, not key or colours. It tells whether the active data set, which may come from
// elsewhere, is in the collection; null never is.
bool ChartDataSets::Holds(const ChartDataSetPtr& dataSet) const {
    if (!dataSet) return false;
    for (const ChartDataSetPtr& item : items_)
        if (item == dataSet) return true;
    return false;
}

// Index has no setter, because only the collection assigns it.
const com::MemberTable<ChartDataSet>& ChartDataSet::Members() {
    static const auto table =
        com::MemberTable<ChartDataSet>("ChartDataSet")
            .Property("Key", &ChartDataSet::Key, &ChartDataSet::setKey)
            .Property("PointColor", &ChartDataSet::PointColor, &ChartDataSet::setPointColor)
            .Property("LineColor", &ChartDataSet::LineColor, &ChartDataSet::setLineColor)
            .Property("DataFieldIndex", &ChartDataSet::DataFieldIndex, &ChartDataSet::setDataFieldIndex)
            .Property("Index", &ChartDataSet::Index)
            .Property("Visible", &ChartDataSet::Visible, &ChartDataSet::setVisible);
    return table;
}

const com::MemberTable<ChartDataSets>& ChartDataSets::Members() {
    static const auto table =
        com::MemberTable<ChartDataSets>("ChartDataSets")
            .Method("Add",
                    [](ChartDataSets& self, std::optional<std::string> key, std::optional<int32_t> field,
                       std::optional<int32_t> line, std::optional<int32_t> point) {
                        // Arguments a script omits get the same defaults as in the C++
                        // declaration.
                        return self.Add(key.value_or(""), field.value_or(0), line.value_or(0),
                                        point.value_or(0));
                    })
            .Property("Item", &ChartDataSets::Item)
            .Default("Item")
            .Property("Count", &ChartDataSets::Count)
            .Method("Remove", &ChartDataSets::Remove)
            .Method("Clear", &ChartDataSets::Clear)
            .Property(
                "ActiveDataSet", &ChartDataSets::ActiveDataSet,
                [](ChartDataSets& self, ChartDataSetPtr value) { self.setActiveDataSet(std::move(value)); })
            .Enumerate([](ChartDataSets& self) {
                // The pointers are copied into a separate list, which keeps its data sets alive
                // and does not change when the collection does.
                std::vector<vb::Variant> items;
                for (const ChartDataSetPtr& item : self) items.emplace_back(vb::ObjectPtr(item));
                return items;
            });
    return table;
}

}  // namespace jxcharts
