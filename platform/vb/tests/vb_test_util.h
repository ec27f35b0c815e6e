#pragma once
// Checks shared by the runtime's table tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace vb::testing {

// "Integer 5", "Null", "String abc": the subtype and the text of a value, so a failing table row shows both.
inline std::string Describe(const Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return TypeName(v);
    // Dates by serial, so these checks do not depend on the date text form.
    if (v.holds<Date>()) return "Date " + NumberToString(v.get<Date>().serial);
    try {
        return TypeName(v) + " " + CStr(v);
    } catch (const Error&) {
        return TypeName(v);
    }
}

// The error number a call raises, or 0.
inline int32_t ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace vb::testing
