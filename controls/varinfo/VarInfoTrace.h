#pragma once
// Trace lines of the variable editor control, under its module name.
#include <string_view>

#include "platform/trace/Trace.h"

namespace jxvarinfo {

inline constexpr std::string_view kTraceModule = "ucVarinfo";

inline void Trace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kTraceModule, procedure, message);
}

}  // namespace jxvarinfo
