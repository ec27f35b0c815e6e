#include "merge/qt/WindowTrace.h"

#include "platform/trace/Trace.h"

namespace jxmerge {

void WindowTrace(const char* procedure, const std::string& message) {
    trace::DebugPrint("frmMerge", procedure, message);
}

}  // namespace jxmerge
