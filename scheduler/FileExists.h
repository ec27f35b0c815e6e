#pragma once
// The scheduler's file tests on system paths.
#include <string>
#include <string_view>

namespace sched {

// True when the pattern (the last component may hold * and ?) matches at least one ordinary file
// that is not hidden, ignoring letter case; any error gives False.
bool FileExists(std::string_view Path);
// Path up to and including its last separator; empty without one.
std::string GetFilePath(std::string_view Path);

}  // namespace sched
