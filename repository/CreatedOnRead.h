#pragma once
// Members that callers reach as sub-objects are made with their defaults at the first read that
// finds none, and held from then on.
#include <memory>

namespace jxrep {

template <class T>
const std::shared_ptr<T>& CreatedOnRead(std::shared_ptr<T>& member) {
    if (!member) member = std::make_shared<T>();
    return member;
}

}  // namespace jxrep
