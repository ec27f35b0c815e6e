#pragma once
// The view numbers an application's views directory lists, read through the engine and closed
// again before the caller touches any file of the set.
#include <string>
#include <vector>

namespace jxsetup {

// Empty when the template or its views directory is missing.
std::vector<int> ViewNumbers(const std::string& templatePath);

}  // namespace jxsetup
