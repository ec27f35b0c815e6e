#pragma once
// Files that hold parameter lines are created readable by their owner only.
#include <string_view>

namespace ini {

// Creates the file empty with the permission bits (it must not exist), so that a later write or
// replacing rename keeps them.
void CreateEmptyWithMode(std::string_view filename, unsigned mode);

}  // namespace ini
