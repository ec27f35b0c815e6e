/*
 * Implements the lists of merge sources and of their variables, both counted from 1.
 * AccessInfoCol::Add starts a source with an empty variable list, and Fields::Add then fills that
 * list with new Field objects written by the engine's CopyField. Items are shared pointers, so one
 * removed from a list lives on while a caller still holds it.
 */
#include "merge/AccessInfo.h"

#include "engine/JXaccess.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr int kSubscriptOutOfRange = 9;

template <class Items>
void CheckIndex(const Items& items, int32_t index) {
    // An empty list rejects every index. Callers rely on this check before they subtract 1.
    if (index < 1 || index > static_cast<int32_t>(items.size())) throw vb::Error(kSubscriptOutOfRange);
}

}  // namespace

void CopyDefinition(const jxaccess::Field& from, jxaccess::Field& to) {
    // CopyField uses no state of its object, so one object with nothing open serves every copy.
    static jxaccess::JXaccess copier;
    copier.CopyField(from, to);
}

jxaccess::FieldPtr Fields::Add(const jxaccess::Field& definition) {
    auto copy = std::make_shared<jxaccess::Field>();
    CopyDefinition(definition, *copy);
    items_.push_back(copy);
    // This is the stored object itself, so changes the caller makes to it show in the list.
    return copy;
}

jxaccess::FieldPtr Fields::Item(int32_t index) const {
    CheckIndex(items_, index);
    return items_[static_cast<size_t>(index - 1)];
}

void Fields::Remove(int32_t index) {
    CheckIndex(items_, index);
    items_.erase(items_.begin() + (index - 1));
}

std::shared_ptr<Fields> AccessInfo::Fields() {
    // Also replaces a null list given to setFields. The type needs its namespace here because
    // Fields alone names this method.
    if (!fields_) fields_ = std::make_shared<jxmerge::Fields>();
    return fields_;
}

AccessInfoPtr AccessInfoCol::Add(const std::string& filename, const std::string&) {
    auto source = std::make_shared<AccessInfo>();
    source->Filename = filename;
    source->setFields(std::make_shared<Fields>());
    items_.push_back(source);
    return source;
}

AccessInfoPtr AccessInfoCol::Item(int32_t index) const {
    CheckIndex(items_, index);
    return items_[static_cast<size_t>(index - 1)];
}

void AccessInfoCol::Remove(int32_t index) {
    CheckIndex(items_, index);
    items_.erase(items_.begin() + (index - 1));
}

}  // namespace jxmerge
