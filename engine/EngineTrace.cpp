#include "engine/EngineTrace.h"

#include "platform/trace/Trace.h"

namespace jxaccess {

void Trace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kTraceModule, procedure, message);
}

void TraceOutOfRange(std::string_view procedure) {
    Trace(procedure, "Error - Out of Range");
}

}  // namespace jxaccess
