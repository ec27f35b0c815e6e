#pragma once
// The library's trace sender: one line to the outside trace monitor when it runs, else nothing.
// Lines go out under the library's name.
#include <string_view>

#include "platform/vb/Variant.h"

namespace jxcharts {

inline constexpr std::string_view kTraceProgramName = "JxCharts";

// Never raises; a message that cannot be turned into text sends nothing.
void DebugPrint(std::string_view ModuleName, std::string_view ProcName, const vb::Variant& Message);

}  // namespace jxcharts
