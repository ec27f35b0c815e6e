#include "platform/vb/Collection.h"

#include <algorithm>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace vb {

namespace {

[[noreturn]] void Raise(int32_t number) {
    throw Error(number);
}

bool IsAbsent(const Variant& v) {
    return v.IsEmpty() || v.IsMissing();
}

}  // namespace

const Variant& Collection::const_iterator::operator*() const {
    return (*it_)->item;
}

size_t Collection::PositionOf(const Variant& index) const {
    if (index.IsString()) {
        auto found = byKey_.find(UCase(index.get<std::string>()));
        if (found == byKey_.end()) Raise(err::InvalidProcedureCall);
        return static_cast<size_t>(std::find(entries_.begin(), entries_.end(), found->second) -
                                   entries_.begin());
    }
    int32_t i = CLng(index);
    if (i < 1 || i > Count()) Raise(err::SubscriptOutOfRange);
    return static_cast<size_t>(i - 1);
}

void Collection::Add(const Variant& item, const Variant& key, const Variant& before, const Variant& after) {
    auto entry = std::make_shared<CollectionEntry>();
    entry->item = item;
    if (!IsAbsent(key)) {
        if (!key.IsString()) Raise(err::TypeMismatch);
        entry->hasKey = true;
        entry->foldedKey = UCase(key.get<std::string>());
        if (byKey_.count(entry->foldedKey)) Raise(err::KeyAlreadyAssociated);
    }
    size_t at = entries_.size();
    if (!IsAbsent(before) && !IsAbsent(after)) Raise(err::InvalidProcedureCall);
    if (!IsAbsent(before)) at = PositionOf(before);
    if (!IsAbsent(after)) at = PositionOf(after) + 1;

    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), entry);
    if (entry->hasKey) byKey_.emplace(entry->foldedKey, entry);
}

const Variant& Collection::Item(const Variant& index) const {
    // A key goes straight to its entry; only positional work needs the place in the list.
    if (index.IsString()) {
        auto found = byKey_.find(UCase(index.get<std::string>()));
        if (found == byKey_.end()) Raise(err::InvalidProcedureCall);
        return found->second->item;
    }
    return entries_[PositionOf(index)]->item;
}

void Collection::Remove(const Variant& index) {
    size_t at = PositionOf(index);
    if (entries_[at]->hasKey) byKey_.erase(entries_[at]->foldedKey);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
}

void Collection::Clear() {
    entries_.clear();
    byKey_.clear();
}

}  // namespace vb
