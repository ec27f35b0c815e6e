/*
 * Passes window trace lines to DebugPrint under one fixed module name.
 */
#include "merge/qt/WindowTrace.h"

#include "platform/trace/Trace.h"

namespace jxmerge::qt {

void WindowTrace(const char* procedure, const std::string& message) {
    trace::DebugPrint("frmMerge", procedure, message);
}

}  // namespace jxmerge::qt
