/*
 * Keeps the views as shared pointers in one vector; Item and Remove both go through KeylessPlace
 * for a zero-based offset, and differ in whether text may stand for a number.
 */
#include "engine/Views.h"

#include "engine/CollectionIndex.h"

namespace jxaccess {

ViewPtr Views::Add(const std::string& name, int16_t no) {
    auto view = std::make_shared<View>();
    view->setName(name);
    view->setNo(no);
    items_.push_back(view);
    return view;
}

int16_t Views::Clear() {
    items_.clear();
    return 0;
}

ViewPtr Views::Item(const vb::Variant& indexKey) const {
    return items_[KeylessPlace(indexKey, Count(), false)];
}

void Views::Remove(const vb::Variant& indexKey) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(KeylessPlace(indexKey, Count(), true)));
}

}  // namespace jxaccess
