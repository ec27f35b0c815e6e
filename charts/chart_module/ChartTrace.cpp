#include "charts/chart_module/ChartTrace.h"

#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {

void DebugPrint(std::string_view ModuleName, std::string_view ProcName, const vb::Variant& Message) {
    try {
        const std::string text = vb::CStr(Message);
        trace::DebugPrint(kTraceProgramName, ModuleName, ProcName, text);
    } catch (...) {
        // Tracing must never disturb the chart that traces.
    }
}

}  // namespace jxcharts
