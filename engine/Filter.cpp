#include "engine/Filter.h"

#include <array>

#include "engine/CollectionIndex.h"

namespace jxaccess {
namespace {

#define JX_FILTER_DATA_ENTRY(kind, name, init)                                   \
    Property<FilterData>{#name, "", TemplateForm::None,                          \
                         [](const FilterData& f) { return kind::To(f.name()); }, \
                         [](FilterData& f, const vb::Variant& v) { f.set##name(kind::From(v)); }},
const std::array kFilterDataProperties{JX_FILTER_DATA_MEMBERS(JX_FILTER_DATA_ENTRY)};
#undef JX_FILTER_DATA_ENTRY

}  // namespace

std::span<const Property<FilterData>> FilterData::Properties() {
    return kFilterDataProperties;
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
