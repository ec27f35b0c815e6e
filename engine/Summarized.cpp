/*
 * Keeps the grouping fields in the order added; each is a shared object held by both the list and
 * the caller of Add, so a number changed later through either is seen by the other.
 */
#include "engine/Summarized.h"

#include "engine/CollectionIndex.h"

namespace jxaccess {

SummarizedFieldPtr SummarizedFields::Add(int16_t fieldNo) {
    auto field = std::make_shared<SummarizedField>();
    field->setFieldNo(fieldNo);
    items_.push_back(field);
    return field;
}

int16_t SummarizedFields::Clear() {
    items_.clear();
    return 0;
}

SummarizedFieldPtr SummarizedFields::Item(const vb::Variant& indexKey) const {
    return items_[KeylessPlace(indexKey, Count(), true)];
}

void SummarizedFields::Remove(const vb::Variant& indexKey) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(KeylessPlace(indexKey, Count(), true)));
}

}  // namespace jxaccess
