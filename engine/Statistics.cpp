/*
 * Holds the statistics in the order added and fills a new one through the property table, matching
 * values to properties by slot rather than by name.
 */
#include "engine/Statistics.h"

#include "engine/CollectionIndex.h"

namespace jxaccess {
const PropertyTable<Statistic>& Statistic::Properties() {
    using Self = Statistic;
    static const PropertyTable<Statistic> table{JX_STATISTIC_MEMBERS(JX_ENGINE_PROPERTY_ENTRY)};
    return table;
}

StatisticPtr Statistics::Add(std::span<const std::optional<vb::Variant>> values) {
    auto statistic = std::make_shared<Statistic>();
    const auto& properties = Statistic::Properties();
    for (size_t i = 0; i < properties.size(); ++i) {
        // The values may be fewer than the properties: with 2 given, slots 0 and 1 take theirs if
        // set, and the later slots get the missing marker.
        const bool given = i < values.size() && values[i].has_value();
        properties[i].let(*statistic, given ? *values[i] : vb::Variant::Missing());
    }
    items_.push_back(statistic);
    return statistic;
}

int16_t Statistics::Clear() {
    items_.clear();
    return 0;
}

StatisticPtr Statistics::Item(const vb::Variant& indexKey) const {
    return items_[KeylessPlace(indexKey, Count(), false)];
}

void Statistics::Remove(const vb::Variant& indexKey) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(KeylessPlace(indexKey, Count(), true)));
}

}  // namespace jxaccess
