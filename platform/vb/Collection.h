#pragma once
// The language's Collection: 1-based, items optionally found by a unique key (compared ignoring ASCII
// case). A missing key raises 5, an index out of range 9, a duplicate key 457.
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vb/Variant.h"

namespace vb {

struct CollectionEntry;

class Collection : public Object {
public:
    std::string TypeName() const override { return "Collection"; }

    // key: a String, or Empty/Missing for none. before/after: an index or a key of an existing item,
    // at most one of them.
    void Add(const Variant& item, const Variant& key = Variant(), const Variant& before = Variant(),
             const Variant& after = Variant());
    // index: a number (1-based) or a key.
    const Variant& Item(const Variant& index) const;
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    void Remove(const Variant& index);
    void Clear();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Variant;
        using difference_type = std::ptrdiff_t;
        using pointer = const Variant*;
        using reference = const Variant&;
        using Inner = std::vector<std::shared_ptr<CollectionEntry>>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        const Variant& operator*() const;
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++it_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        Inner it_;
    };
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

private:
    using EntryPtr = std::shared_ptr<CollectionEntry>;
    // The 0-based position of the item an index or key names.
    size_t PositionOf(const Variant& index) const;

    std::vector<EntryPtr> entries_;
    std::unordered_map<std::string, EntryPtr> byKey_;
};

struct CollectionEntry {
    Variant item;
    bool hasKey = false;
    std::string foldedKey;
};

}  // namespace vb
