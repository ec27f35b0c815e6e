#pragma once
// Trace lines of this library go out under its deliverable name.
#include <string_view>

#include "platform/trace/Trace.h"

namespace jxrep {

inline void SendTrace(std::string_view module, std::string_view procedure, std::string_view message) {
    trace::DebugPrint("JxRep", module, procedure, message);
}

}  // namespace jxrep
