#pragma once
// The number of the script error a call raises, 0 when it raises none; for tests of the tool
// library's classes.
#include <cstdint>
#include <functional>

#include "platform/vb/Error.h"

namespace jxtooltest {

inline int32_t ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace jxtooltest
