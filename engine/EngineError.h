#pragma once
// The engine's errors: each names the engine as its source.
#include <cstdint>
#include <string>
#include <string_view>

// The engine's files take the runtime's conversions and string functions from here.
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// The component named in the errors the engine's members raise.
inline constexpr std::string_view kErrorSource = "JXaccessClass";

// Raises the error `number` with the engine as its source.
[[noreturn]] inline void Raise(int32_t number) {
    throw vb::Error(number, std::string(kErrorSource));
}

// What a rewrite says when the record it read is no longer where it was read: `why` follows the
// record's number ("Record 7 was changed by another program: nothing was written. ...").
inline vb::Error StaleRecordError(int32_t recNo, std::string_view why,
                                  std::string_view source = kErrorSource) {
    return vb::Error(vb::err::PathFileAccessError, std::string(source),
                     "Record " + std::to_string(recNo) + " " + std::string(why) +
                         ": nothing was written. Refresh the records and try again.");
}

// Runs `step`; an error it raises reaches the caller with the engine as its source.
template <class Step>
decltype(auto) RaisingAsEngine(Step&& step) {
    try {
        return step();
    } catch (const vb::Error& e) {
        if (!e.Source().empty()) throw;
        throw vb::Error(e.Number(), std::string(kErrorSource), e.Description());
    }
}

}  // namespace jxaccess
