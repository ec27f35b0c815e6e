#pragma once
// The ordered, 1-based lists of the prioritize classes: each element under an optional key,
// unique without regard to case. Unlike the language's collection, two positions can swap
// their elements and each keeps its key.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace jxcharts {

template <class T>
class KeyedRows {
    struct Row {
        std::shared_ptr<T> item;
        std::string foldedKey;  // empty: no key
    };

public:
    // A key already held raises 457 and adds nothing; an empty key adds the element without one.
    void Add(std::shared_ptr<T> item, const std::string& key) {
        std::string folded = vb::UCase(key);
        if (!folded.empty() && Holds(folded)) throw vb::Error(457);
        rows_.push_back({std::move(item), std::move(folded)});
    }
    // A number is a position (9 outside 1..Count), a text a key (5 when not held).
    std::shared_ptr<T> Item(const vb::Variant& indexOrKey) const { return rows_[Find(indexOrKey)].item; }
    int32_t Count() const { return static_cast<int32_t>(rows_.size()); }
    void Remove(const vb::Variant& indexOrKey) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(Find(indexOrKey)));
    }
    void Clear() { rows_.clear(); }
    // Both positions are checked (9) before anything moves.
    void Swap(int32_t a, int32_t b) {
        if (a == b) return;
        const size_t x = Position(a);
        const size_t y = Position(b);
        std::swap(rows_[x], rows_[y]);
    }

    class const_iterator {
    public:
        using Inner = typename std::vector<Row>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        std::shared_ptr<T> operator*() const { return it_->item; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        Inner it_;
    };
    const_iterator begin() const { return const_iterator(rows_.begin()); }
    const_iterator end() const { return const_iterator(rows_.end()); }

private:
    bool Holds(const std::string& folded) const {
        return std::any_of(rows_.begin(), rows_.end(),
                           [&](const Row& row) { return row.foldedKey == folded; });
    }
    size_t Find(const vb::Variant& indexOrKey) const {
        if (!indexOrKey.IsString()) return Position(vb::CLng(indexOrKey));
        const std::string folded = vb::UCase(indexOrKey.get<std::string>());
        for (size_t i = 0; i < rows_.size(); ++i)
            if (!folded.empty() && rows_[i].foldedKey == folded) return i;
        throw vb::Error(5);
    }
    size_t Position(int32_t position) const {
        if (position < 1 || position > Count()) throw vb::Error(9);
        return static_cast<size_t>(position - 1);
    }

    std::vector<Row> rows_;
};

}  // namespace jxcharts
