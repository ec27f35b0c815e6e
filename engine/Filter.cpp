#include "engine/Filter.h"

#include "engine/CollectionIndex.h"

namespace jxaccess {
const PropertyTable<FilterData>& FilterData::Properties() {
    using Self = FilterData;
    static const PropertyTable<FilterData> table{JX_FILTER_DATA_MEMBERS(JX_ENGINE_PROPERTY_ENTRY)};
    return table;
}

FilterDataPtr Filter::Add(int16_t andOr, const std::string& parBeg, int16_t fieldNo,
                          const std::string& condition, const std::string& value, const std::string& parEnd) {
    auto data = std::make_shared<FilterData>();
    data->setAndOr(andOr);
    data->setParBeg(parBeg);
    data->setFieldNo(fieldNo);
    data->setCondition(condition);
    data->setValue(value);
    data->setParEnd(parEnd);
    items_.push_back(data);
    return data;
}

int16_t Filter::Clear() {
    items_.clear();
    return 0;
}

FilterDataPtr Filter::Item(const vb::Variant& indexKey) const {
    return items_[KeylessPlace(indexKey, Count(), true)];
}

void Filter::Remove(const vb::Variant& indexKey) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(KeylessPlace(indexKey, Count(), true)));
}

}  // namespace jxaccess
