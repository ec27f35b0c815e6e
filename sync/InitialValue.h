#pragma once
// The initial value a device field starts with: the first value of its plain input file.
#include <string>

namespace jxsync {

// Empty when no file is at the address (live-value addresses never are files).
std::string ReadInitialValue(const std::string& InputFile);

}  // namespace jxsync
