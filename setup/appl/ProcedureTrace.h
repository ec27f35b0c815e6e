#pragma once
// The "Start" and "End" trace lines each procedure of the editor sends.
#include <string_view>

#include "platform/trace/Trace.h"

namespace jxappl {

class ProcedureTrace {
public:
    ProcedureTrace(std::string_view module, std::string_view procedure)
        : module_(module), procedure_(procedure) {
        if (trace::Active()) trace::DebugPrint(module_, procedure_, "Start");
    }
    // Procedures run per row of a grid: with tracing off, the lines cost no more than the question.
    ~ProcedureTrace() {
        if (trace::Active()) trace::DebugPrint(module_, procedure_, "End");
    }
    ProcedureTrace(const ProcedureTrace&) = delete;
    ProcedureTrace& operator=(const ProcedureTrace&) = delete;

private:
    std::string_view module_;
    std::string_view procedure_;
};

}  // namespace jxappl
