#pragma once
// Trace lines of the merge window's own procedures (module "frmMerge").
#include <string>

namespace jxmerge::qt {

void WindowTrace(const char* procedure, const std::string& message = "Start");

}  // namespace jxmerge::qt
