#pragma once
// Every trace line of the data-file engine goes out under one module name.
#include <string_view>

namespace jxaccess {

inline constexpr std::string_view kTraceModule = "JXAccessClass";

void Trace(std::string_view procedure, std::string_view message = {});
// The line for a record the data file does not hold.
void TraceOutOfRange(std::string_view procedure);

}  // namespace jxaccess
