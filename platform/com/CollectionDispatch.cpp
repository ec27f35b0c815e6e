/*
 * Connects the members that scripts see to the vb::Collection the wrapper holds. The member table
 * is built on the first call and shared by all wrappers; each entry receives the wrapper as self
 * and forwards to its collection_. A change made by a script therefore reaches everyone who holds
 * the same collection.
 */
#include "platform/com/CollectionDispatch.h"

namespace com {

namespace {
// Add is given an empty Variant for a key or position the script left out.
vb::Variant OrEmpty(const std::optional<vb::Variant>& value) {
    return value.value_or(vb::Variant());
}
}  // namespace

const MemberTable<CollectionDispatch>& CollectionDispatch::Members() {
    using Self = CollectionDispatch;
    static const auto table =
        MemberTable<Self>("Collection")
            .Method("Add",
                    [](Self& self, const vb::Variant& item, std::optional<vb::Variant> key,
                       std::optional<vb::Variant> before, std::optional<vb::Variant> after) {
                        self.collection_->Add(item, OrEmpty(key), OrEmpty(before), OrEmpty(after));
                    })
            .Method("Item",
                    [](Self& self, const vb::Variant& index) { return self.collection_->Item(index); })
            .Property("Count", [](Self& self) { return self.collection_->Count(); })
            .Method("Remove", [](Self& self, const vb::Variant& index) { self.collection_->Remove(index); })
            .Method("Clear", [](Self& self) { self.collection_->Clear(); })
            .Default("Item")
            .Enumerate([](Self& self) {
                // The items are copied out, so adding or removing some during the loop does not
                // disturb the enumeration.
                std::vector<vb::Variant> items;
                for (const vb::Variant& item : *self.collection_) items.push_back(item);
                return items;
            });
    return table;
}

}  // namespace com
