#pragma once
// The error number a call raises, for the list tests' tables of refused inputs.
#include <string>

#include "platform/vb/Error.h"

namespace jxcharts::testing {

// 0 when the call raises nothing; description receives the error's text when given.
template <class Call>
int32_t ErrorOf(Call&& call, std::string* description = nullptr) {
    try {
        call();
    } catch (const vb::Error& e) {
        if (description) *description = e.Description();
        return e.Number();
    }
    return 0;
}

}  // namespace jxcharts::testing
