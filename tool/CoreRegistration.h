#pragma once
// The tool library's classes that need no window (JXtool.Misc, JXtool.Fields and, where Qt's database
// drivers are built, JXtool.Database), for the class catalogue of programs without a display;
// RegisterClasses (Registration.h) includes them.
#include <string>
#include <vector>

namespace jxtool {

void RegisterCoreClasses();
std::vector<std::string> CoreClassProgIds();

}  // namespace jxtool
