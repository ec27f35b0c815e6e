#pragma once
// The language's keyed collection holding objects of one class, so that callers get the class back
// instead of a Variant. Positions are 1-based; keys are unique and ignore letter case; the errors
// are the collection's own (5 missing key, 9 position out of range, 457 duplicate key).
#include <memory>
#include <string>
#include <string_view>

#include "platform/vb/Collection.h"

namespace jxrep {

template <class T>
class TypedCollection {
public:
    // `indexOrKey`: a number is a position, a text a key.
    std::shared_ptr<T> Item(const vb::Variant& indexOrKey) const {
        return std::static_pointer_cast<T>(items_.Item(indexOrKey).AsObject());
    }
    int32_t Count() const { return items_.Count(); }
    // The item without taking a reference to it, for loops over every field; same errors as Item.
    T& ItemRef(const vb::Variant& indexOrKey) const {
        return static_cast<T&>(*items_.Item(indexOrKey).template get<vb::ObjectPtr>());
    }

    // Visits every item in order without taking references to them.
    template <class F>
    void ForEachRef(F&& visit) const {
        for (const vb::Variant& item : items_) visit(static_cast<T&>(*item.get<vb::ObjectPtr>()));
    }

    // An empty key adds the item without one.
    void Add(std::shared_ptr<T> item, std::string_view key = {}) {
        items_.Add(vb::Variant(vb::ObjectPtr(std::move(item))), KeyOf(key));
    }
    // Inserts before the item now at `position` (1..Count).
    void Insert(std::shared_ptr<T> item, std::string_view key, int32_t position) {
        items_.Add(vb::Variant(vb::ObjectPtr(std::move(item))), KeyOf(key), vb::Variant(position));
    }
    void Remove(const vb::Variant& indexOrKey) { items_.Remove(indexOrKey); }
    void Clear() { items_.Clear(); }

    class const_iterator {
    public:
        explicit const_iterator(vb::Collection::const_iterator it) : it_(it) {}
        std::shared_ptr<T> operator*() const { return std::static_pointer_cast<T>((*it_).AsObject()); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        vb::Collection::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    static vb::Variant KeyOf(std::string_view key) {
        return key.empty() ? vb::Variant() : vb::Variant(std::string(key));
    }

    vb::Collection items_;
};

}  // namespace jxrep
