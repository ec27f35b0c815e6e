#pragma once
// Range-for over a list that holds its items through pointers: yields the items themselves.
#include <iterator>

namespace ini {

template <class Inner, class T>
class IndirectIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    IndirectIterator() = default;
    explicit IndirectIterator(Inner it) : it_(it) {}
    T& operator*() const { return **it_; }
    T* operator->() const { return &**it_; }
    IndirectIterator& operator++() {
        ++it_;
        return *this;
    }
    bool operator==(const IndirectIterator& other) const { return it_ == other.it_; }

private:
    Inner it_{};
};

}  // namespace ini
