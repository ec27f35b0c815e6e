#pragma once
// Every trace line of the data-file engine goes out under one module name.
#include <cstdint>
#include <string_view>

namespace jxaccess {

inline constexpr std::string_view kTraceModule = "JXAccessClass";

void Trace(std::string_view procedure, std::string_view message = {});
// A line whose message is a record number; the number's text is made only when tracing is on.
void TraceNumber(std::string_view procedure, int32_t number);
// The line for a record the data file does not hold.
void TraceOutOfRange(std::string_view procedure);

}  // namespace jxaccess
