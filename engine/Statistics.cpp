#include "engine/Statistics.h"

#include <array>

#include "engine/CollectionIndex.h"

namespace jxaccess {
namespace {

#define JX_STATISTIC_ENTRY(name)                                                                    \
    Property<Statistic>{#name, "", TemplateForm::None, [](const Statistic& s) { return s.name(); }, \
                        [](Statistic& s, const vb::Variant& v) { s.set##name(v); }},
const std::array kStatisticProperties{JX_STATISTIC_MEMBERS(JX_STATISTIC_ENTRY)};
#undef JX_STATISTIC_ENTRY

}  // namespace

std::span<const Property<Statistic>> Statistic::Properties() {
    return kStatisticProperties;
}

StatisticPtr Statistics::Add(std::span<const std::optional<vb::Variant>> values) {
    auto statistic = std::make_shared<Statistic>();
    const auto properties = Statistic::Properties();
    for (size_t i = 0; i < properties.size(); ++i) {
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
