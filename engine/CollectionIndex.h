#pragma once
// How the engine's keyless collections take an index: a number (or, where allowed, a text that reads
// as one) is the 1-based place; any other value is a key, and members have none.
#include <cstddef>
#include <cstdint>

#include "engine/EngineError.h"

namespace jxaccess {

// The 0-based slot of the place `indexKey` names among `count` members. 5 for a key, 9 for a place
// outside 1 to count; `textIsKey` takes every text as a key, even one of digits.
inline size_t KeylessPlace(const vb::Variant& indexKey, int32_t count, bool textIsKey) {
    const bool numeric =
        indexKey.IsNumericType() || (!textIsKey && indexKey.IsString() && vb::IsNumeric(indexKey));
    if (!numeric) throw vb::Error(vb::err::InvalidProcedureCall, std::string(kErrorSource));
    const int16_t index = RaisingAsEngine([&] { return vb::CInt(indexKey); });
    if (index < 1 || index > count) throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kErrorSource));
    return static_cast<size_t>(index - 1);
}

}  // namespace jxaccess
