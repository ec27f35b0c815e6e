#pragma once
// Trace lines of the selection engine: the class traces as "JXselectClass", the module procedures
// as "modJXselect".
#include <string_view>

#include "platform/trace/Trace.h"

namespace jxselect {

inline void TraceClass(std::string_view procedure, std::string_view message) {
    trace::DebugPrint("JXselectClass", procedure, message);
}
inline void TraceModule(std::string_view procedure, std::string_view message) {
    trace::DebugPrint("modJXselect", procedure, message);
}

}  // namespace jxselect
