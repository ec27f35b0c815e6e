#pragma once
// Trace lines of the selection engine: the class traces as "JXselectClass", the module procedures
// as "modJXselect", every line under the engine's own name whatever program hosts it.
#include <string_view>

#include "platform/trace/Trace.h"

namespace jxselect {

inline constexpr std::string_view kDeliverableName = "JXselect";

inline void TraceClass(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kDeliverableName, "JXselectClass", procedure, message);
}
inline void TraceModule(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kDeliverableName, "modJXselect", procedure, message);
}

}  // namespace jxselect
