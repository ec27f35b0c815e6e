#pragma once
// Object properties that a class reads without checking refuse Nothing from scripts.
#include <memory>

#include "platform/vb/Error.h"

namespace com {

// The object itself; 91 (object variable not set) for Nothing.
template <class T>
std::shared_ptr<T> RequiredObject(std::shared_ptr<T> object) {
    if (!object) throw vb::Error(vb::err::ObjectVariableNotSet);
    return object;
}

}  // namespace com
