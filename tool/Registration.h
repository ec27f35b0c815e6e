#pragma once
// The tool library's classes, created by scripts as "JXtool.<class>" (in any letter case). Every
// program that runs user scripts calls RegisterClasses once at start.
#include <string>
#include <vector>

namespace jxtool {

void RegisterClasses();
// The program identifiers RegisterClasses makes creatable.
std::vector<std::string> ClassProgIds();

}  // namespace jxtool
