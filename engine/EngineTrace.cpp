#include "engine/EngineTrace.h"

#include <string>

#include "platform/trace/Trace.h"

namespace jxaccess {

void Trace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kTraceModule, procedure, message);
}

void TraceNumber(std::string_view procedure, int32_t number) {
    if (trace::Active()) Trace(procedure, std::to_string(number));
}

void TraceOutOfRange(std::string_view procedure) {
    Trace(procedure, "Error - Out of Range");
}

}  // namespace jxaccess
